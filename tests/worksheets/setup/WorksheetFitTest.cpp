#include "FilledAnalysis.h"
#include "PrepFileBuilder.h"
#include "SetupFixture.h"
#include "WorksheetFitWalk.h"

#include <QApplication>
#include <QPushButton>

namespace {

using namespace worksheetfit;

// The Setup section's worksheets. The net value change table and the cost per acre table are
// as large as their cells, which show whole at every size.
const std::vector<Sheet> Sheets = {
    {1, 2, "w12", true, true}, {1, 3, "w13", true, true},   {1, 4, "w14", false, false},
    {1, 5, "w15", true, true}, {1, 6, "w16", false, false},
};

class SetupWorksheetFit : public SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        filledanalysis::Fill(path);
        PrepFileBuilder prep(CostsFile(QStringLiteral("NORTHERN ROCKIES UNIT 23.FCD")));
        prep.Property(QStringLiteral("UnitName"),
                      QStringLiteral("Northern Rockies Fire Management Unit, Bear Creek District"));
        prep.Goal(QStringLiteral("Bear Creek wildland urban interface and the county road"),
                  QString());
        prep.Zone(QStringLiteral("North zone of the forest above the river valley"), 2);
        PrepFileBuilder(CostsFile(QStringLiteral("SOUTH.FCD")));
        StartWindow();
        window->showNormal();
    }
};

// Each Setup worksheet of a filled analysis, at the smallest window and at a large one:
// captions, headings and figures whole, every cut name whole as its tooltip, nothing cut in
// the large window, and the room a larger window gives taken up; the import wizard in each of
// its steps 1 to 3.
TEST_F(SetupWorksheetFit, EveryWorksheetShowsItsTextsAndUsesTheRoomOfTheWindow)
{
    const auto steps = [](const Sheet& sheet, QWidget* form, const std::function<void()>& check) {
        check();
        if (QString::fromLatin1(sheet.id) != QLatin1String("w12"))
            return;
        for (const char* next : {"cmdNext1", "CmdNext2"}) {
            SCOPED_TRACE(next);
            auto* button = form->findChild<QPushButton*>(QString::fromLatin1(next));
            ASSERT_NE(button, nullptr);
            button->click();
            QApplication::processEvents();
            check();
        }
    };
    ExpectWorksheetsFit(*window, filledanalysis::SmallestWindow(), filledanalysis::LargeWindow,
                        Sheets, steps);
}

} // namespace
