/*
 * Fits the shared objective tree worksheet to fire management objectives grouped by category, and
 * adds a reference panel for resource management areas. The overrides connect the base class to
 * g41Objectives, which supplies, creates, releases and deletes the nodes. The panel works apart
 * from the tree: Setup fills the combo box, and choosing an entry loads that area's text into
 * m_txtGuidelines. Nothing flows from the panel back into the objectives.
 */
#include "worksheets/planning/frm33Objectives.h"

#include "frame/UIMode.h"
#include "model/c0Item.h"
#include "model/c41Objective.h"
#include "model/g13RMAs.h"
#include "model/g41Objectives.h"
#include "platform/richedit/RichEdit.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"

#include <QFrame>
#include <QLabel>

#include <initializer_list>

using widgets::RectFromTwips;

namespace tovala {

frm33Objectives::frm33Objectives(QWidget* parent)
    : ObjectiveTreeWorksheet(QStringLiteral("w33"), parent,
                             {QStringLiteral("Fire Management Objectives"),
                              QStringLiteral("Category/Objective"),
                              QStringLiteral("Objective Name"), QStringLiteral("Category"),
                              QStringLiteral("Objective"), QStringLiteral("&Add Objective"),
                              QStringLiteral("&Delete Objective")})
{
    // Replaces the place the base class gave the instructions, to leave room for the notes beside
    // them: the instructions end at 300 + 3555 = 3855 and the notes start at 4200, with the same
    // top and height.
    Instructions()->setGeometry(RectFromTwips(300, 360, 3555, 1035));
    QLabel* notes = MakeLabel(QStringLiteral("lblNotes"), QString(), 4200, 360, 3555, 1035);
    notes->setWordWrap(true);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FormColors::SetBackColor(notes, FormColors::LightYellow);

    auto* consistent = new QLabel(
        QStringLiteral("Ensure that management objectives for the fire are consistent with "
                       "resource management objectives for the affected area(s)."),
        RightPanel());
    consistent->setObjectName(QStringLiteral("Label2(1)"));
    consistent->setWordWrap(true);
    consistent->setGeometry(RectFromTwips(60, 60, 3555, 675));
    auto* areaLabel =
        new QLabel(QStringLiteral("Resource Objectives for Management Area:"), RightPanel());
    areaLabel->setObjectName(QStringLiteral("Label2(0)"));
    areaLabel->setGeometry(RectFromTwips(60, 795, 3555, 255));
    m_cboRMAs = new ItemComboBox(RightPanel());
    m_cboRMAs->setObjectName(QStringLiteral("cboRMAs"));
    m_cboRMAs->setGeometry(RectFromTwips(60, 1065, 3555, 315));
    FormColors::SetBackColor(m_cboRMAs, FormColors::LightYellow);
    m_txtGuidelines = new richedit::RichEdit(RightPanel());
    m_txtGuidelines->setObjectName(QStringLiteral("txtGuidelines"));
    m_txtGuidelines->setGeometry(RectFromTwips(60, 1455, 3555, 5055));

    // Form_Load
    Instructions()->setText(
        QStringLiteral("Add specific objectives for each category in the list on the left.\n"
                       "To add an objective, first select the category "
                       "and then click the Add Objective button below.\n"
                       "Objectives for the 'Other' category are optional."));
    notes->setText(QStringLiteral("Note: You must add at least one objective to a category "
                                  "for that category to be included in the analysis.\n"
                                  "Categories with no objectives will be ignored."));

    // From here the right panel is laid out from top to bottom, each control placed under one
    // whose height is already final. At the design heights the gaps give back the tops set above:
    // 60 + 675 + 60 = 795 for the label, 795 + 255 + 15 = 1065 for the combo box and 1065 + 315 +
    // 75 = 1455 for the text.
    FitCaptions({Instructions(), notes});
    FitHeight(consistent);
    // Wrapping has to be on before FitHeight, since it decides how many lines the caption needs.
    areaLabel->setWordWrap(true);
    PlaceBelow(areaLabel, consistent, 60, false);
    FitHeight(areaLabel);
    PlaceBelow(m_cboRMAs, areaLabel, 15, false);
    PlaceBelow(m_txtGuidelines, m_cboRMAs, 75, true);
    for (QWidget* control : std::initializer_list<QWidget*>{consistent, areaLabel, m_cboRMAs})
        RightPanelLayout()->Add(control, StretchLayout::GrowWide);
    // The text takes the spare height; the controls above it grow in width only.
    RightPanelLayout()->Add(m_txtGuidelines, StretchLayout::Grow);

    connect(m_cboRMAs, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm33Objectives.cboRMAs_Click"), [this] { cboRMAs_Click(); });
    });
}

void frm33Objectives::Setup()
{
    BeginSetup();
    SetupGrid();
    g13RMAs::FillRMAList(*m_cboRMAs);
    DisplayObjectives();
    SelectFirstRow();
}

void frm33Objectives::cboRMAs_Click()
{
    // The index is negative while no area is chosen, and then there is no key to look up.
    const int index = m_cboRMAs->ListIndex();
    if (index < 0)
        return;
    // For reference only: what the panel shows or the user types there is stored nowhere.
    m_txtGuidelines->SetRTFText(g13RMAs::GetRMA(m_cboRMAs->ItemData(index))->Body());
}

std::shared_ptr<ObjectiveTreeWorksheet::NodeList> frm33Objectives::Tree()
{
    return g41Objectives::AllObjectives();
}

bool frm33Objectives::IsGroup(const c41Objective& node) const
{
    // The root needs no test of its own: FirstShownMember starts the display at member 2, past it.
    return node.bCategory();
}

qint32 frm33Objectives::NewNode(qint32 parentKey)
{
    // The objective starts with an empty name under the given parent, and only its key is
    // returned.
    return g41Objectives::NewObjective(QString(), parentKey)->ItemKey();
}

void frm33Objectives::ReleaseTree()
{
    g41Objectives::ReleaseObjectives();
}

void frm33Objectives::DeleteNode(qint32 key)
{
    g41Objectives::DeleteObjective(key);
}

} // namespace tovala
