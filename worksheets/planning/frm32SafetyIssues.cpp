/*
 * Fits the shared objective tree worksheet to safety issues. The constructor hands the base class
 * its captions and fills the right panel with fixed guidance. The overrides connect the base class
 * to g42SafetyIssues, which supplies, creates, releases and deletes the nodes, so no node is held
 * here. Nodes are passed to NewNode and DeleteNode by key.
 */
#include "worksheets/planning/frm32SafetyIssues.h"

#include "model/c41Objective.h"
#include "model/g42SafetyIssues.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"

#include <QFrame>
#include <QLabel>

namespace tovala {

frm32SafetyIssues::frm32SafetyIssues(QWidget* parent)
    : ObjectiveTreeWorksheet(QStringLiteral("w32"), parent,
                             {QStringLiteral("Safety Issues"), QStringLiteral("Safety Issue"),
                              QStringLiteral("Issue Name"), QStringLiteral("Category"),
                              QStringLiteral("Issue"), QStringLiteral("&Add Issue"),
                              QStringLiteral("&Delete Issue")})
{
    auto* heading =
        new QLabel(QStringLiteral("Guidelines for describing safety issues:"), RightPanel());
    heading->setObjectName(QStringLiteral("Label1(1)"));
    heading->setGeometry(widgets::RectFromTwips(120, 120, 3435, 255));
    heading->setWordWrap(true);
    auto* guidelines = new widgets::FLabel(RightPanel());
    guidelines->setObjectName(QStringLiteral("FLabel1"));
    guidelines->setGeometry(widgets::RectFromTwips(120, 480, 3435, 6600));
    guidelines->SetCaption(
        QStringLiteral("Do not list issues that are present on every fire.  Emphasize the issues "
                       "that are particularly relevant in this area, at this time, under "
                       "current conditions."));

    // Form_Load
    Instructions()->setText(QStringLiteral("List and describe specific Safety issues.\n"
                                           "To add an issue click the Add Issue button below, "
                                           "then fill in the name and description."));
    // Captions are fitted once their text is set, and the heading before the guidelines are
    // placed, because their top follows from its height. At the design height the gap of 105 gives
    // 120 + 255 + 105 = 480, the top set above.
    FitCaptions({Instructions()});
    FitHeight(heading);
    PlaceBelow(guidelines, heading, 105, true);
    RightPanelLayout()->Add(heading, StretchLayout::GrowWide);
    RightPanelLayout()->Add(guidelines, StretchLayout::Grow);
}

void frm32SafetyIssues::Setup()
{
    BeginSetup();
    // The grid is set up before the issues fill it, and the first row can be selected only once
    // there are rows.
    SetupGrid();
    DisplayIssues();
    SelectFirstRow();
}

std::shared_ptr<ObjectiveTreeWorksheet::NodeList> frm32SafetyIssues::Tree()
{
    return g42SafetyIssues::AllSafetyIssues();
}

bool frm32SafetyIssues::IsGroup(const c41Objective& node) const
{
    // The root is the one group here; the issues under it are ordinary rows.
    return node.bSafetyRoot();
}

qint32 frm32SafetyIssues::NewNode(qint32 parentKey)
{
    // The issue starts with an empty name, and the caller gets its key, not the object.
    return g42SafetyIssues::NewSafetyIssue(QString(), parentKey)->ItemKey();
}

void frm32SafetyIssues::ReleaseTree()
{
    g42SafetyIssues::ReleaseSafetyIssues();
}

void frm32SafetyIssues::DeleteNode(qint32 key)
{
    g42SafetyIssues::DeleteSafetyIssue(key);
}

} // namespace tovala
