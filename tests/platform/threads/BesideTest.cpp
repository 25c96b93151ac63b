/*
 * Checks that work started on another thread hands back its result or exception, is waited for,
 * and keeps its maker's processors.
 */
#include "platform/threads/Beside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

TEST(BesideTest, TheResultOrTheErrorOfTheWorkReachesTheFuture)
{
    auto sum = threads::StartBeside([] { return 40 + 2; });
    EXPECT_EQ(sum.result.get(), 42);
    auto failed = threads::StartBeside([]() -> int { throw std::runtime_error("no file"); });
    EXPECT_THROW(failed.result.get(), std::runtime_error);
}

TEST(BesideTest, TheThreadIsWaitedForWhenItGoesEvenWhenItsResultWasNotAwaited)
{
    std::atomic<bool> done{false};
    {
        // The handle needs a name: it must live to the end of the block, where its destructor
        // waits for the work to set the flag.
        auto started = threads::StartBeside([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
        });
    }
    EXPECT_TRUE(done);
}

TEST(BesideTest, TheWorkMayRunOnEveryProcessorItsMakerMay)
{
    cpu_set_t maker;
    ASSERT_EQ(sched_getaffinity(0, sizeof maker, &maker), 0);
    cpu_set_t worker;
    CPU_ZERO(&worker);
    // get() waits, so the worker's set is complete before it is compared.
    threads::StartBeside([&worker] { sched_getaffinity(0, sizeof worker, &worker); })
        .result.get();
    EXPECT_TRUE(CPU_EQUAL(&worker, &maker));
}

} // namespace
