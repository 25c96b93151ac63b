#pragma once

namespace libload {

// The entry point of one of the program's own libraries, by the names of its file and of the
// entry: the library in the program's own folder, else the copy a program linked with it has
// loaded already, or the one of a folder the program names for its libraries. The library stays
// loaded until the program ends. Throws std::runtime_error, "notLoaded" or "noEntry" followed by
// the system's reason, when the library cannot be loaded or has no such entry.
void* Entry(const char* fileName, const char* entryName, const char* notLoaded,
            const char* noEntry);

} // namespace libload
