/*
 * Draws a row of tabs through the widget style and turns left clicks into tab changes. Captions
 * and visibility flags are parallel lists indexed by tab number, and SetCaption keeps them the
 * same length. Painting and hit testing both go through TabRect, so a click lands on the tab drawn
 * there. SetCurrTab lets a Switch handler refuse before the index moves and a repaint is
 * requested.
 */
#include "platform/widgets/IndexTab.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace widgets {

namespace {
// Pixels added on each side of a caption: text 30 wide makes a tab 54 wide.
constexpr int TabPadding = 12;
}

IndexTab::IndexTab(QWidget* parent) : QWidget(parent), m_captions{QString()}, m_visible{true}
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void IndexTab::SetCaption(const QString& captions)
{
    // Splitting gives at least one entry even for an empty text, so NumTabs stays above 0 and the
    // clamp below cannot produce -1.
    m_captions = captions.split(QLatin1Char('|'));
    m_visible.resize(m_captions.size(), true);
    if (m_current >= NumTabs())
        m_current = NumTabs() - 1;
    updateGeometry();
    update();
}

QString IndexTab::TabCaption(int tab) const
{
    return tab >= 0 && tab < NumTabs() ? m_captions.at(tab) : QString();
}

bool IndexTab::TabVisible(int tab) const
{
    return tab >= 0 && tab < NumTabs() && m_visible[static_cast<size_t>(tab)];
}

void IndexTab::SetTabVisible(int tab, bool visible)
{
    if (tab < 0 || tab >= NumTabs())
        return;
    m_visible[static_cast<size_t>(tab)] = visible;
    updateGeometry();
    update();
}

void IndexTab::SetCurrTab(int tab)
{
    if (tab < 0 || tab >= NumTabs() || tab == m_current)
        return;
    bool cancel = false;
    emit Switch(m_current, tab, cancel);
    // A handler may have rewritten the captions meanwhile.
    if (cancel || tab >= NumTabs())
        return;
    m_current = tab;
    update();
    emit Click();
}

int IndexTab::tabWidth(int tab) const
{
    return fontMetrics().horizontalAdvance(m_captions.at(tab)) + 2 * TabPadding;
}

QRect IndexTab::TabRect(int tab) const
{
    if (!TabVisible(tab))
        return {};
    int left = 0;
    // Hidden tabs take no room: with widths 40, 30 and 50 and tab 1 hidden, tab 2 starts at 40.
    for (int i = 0; i < tab; ++i)
        if (TabVisible(i))
            left += tabWidth(i);
    return {left, 0, tabWidth(tab), height()};
}

int IndexTab::TabAt(const QPoint& point) const
{
    // A hidden tab's rectangle is empty and contains no point, so it needs no test of its own.
    for (int tab = 0; tab < NumTabs(); ++tab)
        if (TabRect(tab).contains(point))
            return tab;
    return -1;
}

QSize IndexTab::sizeHint() const
{
    int width = 0;
    for (int tab = 0; tab < NumTabs(); ++tab)
        if (TabVisible(tab))
            width += tabWidth(tab);
    return {width, fontMetrics().height() + 10};
}

QSize IndexTab::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the strip below the width of its captions.
    return {0, fontMetrics().height() + 10};
}

void IndexTab::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int tab = 0; tab < NumTabs(); ++tab) {
        if (!TabVisible(tab))
            continue;
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = TabRect(tab);
        option.text = m_captions.at(tab);
        option.shape = QTabBar::RoundedNorth;
        option.position = QStyleOptionTab::Middle;
        if (tab == m_current)
            option.state |= QStyle::State_Selected;
        else
            option.state &= ~QStyle::State_Selected;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void IndexTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int tab = TabAt(event->position().toPoint());
    if (tab >= 0)
        SetCurrTab(tab);
    event->accept();
}

void IndexTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Tab widths and the strip's height come from the font metrics, so the size hint changes
        // with the font.
        updateGeometry();
        update();
    }
}

} // namespace widgets
