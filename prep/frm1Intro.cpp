/*
 * Shows the instructions page of step 1, with a fixed layout given to the base class
 * IntroductionPage at construction and the text given to it in Setup.
 */
#include "prep/frm1Intro.h"

#include "frame/u91Trace.h"

namespace vure {

namespace {

IntroductionPage::Layout designLayout()
{
    // The third rectangle ends at 240 + 252 = 492 and the fourth starts at 540, so the two don't
    // overlap.
    return {QSize(11850, 7350), QRect(840, 840, 5415, 5535), QRect(240, 240, 4935, 252),
            QRect(600, 540, 4275, 4815)};
}

} // namespace

frm1Intro::frm1Intro(QWidget* parent)
    : IntroductionPage(QStringLiteral("INT"), designLayout(), parent)
{
}

void frm1Intro::Setup()
{
    u91Trace::TraceLine(QStringLiteral("frm1Intro.Setup"));
    SetupFrame();
    // The worksheet numbers and names are typed into the text, apart from the worksheet table that
    // feeds the menu, so a change in the order or naming of the steps has to be made here as well.
    ShowText(
        {"Instructions for creating a Tovala Vure file",
         210,
         {"The Tovala Vure process involves collecting information in a single file so that it "
          "is easily accessible when needed for a Tovalysis (Tovala).  ",
          "|CR||BEFORE:180|Worksheet 1: Introduction.  This page.",
          "|CR||BEFORE:90|Worksheet 2: Management Goals.  Management goals, objectives and "
          "guidelines can be entered to help ensure that suppression objectives in the Tovala "
          "are consistent with resource management objectives for the area.",
          "|CR|Worksheet 3: Suppression Resources.  You will select suppression resources from "
          "this list when describing alternatives in the Tovala.",
          "|CR|Worksheet 4: FMZs.  Import data from an UXMA file.",
          "|CR|Worksheet 5: NVC Table.  The NVC Table will be used to compute impacts on natural "
          "resources in the Tovala.",
          "|CR|Worksheet 6: Suppression Cost / Acre.  This table will be used to estimate "
          "suppression costs based on historic cost per acre."}});
}

} // namespace vure
