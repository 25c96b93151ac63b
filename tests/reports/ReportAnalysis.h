#pragma once

#include <QString>

// A realistic analysis written into the open data file through the data model, as a fire team
// enters it: the situation facts and topics, decision-summary topics, two resource management
// areas, objectives in two categories, three safety issues, three alternatives analysed at
// level 3 with their outcomes' descriptions, probabilities, sizes and times, ratings with
// rationales, two fire management zones with net value change and cost-per-acre tables, two
// threatened items with their losses, resources planned for every outcome, an adjusted cost,
// and the complexity analysis. Every cache is dropped at the end, as a file load does.
namespace ReportAnalysis {

struct Size
{
    int alternatives = 3;
    int level = 3;
    int zones = 2;
    // How many paragraphs long the narrative texts are.
    int paragraphs = 2;
    // The widest figures a report prints: targets of 100 percent, six-digit fire sizes, and
    // costs, losses and values in the billions.
    bool wideFigures = false;
};

void Build(const Size& size = {});

// Sets the Body of a fixed situation item and writes it.
void SetItem(qint32 key, const QString& body);
// Adds an item under the group with the heading and the body, written; its key.
qint32 AddTopic(qint32 group, const QString& heading, const QString& body);

// A few sentences of narrative, as a rich-text body.
QString Narrative(const QString& subject, int paragraphs);

} // namespace ReportAnalysis
