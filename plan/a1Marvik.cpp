#include "plan/a1Marvik.h"

#include "frame/ModelSteps.h"
#include "frame/u91Trace.h"
#include "plan/Marvikforms.h"
#include "plan/frm01Start.h"
#include "plan/frm0_Marvik.h"
#include "plan/frmTabs.h"

namespace a1Marvik {

void StartWithoutFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Marvik.StartWithoutFile"));
    WorksheetDispatch::CurrentWorksheet.clear();
    if (marvik::frm0_Marvik* main = marvik::frm0_Marvik::Instance()) {
        main->FillClientWithStartForm();
        main->DisableEditMenu();
    }
}

void LoadFromFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Marvik.LoadFromFile"));
    WorksheetDispatch::RunReleases({ModelSteps::Release::ReleaseItemCache});
    marvik::frm0_Marvik* main = marvik::frm0_Marvik::Instance();
    if (!main)
        return;
    main->SetTitleBar(ModelSteps::FireName());
    main->StartForm()->SetBackground();
    main->InitializeMenus();
    WorksheetDispatch::CurrentSection = 1;
    main->Tabs()->InitializeTabs();
    WorksheetDispatch::SetupIntroduction(1);
}

} // namespace a1Marvik
