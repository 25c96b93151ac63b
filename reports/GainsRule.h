#pragma once

// Whether the report speaks of net value change as impacts, gains and losses together, or as
// losses: exactly "Yes" in the data file's UseNVCGains. Reading it adds a missing row as "No".
// The figures themselves come from the data model, which applies its own gains rule.
namespace GainsRule {

bool ImpactTitles();

} // namespace GainsRule
