#pragma once

#include "frame/DataFileSchema.h"

#include <QString>

#include <vector>

// What the programs know of the data files of the older edition, format "3.00.00": the main
// programs convert such a file into a new one, and the plan program imports its Stage III
// topics from one. Both carry the topics by the same map.
namespace LegacyFormat {

// The DataFormatID of a data file of the older edition.
inline constexpr const char* LegacyFormatID = "3.00.00";

// One Stage III topic of the older edition: its key and the heading it must still carry in the
// old table MarvikTopics, and the key of the Marvik3Topics row that receives its body.
struct TopicMapRow
{
    int oldKey;
    const char* heading; // compared whole, letter case and blanks included
    int newKey;
};

// The fourteen topics carried, in the order they are carried.
const std::vector<TopicMapRow>& Stage3TopicMap();
// The old table MarvikTopics as both read it: Key a number, Heading and Body texts.
const DataFileSchema::TableRead& Stage3TopicsRead();

// The rich-text body a Marvik3Topics row receives for the plain-text body of an old topic.
QString CarriedTopicBody(const QString& plainBody);

} // namespace LegacyFormat
