#pragma once

#include "frame/u11Datafile.h"
#include "platform/dao/Database.h"

#include <memory>

namespace model {

// An object's "changed since it was read or written" flag, used as a bool. Clearing it inside
// a transaction (the object has just written its row) is undone when that transaction rolls
// back, so after a commit that failed part-way every object it wrote is still marked changed
// and the next commit writes it again. The undo outlives neither the flag nor the object.
class DirtyFlag
{
public:
    DirtyFlag() = default;
    DirtyFlag(bool dirty) : m_state(std::make_shared<bool>(dirty)) {}
    DirtyFlag(const DirtyFlag& other) : m_state(std::make_shared<bool>(bool(other))) {}
    DirtyFlag& operator=(const DirtyFlag& other) { return *this = bool(other); }
    DirtyFlag& operator=(bool dirty)
    {
        if (*m_state && !dirty) {
            dao::Database* db = u11Datafile::DatafileDB();
            if (db && db->InTransaction())
                db->OnRollback([state = std::weak_ptr<bool>(m_state)] {
                    if (const auto flag = state.lock())
                        *flag = true;
                });
        }
        *m_state = dirty;
        return *this;
    }
    operator bool() const { return *m_state; }

private:
    std::shared_ptr<bool> m_state = std::make_shared<bool>(false);
};

} // namespace model
