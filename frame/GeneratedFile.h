#pragma once

#include <QString>

#include <functional>

namespace dao {
class Database;
}

// The files that the build generates beside the programs are databases written in one
// step: under a temporary name beside the target, renamed over it only when complete, so the
// target path holds either its previous file or the whole new one and never a part of it.
namespace GeneratedFile {

// Creates a new database at path (replacing a file there) and lets fill create its tables
// and rows. Throws dao::DaoError (also for a path that cannot be written or replaced) or what
// fill throws; no temporary file is left behind in either case.
void WriteDatabase(const QString& path, const std::function<void(dao::Database&)>& fill);

} // namespace GeneratedFile
