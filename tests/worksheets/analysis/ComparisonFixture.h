#pragma once

#include "PlanningFixture.h"

#include "frame/ui/Worksheet.h"

#include <memory>

// The comparison and complexity worksheets' cases: the planning fixture (the program wired as
// Tovala, so these worksheets are registered), and a small analysis of known figures written
// over the template's.
//
// The small analysis (Fire.tvl opened, every cache dropped afterwards):
// - objectives: category "Economic" (3) with "Keep costs down" (4, priority 8) and "Timber" (5,
//   priority 0, so not active); category "Social" (6) with "Keep the highway open" (7, priority
//   2); category "Recreation" (8) whose only objective (9) has priority 0, so it is not active.
//   Weights 0.80 and 0.20.
// - safety issues: "Night operations" (10, priority 6), "Rolling rocks" (11, priority 0),
//   "Smoke on the road" (12, priority 2). Weights 0.75, 0.00 and 0.25.
// - alternatives A "A. Direct attack" (success 70 and 60: 70, 18 and 12 percent) and B with a
//   label of 43 characters (success 80 and 50: 80, 10 and 10 percent); per outcome the fire
//   size, control days, adjusted cost, the loss of one threatened item and the ratings of the
//   tables in ComparisonFixture.cpp; the shared worst case 5000 acres, 40 days, $3,100,000.
// - no net value change per acre, so an outcome's loss is its item loss.
class ComparisonFixture : public PlanningFixture
{
protected:
    void TearDown() override;

    // Opens Fire.tvl and writes the small analysis at the level, then drops every cache.
    void OpenSmallAnalysis(int level);
    // Opens Fire.tvl and takes every alternative out of it.
    void OpenWithoutAlternatives();

    // The form made, filled by its Setup and shown on its own (so that clicks reach it), kept
    // until the case ends.
    template <typename Form> Form* Show()
    {
        auto form = std::make_unique<Form>();
        Form* shown = form.get();
        forms.push_back(std::move(form));
        shown->Setup();
        shown->show();
        return shown;
    }

    static constexpr qint32 Economic = 3;
    static constexpr qint32 KeepCostsDown = 4;
    static constexpr qint32 Social = 6;
    static constexpr qint32 KeepHighwayOpen = 7;
    static constexpr qint32 NightOperations = 10;
    static constexpr qint32 RollingRocks = 11;
    static constexpr qint32 SmokeOnTheRoad = 12;
    static const QString LabelA;
    static const QString LabelB;

    qint32 keyA = 0;
    qint32 keyB = 0;
    std::vector<std::unique_ptr<Worksheet>> forms;
};
