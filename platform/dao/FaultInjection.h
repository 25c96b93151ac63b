#pragma once

namespace dao::faults {

// A test hook that makes the data layer fail part-way through an operation: after Arm(n), the
// first n writes go through and the next one throws a DaoError, as a full disk or a lost file
// would. Only builds configured with TOVALA_FAULT_INJECTION count writes (the tests' build);
// elsewhere Enabled() is false and Arm has no effect.
bool Enabled();
void Arm(int writesAllowed);
void Disarm();
// The writes counted since the last Arm or ResetCount, armed or not.
int WritesSeen();
void ResetCount();

// Called by the data layer before every statement that writes; throws when armed and due.
void BeforeWrite();

// Arms for the scope and disarms when it ends.
class ScopedFault
{
public:
    explicit ScopedFault(int writesAllowed) { Arm(writesAllowed); }
    ~ScopedFault() { Disarm(); }
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;
};

} // namespace dao::faults
