#pragma once

// Program mode: on while code fills controls, so change handlers can tell the user's changes
// from the program's own. Calls nest; the hourglass pointer shows until the outermost closes
// (and every other busy stretch around it has ended, ui::BusyPointer).
namespace UIMode {

void EnterProgramMode();
// Closes one EnterProgramMode; at depth 0 it does nothing (the depth never goes below 0).
void ExitProgramMode();
bool InUserMode();
// The number of open EnterProgramMode calls.
int ProgramModeDepth();

// Enters program mode for its lifetime, so every enter is paired with an exit, also when an
// error leaves the scope.
class ProgramModeGuard
{
public:
    ProgramModeGuard() { EnterProgramMode(); }
    ~ProgramModeGuard() { ExitProgramMode(); }
    ProgramModeGuard(const ProgramModeGuard&) = delete;
    ProgramModeGuard& operator=(const ProgramModeGuard&) = delete;
};

} // namespace UIMode
