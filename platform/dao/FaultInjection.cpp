#include "platform/dao/FaultInjection.h"

#include "platform/dao/DaoError.h"

namespace dao::faults {

namespace {
int g_allowed = -1; // -1: disarmed
int g_seen = 0;
} // namespace

bool Enabled()
{
#ifdef TOVALA_FAULT_INJECTION
    return true;
#else
    return false;
#endif
}

void Arm(int writesAllowed)
{
    g_allowed = writesAllowed < 0 ? 0 : writesAllowed;
    g_seen = 0;
}

void Disarm()
{
    g_allowed = -1;
}

int WritesSeen()
{
    return g_seen;
}

void ResetCount()
{
    g_seen = 0;
}

void BeforeWrite()
{
#ifdef TOVALA_FAULT_INJECTION
    if (g_allowed >= 0 && g_seen >= g_allowed) {
        g_allowed = -1; // one failure per arming: the rollback that follows must get through
        throw DaoError(err::General, "Injected write failure.");
    }
    ++g_seen;
#endif
}

} // namespace dao::faults
