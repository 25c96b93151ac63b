/*
 * Gives the shared start screen the measures and texts of this program and sends its New and Open
 * to the file commands of a1Tovala. What the screen does with them is left to the StartScreen
 * base.
 */
#include "frame/ui/frm01Start.h"

#include "frame/u91Trace.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/frm0_Tovala.h"
#include "frame/ui/u21Display.h"
#include "platform/ui/Services.h"

namespace tovala {

namespace {

// A free function, because its result is needed before the base class exists. The labels stand 120
// apart: the overview ends at 960 + 2640 = 3600 and the next begins at 3720. Changing one height
// means moving every label below it.
StartScreen::Layout designLayout()
{
    StartScreen::Layout l;
    l.formName = QStringLiteral("frm01Start");
    l.noticeName = QStringLiteral("lblNotice");
    l.title = ui::ProgramTitle();
    l.titleLabel = QRect(240, 240, 4755, 600);
    l.overviewLabel = QRect(360, 960, 4515, 2640);
    l.startLabel = QRect(360, 3720, 4515, 1560);
    l.noticeLabel = QRect(360, 5400, 4515, 1215);
    l.firstButton = QRect(360, 480, 1395, 795);
    // The step is 45 more than the button width of 1395.
    l.buttonStep = 1440;
    return l;
}

} // namespace

// The texts are set in the body, since SetTexts needs the finished base.
frm01Start::frm01Start(QWidget* parent) : StartScreen(designLayout(), parent)
{
    // Form_Load: the texts of the overview.
    SetTexts(QStringLiteral("|CR||BEFORE:90|") + ui::ProgramTitle() + QStringLiteral(" ") +
                 QStringLiteral("04") + QStringLiteral(" assists in preparing a ") +
                 QStringLiteral("Tovalysis (Tovala) for fires that require ") +
                 QStringLiteral("a suppression-oriented response.") +
                 QStringLiteral("|CR|The program records and organizes information about the ") +
                 QStringLiteral("fire situation, management objectives, and possible strategies.") +
                 QStringLiteral("|CR|It then assists with analysis of the alternatives, ") +
                 QStringLiteral("comparison to select the best option, and preparing a final "
                                "report."),
             QStringLiteral("To create a new Tovala file,|CR|click the New button.") +
                 QStringLiteral("|BEFORE:180||CR|To review or update an existing Tovala file, ") +
                 QStringLiteral("click the Open button."),
             u21Display::NoticeText());
}

void frm01Start::NewFile()
{
    // The qualified name is needed: a plain NewFile() here would call this method again without
    // end. The same holds for OpenFile.
    a1Tovala::NewFile();
}

void frm01Start::OpenFile()
{
    a1Tovala::OpenFile();
}

} // namespace tovala
