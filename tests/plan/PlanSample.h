#pragma once

// A plan as a fire manager fills it in for a fire managed for resource benefits: the fire's
// facts, the conditions, every assessment answered, the charts' positions and the need decided,
// the short-term and long-term texts, the complexity values, the revalidation and a checklist
// with ticks. Written into the open data file.
namespace PlanSample {

void Fill();

} // namespace PlanSample
