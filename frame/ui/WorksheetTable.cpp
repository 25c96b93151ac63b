#include "frame/ui/WorksheetTable.h"

#include "frame/u11Datafile.h"

namespace WorksheetTable {

namespace {

const QString kReleaseFMZs = QStringLiteral("g33FMZs.ReleaseFMZs");
const QString kReleaseSRTypes = QStringLiteral("g38SRTypes.ReleaseSRTypes");
const QString kReleaseAlternatives = QStringLiteral("g51Alternatives.ReleaseAlternatives");
const QString kReleaseObjectives = QStringLiteral("g41Objectives.ReleaseObjectives");

const QString kSaveRMAs = QStringLiteral("g13RMAs.SaveRMAs");
const QString kSaveSituation = QStringLiteral("g2Situation.SaveSituationItems");
const QString kSaveAlternatives = QStringLiteral("g51Alternatives.SaveAlternatives");
const QString kSaveSummary = QStringLiteral("g8Summary.SaveSummaryItems");

Row row(const char* id, const char* form, int section, int tab, const char* caption, Commit commit,
        bool editMenu, QStringList releases = {}, QString procedure = {})
{
    Row r;
    r.id = QString::fromLatin1(id);
    r.form = QString::fromLatin1(form);
    r.section = section;
    r.tab = tab;
    r.caption = QString::fromLatin1(caption);
    r.commit = commit;
    r.commitProcedure = procedure;
    r.releases = releases;
    r.editMenu = editMenu;
    return r;
}

Row procedureRow(const char* id, const char* form, int section, int tab, const char* caption,
                 const QString& procedure, bool editMenu, QStringList releases = {})
{
    return row(id, form, section, tab, caption, Commit::Procedure, editMenu, releases, procedure);
}

std::vector<Row> standardRows()
{
    using C = Commit;
    std::vector<Row> rows{
        row("w11", "frm11Intro", 0, 1, "Introduction", C::None, false),
        row("w12", "frm12Import", 1, 2, "Import Data", C::None, false,
            {kReleaseFMZs, kReleaseSRTypes, kReleaseAlternatives}),
        procedureRow("w13", "frm13RMAs", 1, 3, "Resource Objectives", kSaveRMAs, true),
        row("w14", "frm14NVCTable", 1, 4, "NVC Table", C::SaveChanges, true),
        row("w15", "frm15SRMaster", 1, 5, "Suppression Resource List", C::SaveChanges, true,
            {kReleaseSRTypes, kReleaseAlternatives}),
        row("w16", "frm16CostPerAcre", 1, 6, "Cost / Acre", C::SaveChanges, false),
        procedureRow("w22", "frm22General", 2, 2, "General Information", kSaveSituation, true),
        procedureRow("w23", "frm23Situation", 2, 3, "Conditions", kSaveSituation, true),
        row("w32", "frm32SafetyIssues", 3, 2, "Safety Issues", C::SaveChanges, true,
            {kReleaseAlternatives}),
        row("w33", "frm33Objectives", 3, 3, "Describe Objectives", C::SaveChanges, true,
            {kReleaseObjectives, kReleaseAlternatives}),
        row("w34", "frm34Prioritize", 3, 4, "Prioritize Objectives", C::SaveChanges, false,
            {kReleaseAlternatives}),
        procedureRow("w42", "frm42Alternatives", 4, 2, "Identify Alternatives", kSaveAlternatives,
                     true, {kReleaseAlternatives}),
        row("w43", "frm43Outcomes", 4, 3, "Outcomes", C::SaveChanges, true),
        row("w44", "frm44Probabilities", 4, 4, "Probabilities", C::SaveChanges, false),
        row("w45", "frm45SRUseList", 4, 5, "Suppression Resources", C::SaveChanges, true),
        row("w46", "frm46FMZs", 4, 6, "FMZs", C::SaveChanges, false),
        row("w52", "frm52SafetyRatings", 5, 2, "Safety Ratings", C::SaveChanges, false,
            {kReleaseAlternatives}),
        row("w53", "frm53Ratings", 5, 3, "Objective Ratings", C::SaveChanges, false,
            {kReleaseAlternatives}),
        row("w54", "frm54FIL", 5, 4, "FIL", C::SaveChanges, false),
        row("w55", "frm55ItemImpacts", 5, 5, "Values Threatened", C::SaveChanges, true,
            {kReleaseAlternatives}),
        row("w56", "frm56Summary", 5, 6, "Summary", C::SaveChanges, false),
        row("w62", "frm62Graph", 6, 2, "Graph", C::None, false),
        row("w63", "frm63DecisionTree", 6, 3, "Decision Tree", C::None, true),
        row("w64", "frm64Matrix", 6, 4, "Matrix", C::None, false),
        procedureRow("w65", "frm65Decision", 6, 5, "Decision", kSaveSummary, true),
        procedureRow("w82", "frm82Topics", 7, 2, "Topics", kSaveSummary, true),
        row("w83", "frm83Print", 7, 3, "Preview and Print", C::None, false),
        row("w72", "frm72Complexity", 8, 2, "Complexity Analysis", C::Update, true),
        row("w73", "frm73Guide", 8, 3, "Guidelines", C::None, false),
        row("w74", "frm74ComplexityType", 8, 4, "Incident Type", C::Update, true),
    };
    for (Row& r : rows) {
        r.hourglass = r.id == QLatin1String("w63");
        r.needsZones = r.id == QLatin1String("w46");
    }
    return rows;
}

// The basic edition: no Setup and no Complexity section, its own forms for w33, w43, w53, w54
// and w55; the graph and matrix forms exist but no tab shows them.
std::vector<Row> basicRows()
{
    using C = Commit;
    std::vector<Row> rows{
        row("w11", "frm11Intro", 0, 1, "Introduction", C::None, false),
        procedureRow("w22", "frm22General", 2, 2, "General Information", kSaveSituation, true),
        procedureRow("w23", "frm23Situation", 2, 3, "Conditions", kSaveSituation, true),
        row("w32", "frm32SafetyIssues", 3, 2, "Safety Issues", C::SaveChanges, true),
        row("w33", "frm33Objectives", 3, 3, "Describe Objectives", C::SaveChanges, true),
        procedureRow("w42", "frm42Alternatives", 4, 2, "Identify Alternatives", kSaveAlternatives,
                     true),
        row("w43", "frm43Outcomes", 4, 3, "Outcomes", C::SaveChanges, true),
        row("w44", "frm44Probabilities", 4, 4, "Probabilities", C::SaveChanges, false),
        row("w45", "frm45SRUseList", 4, 5, "Suppression Resources", C::SaveChanges, true),
        row("w52", "frm52SafetyRatings", 5, 2, "Safety Ratings", C::SaveChanges, false,
            {kReleaseAlternatives}),
        row("w53", "frm53Ratings", 5, 3, "Objective Ratings", C::SaveChanges, false,
            {kReleaseAlternatives}),
        row("w54", "frm54ItemImpacts", 5, 4, "Loss Analysis", C::SaveChanges, true,
            {kReleaseAlternatives}),
        row("w55", "frm55Cost", 5, 5, "Cost Analysis", C::SaveChanges, false),
        row("w63", "frm63DecisionTree", 6, 2, "Decision Tree", C::None, true),
        procedureRow("w65", "frm65Decision", 6, 3, "Decision", kSaveSummary, true),
        procedureRow("w82", "frm82Topics", 7, 2, "Topics", kSaveSummary, true),
        row("w83", "frm83Print", 7, 3, "Preview and Print", C::None, false),
        row("w62", "frm62Graph", 6, 0, "Graph", C::None, false),
        row("w64", "frm64Matrix", 6, 0, "Matrix", C::None, false),
    };
    for (Row& r : rows)
        r.hourglass = r.id == QLatin1String("w63");
    return rows;
}

bool tabPresent(const Row& r, int fmzCount)
{
    return r.tab > 0 && (!r.needsZones || fmzCount >= 2);
}

} // namespace

const std::vector<Row>& Rows(const QString& edition)
{
    static const std::vector<Row> standard = standardRows();
    static const std::vector<Row> basic = basicRows();
    return edition == QLatin1String("Basic") ? basic : standard;
}

const std::vector<Row>& Rows()
{
    return Rows(u11Datafile::ProgramEdition());
}

bool IsBasicEdition()
{
    return u11Datafile::ProgramEdition() == QLatin1String("Basic");
}

const Row* FindID(const QString& id)
{
    for (const Row& r : Rows())
        if (r.id == id)
            return &r;
    return nullptr;
}

const Row* FindTab(int section, int tab, int fmzCount)
{
    if (!HasSection(section))
        return nullptr;
    for (const Row* r : SectionTabs(section, fmzCount))
        if (r->tab == tab)
            return r;
    return nullptr;
}

std::vector<const Row*> SectionTabs(int section, int fmzCount)
{
    std::vector<const Row*> tabs;
    if (!HasSection(section))
        return tabs;
    for (const Row& r : Rows())
        if (r.section == 0 && r.tab == 1)
            tabs.push_back(&r);
    for (const Row& r : Rows())
        if (r.section == section && tabPresent(r, fmzCount))
            tabs.push_back(&r);
    return tabs;
}

QString SectionCaptions()
{
    return QStringLiteral(
        "|Setup|Situation|Objectives|Alternatives|Analysis|Comparison|Report|Complexity");
}

QString WorksheetCaptions(int section, int fmzCount)
{
    QString captions;
    for (const Row* r : SectionTabs(section, fmzCount))
        captions += QLatin1Char('|') + r->caption;
    return captions;
}

QString MenuCaption(const Row& row)
{
    return QStringLiteral("&%1 %2").arg(row.tab).arg(row.caption);
}

int FirstSection()
{
    return IsBasicEdition() ? 2 : 1;
}

int LastSection()
{
    return IsBasicEdition() ? 7 : 8;
}

bool HasSection(int section)
{
    return section >= FirstSection() && section <= LastSection();
}

} // namespace WorksheetTable
