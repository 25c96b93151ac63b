// Shows the comparison worksheets (the matrix, the decision tree and each of the three graphs)
// on an analysis of the largest realistic size, offscreen, cold (every cache of the model
// dropped, as after a worksheet that releases the alternatives) and again warm, and prints each
// beside the model's own computation of the same figures. A user switches between these
// worksheets; the times say whether that can happen without a visible wait. Prints the
// figures; asserts nothing about time.

#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "model/ModelReleases.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/chart/BarChart.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"
#include "worksheets/analysis/frm62Graph.h"
#include "worksheets/analysis/frm63DecisionTree.h"
#include "worksheets/analysis/frm64Matrix.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The size of the model benchmark's analysis (bench/model).
constexpr int Alternatives = 26;
constexpr int Categories = 8;
constexpr int Objectives = 60;
constexpr int SafetyIssues = 12;
constexpr int Zones = 30;
constexpr int ResourceTypes = 40;
constexpr int UsesPerOutcome = 20;
constexpr int ThreatenedItems = 100;

// Adds one row to a table through a table recordset: the fields and their values in order.
class RowAdder
{
public:
    RowAdder(dao::Database& db, const char* table, std::initializer_list<const char*> fields)
        : m_rs(db.OpenTable(QString::fromLatin1(table)))
    {
        for (const char* field : fields)
            m_fields << QString::fromLatin1(field);
    }
    ~RowAdder() { m_rs->Close(); }
    void operator()(const QVariantList& values)
    {
        m_rs->AddNew();
        for (int i = 0; i < m_fields.size(); ++i)
            m_rs->SetField(m_fields[i], values.value(i));
        m_rs->Update();
    }

private:
    std::unique_ptr<dao::Recordset> m_rs;
    QStringList m_fields;
};

