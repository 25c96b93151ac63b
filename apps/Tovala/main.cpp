#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm0_Tovala.h"
#include "model/ModelReleases.h"
#include "model/g33FMZs.h"
#include "worksheets/analysis/RegisterAnalysisWorksheets.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/planning/RegisterAlternativeWorksheets.h"
#include "worksheets/planning/RegisterResourceWorksheets.h"
#include "reports/forms/RegisterReportWorksheets.h"
#include "platform/ui/CommandLine.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"

#include <QApplication>

#if defined(TOVALA_EDITION_BASIC)
static const char* const kEdition = "Basic";
static const char* const kTitle = "Tovala Basic";
#else
static const char* const kEdition = "Standard";
static const char* const kTitle = "Tovala";
#endif

int main(int argc, char** argv)
{
    ui::CommandLine commandLine(argc, argv);
    QApplication app(commandLine.QtArgumentCount(), argv);
    QApplication::setApplicationName(QString::fromLatin1(kTitle));
    u11Datafile::SetProgramEdition(QString::fromLatin1(kEdition));
    ui::SetProgramTitle(QString::fromLatin1(kTitle));
    ui::TerminationHandler termination;

    // The layers above the frame hand it what it calls: the data model's caches, commits and
    // fire name, and the worksheet forms.
    model::RegisterReleases(&a3Tovalaforms::RegisterRelease, &a3Tovalaforms::RegisterCommit);
    a1Tovala::RegisterFireName(&model::FireName);
    a3Tovalaforms::RegisterFMZCount([] { return static_cast<int>(g33FMZs::FMZCount()); });
    worksheets_planning::RegisterWorksheets();
    worksheets_planning::RegisterAlternativeWorksheets();
    worksheets_planning::RegisterResourceWorksheets();
    tovala::RegisterAnalysisWorksheets();
    tovala::RegisterReportWorksheets();

    frm0_Tovala window;
    window.Start(a1Tovala::CommandLineTail(commandLine.Arguments()));
    // Told to end while a start-up message waited for an answer: end now, as an exit does.
    if (ui::TerminationRequested()) {
        window.close();
        return 0;
    }
    window.show();
    return app.exec();
}
