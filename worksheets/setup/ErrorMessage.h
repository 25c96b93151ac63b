#pragma once

#include <QString>
#include <exception>

namespace tovala {

// The text of an error for a message box and the error log: a data layer's or the data
// model's own description, else what the error says of itself.
QString ErrorMessage(const std::exception& error);

} // namespace tovala
