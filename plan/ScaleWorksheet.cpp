/*
 * Builds a worksheet of four three-way scales around a chart and moves the chart's lines as
 * choices are made. An option's number holds its scale and position, and that number is its group
 * id, part of its name and the argument of the click handler. A click on a circle or its label, or
 * a call of SelectPositions, checks an option; its toggled signal then leads to optValue_Click,
 * which moves one line end, stores the position if a file is loaded, and calls AfterChoice. The
 * chart must exist before an option can be checked.
 */
#include "plan/ScaleWorksheet.h"

#include "frame/u91Trace.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>

namespace marvik {

namespace {

using PlanRules::ChartHeight;
using PlanRules::ChartWidth;

constexpr int SideWidth = 1440; // the options and captions left and right of the chart
constexpr int RowHeight = 255;
constexpr int CircleSize = 240;  // a bare option
constexpr int LabelWidth = 1200; // a position label above or below its circle

// A position label selects its option when it is clicked.
class SelectsOnClick : public QObject
{
public:
    // The label becomes the parent, so the filter is deleted with it and the constructor needs to
    // keep no pointer.
    SelectsOnClick(QLabel* label, QRadioButton* option) : QObject(label), m_option(option)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_option->isEnabled()) {
            // Checking the option sends its toggled signal, so a click on the label takes the same
            // path as one on the circle.
            m_option->setChecked(true);
            return true;
        }
        return false;
    }

private:
    QRadioButton* m_option;
};

QString arrayName(const char* array, int n)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(n);
}

} // namespace

