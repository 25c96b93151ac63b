/*
 * Supplies the question texts and the weighted complexity elements as lists whose order carries
 * meaning, since a row's key is its position plus 1.
 */
#include "frame/PlanTexts.h"

namespace PlanTexts {

// The assessment takes the first five entries and the revalidation all six, so a question inserted
// before the last one would shift the keys and change what the assessment asks.
const QStringList& Questions()
{
    static const QStringList questions{
        QStringLiteral("Is there a threat to life, property or resources that cannot be "
                       "mitigated?"),
        QStringLiteral("Are potential effects on cultural and natural resources outside the "
                       "range of acceptable effects?"),
        QStringLiteral("Are relative risk indicators and/or risk assessment results unacceptable "
                       "to the appropriate Agency Administrator?"),
        QStringLiteral("Is there other proximate fire activity that limits or precludes "
                       "successful management of this fire?"),
        QStringLiteral("Are there other Agency Administrator issues that preclude wildland fire "
                       "use?"),
        QStringLiteral("Do expected management needs for this fire exceed known capabilities?")};
    return questions;
}

// The weights are 5+5+5+4+4+3+3+3+3+2+2+1 = 40. An entry left out would still compile, because
// std::array fills the remainder with a null name and weight 0, so the count has to change along
// with the list.
const std::array<ComplexityElement, ComplexityElementCount>& ComplexityElements()
{
    static const std::array<ComplexityElement, ComplexityElementCount> elements{{
        {"Safety", 5},
        {"Threats to boundaries", 5},
        {"Fuels and fire behavior", 5},
        {"Objectives", 4},
        {"Management organization", 4},
        {"Improvements to be protected", 3},
        {"Natural, cultural, and social values to be protected", 3},
        {"Air quality values to be protected", 3},
        {"Logistics", 3},
        {"Political concerns", 2},
        {"Tactical operations", 2},
        {"Interagency coordination", 1},
    }};
    return elements;
}

} // namespace PlanTexts
