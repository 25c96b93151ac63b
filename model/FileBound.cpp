/*
 * Passes undo steps to the loaded file's open transaction; having no file loaded counts as no open
 * transaction.
 */
#include "model/FileBound.h"

#include "model/LoadedDatafile.h"

namespace model {

bool InOpenChange()
{
    const dao::Database* db = LoadedDatafileIfAny();
    return db && db->InTransaction();
}

void OnRollback(std::function<void()> undo)
{
    if (dao::Database* db = LoadedDatafileIfAny(); db && db->InTransaction())
        db->OnRollback(std::move(undo));
}

} // namespace model
