/*
 * Shows a fixed set of situation facts in text boxes and writes each change straight back to its
 * item. The table in Fields() drives everything: the constructor makes one box per entry,
 * BoxChange uses the entry's item key, and BoxKeyDown its link to the next box. DisplayData fills
 * the boxes in program mode, which keeps BoxChange from storing the loaded text again. The current
 * date and time are special, as an empty item is filled from the clock on first display.
 */
#include "worksheets/planning/frm22General.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/g2Situation.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

#include <algorithm>

namespace tovala {

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;

// The layout: labels in the left column, boxes to their right, one row per fact; the time
// boxes stand beside their date boxes.
constexpr int LabelLeft = 240;
constexpr int LabelWidth = 2895;
// Equals LabelLeft + LabelWidth + 105 (240 + 2895 + 105), so the boxes move right only when a
// label is wider than LabelWidth.
constexpr int BoxLeft = 3240;
constexpr int FirstTop = 360;
constexpr int RowStep = 435;
constexpr int BoxHeight = 315;

} // namespace

const std::vector<frm22General::Field>& frm22General::Fields()
{
    // The list is static because the constructor's lambdas keep references to its entries for as
    // long as the boxes live. A null label marks a time box, which must directly follow its date
    // box, and next must be the name of another entry.
    static const std::vector<Field> fields{
        {"txtTovala", 221, "Tovala #", 5, true, "txtName", KeyDown, true},
        {"txtName", 11, "Fire Name", 50, false, "txtIncident", KeyDown, false},
        {"txtIncident", 211, "Incident Number", 40, false, "txtStartDate", KeyDown, false},
        {"txtStartDate", 212, "Start Date / Time", 20, true, "txtStartTime", KeyRight, false},
        {"txtStartTime", 213, nullptr, 10, true, "txtCurrentDate", KeyDown, true},
        {"txtCurrentDate", 222, "Current Date / Time", 20, true, "txtCurrentTime", KeyRight, false},
        {"txtCurrentTime", 223, nullptr, 10, true, "txtJurisdiction", KeyDown, true},
        {"txtJurisdiction", 214, "Jurisdiction(s)", 50, false, "txtArea", KeyDown, false},
        {"txtArea", 215, "Geographic Area", 50, false, "txtUnit", KeyDown, false},
        {"txtUnit", 216, "Administrative Unit", 50, false, "txtCode", KeyDown, false},
        {"txtCode", 217, "Accounting or Management Code", 40, false, "txtFireSize", KeyDown, false},
        {"txtFireSize", 224, "Current Size", 9, true, nullptr, 0, false},
    };
    return fields;
}

QString frm22General::DateSeparator()
{
    return u92Utilities::DateSeparator();
}

