#pragma once

// The last guard of every program, for the errors that no handler of its own trapped. An
// exception that escapes an event handler is written to the error log with where it was caught,
// and the user is told "An error occurred." with its text; the event ends there and the program
// goes on. What a handler had begun to write was rolled back as the exception left it, so the
// data file holds what its last commit left. An error that ends the program (std::terminate) is
// logged and shown the same way; the data file's unfinished transaction is then rolled back and
// the file closed before the program aborts.
namespace ProgramGuard {

// Sets the guard in place; the program's application must be a ui::GuardedApplication.
void Install();

} // namespace ProgramGuard
