#pragma once

#include "DrawTarget.h"

#include <QStringList>

#include <vector>

namespace draw {

// Keeps every drawing call as an item, so that tests can read what was drawn and a widget or
// page can paint it again at any time.
class DrawRecorder : public DrawTarget
{
public:
    void Clear() override;
    const std::vector<DrawItem>& Items() const { return m_items; }

    // The items of one kind, in drawing order.
    std::vector<DrawItem> ItemsOfKind(DrawItem::Kind kind) const;
    // The texts of the text and text-box items, in drawing order.
    QStringList Texts() const;

protected:
    void Draw(const DrawItem& item) override;

private:
    std::vector<DrawItem> m_items;
};

} // namespace draw
