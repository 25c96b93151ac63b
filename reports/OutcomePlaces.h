#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class c51Alternative;
class c53Outcome;

// The three outcome places of the report's analysis sections: the target, the fallback (empty
// at analysis level 1) and the worst case, which shows the alternative's own outcome 3 at level
// 3 and the shared worst case at levels 1 and 2.
namespace OutcomePlaces {

const QString TargetCaption = QStringLiteral("Target Outcome");
const QString FallbackCaption = QStringLiteral("Fallback Outcome");
const QString WorstCaseCaption = QStringLiteral("Worst Case Outcome");

// The outcome in the worst-case place at the level.
std::shared_ptr<c53Outcome> WorstCase(c51Alternative& alternative, qint32 level);

} // namespace OutcomePlaces
