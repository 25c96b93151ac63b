#include "prep/a1Prep.h"

#include "frame/u91Trace.h"
#include "prep/PrepDatafile.h"
#include "prep/a3PrepForms.h"
#include "prep/frm0Start.h"
#include "prep/frm0_Prep.h"
#include "prep/frmTabs.h"
#include "platform/widgets/IndexTab.h"

namespace a1Prep {

void StartWithoutFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Prep.StartWithoutFile"));
    a3PrepForms::CurrentWorksheet.clear();
    if (vure::frm0_Prep* main = vure::frm0_Prep::Instance())
        main->FillClientWithStartForm();
}

void LoadFromFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Prep.LoadFromFile"));
    vure::frm0_Prep* main = vure::frm0_Prep::Instance();
    if (!main)
        return;
    main->StartForm()->SetBackground();
    main->SetTitleBar(PrepDatafile::PrepFileName);
    main->ShowFileMenus(true);
    // The steps are the one section of the program's table.
    a3PrepForms::CurrentSection = 1;
    vure::frmTabs* tabs = main->Tabs();
    tabs->show();
    tabs->raise();
    tabs->vsTab1()->SetCurrTab(1);
    a3PrepForms::ShowWorksheet(QStringLiteral("INT"));
    u91Trace::TraceFinished(QStringLiteral("a1Prep.LoadFromFile"));
}

void FCD_Restart()
{
    u91Trace::TraceLine(QStringLiteral("FCD_Restart"));
    vure::frm0_Prep* main = vure::frm0_Prep::Instance();
    if (!main)
        return;
    main->StartForm()->SetStartMode();
    main->setWindowTitle(QStringLiteral("Tovala Vure"));
    main->DropTabWindow();
    main->ShowFileMenus(false);
}

} // namespace a1Prep