// The analysis: level 3; 8 categories sharing 60 objectives and 12 safety issues, every
// criterion rated for every outcome; 30 zones with value and cost tables; 26 alternatives of
// three outcomes, each outcome with 20 resource uses and a loss of each of 100 threatened items.
void WriteAnalysis(const QString& path)
{
    auto db = dao::Database::Create(path);
    DataFileSchema::CreateCurrentTables(*db);
    dao::Transaction transaction(*db);
    const QString body = QString::fromLatin1(rtf::EmptyRtf());
    {
        RowAdder property(*db, "Properties", {"Property", "Value"});
        property(
            {QStringLiteral("DataFormatID"), QString::fromLatin1(DataFileSchema::CurrentFormatID)});
        property({QStringLiteral("AnalysisLevel"), QStringLiteral("3")});
    }
    RowAdder item(*db, "Items",
                  {"ItemKey", "ItemName", "Heading", "Body", "ParentKey", "ChildIndex"});
    for (int group : {21, 22, 23, 26, 28})
        item({group, QStringLiteral("Group"), QString(), QString(), 0, 0});

    // Objectives tree: categories 3.., their objectives, then the safety issues; each node
    // linked to its first child and its next sibling.
    std::vector<int> criteria;
    {
        RowAdder node(
            *db, "Objectives",
            {"Key", "Name", "Explanation", "Priority", "ParentKey", "ChildKey", "SiblingKey"});
        const int firstObjective = 3 + Categories;
        const int firstIssue = firstObjective + Objectives;
        node({1, QStringLiteral("Objectives"), body, 10, 0, 3, 0});
        node({2, QStringLiteral("Safety Issues"), body, 10, 0, firstIssue, 0});
        int objective = firstObjective;
        for (int c = 0; c < Categories; ++c) {
            const int members = Objectives / Categories + (c < Objectives % Categories ? 1 : 0);
            node({3 + c, QStringLiteral("Category %1").arg(c + 1), body, 5, 1, objective,
                  c + 1 < Categories ? 4 + c : 0});
            for (int m = 0; m < members; ++m, ++objective) {
                node({objective, QStringLiteral("Objective %1").arg(objective), body,
                      objective % 11, 3 + c, 0, m + 1 < members ? objective + 1 : 0});
                criteria.push_back(objective);
            }
        }
        for (int s = 0; s < SafetyIssues; ++s) {
            const int key = firstIssue + s;
            node({key, QStringLiteral("Safety issue %1").arg(s + 1), body, 1 + s % 10, 2, 0,
                  s + 1 < SafetyIssues ? key + 1 : 0});
            criteria.push_back(key);
        }
    }

    {
        RowAdder zone(*db, "FMZList", {"Key", "FMZCode", "Name"});
        RowAdder value(
            *db, "NVCPerAcre",
            {"FMZKey", "ResourceNumber", "Fil1", "Fil2", "Fil3", "Fil4", "Fil5", "Fil6"});
        RowAdder cost(*db, "SuppressionPerAcreCost", {"FMZKey", "Sequence", "TopSize", "Cost"});
        RowAdder resource(*db, "NVCResources", {"ResourceNumber", "ResourceName"});
        const double tops[9] = {10, 100, 300, 1000, 5000, 10000, 50000, 100000, 1000000};
        for (int r = 1; r <= 14; ++r)
            resource({r, QStringLiteral("Resource %1").arg(r)});
        for (int z = 0; z <= Zones; ++z) {
            if (z > 0)
                zone({z, QStringLiteral("Z%1").arg(z), QStringLiteral("Zone %1").arg(z)});
            for (int r = 1; r <= 14; ++r)
                value({z, r, -1.0 * r, -2.0 * r, -3.5 * r, -5.0 * r + z, -8.0 * r, -12.0 * r});
            for (int s = 1; s <= 9; ++s)
                cost({z, s, tops[s - 1], 2000.0 / s + z});
        }
    }
    {
        RowAdder type(*db, "SRTypes",
                      {"ItemKey", "ParentKey", "ChildIndex", "LongName", "ShortName", "UnitType",
                       "UnitName", "UnitCost"});
        for (int t = 1; t <= ResourceTypes; ++t)
            type({t, 1, t, QStringLiteral("Resource type %1").arg(t), QStringLiteral("R%1").arg(t),
                  t % 2 ? QStringLiteral("time") : QStringLiteral("item"), QStringLiteral("days"),
                  150.0 * t});
    }

    std::vector<int> threatened;
    int itemKey = 300;
    for (int i = 1; i <= ThreatenedItems; ++i, ++itemKey) {
        item({itemKey, QStringLiteral("Structure %1").arg(i), QString(), body, 23, i});
        threatened.push_back(itemKey);
    }
    RowAdder outcome(*db, "Outcomes",
                     {"ItemKey", "ParentKey", "ChildIndex", "ItemName", "Description", "Success",
                      "CostSource", "FireSize", "ContainTime", "ControlTime", "AdjustedCost"});
    std::vector<int> outcomes{1};
    outcome({1, 0, 1, QStringLiteral("Worst case"), body, 100, 1, 250000.0, 10, 20, 0.0});
    int outcomeKey = 2;
    for (int a = 0; a < Alternatives; ++a, ++itemKey) {
        item({itemKey, QString(QChar(u'A' + a)), QStringLiteral("Strategy %1").arg(a + 1), body, 26,
              a + 1});
        for (int i = 1; i <= 3; ++i, ++outcomeKey) {
            outcome({outcomeKey, itemKey, i, g53Outcomes::OutcomeName(i), body,
                     40 + (a * 7 + i * 13) % 60, 1, 500.0 * i * i + 37 * a, 3, 5,
                     a % 5 == 0 && i == 1 ? 250000.0 : 0.0});
            outcomes.push_back(outcomeKey);
        }
    }
    RowAdder area(*db, "OutcomeFMZs",
                  {"OutcomeKey", "FMZKey", "Portion", "FIL1Portion", "FIL2Portion", "FIL3Portion",
                   "FIL4Portion", "FIL5Portion", "FIL6Portion"});
    RowAdder score(*db, "Scores", {"OutcomeKey", "CriterionKey", "Value", "Description"});
    RowAdder use(*db, "SRUses",
                 {"ItemKey", "OutcomeKey", "ItemIndex", "SRTypeKey", "Quantity", "Periods"});
    RowAdder loss(*db, "ItemImpacts", {"OutcomeKey", "ItemKey", "ItemLoss"});
    int useKey = 1;
    for (int o : outcomes) {
        for (int z = 0; z <= Zones; ++z)
            area({o, z, z == 0 ? 50 : (o + z) % 17, 5, 10, 20, 30, 20, 15});
        for (int criterion : criteria)
            score({o, criterion, float((o * 3 + criterion) % 11), body});
        for (int u = 1; o != 1 && u <= UsesPerOutcome; ++u, ++useKey)
            use({useKey, o, u, 1 + (o + u) % ResourceTypes, 1 + u % 4, 1 + o % 6});
        for (int t : threatened)
            loss({o, t, 1000.0 * ((o + t) % 9)});
    }
    transaction.Commit();
    db->Close();
}

void ReleaseAll()
{
    for (const model::NamedStep& step : model::ReleaseSteps())
        step.procedure();
}

// The best time in milliseconds of runs of an action, each after the preparation.
double BestMs(int runs, const std::function<void()>& prepare, const std::function<void()>& action)
{
    qint64 best = -1;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        prepare();
        timer.start();
        action();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best / 1e6;
}

// What the model computes for each worksheet: the same figures, without a widget.
double checksum = 0;

