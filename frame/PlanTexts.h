#pragma once

#include <QStringList>
#include <array>

// The texts and weights that the plan program's worksheets show and that the data-file template
// gives the plan's tables, in one place so that the two always agree: the questions of the
// response assessment (the first five) and of the periodic revalidation (all six), and the
// twelve complexity elements with their weights.
namespace PlanTexts {

// The six questions in key order.
const QStringList& Questions();

struct ComplexityElement
{
    const char* name;
    int weight;
};
inline constexpr int ComplexityElementCount = 12;
// The elements in key order (key = position + 1); the weights add up to 40.
const std::array<ComplexityElement, ComplexityElementCount>& ComplexityElements();

} // namespace PlanTexts
