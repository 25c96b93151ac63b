#include "tests/prep/PrepFixture.h"
#include "tests/support/TypedInputs.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"

#include "platform/grid/FlexGrid.h"
#include "prep/frm3SRMaster.h"
#include "prep/frm3SRMasterAdd.h"
#include "prep/frm4FMZs.h"
#include "prep/frm5NVCTable.h"
#include "prep/frm6SuppressAcre.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using grid::FlexGrid;
using namespace SmallAnalysisSteps;

namespace {

// One number entry of the prep program: its worksheet (made afresh for every input), how a text
// reaches it, the worksheet's commit, and what the file then holds.
struct Entry
{
    const char* name;
    std::function<std::unique_ptr<Worksheet>()> show;
    std::function<void(Worksheet&, const QString&)> enter;
    std::function<void(Worksheet&)> commit;
    QString stored;
    TypedStored expected;
};

// The template's file with three resources R1 to R3 and a zone North of one location.
class NumberEntries : public PrepFixture
{
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        LoadNewFile();
        for (int n = 1; n <= 3; ++n)
            Db().Execute(QStringLiteral("INSERT INTO SRMasterList (Sequence, LongName, ShortName, "
                                        "UnitType, Units, Cost) VALUES (?1, ?2, ?2, 'time', "
                                        "'day', 100)"),
                         {n, QStringLiteral("R%1").arg(n)});
        Db().Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('North', 1)"));
        zone = Value(QStringLiteral("SELECT Key FROM FMZList")).toInt();
        for (int c = 1; c <= 9; ++c)
            Db().Execute(QStringLiteral("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence) "
                                        "VALUES (?1, ?2)"),
                         {zone, c});
        for (int r = 1; r <= 14; ++r)
            Db().Execute(QStringLiteral("INSERT INTO NVCPerAcre (FMZRLKey, ResourceNumber) VALUES "
                                        "(?1, ?2)"),
                         {zone * 100 + 1, r});
    }

    template <typename Form> std::function<std::unique_ptr<Worksheet>()> Shows()
    {
        return [] {
            auto form = std::make_unique<Form>();
            form->resize(1000, 600);
            form->show();
            form->Setup();
            return std::unique_ptr<Worksheet>(std::move(form));
        };
    }
    // The add dialog of the master list, filled but for the one box the text is pasted into.
    static void Add(Worksheet& form, const QString& cost, const QString& position)
    {
        auto& master = static_cast<vure::frm3SRMaster&>(form);
        master.cmdAdd_Click();
        vure::frm3SRMasterAdd* add = master.PendingAdd();
        ASSERT_NE(add, nullptr);
        add->txtResourceName()->setText(QStringLiteral("Added"));
        add->txtShortName()->setText(QStringLiteral("Added"));
        add->txtUnits()->setText(QStringLiteral("day"));
        PasteInto(add->txtCost(), cost);
        PasteInto(add->txtPosition(), position);
        add->cmdOK()->click();
    }

    qint32 zone = 0;
};

TEST_F(NumberEntries, EveryNumberEntryOfThePrepProgramReadsTheTypedTextsAlike)
{
    auto cell = [](int row, int col) {
        return [=](Worksheet& form, const QString& text) {
            PasteIntoCell(form.findChild<FlexGrid*>(), row, col, text);
        };
    };
    auto saves = [](Worksheet& form) { form.SaveChanges(); };
    auto savesList = [](Worksheet& form) {
        form.SaveChanges();
        form.UpdateTable();
    };
    const QString location = QString::number(zone * 100 + 1);
    const Entry entries[] = {
        // The master list: five characters of cost, four of position within the list; the add
        // dialog's three of position within the list and one more.
        {"SRM cost",
         Shows<vure::frm3SRMaster>(),
         cell(1, 4),
         savesList,
         "SELECT Cost FROM SRMasterList WHERE LongName = 'R1'",
         {1500, 12, 2.5, 0, 3}},
        {"SRM position",
         Shows<vure::frm3SRMaster>(),
         [](Worksheet& form, const QString& text) {
             auto* grid = form.findChild<FlexGrid*>();
             PasteIntoCell(grid, RowOf(grid, 1, QStringLiteral("R2")), 0, text);
         },
         savesList,
         "SELECT Sequence FROM SRMasterList WHERE LongName = 'R2'",
         {3, 3, 2, 1, 3}},
        {"SRM add cost",
         Shows<vure::frm3SRMaster>(),
         [](Worksheet& form, const QString& text) { Add(form, text, QStringLiteral("1")); },
         savesList,
         "SELECT Cost FROM SRMasterList WHERE Key = (SELECT MAX(Key) FROM SRMasterList)",
         {1500, 12, 2.5, 0, 3}},
        {"SRM add position",
         [this] {
             // Every input meets the list of three.
             Db().Execute(QStringLiteral("DELETE FROM SRMasterList WHERE LongName = 'Added'"));
             Db().Execute(QStringLiteral("UPDATE SRMasterList SET Sequence = CAST(SUBSTR(LongName, "
                                         "2) AS INTEGER)"));
             return Shows<vure::frm3SRMaster>()();
         },
         [](Worksheet& form, const QString& text) { Add(form, QStringLiteral("1"), text); },
         savesList,
         "SELECT Sequence FROM SRMasterList WHERE Key = (SELECT MAX(Key) FROM SRMasterList)",
         {4, 4, 2, 1, 3}},
        // Three characters of locations, at least one for a stored zone.
        {"FMZ locations",
         Shows<vure::frm4FMZs>(),
         cell(1, 1),
         [](Worksheet& form) { form.FMZ_Update(); },
         "SELECT RLCount FROM FMZList",
         {15, 12, 2, 1, 3}},
        // Ten characters of a value, nine of a top size and seven of a cost.
        {"NVC value",
         Shows<vure::frm5NVCTable>(),
         cell(1, 1),
         saves,
         "SELECT FIL1 FROM NVCPerAcre WHERE ResourceNumber = 1 AND FMZRLKey = " + location,
         {1500, 12, 2.5, 0, 3}},
        {"SCA top size",
         Shows<vure::frm6SuppressAcre>(),
         cell(2, 1),
         saves,
         "SELECT TopSize FROM SuppressionPerAcreCost WHERE Sequence = 1",
         {1500, 12, 2.5, 0, 3}},
        {"SCA cost",
         Shows<vure::frm6SuppressAcre>(),
         cell(2, 2),
         saves,
         "SELECT Cost FROM SuppressionPerAcreCost WHERE Sequence = 1",
         {1500, 12, 2.5, 0, 3}},
    };
    WalkTypedInputs(entries, [&](const Entry& entry, const QString& text) {
        std::unique_ptr<Worksheet> form = entry.show();
        entry.enter(*form, text);
        entry.commit(*form);
        return Value(entry.stored).toDouble();
    });
}

} // namespace
