#pragma once

// The producers of the report's situation, decision, objectives, alternatives and safety
// sections, registered by their names (reports::RegisterProducer).
namespace reports {

void RegisterSituationSections();

} // namespace reports
