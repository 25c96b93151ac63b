#pragma once

#include "model/g0Items.h"

class c51Alternative;
class ListTarget;

// The decision-summary topics (children of group 28).
namespace g8Summary {

// The two topics of the decision: "Selected Alternative Description" and "Rationale for
// selecting this Alternative".
constexpr qint32 SelectedAlternativeTopic = 291;
constexpr qint32 RationaleTopic = 292;

void GetSummaryItems(g0Items::ItemArray& items);
std::shared_ptr<c0Item> GetSummaryItem(qint32 itemKey);
// Clears the list and adds each topic's Heading with its ItemKey as item data.
void FillSummaryList(ListTarget& list);
// Saves every cached item, of whatever group.
void SaveSummaryItems();
// Adds a topic row (empty name, EmptyRtf body) whose position comes after every topic there
// is, also after deletions have left gaps in the positions; returns its key. One change of
// the file.
qint32 NewSummaryItem();

// The text a chosen alternative gives topic 291: one rich-text document holding the
// alternative's description followed by its target outcome's (a description without text
// leaves no empty paragraph; with neither, the empty rich text).
QString AlternativeDescription(c51Alternative& alternative);
// Whether topic 291 holds text that choosing another alternative would throw away: text the
// user wrote or changed, that is anything but an empty body or what the choice of the selected
// alternative put there (also in the older form of the two descriptions one after the other).
bool SelectedDescriptionEdited();
// Records the choice of an alternative, as one change of the file: SelectedAlternativeKey, topic
// 291's body replaced by AlternativeDescription, then SaveSummaryItems.
void ChooseAlternative(c51Alternative& alternative);

} // namespace g8Summary
