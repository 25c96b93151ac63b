#pragma once

#include <QString>
#include <exception>

namespace dao {

// The text of an error as the user and the error log read it: a data-layer error's
// description, or the message any other error carries (the data model's and the number
// conversions' errors keep theirs as UTF-8, as every std::exception of the programs does).
// The one rule for every message box and log line that reports a failed operation.
QString ErrorText(const std::exception& error);

} // namespace dao
