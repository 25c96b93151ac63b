#pragma once

#include <QString>
#include <optional>

// The edition a program is built as. It picks the worksheet set of the main program and the
// edition rule of the data-file open, and is written into the files a program creates as the
// Properties value ProgramID. The stamp texts are the file's business: code compares editions,
// and converts to and from the stamp only where a file is read or written.
enum class Edition {
    Standard, // Tovala
    Basic,    // TovalaBasic
    Marvik    // Marvik, which opens files of every edition and never changes their stamp
};

// The ProgramID text of an edition: "Standard", "Basic" or "Marvik".
QString EditionStamp(Edition edition);
// The edition a ProgramID text names, matched exactly (letter case included); none for any
// other text, the empty one included.
std::optional<Edition> EditionFromStamp(const QString& stamp);
