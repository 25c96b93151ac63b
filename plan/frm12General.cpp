#include "plan/frm12General.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "model/g2Situation.h"
#include "plan/PlanDates.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

namespace marvik {

namespace {

constexpr int KeyEnter = 13;
constexpr int BoxHeight = 285;
constexpr int LabelLeft = 120;
// The column of the boxes as designed; it moves right when a bold label needs more room.
constexpr int BoxColumn = 1980;

} // namespace

const std::vector<frm12General::Field>& frm12General::Fields()
{
    static const std::vector<Field> fields{
        {"txtName", 11, nullptr, "Fire Name", 50, 1980, 240, 3372, false, false, "txtIncident"},
        {"txtIncident", 0, "IncidentNumber", "Incident Number", 40, 1980, 600, 1632, false, false,
         "txtStartDate"},
        {"txtJurisdiction", 214, nullptr, "Jurisdiction(s)", 50, 1980, 960, 3135, false, false,
         "txtArea"},
        {"txtUnit", 216, nullptr, "Administrative Unit", 50, 1980, 1320, 3132, false, false,
         "txtCode"},
        {"txtFMPUnit", 0, "FMPUnit", "FMP Unit", 50, 1980, 1680, 3135, false, false, "txtArea"},
        {"txtArea", 215, nullptr, "Geographic Area", 50, 1980, 2040, 3135, false, false, "txtUnit"},
        {"txtCode", 217, nullptr, "Management Code", 40, 1980, 2400, 2172, false, false,
         "txtStartDate"},
        {"txtStartDate", 212, nullptr, "Start Date/Time", 20, 1980, 2760, 852, true, false,
         "txtStartTime"},
        {"txtStartTime", 213, nullptr, nullptr, 10, 2880, 2760, 552, true, true, "txtCurrentDate"},
        {"txtDiscoveryDate", 0, "DiscoveryDate", "Discovery Date/Time", 20, 1980, 3120, 852, true,
         false, "txtDiscoveryTime"},
        {"txtDiscoveryTime", 0, "DiscoveryTime", nullptr, 10, 2880, 3120, 552, true, true,
         "txtSize"},
        {"txtCurrentDate", 0, "MarvikDate", "Current Date/Time", 20, 1980, 3480, 852, true, false,
         "txtCurrentTime"},
        {"txtCurrentTime", 0, "MarvikTime", nullptr, 10, 2880, 3480, 552, true, true, "txtSize"},
        {"txtSize", 0, "CurrentFireSize", "Current Fire Size", 9, 1980, 3840, 795, true, true,
         "txtCause"},
        {"txtLocation", 0, "Location", "Location (Lat/Long or Legal)", 100, 960, 4830, 5175, false,
         false, "txtJurisdiction"},
        {"txtCause", 0, "Cause", "Cause", 40, 1920, 5250, 1215, false, false, "txtLocation"},
    };
    return fields;
}

frm12General::frm12General(QWidget* parent) : PlanForm(QStringLiteral("w12"), 3120, parent)
{
    setWindowTitle(QStringLiteral("Fire Situation"));
    QFont labelFont = font();
    labelFont.setBold(true);
    const QFontMetrics labelMetrics(labelFont);
    // The labels of the box column stand left of it; the column moves right as far as the
    // widest of them needs at the font in use, and the boxes beside it with it.
    int shift = 0;
    for (const Field& field : Fields()) {
        if (field.label && field.left == BoxColumn) {
            const int needed = widgets::PixelsToTwips(labelMetrics.horizontalAdvance(
                                   QString::fromLatin1(field.label))) +
                               LabelLeft + 90;
            shift = std::max(shift, needed - BoxColumn);
        }
    }
    // A box of a date, a time or the fire size shows its longest entry whole: a date of a
    // four-digit year, a time of four digits, a size of its nine characters (a text of so
    // many digits is as wide as most of that length); the frame, the margins and the caret
    // take 150 twips.
    const auto widthFor = [this](const QString& sample) {
        return widgets::PixelsToTwips(fontMetrics().horizontalAdvance(sample)) + 150;
    };
    const int dateWidth = widthFor(QStringLiteral("00/00/0000"));
    const int timeWidth = widthFor(QStringLiteral("0000"));
    // The boxes of names, each with the width a text of its longest length needs.
    std::vector<std::pair<TextBox*, int>> growing;
    for (const Field& field : Fields()) {
        auto* box = new TextBox(this);
        box->setObjectName(QString::fromLatin1(field.name));
        box->SetMaxLength(field.maxLength);
        box->setAlignment(field.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        box->SetSelectOnEntry(field.selectOnEntry);
        const bool inColumn = field.left >= BoxColumn;
        const bool date = QByteArray(field.name).endsWith("Date");
        const bool time = QByteArray(field.name).endsWith("Time");
        const bool size = QByteArray(field.name) == "txtSize";
        const int width = date   ? std::max(field.width, dateWidth)
                          : time ? std::max(field.width, timeWidth)
                          : size ? std::max(field.width, widthFor(QString(field.maxLength, u'0')))
                                 : field.width;
        // A time box stands beside its date box.
        const int left = time ? BoxColumn + shift + std::max(852, dateWidth) + 48
                              : field.left + (inColumn ? shift : 0);
        box->setGeometry(widgets::RectFromTwips(left, field.top, width, BoxHeight));
        if (!date && !time && !size)
            growing.emplace_back(box, widthFor(QString(field.maxLength, u'0')));
        if (field.label) {
            const QString name = QStringLiteral("lbl") + QString::fromLatin1(field.name).mid(3);
            QLabel* label = nullptr;
            if (field.itemKey == 0 && QByteArray(field.key) == "Location") {
                // Its label stands above the box.
                label = MakeLabel(name, QString::fromLatin1(field.label), 180, field.top - 270,
                                  5175, 255);
            } else {
                const int labelLeft = QByteArray(field.key) == "Cause" ? 180 : LabelLeft;
                label = MakeLabel(name, QString::fromLatin1(field.label), labelLeft, field.top + 30,
                                  left - labelLeft - 60, 255);
            }
            label->setFont(labelFont);
        }
        if (size)
            MakeLabel(QStringLiteral("lblAcres"), QStringLiteral("acres"), left + width + 105, 3900,
                      600, 255);
        connect(box, &TextBox::Change, this, [this, &field, box] { BoxChange(field, box); });
        connect(box, &TextBox::KeyDown, this,
                [this, &field](int& keyCode, int) { BoxKeyDown(field, keyCode); });
        OnLostFocus(
            box, QStringLiteral("frm12General.") + box->objectName() + QStringLiteral("_LostFocus"),
            [this] { Update(); });
        m_boxes.push_back(box);
    }
    // The boxes of names grow with the window as far as their longest text needs.
    StretchLayout* layout = StretchLayout::ForForm(this);
    for (const auto& [box, needed] : growing)
        layout->Add(box, StretchLayout::GrowWide, QSize(widgets::TwipsToPixels(needed), 0));
    resize(widgets::SizeFromTwips(9360, 5970));
}

TextBox* frm12General::Box(const QString& name) const
{
    for (TextBox* box : m_boxes)
        if (box->objectName() == name)
            return box;
    return nullptr;
}

void frm12General::Setup()
{
    BeginSetup();
    DisplayData();
}

void frm12General::DisplayData()
{
    u91Trace::TraceLine(QStringLiteral("DisplayData"));
    UIMode::ProgramModeGuard programMode;
    const char* const order[] = {
        "txtName",        "txtIncident",      "txtJurisdiction",  "txtUnit",
        "txtFMPUnit",     "txtArea",          "txtCode",          "txtStartDate",
        "txtStartTime",   "txtDiscoveryDate", "txtDiscoveryTime", "txtCurrentDate",
        "txtCurrentTime", "txtSize",          "txtCause",         "txtLocation"};
    for (const char* name : order) {
        const auto field = std::find_if(Fields().begin(), Fields().end(), [name](const Field& f) {
            return qstrcmp(f.name, name) == 0;
        });
        QString text;
        if (field->itemKey != 0) {
            text = g2Situation::GetSituationItem(field->itemKey)->Body();
        } else {
            const QString key = QString::fromLatin1(field->key);
            // The plan's date and time take the moment of the first showing when the file has
            // none; the row is added at once.
            if (key == QLatin1String("MarvikDate"))
                text = u14Properties::Property_GetDefault(key, PlanDates::Today());
            else if (key == QLatin1String("MarvikTime"))
                text = u14Properties::Property_GetDefault(key, PlanDates::TimeNow());
            else
                text = u14Properties::Property_Get(key);
        }
        Box(QString::fromLatin1(name))->SetText(text);
    }
}

void frm12General::BoxChange(const Field& field, TextBox* box)
{
    if (!UIMode::InUserMode())
        return;
    if (field.itemKey != 0) {
        g2Situation::GetSituationItem(field.itemKey)->SetBody(box->Text());
        if (field.itemKey == 11)
            SetTitleBar(box->Text());
        return;
    }
    m_pendingProperties.Mutable().insert(QString::fromLatin1(field.key), box->Text());
}

void frm12General::BoxKeyDown(const Field& field, int& keyCode)
{
    if (keyCode != KeyEnter)
        return;
    if (TextBox* next = Box(QString::fromLatin1(field.next)))
        next->setFocus();
    keyCode = 0;
}

void frm12General::Update()
{
    const QMap<QString, QString> pending = m_pendingProperties;
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it)
        u14Properties::Property_Set(it.key(), it.value());
    if (!pending.isEmpty())
        m_pendingProperties.SetWithWrite({});
    g2Situation::SaveSituationItems();
}

} // namespace marvik
