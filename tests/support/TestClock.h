#pragma once

#include "frame/u92Utilities.h"

#include <QDateTime>

// The programs' clock (u92Utilities::Now) reads now for as long as this lives; a test moves it
// by changing now. The real clock is back when it goes.
class TestClock
{
public:
    explicit TestClock(const QDateTime& at) : now(at)
    {
        u92Utilities::SetClock([this] { return now; });
    }
    ~TestClock() { u92Utilities::SetClock({}); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    QDateTime now;
};
