/*
 * Holds the fixed rules for carrying Stage III topics out of the older format: which old row feeds
 * which new row, how the old table is read, and how a plain body becomes rich text.
 */
#include "frame/LegacyFormat.h"

#include "platform/rtf/Rtf.h"

namespace LegacyFormat {

// Old keys 1 and 15 have no entry, so nothing is carried from them. The numbering does not shift
// evenly (old 5 goes to 7, old 7 goes to 6), because each newKey is the row with the same heading
// in the template's Marvik3Topics.
const std::vector<TopicMapRow>& Stage3TopicMap()
{
    // The first seven headings begin with two blanks: they were parts of the heading above.
    static const std::vector<TopicMapRow> map = {
        {2, "  Natural/cultural resource objectives and constraints/considerations", 2},
        {3, "  Threats to MMA", 10},
        {4, "  Threat to public use and firefighter safety", 11},
        {5, "  Risk assessment", 7},
        {6, "  Smoke dispersion and effects", 12},
        {7, "  Weather/season/drought prognosis", 6},
        {8, "  Other", 13},
        {9, "Monitoring Actions", 14},
        {10, "Holding Actions", 15},
        {11, "Resources Needed to Manage the Fire", 16},
        {12, "Estimated Costs of Managing the Fire", 17},
        {13, "Contingency Actions", 18},
        {14, "Information Plan", 19},
        {16, "Post Burn Evaluation", 20},
    };
    return map;
}

const DataFileSchema::TableRead& Stage3TopicsRead()
{
    using DataFileSchema::Reading;
    static const DataFileSchema::TableRead table{
        "MarvikTopics",
        {{"Key", Reading::Number}, {"Heading", Reading::Text}, {"Body", Reading::Text}}};
    return table;
}

QString CarriedTopicBody(const QString& plainBody)
{
    return QString::fromLatin1(rtf::PlainTextToTabbedRtf(plainBody));
}

} // namespace LegacyFormat
