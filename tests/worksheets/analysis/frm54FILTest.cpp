#include "AnalysisFixtureA.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c53Outcome.h"
#include "model/c64BurnArea.h"
#include "model/g33FMZs.h"
#include "model/g53Outcomes.h"
#include "platform/widgets/Twips.h"
#include "worksheets/analysis/frm54FIL.h"
#include "worksheets/common/ItemListBox.h"

#include <QGroupBox>
#include <QRadioButton>
#include <array>

using grid::FlexGrid;
using tovala::frm54FIL;
using namespace SmallAnalysisSteps;

namespace {

constexpr int BarCol = 1;
constexpr int PercentCol = 2;
using Amounts = std::array<int, 6>;

class FILWorksheet : public AnalysisFixtureA
{
protected:
    // Level 1, alternatives A and B, with the zones of the names.
    void OpenWithZones(const QStringList& zones)
    {
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Confine")});
        for (int z = 0; z < zones.size(); ++z)
            g33FMZs::NewFMZ(QStringLiteral("Z%1").arg(z + 1), zones[z]);
        a1Tovala::ClearCollections();
    }
    frm54FIL* Form() const { return static_cast<frm54FIL*>(form.get()); }
    FlexGrid* Grid() const { return Form()->grdFILs(); }
    // Drags the bar of each level to its amount (the bar cell is 1800 twips wide).
    void SetAmounts(const Amounts& amounts)
    {
        for (int level = 1; level <= 6; ++level) {
            const int twips =
                180 * amounts[size_t(level - 1)] - (amounts[size_t(level - 1)] == 10 ? 15 : 0);
            PressCell(Grid(), level, BarCol, twips);
            ReleaseCell(Grid(), level, BarCol, twips);
        }
    }
    QStringList Percents() const { return Column(Grid(), PercentCol); }
    Amounts Stored(qint32 outcome, qint32 zone)
    {
        Amounts amounts{};
        for (int level = 1; level <= 6; ++level)
            amounts[size_t(level - 1)] =
                Value(QStringLiteral("SELECT FIL%1Portion FROM OutcomeFMZs WHERE OutcomeKey = ?1 "
                                     "AND FMZKey = ?2")
                          .arg(level),
                      {outcome, zone})
                    .toInt();
        return amounts;
    }
    qint32 ZoneKey(const QString& name)
    {
        return Value(QStringLiteral("SELECT Key FROM FMZList WHERE Name = ?1"), {name}).toInt();
    }
    int PanelLeft() const { return Form()->pnlFILs()->x() * widgets::TwipsPerPixel; }
};

TEST_F(FILWorksheet, AFileWithoutAnOptionOpensUnderOptionOneAndGainsTheRow)
{
    OpenWithZones({});
    Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'FIL option'"));
    ShowForm<frm54FIL>();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w54"));
    ExpectCaptionsFit(form.get());
    EXPECT_EQ(Form()->Option(), 1);
    EXPECT_TRUE(Form()->optFIL(1)->isChecked());
    EXPECT_FALSE(Form()->optFIL(2)->isVisible());
    EXPECT_EQ(Form()->optFIL(3)->text(),
              QStringLiteral("Use separate FIL settings for each outcome"));
    EXPECT_FALSE(Form()->pnlOutcomes()->isVisible());
    EXPECT_FALSE(Form()->pnlFMZs()->isVisible());
    EXPECT_EQ(PanelLeft(), 3120);
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = 'FIL option'"))
                  .toString(),
              QStringLiteral("1"));
    EXPECT_TEXT_EQ(Column(Grid(), 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Grid()->TextMatrix(0, BarCol), QStringLiteral("Relative Amount"));
    EXPECT_EQ(Grid()->ColWidth(0), 480);
    EXPECT_EQ(Grid()->ColWidth(BarCol), 1800);
    EXPECT_EQ(Grid()->FloodColor(), 0xFF0000);
}

TEST_F(FILWorksheet, WithOneZoneAStoredOptionTwoBecomesOne)
{
    OpenWithZones({QStringLiteral("Valley")});
    u14Properties::Property_Set(QStringLiteral("FIL option"), QStringLiteral("2"));
    ShowForm<frm54FIL>();
    EXPECT_EQ(Form()->Option(), 1);
    EXPECT_EQ(Form()->CurrentZoneKey(), ZoneKey(QStringLiteral("Valley")));
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = 'FIL option'"))
                  .toString(),
              QStringLiteral("1"));
}

