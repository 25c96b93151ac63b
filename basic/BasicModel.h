#pragma once

#include "model/ModelEdition.h"

// What TovalaBasic changes in the data model: one target outcome per alternative beside the
// shared worst case (the level of analysis is always 1, and the file's stored level is never
// read or written), the flat objectives of basic::g41Objectives, and ratings without groups
// whose objective ratings weigh alike. It has no zones, no choice of the level and no names of
// the net value change resources to edit.
namespace basic {

class BasicModel : public model::EditionVariant
{
public:
    std::optional<qint32> FixedAnalysisLevel() const override { return 1; }
    KeyedList<c41Objective> ActiveObjectives() const override;
    KeyedList<c41Objective> ActiveCategories() const override;
    bool HasGroupRatings() const override { return false; }
    // A safety rating weighs as its safety issue; a rating of a flat objective weighs one over
    // the number of flat objectives (0.25 with the four of the template), so that an outcome's
    // objective score stays on the 0 to 10 scale of its ratings whatever the file holds. The
    // ratings of the nodes no worksheet of the edition rates (the root, nodes below the flat
    // objectives) weigh 0.
    float WeightedScore(const c62Rating& rating) const override;
    // The rating's own raw score: no rating stands for a group.
    float CategoryScore(const c62Rating& rating) const override;
    bool Has(model::Feature) const override { return false; }

    // The weight of a rating of the objective: 1 / the number of flat objectives for a flat
    // objective, 0 for any other node of the objectives tree.
    static float ObjectiveWeight(qint32 objectiveKey);
};

// Installs the basic edition's variant of the data model (ProgramWiring for TovalaBasic).
void InstallBasicModel();

} // namespace basic