void MatrixFigures()
{
    const int level = g53Outcomes::GetAnalysisLevel();
    const auto objectives = g41Objectives::ActiveObjectives();
    const auto issues = g42SafetyIssues::AllSafetyIssues();
    const auto worst = g53Outcomes::GetWorstCaseOutcome();
    auto outcomes = [&](c51Alternative& alternative,
                        const std::function<float(c53Outcome&)>& value) {
        for (int j = 1; j <= level; ++j)
            checksum += value(*alternative.Outcome(j));
        if (level < 3)
            checksum += value(*worst);
    };
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        checksum += alternative->EstimatedCost() + alternative->ExpectedCostAndLoss();
        checksum += alternative->ExpectedCost() + alternative->ExpectedLoss();
        for (int j = 1; j <= 3; ++j)
            checksum += alternative->OutcomePercent(j);
        outcomes(*alternative, [](c53Outcome& o) { return o.TotalScore(); });
        checksum += alternative->ExpectedScore();
        for (const auto& member : objectives) {
            if (member->bRoot() || member->bCategory())
                continue;
            const qint32 key = member->ItemKey();
            checksum += member->Weight();
            outcomes(*alternative, [key](c53Outcome& o) { return o.RawObjScore(key); });
            checksum += alternative->ExpectedRawObjScore(key);
        }
        outcomes(*alternative, [](c53Outcome& o) { return o.SafetyScore(); });
        checksum += alternative->ExpectedSafetyScore();
        for (const auto& member : *issues) {
            if (member->bSafetyRoot())
                continue;
            const qint32 key = member->ItemKey();
            checksum += member->Weight();
            outcomes(*alternative, [key](c53Outcome& o) { return o.RawSafetyScore(key); });
            checksum += alternative->ExpectedRawSafetyScore(key);
        }
    }
}

void TreeFigures()
{
    const auto alternatives = g51Alternatives::GetAlternatives();
    for (int i = 1; i <= std::min(2, alternatives->Count()); ++i) {
        c51Alternative& alternative = *alternatives->At(i);
        checksum += alternative.ExpectedScore() + alternative.ExpectedSafetyScore();
        checksum += alternative.ExpectedCost() + alternative.ExpectedLoss();
        for (int j = 1; j <= 3; ++j) {
            c53Outcome& outcome = *alternative.Outcome(j);
            checksum += outcome.Success() + outcome.TotalScore() + outcome.SafetyScore();
            checksum += outcome.EstimatedCost() + outcome.EstimatedLoss();
        }
    }
}

void SafetyFigures()
{
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        checksum += alternative->ExpectedSafetyScore();
}

void CriteriaFigures()
{
    const auto categories = g41Objectives::ActiveCategories();
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        for (const auto& category : categories)
            checksum += alternative->ExpectedCategoryScore(category->ItemKey());
}

void CostFigures()
{
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        checksum += alternative->ExpectedCost() + alternative->ExpectedLoss() +
                    double(alternative->ExpectedCostAndLoss());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ProgramFolder::SetPath(dir.path());
    u11Datafile::SetProgramEdition(QStringLiteral("Standard"));
    const QString path = dir.filePath(QStringLiteral("bench.tvl"));
    WriteAnalysis(path);
    u11Datafile::AttachDatafile(dao::Database::Open(path, dao::OpenMode::Exclusive));

    // The number of timed runs, the best of which is shown: the first argument, else 3.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const auto nothing = [] {};

    struct Line
    {
        const char* what;
        std::function<void()> show;
        std::function<void()> figures;
    };
    std::unique_ptr<tovala::frm62Graph> graph;
    auto chart = [&](const char* name) {
        return graph->findChild<chart::BarChart*>(QString::fromLatin1(name));
    };
    auto freshGraph = [&] {
        graph = std::make_unique<tovala::frm62Graph>();
        graph->resize(1185, 735);
    };
    const std::vector<Line> lines{
        {"Matrix (w64)",
         [] {
             tovala::frm64Matrix form;
             form.Setup();
         },
         MatrixFigures},
        {"Decision tree (w63), two panes",
         [] {
             tovala::frm63DecisionTree form;
             form.Setup();
         },
         TreeFigures},
        {"Graph (w62), whole worksheet",
         [&] {
             freshGraph();
             graph->Setup();
         },
         [] {
             SafetyFigures();
             CriteriaFigures();
             CostFigures();
         }},
        {"Graph: safety chart", [&] { graph->DisplaySafetyChart(*chart("chtSafety")); },
         SafetyFigures},
        {"Graph: objectives chart", [&] { graph->DisplayCriteriaChart(*chart("chtCriteria")); },
         CriteriaFigures},
        {"Graph: cost chart", [&] { graph->DisplayCostChart(*chart("chtCosts")); }, CostFigures},
    };
    freshGraph();

    std::printf("Analysis: %d alternatives x 3 outcomes, %d objectives in %d categories, "
                "%d safety issues, %d zones, %d resource types (%d uses per outcome), "
                "%d threatened items; best of %d runs, in ms\n",
                Alternatives, Objectives, Categories, SafetyIssues, Zones, ResourceTypes,
                UsesPerOutcome, ThreatenedItems, runs);
    std::printf("%-34s %12s %12s %12s %12s\n", "", "show cold", "show warm", "model cold",
                "model warm");
    for (const Line& line : lines) {
        const double showCold = BestMs(runs, ReleaseAll, line.show);
        const double showWarm = BestMs(runs, nothing, line.show);
        const double modelCold = BestMs(runs, ReleaseAll, line.figures);
        const double modelWarm = BestMs(runs, nothing, line.figures);
        std::printf("%-34s %12.2f %12.2f %12.2f %12.2f\n", line.what, showCold, showWarm, modelCold,
                    modelWarm);
    }
    graph.reset();
    ReleaseAll();
    u11Datafile::CloseDatafile();
    std::printf("Checksum %.3f\n", checksum);
    return 0;
}