TEST_F(FILWorksheet, TheSharesShowInWholePercentsHalvesToEven)
{
    OpenWithZones({});
    ShowForm<frm54FIL>();
    const std::pair<Amounts, QStringList> cases[] = {
        {{0, 0, 0, 0, 0, 0}, {"17", "17", "17", "17", "17", "17"}},
        {{0, 0, 0, 5, 0, 0}, {"0", "0", "0", "100", "0", "0"}},
        {{1, 1, 1, 0, 0, 0}, {"33", "33", "33", "0", "0", "0"}},
        {{1, 7, 0, 0, 0, 0}, {"12", "88", "0", "0", "0", "0"}},
        {{3, 5, 0, 0, 0, 0}, {"38", "62", "0", "0", "0", "0"}},
        {{10, 10, 10, 10, 10, 10}, {"17", "17", "17", "17", "17", "17"}},
    };
    for (const auto& [amounts, percents] : cases) {
        SCOPED_TRACE(percents.join(QLatin1Char(' ')).toStdString());
        SetAmounts(amounts);
        for (int level = 1; level <= 6; ++level) {
            EXPECT_EQ(Form()->Amount(level), amounts[size_t(level - 1)]);
            EXPECT_EQ(Grid()->CellFloodPercent(level, BarCol), 10 * amounts[size_t(level - 1)]);
        }
        EXPECT_TEXT_EQ(Percents(), percents);
    }
}