ScaleWorksheet::ScaleWorksheet(const QString& id, int helpContext, ScaleChart::Kind kind,
                               const std::array<Scale, 4>& scales, QWidget* parent)
    : PlanForm(id, helpContext, parent)
{
    resize(widgets::SizeFromTwips(9360, 5970));
    // The instruction box at the top left, one line as wide as its text.
    QLabel* instructions = MakeLabel(QStringLiteral("lblInstructions"),
                                     QStringLiteral("Indicate a value for each of the four scales "
                                                    "by clicking the appropriate circle."),
                                     120, 120, 2520, 285);
    instructions->setMargin(4);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FormColors::SetBackColor(instructions, FormColors::LightYellow);
    // Margin and text are set by now, so the size hint includes them; the size given to MakeLabel
    // was provisional.
    instructions->resize(instructions->sizeHint());

    m_chart = new ScaleChart(kind, this);
    m_chart->move(widgets::PointFromTwips(ChartLeft, ChartTop));
    KeepWithChart(m_chart);

    QFont captionFont = font();
    captionFont.setBold(true);
    for (int key = 1; key <= 4; ++key) {
        const Scale& scale = scales[std::size_t(key - 1)];
        // Radio buttons with one parent exclude each other by default, so without a group per
        // scale a choice on one scale would clear the others.
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        m_groups[std::size_t(key - 1)] = group;
        const bool side = key == 1 || key == 3;
        QLabel* caption = nullptr;
        const QString captionName = QStringLiteral("lblScale(%1)").arg(key);
        if (side) {
            const int left = key == 1 ? ChartLeft - SideWidth - 120 : ChartLeft + ChartWidth + 120;
            caption = MakeLabel(captionName, QString::fromLatin1(scale.caption), left, 0, SideWidth,
                                RowHeight);
            caption->setWordWrap(true);
            caption->setAlignment((key == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
            // The bold font must be set before heightForWidth, or the height would be measured for
            // the wrong font and a wrapped caption could be cut off.
            caption->setFont(captionFont);
            // As tall as its lines, its last line just above the top option.
            const int height = widgets::PixelsToTwips(caption->heightForWidth(caption->width()));
            caption->setGeometry(
                widgets::RectFromTwips(left, ChartTop - 30 - height, SideWidth, height));
        } else {
            // Above the chart the rows run caption (-840), labels (-555), circles (-300), measured
            // from its top; below it they run circles (+60), labels (+300), caption (+570),
            // measured from its bottom. Changing one offset means checking the other two.
            const int top = key == 2 ? ChartTop - 840 : ChartTop + ChartHeight + 570;
            caption = MakeLabel(captionName, QString::fromLatin1(scale.caption), ChartLeft, top,
                                ChartWidth, RowHeight);
            caption->setAlignment(Qt::AlignCenter);
        }
        caption->setFont(captionFont);
        KeepWithChart(caption);
        for (int position = 0; position <= 2; ++position) {
            // Scale 3, position 1 is option 31; the click handler gets both back by dividing by
            // 10.
            const int n = 10 * key + position;
            const QString text = scale.positions[std::size_t(position)]
                                     ? QString::fromLatin1(scale.positions[std::size_t(position)])
                                     : QString();
            QRadioButton* option = nullptr;
            if (side) {
                const int left =
                    key == 1 ? ChartLeft - SideWidth - 120 : ChartLeft + ChartWidth + 120;
                // Centres the row on the line end this position selects: position 0 has y 2340, so
                // the row starts 2340 - 127 = 2213 below the chart's top. Position 0 is thus the
                // lowest row.
                const int top = ChartTop + PlanRules::LineEndY(position) - RowHeight / 2;
                option = MakeOption(this, QStringLiteral("optValue"), n, text,
                                    QRect(left, top, SideWidth, RowHeight));
                // The circles stand next to the chart, and the option is as wide as its circle
                // and caption, so that a click beside them selects nothing.
                if (key == 1)
                    option->setLayoutDirection(Qt::RightToLeft);
                const int width =
                    std::min(SideWidth, widgets::PixelsToTwips(option->sizeHint().width()));
                // On the left the width is taken off the fixed right edge, so a short option stays
                // beside the chart; on the right the left edge is fixed.
                option->setGeometry(widgets::RectFromTwips(
                    key == 1 ? ChartLeft - 120 - width : left, top, width, RowHeight));
            } else {
                const int x = ChartLeft + PlanRules::LineEndX(position);
                const int top = key == 2 ? ChartTop - 300 : ChartTop + ChartHeight + 60;
                option = MakeOption(this, QStringLiteral("optValue"), n, QString(),
                                    QRect(x - CircleSize / 2 + 30, top, CircleSize, CircleSize));
                if (!text.isEmpty()) {
                    QLabel* label =
                        MakeLabel(arrayName("lblValue", n), text, x - LabelWidth / 2,
                                  key == 2 ? ChartTop - 555 : ChartTop + ChartHeight + 300,
                                  LabelWidth, RowHeight);
                    label->setAlignment(Qt::AlignCenter);
                    new SelectsOnClick(label, option);
                    KeepWithChart(label);
                }
            }
            group->addButton(option, n);
            KeepWithChart(option);
            // The signal comes both when an option is checked and when it is cleared; only the
            // first counts, so changing a choice is handled once. Unlike a click signal, it also
            // comes when code checks the option.
            connect(option, &QRadioButton::toggled, this, [this, n](bool selected) {
                if (selected)
                    Handle(objectName() + QStringLiteral(".optValue_Click"),
                           [this, n] { optValue_Click(n); });
            });
        }
    }
}

void ScaleWorksheet::MakeLayout()
{
    StretchLayout* layout = StretchLayout::ForForm(this);
    // The chart and the controls placed around it get the same factors, because the circles must
    // stay level with the line ends.
    for (QWidget* control : m_withChart)
        layout->Add(control, {0.5, 0, 0.5, 0});
}

QRadioButton* ScaleWorksheet::optValue(int n) const
{
    return findChild<QRadioButton*>(arrayName("optValue", n));
}

QLabel* ScaleWorksheet::lblValue(int n) const
{
    // Null for scales 1 and 3, whose texts are on the options themselves, and for a position
    // without text.
    return findChild<QLabel*>(arrayName("lblValue", n));
}

int ScaleWorksheet::SelectedPosition(int key) const
{
    if (key < 1 || key > 4)
        return 0;
    const int n = m_groups[std::size_t(key - 1)]->checkedId();
    // The group's id is -1 while nothing is checked. The result 0 therefore means either position
    // 0 or no choice, although the chart shows that line end in the middle until a choice is made.
    return n < 0 ? 0 : n % 10;
}

void ScaleWorksheet::SelectPositions(const std::array<int, 4>& positions)
{
    // Each newly checked option runs optValue_Click, so the lines move and, with a file loaded,
    // the positions are stored. An option already checked sends no signal, and a number without an
    // option leaves its scale as it was.
    for (int key = 1; key <= 4; ++key)
        if (QRadioButton* option = optValue(10 * key + positions[std::size_t(key - 1)]))
            option->setChecked(true);
}

void ScaleWorksheet::optValue_Click(int n)
{
    const int key = n / 10;
    const int position = n % 10;
    if (key < 1 || key > 4 || position > 2) {
        u91Trace::TraceError(UnexpectedOptionText());
        return;
    }
    // Starts from the lines as they stand, so only the end belonging to this scale changes: option
    // 32 sets rightY to 300 and leaves the other three values alone.
    PlanRules::ChartLines lines = m_chart->Lines();
    switch (key) {
    case 1:
        lines.leftY = PlanRules::LineEndY(position);
        break;
    case 2:
        lines.topX = PlanRules::LineEndX(position);
        break;
    case 3:
        lines.rightY = PlanRules::LineEndY(position);
        break;
    default:
        lines.bottomX = PlanRules::LineEndX(position);
        break;
    }
    m_chart->SetLines(lines);
    // Without a loaded file the choice still moves the line and reaches AfterChoice, but nothing
    // is stored.
    if (FileLoaded())
        StorePosition(key, position);
    AfterChoice();
}

} // namespace marvik
