#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// How a worksheet uses the room the frame gives it beyond its designed size. Each control
// keeps its designed place and size as the least it has; of the room a container (the form or
// a panel) has beyond its designed size, a control moves right and down and grows wider and
// taller by the shares it is given. Shares let controls side by side divide the room: a list
// that takes a third of the extra width and the panel beside it that moves by that third and
// grows by the rest. Controls given no share stay as designed, as do those that their worksheet
// sizes in a resize handler of its own.
class StretchLayout : public QObject
{
    Q_OBJECT
public:
    // Shares of the container's extra width and height, each 0 to 1.
    struct Share
    {
        double moveX = 0;
        double growX = 0;
        double moveY = 0;
        double growY = 0;
    };
    // The commonest shares.
    static constexpr Share Grow{0, 1, 0, 1};
    static constexpr Share GrowWide{0, 1, 0, 0};
    static constexpr Share GrowTall{0, 0, 0, 1};
    static constexpr Share MoveRight{1, 0, 0, 0};
    static constexpr Share MoveDown{0, 0, 1, 0};
    static constexpr Share MoveDownGrowWide{0, 1, 1, 0};

    // The layout of a container as designed at designSize; it follows the container's resizes.
    StretchLayout(QWidget* container, QSize designSize);
    // The layout of a panel or dialog, designed at its present size.
    explicit StretchLayout(QWidget* container);
    // The layout of a worksheet form, designed at the extent of its controls and the form's
    // margin of 120 twips on the right and below.
    static StretchLayout* ForForm(QWidget* form);

    // The control takes the shares, from the place and size it has now, which are its designed
    // ones. A control added twice keeps the last shares.
    void Add(QWidget* control, Share share);
    // As Add, but the control grows no wider and no taller than most (in pixels; 0 in a
    // direction for no bound there, a bound below the design keeps the design): a box grows
    // as far as its longest text needs.
    void Add(QWidget* control, Share share, QSize most);
    // Places every control for the container's present size, and those of the panels among
    // them for theirs.
    void Apply();
    // Apply of the form's own layout, if it has one: its Setup calls it once the frame has
    // sized it, since a hidden form learns of its new size only when it is shown.
    static void ApplyTo(QWidget* form);

    QSize DesignSize() const { return m_designSize; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        QWidget* control;
        QRect designed;
        Share share;
        QSize most;
    };

    QWidget* m_container;
    QSize m_designSize;
    std::vector<Entry> m_entries;
};
