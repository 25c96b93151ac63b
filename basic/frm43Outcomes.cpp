/*
 * Reuses the full edition's outcomes worksheet with its level choice left out, by passing its
 * constructor the WithoutLevels text and options.
 */
#include "basic/frm43Outcomes.h"

namespace basic {

frm43Outcomes::frm43Outcomes(QWidget* parent)
    : tovala::frm43Outcomes(
          parent,
          WithoutLevels{
              QStringLiteral(
                  "The analysis of each alternative requires predicting its outcome.  Because of "
                  "the uncertainties involved in predicting fire behavior, a complete analysis "
                  "will consider more than one possible outcome.  Tovala Basic supports analysis "
                  "of a single Worst Case outcome as well as a Target outcome for each "
                  "alternative.  The same Worst Case is shared by all alternatives."),
              /*customDictionary*/ false})
{
}

void frm43Outcomes::Setup()
{
    BeginSetup();
    // With no level to choose, Setup shows level 1 directly, which matches the model's fixed
    // analysis level.
    ShowLevel(1);
}

} // namespace basic
