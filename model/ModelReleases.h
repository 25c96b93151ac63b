#pragma once

#include <QString>

// The data model's release and commit steps under the frame's enumerators (ModelSteps). Their
// table is checked at build time: every enumerator names exactly one procedure of the model.
namespace model {

// Registers every release step and commit procedure with the frame, and the fire name and the
// zone count that the frame reads.
void RegisterSteps();

// Runs every release step of the model, in the order of the frame's enumerators: every cache
// reads the file again on its next use. The one list of the caches a file holds: the load of a
// file runs its steps, the close of a file (once registered) this.
void ReleaseEverything();

// The fire's name for the title bar: the body of situation item 11.
QString FireName();

} // namespace model
