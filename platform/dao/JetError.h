#pragma once

#include "platform/dao/DaoError.h"

#include <QString>

namespace dao {

// The error of a file that is no Jet database the reader can read, with why when it is known.
[[noreturn]] inline void ThrowNotAJetFile(const QString& path, const QString& why = QString())
{
    throw DaoError(err::NotADatabase, "Unrecognized database format '" + path + "'." +
                                          (why.isEmpty() ? QString() : ' ' + why));
}

} // namespace dao
