/*
 * Spreads a container's room beyond its designed size over the controls added to it. Add records a
 * control's present geometry as its design, and Apply computes each place afresh from that design,
 * so repeated resizes build up no rounding error. The layout is a child of its container, which is
 * how ApplyTo and the step into nested panels find it.
 */
#include "worksheets/common/StretchLayout.h"

#include "platform/widgets/Twips.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

StretchLayout::StretchLayout(QWidget* container, QSize designSize)
    : QObject(container), m_container(container), m_designSize(designSize)
{
    container->installEventFilter(this);
}

StretchLayout::StretchLayout(QWidget* container) : StretchLayout(container, container->size()) {}

StretchLayout* StretchLayout::ForForm(QWidget* form)
{
    // With no child widgets right() and bottom() of this null rectangle are -1, so the designed
    // size is the margin alone.
    QRect extent;
    for (const QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            extent = extent.united(child->geometry());
    const int margin = widgets::TwipsToPixels(120);
    return new StretchLayout(form,
                             QSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin));
}

void StretchLayout::Add(QWidget* control, Share share)
{
    Add(control, share, QSize());
}

void StretchLayout::Add(QWidget* control, Share share, QSize most)
{
    // A second Add keeps the first designed geometry, since the control may have been moved or
    // grown by then and its growth would count twice.
    for (Entry& entry : m_entries) {
        if (entry.control == control) {
            entry.share = share;
            entry.most = most;
            Apply();
            return;
        }
    }
    m_entries.push_back({control, control->geometry(), share, most});
    Apply();
}

void StretchLayout::Apply()
{
    // A container smaller than its design counts as having no extra room, so controls never shrink
    // below their design.
    const int extraWidth = std::max(0, m_container->width() - m_designSize.width());
    const int extraHeight = std::max(0, m_container->height() - m_designSize.height());
    auto part = [](int room, double share) { return int(std::lround(room * share)); };
    for (const Entry& entry : m_entries) {
        QRect place = entry.designed;
        place.translate(part(extraWidth, entry.share.moveX), part(extraHeight, entry.share.moveY));
        // Designed at 100 and grown to 180, a control gets 150 with a bound of 150, 100 with a
        // bound of 80, and 180 with a bound of 0.
        auto bounded = [](int designed, int grown, int most) {
            return most > 0 ? std::min(grown, std::max(designed, most)) : grown;
        };
        place.setWidth(bounded(entry.designed.width(),
                               entry.designed.width() + part(extraWidth, entry.share.growX),
                               entry.most.width()));
        place.setHeight(bounded(entry.designed.height(),
                                entry.designed.height() + part(extraHeight, entry.share.growY),
                                entry.most.height()));
        if (entry.control->geometry() != place)
            entry.control->setGeometry(place);
        // A hidden control gets its resize event only when it is shown; a panel's own layout
        // follows its new size now, so that a form's Setup finds its controls in place.
        if (auto* inner =
                entry.control->findChild<StretchLayout*>(QString(), Qt::FindDirectChildrenOnly))
            inner->Apply();
    }
}

void StretchLayout::ApplyTo(QWidget* form)
{
    if (auto* layout = form->findChild<StretchLayout*>(QString(), Qt::FindDirectChildrenOnly))
        layout->Apply();
}

bool StretchLayout::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on afterwards, so the container still handles its own resize.
    if (watched == m_container && event->type() == QEvent::Resize)
        Apply();
    return QObject::eventFilter(watched, event);
}