frm22General::frm22General(QWidget* parent) : WorksheetForm(QStringLiteral("w22"), parent)
{
    setWindowTitle(QStringLiteral("Fire Situation"));
    // The boxes stand right of the widest label, so that no label is cut at the font in use.
    int labelWidth = LabelWidth;
    for (const Field& field : Fields()) {
        if (field.label)
            labelWidth =
                std::max(labelWidth, widgets::PixelsToTwips(fontMetrics().horizontalAdvance(
                                         QString::fromLatin1(field.label))) +
                                         60);
    }
    const int boxLeft = std::max(BoxLeft, LabelLeft + labelWidth + 105);
    int row = 0;
    int dateBoxRight = 0;
    for (const Field& field : Fields()) {
        auto* box = new TextBox(this);
        box->setObjectName(QString::fromLatin1(field.name));
        box->SetMaxLength(field.maxLength);
        box->setAlignment(field.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        const bool besideDate = field.label == nullptr;
        // A date box has already advanced row, so its time box goes back by one. txtStartDate is
        // row 3, at 360 + 3 * 435 = 1665; row then becomes 4, and txtStartTime uses 4 - 1 and gets
        // 1665 too.
        const int top = FirstTop + (besideDate ? row - 1 : row) * RowStep;
        if (besideDate) {
            box->setGeometry(widgets::RectFromTwips(dateBoxRight + 120, top, 1095, BoxHeight));
        } else {
            const int width = field.maxLength >= 50   ? 4815
                              : field.maxLength >= 20 ? 3495
                              : field.maxLength >= 9  ? 1215
                                                      : 855;
            // By its length of 20 a date box would be 3495 wide; it gets 1695 to leave room for
            // the time box 120 twips to its right.
            const int boxWidth = QByteArray(field.name).endsWith("Date") ? 1695 : width;
            box->setGeometry(widgets::RectFromTwips(boxLeft, top, boxWidth, BoxHeight));
            dateBoxRight = boxLeft + boxWidth;
            MakeLabel(QStringLiteral("lbl") + QString::fromLatin1(field.name).mid(3),
                      QString::fromLatin1(field.label), LabelLeft, top + 30, labelWidth, BoxHeight);
            ++row;
        }
        // The size box holds 9 characters and is therefore 1215 wide, so the unit label starts 60
        // twips after it.
        if (field.itemKey == 224) {
            MakeLabel(QStringLiteral("lblAcres"), QStringLiteral(" acres"), boxLeft + 1215 + 60,
                      top + 30, 1000, BoxHeight);
        }
        connect(box, &TextBox::Change, this, [this, &field, box] { BoxChange(field, box); });
        // The last box has no next, so its keys are left alone.
        if (field.next) {
            connect(box, &TextBox::KeyDown, this,
                    [this, &field](int& keyCode, int) { BoxKeyDown(field, keyCode); });
        }
        box->SetSelectOnEntry(field.selectAllOnFocus);
        m_boxes.push_back(box);
    }
}

TextBox* frm22General::Box(const QString& name) const
{
    for (TextBox* box : m_boxes)
        if (box->objectName() == name)
            return box;
    return nullptr;
}

void frm22General::Setup()
{
    BeginSetup();
    DisplayData();
}

void frm22General::DisplayData()
{
    u91Trace::TraceLine(QStringLiteral("frm22General.DisplayData"));
    UIMode::ProgramModeGuard programMode;
    // Each name must occur in Fields(), since the box found for it is used without a check.
    for (const char* name : {"txtName", "txtIncident", "txtStartDate", "txtStartTime",
                             "txtJurisdiction", "txtArea", "txtUnit", "txtCode", "txtTovala"}) {
        for (const Field& field : Fields())
            if (qstrcmp(field.name, name) == 0)
                Box(QString::fromLatin1(name))
                    ->SetText(g2Situation::GetSituationItem(field.itemKey)->Body());
    }
    // The two getters store a value taken from the clock themselves, because BoxChange does
    // nothing in program mode.
    Box(QStringLiteral("txtCurrentDate"))->SetText(GetCurrentDate());
    Box(QStringLiteral("txtCurrentTime"))->SetText(GetCurrentTime());
    Box(QStringLiteral("txtFireSize"))->SetText(g2Situation::GetSituationItem(224)->Body());
}

// Once stored, the date stays: later calls return the item's body and not the present day, until
// the body is emptied.
QString frm22General::GetCurrentDate()
{
    const auto item = g2Situation::GetSituationItem(222);
    if (!item->Body().isEmpty())
        return item->Body();
    const QString separator = DateSeparator();
    const QString today = u92Utilities::Now().date().toString(QStringLiteral("MM") + separator +
                                                              QStringLiteral("dd") + separator +
                                                              QStringLiteral("yyyy"));
    item->SetBody(today);
    return today;
}

QString frm22General::GetCurrentTime()
{
    const auto item = g2Situation::GetSituationItem(223);
    if (!item->Body().isEmpty())
        return item->Body();
    // Four digits on the 24-hour clock without a separator: five past nine in the morning gives
    // 0905.
    const QString now = u92Utilities::Now().time().toString(QStringLiteral("HHmm"));
    item->SetBody(now);
    return now;
}

void frm22General::BoxChange(const Field& field, TextBox* box)
{
    if (!UIMode::InUserMode())
        return;
    g2Situation::GetSituationItem(field.itemKey)->SetBody(box->Text());
    // Item 11 is the name in txtName, so the title bar follows it as it is typed.
    if (field.itemKey == 11)
        SetTitleBar(box->Text());
}

// Enter and the entry's own arrow key move on; other keys pass through unchanged. In txtStartDate
// that arrow is Right, to the time box beside it, so Down does nothing here.
void frm22General::BoxKeyDown(const Field& field, int& keyCode)
{
    if (keyCode != KeyEnter && keyCode != field.arrowKey)
        return;
    if (TextBox* next = Box(QString::fromLatin1(field.next)))
        next->setFocus();
    // keyCode is a reference, so the caller sees 0 in place of the key that has just been used to
    // move the focus.
    keyCode = 0;
}

} // namespace tovala
