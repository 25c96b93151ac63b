#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm0_Tovala.h"
#include "model/ModelReleases.h"
#include "model/g33FMZs.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/planning/RegisterAlternativeWorksheets.h"
#include "worksheets/planning/RegisterResourceWorksheets.h"
#include "worksheets/setup/RegisterSetupWorksheets.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"

#include <QApplication>
#include <QStringList>

#if defined(TOVALA_EDITION_BASIC)
static const char* const kEdition = "Basic";
static const char* const kTitle = "Tovala Basic";
#else
static const char* const kEdition = "Standard";
static const char* const kTitle = "Tovala";
#endif

int main(int argc, char** argv)
{
    // The command line as it was given, before Qt takes its own options out of it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication app(argc, argv);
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
    worksheets_setup::RegisterSetupWorksheets();

    frm0_Tovala window;
    window.Start(a1Tovala::CommandLineTail(arguments));
    window.show();
    return app.exec();
}
