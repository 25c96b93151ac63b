/*
 * Picks an exception's text by its runtime type.
 */
#include "platform/dao/ErrorText.h"

#include "platform/dao/DaoError.h"

namespace dao {

QString ErrorText(const std::exception& error)
{
    // Casting the pointer gives null on a mismatch, where a reference would throw.
    if (const auto* daoError = dynamic_cast<const DaoError*>(&error))
        return daoError->Description();
    return QString::fromUtf8(error.what());
}

} // namespace dao
