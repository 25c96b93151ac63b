#include "FilledAnalysis.h"
#include "PlanningFixture.h"
#include "WorksheetFitChecks.h"

#include "apps/ProgramWiring.h"
#include "frame/ui/a3Tovalaforms.h"

#include <QApplication>
#include <QMap>

namespace {

using namespace worksheetfit;

struct Sheet
{
    int section;
    int tab;
    const char* id;
    bool wide; // the worksheet takes the extra width
    bool tall; // and the extra height
    QSet<QString> full = {};
};

// TovalaBasic's own worksheets (the introduction, the flat objectives, the target outcomes,
// the ratings with a fixed weight, the losses and the cost analysis), and those it shares with
// the full edition from the analysis on. The introduction keeps its panel as the frame gives
// it to every program.
const Sheet Sheets[] = {
    {2, 1, "w11", false, false},
    {3, 3, "w33", true, true},
    {4, 3, "w43", true, true},
    {5, 2, "w52", true, true},
    {5, 3, "w53", true, true},
    {5, 4, "w54", true, true},
    {5, 5, "w55", true, true},
    {6,
     2,
     "w63",
     true,
     false,
     {QStringLiteral("cboAlternative(1)"), QStringLiteral("cboAlternative(2)")}},
    {6, 3, "w65", true, true},
};

class BasicWorksheetFit : public PlanningFixture
{
protected:
    void SetUp() override
    {
        PlanningFixture::SetUp();
        ProgramWiring::Unwire();
        ProgramWiring::WireTovala(Edition::Basic);
        filledanalysis::Fill(path);
        StartWindow();
        window->showNormal();
    }
};

// Each worksheet of a filled analysis in the basic edition, at the smallest window and at a
// large one: captions, headings and figures whole, every cut name whole as its tooltip,
// nothing cut in the large window, and the room a larger window gives taken up.
TEST_F(BasicWorksheetFit, EveryWorksheetShowsItsTextsAndUsesTheRoomOfTheWindow)
{
    QMap<QString, QSize> smallestRoom;
    for (const QSize size : {filledanalysis::SmallestWindow(), filledanalysis::LargeWindow}) {
        window->resize(size);
        QApplication::processEvents();
        const bool large = size == filledanalysis::LargeWindow;
        for (const Sheet& sheet : Sheets) {
            SCOPED_TRACE(testing::Message()
                         << sheet.id << " at " << size.width() << "x" << size.height());
            ShowWorksheet(sheet.section, sheet.tab);
            ASSERT_EQ(a3Tovalaforms::CurrentWorksheet.toStdString(), sheet.id);
            QWidget* form = a3Tovalaforms::CurrentForm();
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            ExpectCaptionsFit(form);
            ExpectEverythingInPlace(form);
            ExpectFormattedTextsWhole(form);
            ExpectFiguresWhole(form);
            ExpectCutTextsShowWholeAsTips(form);
            if (large) {
                ExpectNothingCut(form, sheet.full);
                ExpectTheRoomUsed(smallestRoom.value(QString::fromLatin1(sheet.id)), FreeRoom(form),
                                  sheet.wide, sheet.tall);
            } else {
                smallestRoom.insert(QString::fromLatin1(sheet.id), FreeRoom(form));
            }
        }
    }
}

} // namespace
