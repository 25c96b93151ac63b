/*
 * Supplies the generic start screen with this program's geometry and texts, and passes its New and
 * Open buttons on to the File commands in a1Marvik.
 */
#include "plan/frm01Start.h"

#include "frame/ui/u21Display.h"
#include "plan/a1Marvik.h"

namespace marvik {

namespace {

// The labels are stacked with gaps of 120: the title ends at 240 + 600 = 840 and the overview
// begins at 960, ends at 3600, and so on. A taller label means moving those below it.
StartScreen::Layout designLayout()
{
    StartScreen::Layout l;
    l.formName = QStringLiteral("frm01Start");
    l.noticeName = QStringLiteral("lblCopyright");
    l.title = QStringLiteral("Marvik");
    l.titleLabel = QRect(240, 240, 4755, 600);
    l.overviewLabel = QRect(360, 960, 4515, 2640);
    l.startLabel = QRect(360, 3720, 4515, 1560);
    l.noticeLabel = QRect(360, 5400, 4515, 1215);
    l.firstButton = QRect(120, 300, 1875, 435);
    l.buttonStep = 1800;
    return l;
}

} // namespace

frm01Start::frm01Start(QWidget* parent) : StartScreen(designLayout(), parent)
{
    // The parts between bars, such as |CR| and |BEFORE:90|, are layout marks inside the text, so
    // edits to the wording must keep them whole.
    SetTexts(QStringLiteral("|BEFORE:90|Marvik ") + QStringLiteral("04") +
                 QStringLiteral(" assists in the Assessment and Documentation of Wildland "
                                "Fires.") +
                 QStringLiteral("|CR|The program helps with preparing a Marvikplan (Marvik) for "
                                "fires to be managed for benefits.") +
                 QStringLiteral("|CR|The process involves three stages: Assessment, Short-term "
                                "actions, and Long-term actions.  ") +
                 QStringLiteral("The location and complexity of the fire will determine which "
                                "stages are required.  "),
             QStringLiteral("To create a new Marvik file,|CR|click the New button.") +
                 QStringLiteral("|BEFORE:180||CR|To review or update an existing Marvik file, "
                                "click the Open button."),
             u21Display::CopyrightNotice());
}

// The namespace is needed: a plain NewFile() would call this method again without end.
void frm01Start::NewFile()
{
    a1Marvik::NewFile();
}

void frm01Start::OpenFile()
{
    a1Marvik::OpenFile();
}

} // namespace marvik