TEST_F(FILWorksheet, AmountsReachTheBurnAreasOnlyWhenTheWorksheetSaves)
{
    OpenWithZones({});
    ShowForm<frm54FIL>();
    const qint32 target = OutcomeKey(1, 1);
    const Amounts before = Stored(target, 0);
    PressCell(Grid(), 3, BarCol, 900); // half the bar
    DragCell(Grid(), 3, BarCol, 900);
    ReleaseCell(Grid(), 3, BarCol, 900);
    EXPECT_EQ(Form()->Amount(3), 5);
    EXPECT_EQ(Grid()->CellFloodPercent(3, BarCol), 50);
    EXPECT_EQ(Stored(target, 0), before);

    // All six at 0: the worksheet shows 17, the model computes with 16.
    SetAmounts({0, 0, 0, 0, 0, 0});
    Form()->SaveChanges();
    EXPECT_EQ(Stored(target, 0), (Amounts{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Stored(WorstCaseKey(), 0), (Amounts{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g53Outcomes::GetWorstCaseOutcome()->BurnArea(0)->FILPercent(2), 16);
}

TEST_F(FILWorksheet, OptionThreeWithZonesChangesOneOutcomeInOneZoneOnly)
{
    OpenWithZones({QStringLiteral("Valley"), QStringLiteral("Ridge")});
    u14Properties::Property_Set(QStringLiteral("FIL option"), QStringLiteral("3"));
    ShowForm<frm54FIL>();
    EXPECT_TRUE(Form()->pnlOutcomes()->isVisible());
    EXPECT_TRUE(Form()->pnlFMZs()->isVisible());
    EXPECT_EQ(PanelLeft(), 6180);
    EXPECT_EQ(Form()->optFIL(3)->text(),
              QStringLiteral("Use separate FIL settings for each outcome and FMZ"));
    EXPECT_TEXT_EQ(Entries(Form()->lstFMZs()),
                   (QStringList{QStringLiteral("Valley"), QStringLiteral("Ridge")}));
    const qint32 valley = ZoneKey(QStringLiteral("Valley"));
    const qint32 ridge = ZoneKey(QStringLiteral("Ridge"));
    const Amounts untouched = Stored(OutcomeKey(1, 1), ridge);

    ClickEntry(Form()->lstOutcomes(), Entries(Form()->lstOutcomes()).at(1)); // B's target
    SetAmounts({2, 4, 0, 0, 0, 0});
    ClickEntry(Form()->lstFMZs(), QStringLiteral("Ridge")); // saves B's target in Valley
    EXPECT_EQ(Stored(OutcomeKey(2, 1), valley), (Amounts{2, 4, 0, 0, 0, 0}));
    EXPECT_EQ(Stored(OutcomeKey(2, 1), ridge), untouched);
    EXPECT_EQ(Stored(OutcomeKey(1, 1), valley), untouched);
    EXPECT_EQ(Form()->Amount(1), untouched[0]);

    // Back to option 1: the amounts on screen go to every burn area, beyond the level and of
    // the shared worst case too.
    SetAmounts({0, 0, 6, 0, 0, 0});
    Form()->optFIL(1)->click();
    EXPECT_EQ(Form()->Option(), 1);
    EXPECT_EQ(PanelLeft(), 3120);
    for (qint32 outcome : {OutcomeKey(1, 1), OutcomeKey(1, 3), OutcomeKey(2, 2), WorstCaseKey()})
        for (qint32 zone : {valley, ridge})
            EXPECT_EQ(Stored(outcome, zone), (Amounts{0, 0, 6, 0, 0, 0})) << outcome << " " << zone;
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = 'FIL option'"))
                  .toString(),
              QStringLiteral("1"));
}

TEST_F(FILWorksheet, OptionTwoSplitsEachZoneForAllOutcomes)
{
    OpenWithZones({QStringLiteral("Valley"), QStringLiteral("Ridge")});
    ShowForm<frm54FIL>();
    Form()->optFIL(2)->click();
    EXPECT_FALSE(Form()->pnlOutcomes()->isVisible());
    EXPECT_TRUE(Form()->pnlFMZs()->isVisible());
    const qint32 valley = ZoneKey(QStringLiteral("Valley"));
    const qint32 ridge = ZoneKey(QStringLiteral("Ridge"));
    SetAmounts({0, 1, 0, 0, 0, 0});
    ClickEntry(Form()->lstFMZs(), QStringLiteral("Ridge"));
    SetAmounts({0, 0, 0, 0, 0, 9});
    Form()->SaveChanges();
    for (qint32 outcome : {OutcomeKey(1, 1), OutcomeKey(2, 3), WorstCaseKey()}) {
        EXPECT_EQ(Stored(outcome, valley), (Amounts{0, 1, 0, 0, 0, 0})) << outcome;
        EXPECT_EQ(Stored(outcome, ridge), (Amounts{0, 0, 0, 0, 0, 9})) << outcome;
    }
}

TEST_F(FILWorksheet, WithoutAlternativesAtLevelThreeNothingFails)
{
    OpenAnalysis({}, 3);
    u14Properties::Property_Set(QStringLiteral("FIL option"), QStringLiteral("3"));
    ShowForm<frm54FIL>();
    EXPECT_EQ(Form()->lstOutcomes()->ListCount(), 0);
    EXPECT_EQ(Form()->CurrentOutcome(), nullptr);
    SetAmounts({0, 2, 0, 0, 0, 0});
    EXPECT_TEXT_EQ(Percents(), (QStringList{"0", "100", "0", "0", "0", "0"}));
    Form()->SaveChanges();
    Form()->optFIL(1)->click(); // every burn area: the shared worst case's
    EXPECT_EQ(Stored(WorstCaseKey(), 0), (Amounts{0, 2, 0, 0, 0, 0}));
}

TEST_F(FILWorksheet, TheFrameCommitsTheAmountsAndLossesUseThemWithoutReloading)
{
    OpenWithZones({});
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(5, 4);
    auto* grid = Control<FlexGrid>(QStringLiteral("grdFILs"));
    ASSERT_NE(grid, nullptr);
    PressCell(grid, 2, BarCol, 1440);
    ReleaseCell(grid, 2, BarCol, 1440);
    ShowWorksheet(5, 5);
    EXPECT_EQ(g53Outcomes::GetWorstCaseOutcome()->BurnArea(0)->FILPortion(2), 8);
    ExitProgram();
    EXPECT_EQ(ClosedFileValue(QStringLiteral("SELECT FIL2Portion FROM OutcomeFMZs WHERE "
                                             "FMZKey = 0 AND OutcomeKey = ?1"),
                              {1})
                  .toInt(),
              8);
}

} // namespace
