/*
 * Stores each drawing call as a copied item in one list, in call order, so that filtered copies
 * can be read back and the whole list can be painted again until it is cleared.
 */
#include "DrawRecorder.h"

#include <QStringList>

namespace draw {

void DrawRecorder::Clear()
{
    m_items.clear();
}

void DrawRecorder::Draw(const DrawItem& item)
{
    m_items.push_back(item);
}

std::vector<DrawItem> DrawRecorder::ItemsOfKind(DrawItem::Kind kind) const
{
    std::vector<DrawItem> result;
    for (const DrawItem& item : m_items)
        if (item.kind == kind)
            result.push_back(item);
    return result;
}

QStringList DrawRecorder::Texts() const
{
    QStringList result;
    for (const DrawItem& item : m_items)
        if (item.kind == DrawItem::Kind::Text || item.kind == DrawItem::Kind::TextBox)
            result << item.text;
    return result;
}

} // namespace draw
