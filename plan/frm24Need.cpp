/*
 * Adds to the scale chart of the base class a pair of options for the result of the assessment,
 * and connects both to storage. Setup opens the page in program mode and ShowValues selects what
 * is stored: four positions from the Need table and one decision from the properties. In the other
 * direction StorePosition writes a position to that table, and selecting an option writes "Yes" or
 * "No" to the property. The two are stored apart, and nothing here derives the decision from the
 * positions.
 */
#include "plan/frm24Need.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "plan/Marvikdata.h"
#include "platform/widgets/Twips.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace marvik {

namespace {

// Four entries, as many as the keys 1 to 4 that ShowValues reads. The first scale names its two
// ends and has nullptr for the middle.
const std::array<ScaleWorksheet::Scale, 4> Scales{{
    {"Documented or potential fire behavior", {"Inactive", nullptr, "Active"}},
    {"Relative risk", {"Low", "Moderate", "High"}},
    {"Time of season", {"Late", "Middle", "Early"}},
    {"Complexity", {"Low", "Moderate", "High"}},
}};

} // namespace

frm24Need::frm24Need(QWidget* parent)
    : ScaleWorksheet(QStringLiteral("w24"), 3240, ScaleChart::Kind::Need, Scales, parent)
{
    setWindowTitle(QStringLiteral("Stage III Need Assessment"));

    const int left = ChartLeft - 1560;
    const int top = ChartTop + PlanRules::ChartHeight + 900;
    QLabel* caption = MakeLabel(QStringLiteral("lblResult"),
                                QStringLiteral("Indicate the result of the need assessment"), left,
                                top, 5655, 255);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    m_optMarvik = new QRadioButton(
        QStringLiteral("Develop and initiate Stage III Implementation Actions"), this);
    m_optMarvik->setObjectName(QStringLiteral("optMarvik"));
    m_optMarvik->setGeometry(widgets::RectFromTwips(left + 240, top + 255, 5415, 255));
    m_optNoMarvik =
        new QRadioButton(QStringLiteral("Maintain Stage II Implementation Actions"), this);
    m_optNoMarvik->setObjectName(QStringLiteral("optNoMarvik"));
    m_optNoMarvik->setGeometry(widgets::RectFromTwips(left + 240, top + 510, 5415, 255));
    // Radio buttons with the same parent exclude one another by default; a group of their own
    // limits that to these two, so choosing a result cannot clear another option on the form.
    auto* result = new QButtonGroup(this);
    result->addButton(m_optMarvik);
    result->addButton(m_optNoMarvik);
    const std::pair<QRadioButton*, const char*> choices[] = {{m_optMarvik, "Yes"},
                                                             {m_optNoMarvik, "No"}};
    for (const auto& choice : choices) {
        QRadioButton* option = choice.first;
        const QString value = QString::fromLatin1(choice.second);
        connect(option, &QRadioButton::toggled, this, [this, option, value](bool selected) {
            // A switch from "No" to "Yes" toggles both buttons; the one being cleared is ignored
            // here, so the change leads to a single write of "Yes".
            if (!selected || !FileLoaded())
                return;
            Handle(option->objectName() + QStringLiteral("_Click"),
                   [value] { u14Properties::Property_Set(QStringLiteral("MarvikNeed"), value); });
        });
    }
    for (QWidget* control : {static_cast<QWidget*>(caption), static_cast<QWidget*>(m_optMarvik),
                             static_cast<QWidget*>(m_optNoMarvik)})
        KeepWithChart(control);
    MakeLayout();
}

void frm24Need::Setup()
{
    BeginSetup();
    // ShowValues sets no program mode of its own, so the guard has to be in place before the call.
    UIMode::ProgramModeGuard programMode;
    ShowValues();
}

void frm24Need::ShowValues()
{
    dao::Recordset& need = Marvikdata::Recordset(Marvikdata::PlanTable::Need);
    std::array<int, 4> positions{};
    // Row key 1 fills index 0 and row key 4 index 3; the positions are gathered first and then
    // selected in one call.
    for (int key = 1; key <= 4; ++key)
        positions[std::size_t(key - 1)] = Marvikdata::ScalePosition(need, key);
    SelectPositions(positions);
    switch (Marvikdata::StoredNeedDecision()) {
    case Marvikdata::NeedDecision::Needed:
        m_optMarvik->setChecked(true);
        break;
    case Marvikdata::NeedDecision::NotNeeded:
        m_optNoMarvik->setChecked(true);
        break;
    case Marvikdata::NeedDecision::Undecided:
        break;
    }
}

void frm24Need::StorePosition(int key, int position)
{
    // A row missing from a damaged file is added; the scale needs nothing but its key.
    Marvikdata::WriteNumber(Marvikdata::Recordset(Marvikdata::PlanTable::Need), key,
                            QStringLiteral("Value"), position, QVariantMap{});
}

QString frm24Need::UnexpectedOptionText() const
{
    return QStringLiteral("Unexpected Need optValue Index");
}

} // namespace marvik
