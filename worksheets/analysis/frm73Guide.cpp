/*
 * Shows one of six fixed guideline texts in a formatted label, chosen by a column of buttons. The
 * topic index ties the parts together: Topics, the captions, m_cmdShow and the click handlers
 * share it, while a separate table decides where each button stands. A click passes its index to
 * cmdShow_Click, which has TopicText join the common start with the topic and hands the result to
 * the label. Setup takes the same path with index 0, so a topic is on screen before the first
 * click.
 */
#include "worksheets/analysis/frm73Guide.h"

#include "frame/u91Trace.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using widgets::RectFromTwips;

namespace tovala {

namespace {

// What every topic begins with: the space before each paragraph and both indents at 0.
const char* const TextStart = "|Before:60||Left:0||Right:0|";

// The topics in the label's markup: the bold heading, then the paragraphs; numbered lists are
// indented by 180 and the text after a list goes back to the margin.
const char* const Topics[6] = {
    // 0: Incident Complexity
    "|B:1|Incident Complexity"
    "|CR||B:0|Many factors determine the complexity of an incident: its size and location, the "
    "threat to life and property, political sensitivity, organizational complexity, "
    "jurisdictional boundaries, the values at risk, the fuel type, the topography and agency "
    "policy, among others.  The qualifications of the Incident Commander assigned to an incident "
    "are the responsibility, and at the discretion, of the responsible agency or agencies."
    "|CR|The agency administrator, or a representative the administrator designates, determines "
    "the complexity of the incident and assigns qualified personnel to it.  Where several "
    "agencies and jurisdictions are involved, the complexity and the qualifications needed are "
    "determined jointly."
    "|CR|Note: The following descriptions are only guidelines to assist the manager in "
    "determining the complexity of an incident.  They do not tie the type of an incident to the "
    "type of team assigned to it.  The administrator obtains the qualifications needed to "
    "handle the incident separately from the typing of the incident.",
    // 1: Type 1
    "|B:1|Type 1:"
    "|CR||B:0|The primary difference between a Type 1 and a Type 2 incident is a matter of size "
    "and complexity.  The factors that lead to a Type 1 operation vary widely and depend largely "
    "on the needs and policies of the agencies involved."
    "|CR|A Type 1 incident almost always requires divisions staffed by qualified division or "
    "group supervisors, and it may require branches."
    "|CR|Incident Management Teams assigned to Type 1 Incidents are the agencies' most qualified "
    "personnel."
    "|CR|The Type 1 Incident meets all of the criteria of a Type 2 Incident plus the following:"
    "|CR||Left:180|1. Usually all Command and General Staff positions are activated."
    "|CR|2. Operations personnel often exceed 500 per operational period, and total personnel "
    "usually exceed 1000.  These numbers are guides only."
    "|CR||Left:0|A Type 1 incident is large and complex: it needs well-qualified personnel at "
    "the level of the Incident Commander and the Command and General Staff, most of whom have "
    "served on several Type 2 assignments first.",
    // 2: Type 2
    "|B:1|Type 2:"
    "|CR||B:0|This is the first level at which most or all of the Command and General Staff "
    "positions are activated.  The Incident Commander and the Command and General Staff work as "
    "a team that supervises a large organization over several operational periods: they gather "
    "the information for an action plan and develop it, and they provide the logistics, "
    "including a base and possibly camps."
    "|CR|Characteristics:"
    "|CR||Left:180|1. Most or all of the Command and General Staff positions are filled."
    "|CR|2. Base/camp(s) are established."
    "|CR|3. The incident extends into multiple operational periods."
    "|CR|4. A written action plan is needed and prepared."
    "|CR|5. Many of the functional units are needed and staffed."
    "|CR|6. Line workers per operational period usually do not exceed 200, and total personnel "
    "normally do not exceed 500.  These numbers are guides only.",
    // 3: Type 3
    "|B:1|Type 3:  |B:0|(Extended Attack Incident)"
    "|CR||B:0|Initial response with a large number of resources or an extended attack are "
    "examples of this incident type.  In timber such incidents may be relatively small (less "
    "than 100 acres), while in range types the fire may be much larger (1,000 acres or more)."
    "|CR|Characteristics:"
    "|CR||Left:180|1. Resources vary from several single resources to several Task "
    "Forces/Strike Teams."
    "|CR|2. The incident may be divided into divisions, though usually below the span-of-control "
    "complexity that calls for division or group supervisors, or into segments."
    "|CR|3. May involve multiple operational periods prior to control.  If so, a written action "
    "plan would be required."
    "|CR|4. Some Command and General Staff positions may be activated, but usually not at the "
    "division or group supervisor and unit leader levels of Type 1 and Type 2 incidents."
    "|CR|5. May utilize staging areas and establish a base.",
    // 4: Type 4
    "|B:1|Type 4:  |B:0|(Initial Attack Incident)"
    "|CR||B:0|Nationwide about 95 percent of all wildland fire incidents fall into this type.  "
    "These are small incidents of relatively simple complexity that are handled with very few "
    "firefighting forces.  "
    "|CR|Characteristics:"
    "|CR||Left:180|1. Resources vary from a single firefighter to several single resources.  "
    "Possibly a single task force or Strike Team."
    "|CR|2. Normally limited to one operational period - at least the control phase.  Mop up may "
    "extend into multiple periods."
    "|CR|3. Normally does not require a written action plan."
    "|CR|4. Normally the Command/General Staff positions will not be activated.",
    // 5: Area Command
    "|B:1|Area Command:"
    "|CR||B:0|Area Command is established when an incident is so large that it must be divided "
    "and managed as two or more separate incidents, or when several separate incidents, each "
    "with an Incident Commander of its own, must be managed together.  Its role is the "
    "oversight of several incidents rather than direct action on one, as in Type 1 and Type 2 "
    "incidents: it manages the efforts of the Incident Commanders to meet the overall "
    "objectives, sets the priorities among the incidents and allocates scarce resources.",
};

} // namespace

// Creates the buttons and the label but leaves the label without a topic until Setup runs. Each
// widget gets the form or the panel as its Qt parent, which deletes it, so the raw pointers kept
// in members need no cleanup.
frm73Guide::frm73Guide(QWidget* parent) : WorksheetForm(QStringLiteral("w73"), parent)
{
    setWindowTitle(QStringLiteral("Complexity Guidelines"));
    MakeLabel(QStringLiteral("Label1(0)"),
              QStringLiteral("From the Wildland Fire Qualification Subsystem Guide, PMS 310-1"),
              120, 60, 11000, 255);
    MakeLabel(QStringLiteral("Label1(3)"),
              QStringLiteral("Click each of these topics to see the relevant section of the "
                             "complexity guidelines."),
              120, 420, 2700, 675)
        ->setWordWrap(true);
    // In the order of Topics, not of the screen: entry 1 is the caption of the button that shows
    // Topics[1]. Reordering one array without the other would put a caption over the wrong text.
    const char* const captions[] = {"Incident Complexity", "Type 1", "Type 2", "Type 3", "Type 4",
                                    "Area Command"};
    // From the top: Incident Complexity, then Type 4 up to Type 1, then Area Command.
    const int places[] = {0, 4, 3, 2, 1, 5};
    // The count of six is repeated in Topics, captions, places, the m_cmdShow array and the range
    // check of TopicText; a further topic has to be added to all of them.
    for (int index = 0; index < 6; ++index) {
        auto* button = new QPushButton(QString::fromLatin1(captions[index]), this);
        button->setObjectName(QStringLiteral("cmdShow(%1)").arg(index));
        // The place, not the index, sets the height. Topic 1 has place 4 and stands at 1200 + 4 *
        // 480 = 3120 twips, while topic 4 has place 1 and stands at 1680. A button is 375 high, so
        // a step of 480 leaves 105 between neighbours.
        button->setGeometry(RectFromTwips(120, 1200 + places[index] * 480, 2700, 375));
        // The index is captured by value, so each button keeps its own number; a reference to the
        // loop variable would be invalid by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, index] { cmdShow_Click(index); });
        m_cmdShow[size_t(index)] = button;
    }
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(RectFromTwips(3000, 420, 8730, 6810));
    m_flabel1 = new widgets::FLabel(panel);
    m_flabel1->setObjectName(QStringLiteral("FLabel1"));
    // Leaves a margin of 120 twips on each side of the panel: 8730 - 2 * 120 = 8490 wide and 6810
    // - 2 * 120 = 6570 high. A change of the panel's size has to be carried over here.
    m_flabel1->setGeometry(RectFromTwips(120, 120, 8490, 6570));
    // The design size leaves 120 twips beside and below the panel, which ends at 3000 + 8730 =
    // 11730 across and 420 + 6810 = 7230 down.
    resize(widgets::SizeFromTwips(11850, 7350));
    // The guidelines' text takes the room beyond the design.
    StretchLayout::ForForm(this)->Add(panel, StretchLayout::Grow);
    (new StretchLayout(panel))->Add(m_flabel1, StretchLayout::Grow);
}

// Goes through the button's own handler, so the opening topic is shown just as a click would show
// it. Calling Setup again returns the worksheet to topic 0, whichever topic was chosen before.
void frm73Guide::Setup()
{
    BeginSetup();
    cmdShow_Click(0);
}

// Builds the complete caption from constants alone; being static, it can be called without a form.
// The text is read as Latin-1, one character per byte, so a character outside plain ASCII typed
// into a topic in UTF-8 would come out as several wrong ones.
QString frm73Guide::TopicText(int index)
{
    // The common start has to come first: the topics set no paragraph spacing and no right indent
    // themselves, and they change the left indent only around their numbered lists. Topics 2, 3
    // and 4 end while still indented by 180, and this start puts the next text back at 0.
    QString text = QString::fromLatin1(TextStart);
    // Indexes 0 to 5 have a topic. For -1 or 6 the check prevents a read outside the array, and
    // the result holds the layout settings without any words.
    if (index >= 0 && index < 6)
        text += QString::fromLatin1(Topics[index]);
    return text;
}

void frm73Guide::cmdShow_Click(int index)
{
    u91Trace::TraceLine(QStringLiteral("cmdShow_Click"));
    // The label is hidden while its caption changes, so the user sees the old topic replaced by
    // the finished new one. The call to show must follow on every path, or the panel would stay
    // blank.
    m_flabel1->hide();
    m_flabel1->SetCaption(TopicText(index));
    m_flabel1->show();
}

} // namespace tovala
