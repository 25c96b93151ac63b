#include "FilledAnalysis.h"
#include "PrepFileBuilder.h"
#include "SetupFixture.h"
#include "WorksheetFitChecks.h"

#include "frame/ui/a3Tovalaforms.h"

#include <QApplication>
#include <QMap>
#include <QPushButton>

namespace {

using namespace worksheetfit;

struct Sheet
{
    int tab;
    const char* id;
    bool wide; // the worksheet takes the extra width
    bool tall; // and the extra height
};

// The Setup section's worksheets. The net value change table and the cost per acre table are
// as large as their cells, which show whole at every size.
const Sheet Sheets[] = {
    {2, "w12", true, true}, {3, "w13", true, true},   {4, "w14", false, false},
    {5, "w15", true, true}, {6, "w16", false, false},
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

    // Steps 1 to 3 of the import wizard, each checked as it shows.
    void CheckImportSteps(QWidget* form, const std::function<void()>& check)
    {
        check();
        for (const char* next : {"cmdNext1", "CmdNext2"}) {
            auto* button = form->findChild<QPushButton*>(QString::fromLatin1(next));
            ASSERT_NE(button, nullptr) << next;
            button->click();
            QApplication::processEvents();
            SCOPED_TRACE(next);
            check();
        }
    }
};

// Each Setup worksheet of a filled analysis, at the smallest window and at a large one:
// captions, headings and figures whole, every cut name whole as its tooltip, nothing cut in
// the large window, and the room a larger window gives taken up.
TEST_F(SetupWorksheetFit, EveryWorksheetShowsItsTextsAndUsesTheRoomOfTheWindow)
{
    QMap<QString, QSize> smallestRoom;
    for (const QSize size : {filledanalysis::SmallestWindow(), filledanalysis::LargeWindow}) {
        window->resize(size);
        QApplication::processEvents();
        const bool large = size == filledanalysis::LargeWindow;
        for (const Sheet& sheet : Sheets) {
            SCOPED_TRACE(testing::Message()
                         << sheet.id << " at " << size.width() << "x" << size.height());
            ShowWorksheet(1, sheet.tab);
            ASSERT_EQ(a3Tovalaforms::CurrentWorksheet.toStdString(), sheet.id);
            QWidget* form = a3Tovalaforms::CurrentForm();
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            const auto check = [&] {
                ExpectCaptionsFit(form);
                ExpectEverythingInPlace(form);
                ExpectFormattedTextsWhole(form);
                ExpectFiguresWhole(form);
                ExpectCutTextsShowWholeAsTips(form);
                if (large)
                    ExpectNothingCut(form);
            };
            if (QString::fromLatin1(sheet.id) == QLatin1String("w12"))
                CheckImportSteps(form, check);
            else
                check();
            if (large)
                ExpectTheRoomUsed(smallestRoom.value(QString::fromLatin1(sheet.id)), FreeRoom(form),
                                  sheet.wide, sheet.tall);
            else
                smallestRoom.insert(QString::fromLatin1(sheet.id), FreeRoom(form));
        }
    }
}

} // namespace
