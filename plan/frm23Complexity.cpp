/*
 * Builds a table of elements with a one-digit box each, and keeps the products, the total and the
 * rating in step with the boxes. Setup first fills the boxes from the table and then computes the
 * totals from the boxes, so the screen is the source of the sums. A typed key passes eventFilter
 * and txtValue_KeyDown; the resulting Change reaches txtValue_Change, which stores a valid digit
 * and recomputes, or puts the stored text back. Program mode marks texts set by the code, which
 * txtValue_Change ignores. Keys count from 1 while the arrays count from 0, hence the key - 1
 * throughout.
 */
#include "plan/frm23Complexity.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

namespace marvik {

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyUp = 38;
constexpr int KeyDown = 40;
// With red in the lowest byte and blue in the highest this is yellow; read as RRGGBB the same
// number would be cyan.
constexpr long RatingYellow = 0x00FFFF;

// The columns, in twips.
constexpr int ElementLeft = 120;
constexpr int ElementWidth = 3810;
// The three number columns, each ColumnWidth wide, their contents centred in them.
constexpr int WeightLeft = 3990;
// Each column starts 30 after the one before it ends: 3990 + 720 + 30 = 4740, and 4740 + 720 + 30
// = 5490. The last ends at 6210, before the instructions frame at 6360.
constexpr int ValueLeft = 4740;
constexpr int ProductLeft = 5490;
constexpr int ColumnWidth = 720;
constexpr int BoxWidth = 360;
constexpr int NumberWidth = 540;
constexpr int FirstRow = 480;
constexpr int RowStep = 330;
constexpr int RowHeight = 285;

// A text has to be tested for length 1 as well as with contains, because contains looks for a
// substring: the empty text and "23" are both found in it.
const QString Digits = QStringLiteral("12345");

dao::Recordset& complexity()
{
    return Marvikdata::Recordset(Marvikdata::PlanTable::Complexity);
}

// Returns the label it was given, so that a call can be wrapped around MakeLabel.
QLabel* numberLabel(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frm23Complexity::frm23Complexity(QWidget* parent) : PlanForm(QStringLiteral("w23"), 3230, parent)
{
    setWindowTitle(QStringLiteral("Complexity Analysis"));
    QFont bold = font();
    bold.setBold(true);
    const struct
    {
        const char* name;
        const char* caption;
        int left, width;
    } headings[] = {{"lblElementHeading", "Complexity Element", ElementLeft, ElementWidth},
                    {"lblWeightHeading", "Weight", WeightLeft, ColumnWidth},
                    {"lblValueHeading", "Value", ValueLeft, ColumnWidth},
                    {"lblProductHeading", "W x V", ProductLeft, ColumnWidth}};
    for (const auto& h : headings) {
        QLabel* label = MakeLabel(QString::fromLatin1(h.name), QString::fromLatin1(h.caption),
                                  h.left, 150, h.width, 255);
        label->setFont(bold);
        if (h.left != ElementLeft)
            label->setAlignment(Qt::AlignCenter);
    }
    for (int key = 1; key <= PlanRules::ComplexityElementCount; ++key) {
        const PlanRules::ComplexityElement& element = PlanRules::ComplexityElements()[key - 1];
        // Key 1 sits at 480 and key 12 at 480 + 11 * 330 = 4110. A row is 285 high, which leaves a
        // gap of 45 before the next.
        const int top = FirstRow + (key - 1) * RowStep;
        MakeLabel(QStringLiteral("lblElement(%1)").arg(key), QString::fromLatin1(element.name),
                  ElementLeft, top + 30, ElementWidth, RowHeight - 30);
        numberLabel(MakeLabel(QStringLiteral("lblWeight(%1)").arg(key),
                              QString::number(element.weight), WeightLeft, top + 30, ColumnWidth,
                              RowHeight - 30));
        auto* box = new TextBox(this);
        box->setObjectName(QStringLiteral("txtValue(%1)").arg(key));
        box->SetMaxLength(1);
        // A full box of one character takes a new digit only in place of the old one, so its text
        // has to be selected when the user arrives.
        box->SetSelectOnEntry(true);
        box->setAlignment(Qt::AlignCenter);
        // Half of the spare width goes on each side: 4740 + (720 - 360) / 2 = 4920, so the box
        // spans 4920 to 5280 in a column from 4740 to 5460.
        box->setGeometry(widgets::RectFromTwips(ValueLeft + (ColumnWidth - BoxWidth) / 2, top,
                                                BoxWidth, RowHeight));
        box->installEventFilter(this);
        m_values[std::size_t(key - 1)] = box;
        QLabel* product = numberLabel(
            MakeLabel(QStringLiteral("lblProduct(%1)").arg(key), QStringLiteral("0"),
                      ProductLeft + (ColumnWidth - NumberWidth) / 2, top, NumberWidth, RowHeight));
        product->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_products[std::size_t(key - 1)] = product;
        connect(box, &TextBox::Change, this, [this, key] {
            Handle(QStringLiteral("frm23Complexity.txtValue_Change"),
                   [this, key] { txtValue_Change(key); });
        });
        // The key code comes by reference, so that the handler can change it to 0 for the box.
        connect(box, &TextBox::KeyDown, this,
                [this, key](int& keyCode, int) { txtValue_KeyDown(key, keyCode); });
    }
    // With twelve rows this is 480 + 12 * 330 + 90 = 4530.
    const int totalTop = FirstRow + PlanRules::ComplexityElementCount * RowStep + 90;
    QLabel* total = MakeLabel(QStringLiteral("lblTotalCaption"), QStringLiteral("Total"),
                              ValueLeft - 1200, totalTop + 30, 1140, 255);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setFont(bold);
    m_lblTotal = numberLabel(MakeLabel(QStringLiteral("lblTotal"), QStringLiteral("0"),
                                       ProductLeft + (ColumnWidth - NumberWidth) / 2, totalTop,
                                       NumberWidth, RowHeight));
    m_lblTotal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QLabel* rating =
        MakeLabel(QStringLiteral("lblRatingCaption"), QStringLiteral("Final complexity rating"),
                  ElementLeft + 1500, totalTop + 480, ValueLeft - ElementLeft - 1560, 255);
    rating->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rating->setFont(bold);
    m_lblRating = MakeLabel(QStringLiteral("lblRating"), QString(), ValueLeft, totalTop + 420,
                            ProductLeft + ColumnWidth - ValueLeft, 345);
    m_lblRating->setAlignment(Qt::AlignCenter);
    FormColors::SetBackColor(m_lblRating, RatingYellow);

    QGroupBox* instructions = MakeFrame(this, QStringLiteral("fraInstructions"),
                                        QStringLiteral("Instructions"), 6360, 60, 2880, 2955);
    auto* text = new QLabel(QStringLiteral("Rate the complexity of each element by assigning a "
                                           "value between 1 (low) and 5 (high).") +
                                QStringLiteral("\n\n") +
                                QStringLiteral("The Final Complexity Rating is based on the "
                                               "following scale:"),
                            instructions);
    text->setObjectName(QStringLiteral("lblInstructions"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(widgets::RectFromTwips(120, 300, 2640, 255));
    // The height of wrapped text depends on the width and the font, so it is measured after both
    // the wrap and the width are set; the 255 above is a placeholder. The scale rows and the
    // height of the frame follow from it: a text 1000 high puts the first row at 300 + 1000 + 150
    // = 1450 and makes the frame 1450 + 900 + 120 = 2470 high.
    const int textHeight = widgets::PixelsToTwips(text->heightForWidth(text->width()));
    text->resize(text->width(), widgets::TwipsToPixels(textHeight));
    const int scaleTop = 300 + textHeight + 150;
    // These ranges are plain display text, so a change to the limits of the rating has to be made
    // here too. A total below 40, as when boxes are still empty, also rates as "Low".
    const char* const scale[][2] = {
        {"40 -   90", "Low"}, {"91 - 140", "Moderate"}, {"141 - 200", "High"}};
    for (int i = 0; i < 3; ++i) {
        auto* range = new QLabel(QString::fromLatin1(scale[i][0]), instructions);
        range->setObjectName(QStringLiteral("lblScaleRange(%1)").arg(i + 1));
        range->setGeometry(widgets::RectFromTwips(360, scaleTop + i * 300, 1140, 255));
        auto* name = new QLabel(QString::fromLatin1(scale[i][1]), instructions);
        name->setObjectName(QStringLiteral("lblScaleName(%1)").arg(i + 1));
        name->setGeometry(widgets::RectFromTwips(1560, scaleTop + i * 300, 1200, 255));
    }
    instructions->resize(instructions->width(), widgets::TwipsToPixels(scaleTop + 3 * 300 + 120));
    resize(widgets::SizeFromTwips(9360, 5970));
    // The element names take the room beyond the design in width, the columns after them and
    // the instructions moving right with it.
    StretchLayout* layout = StretchLayout::ForForm(this);
    // Runs after the controls are made, since it finds them among the children of the form. The
    // labels inside the instructions frame are not direct children; they move with the frame.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        // The prefix also matches the heading of the name column. On a form 600 twips wider the
        // names grow by 300 and the rest moves right by 300, so the gaps between the columns stay
        // as they are.
        const bool names = child->objectName().startsWith(QLatin1String("lblElement"));
        layout->Add(child, names ? StretchLayout::Share{0, 0.5, 0, 0}
                                 : StretchLayout::Share{0.5, 0, 0, 0});
    }
}

QString frm23Complexity::GetComplexityString(qint32 total)
{
    return PlanRules::GetComplexityString(total);
}

// A key outside the range gives nullptr, which the caller has to test for.
TextBox* frm23Complexity::txtValue(int key) const
{
    return key >= 1 && key <= PlanRules::ComplexityElementCount ? m_values[std::size_t(key - 1)]
                                                                : nullptr;
}

QLabel* frm23Complexity::lblProduct(int key) const
{
    return key >= 1 && key <= PlanRules::ComplexityElementCount ? m_products[std::size_t(key - 1)]
                                                                : nullptr;
}

void frm23Complexity::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    // The boxes have to be filled first, because ShowTotals reads them and not the table.
    ShowAnswers();
    ShowTotals();
}

// Leaves the products and the total as they were: txtValue_Change returns early in program mode,
// so a caller that wants them current calls ShowTotals next.
void frm23Complexity::ShowAnswers()
{
    u91Trace::TraceLine(QStringLiteral("ShowAnswers"));
    UIMode::ProgramModeGuard programMode;
    for (int key = 1; key <= PlanRules::ComplexityElementCount; ++key) {
        const qint32 value = Marvikdata::ComplexityValue(complexity(), key);
        // An unrated element is kept as an empty text and not as "0", which would not be a valid
        // entry in the box.
        m_stored[std::size_t(key - 1)] = value > 0 ? QString::number(value) : QString();
        m_values[std::size_t(key - 1)]->SetText(m_stored[std::size_t(key - 1)]);
    }
}

// "3" counts as 3, while an empty text, "7" or "23" counts as 0 and so adds nothing to the total.
qint32 frm23Complexity::ValueOf(const TextBox* box)
{
    const QString text = box->Text();
    return text.size() == 1 && Digits.contains(text) ? numtext::TypedWhole(text) : 0;
}

void frm23Complexity::ShowTotals()
{
    std::array<qint32, PlanRules::ComplexityElementCount> values{};
    for (int key = 1; key <= PlanRules::ComplexityElementCount; ++key) {
        // The product on the row and the total below use this same number, so the two agree even
        // when nothing is stored.
        values[std::size_t(key - 1)] = ValueOf(m_values[std::size_t(key - 1)]);
        m_products[std::size_t(key - 1)]->setText(
            QString::number(PlanRules::ComplexityProduct(key, values[std::size_t(key - 1)])));
    }
    const qint32 total = PlanRules::ComplexityTotal(values);
    m_lblTotal->setText(QString::number(total));
    m_lblRating->setText(GetComplexityString(total));
}

void frm23Complexity::txtValue_Change(int key)
{
    if (!UIMode::InUserMode())
        return;
    TextBox* box = m_values[std::size_t(key - 1)];
    const QString text = box->Text();
    if (text.size() != 1 || !Digits.contains(text)) {
        // Only a digit 1 to 5 is a value: an emptied box or a pasted character goes back to
        // what is stored, so nothing but a number reaches the number field.
        QApplication::beep();
        // Without program mode the restored text would come back through this handler, and an
        // empty one would be refused in turn with a second beep.
        UIMode::ProgramModeGuard programMode;
        box->SetText(m_stored[std::size_t(key - 1)]);
        box->selectAll();
        return;
    }
    // With no file loaded the digit is not written, but the totals still follow it.
    if (FileLoaded()) {
        const PlanRules::ComplexityElement& element = PlanRules::ComplexityElements()[key - 1];
        // A row missing from a damaged file is added with its element's name and weight.
        Marvikdata::WriteNumber(
            complexity(), key, QStringLiteral("Value"), numtext::TypedWhole(text),
            QVariantMap{{QStringLiteral("Dimension"), QString::fromLatin1(element.name)},
                        {QStringLiteral("Weight"), element.weight}});
        // Set after the write, so that an exception from WriteNumber leaves the former text as the
        // one to go back to.
        m_stored[std::size_t(key - 1)] = text;
    }
    ShowTotals();
    // Selects the digit just typed, so that the next one replaces it in the one-character box.
    box->setSelection(0, 1);
}

void frm23Complexity::txtValue_KeyDown(int key, int& keyCode)
{
    // The index of the next box equals the key, and that of the previous one is key - 2: from box
    // 5, Down or Enter goes to index 5, which is box 6, and Up to index 3, which is box 4. Down in
    // the last box and Up in the first leave the focus where it is.
    if ((keyCode == KeyDown || keyCode == KeyEnter) && key < PlanRules::ComplexityElementCount)
        m_values[std::size_t(key)]->setFocus();
    else if (keyCode == KeyUp && key > 1)
        m_values[std::size_t(key - 2)]->setFocus();
    // The box acts on no key of its own (the arrows, Delete, Home and End do nothing in it);
    // the digits that pass the key filter go on to be typed.
    const bool digit = (keyCode >= 49 && keyCode <= 53) || (keyCode >= 97 && keyCode <= 101);
    // The codes 49 to 53 are 1 to 5 on the main keyboard and 97 to 101 the same digits on the
    // number pad. Keys that moved the focus above are cleared here as well.
    if (!digit)
        keyCode = 0;
}

// KeyPress: a typed character other than 1 to 5 is refused with the bell.
bool frm23Complexity::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        const int k = key->key();
        // These keys can carry a control character as their text, so they need naming to get past
        // the digit test; Enter is needed by txtValue_KeyDown. Arrow keys carry no text and pass
        // through the isEmpty test.
        const bool passes = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return ||
                            k == Qt::Key_Enter || k == Qt::Key_Delete;
        if (!shortcut && !typed.isEmpty() && !passes &&
            !(typed.size() == 1 && Digits.contains(typed))) {
            QApplication::beep();
            // Returning true ends the event here, so the box does not receive the character.
            return true;
        }
    }
    return PlanForm::eventFilter(watched, event);
}

} // namespace marvik
