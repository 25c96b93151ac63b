#pragma once

#include "model/KeyedList.h"

#include <QString>
#include <memory>
#include <optional>

class c41Objective;
class c62Rating;

// What an edition of the main program changes in the data model. The full edition has no
// variant: the model's own rules apply. TovalaBasic installs its variant before its main window
// starts (its flat objectives, its fixed rating weight, one outcome per alternative); every
// member here is asked at each use, so the variant decides from the data as it is then.
namespace model {

// The parts of the model that the basic edition lacks: their members refuse to run under a
// variant that does not have them, so that no path of that edition changes the level of
// analysis, zones or the names of the net value change resources behind its back.
enum class Feature {
    AnalysisLevelChoice, // SetAnalysisLevel, FillOutcomeList, OutcomeListLabel
    Zones,               // FillFMZList, NewFMZ, AddFMZToOutcomes, NewOutcomeFMZRecord, DeleteFMZ
    ResourceNames,       // SetResourceName, SaveResourceNames
};

class EditionVariant
{
public:
    virtual ~EditionVariant() = default;

    // The level of analysis every worksheet and computation uses, whatever the file stores;
    // none: the file's own level.
    virtual std::optional<qint32> FixedAnalysisLevel() const = 0;
    // The members the ratings and the objectives report run over, and the groups the criteria
    // chart stacks (g41Objectives.ActiveObjectives and ActiveCategories).
    virtual KeyedList<c41Objective> ActiveObjectives() const = 0;
    virtual KeyedList<c41Objective> ActiveCategories() const = 0;
    // Whether a rating may stand for a group of criteria; without, every rating reads its row
    // and is neither a category nor a safety root.
    virtual bool HasGroupRatings() const = 0;
    // A rating's weighted score and category score.
    virtual float WeightedScore(const c62Rating& rating) const = 0;
    virtual float CategoryScore(const c62Rating& rating) const = 0;
    virtual bool Has(Feature feature) const = 0;
};

// The variant in use; nullptr for the full edition.
const EditionVariant* Variant();
// Installs a variant (nullptr: back to the full edition's rules).
void SetVariant(std::shared_ptr<const EditionVariant> variant);

// Throws a ModelError (NotInEdition) naming the member when the variant in use lacks the
// feature.
void RequireFeature(Feature feature, const QString& member);

} // namespace model
