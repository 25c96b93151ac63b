#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

#include <pthread.h>
#include <sched.h>

namespace threads {

// A thread of its own for work that goes on beside the thread that starts it, as a thread of
// std::async(std::launch::async) does, but begun on another processor than the starting
// thread's wherever the machine has one: the system puts a program's first new thread on the
// processor of its maker, where it waits until the system moves it, which at a program's start
// takes as long as the work would. Once begun the thread may run anywhere its maker may.
// The thread is waited for when the object goes. The work must not throw.
class BesideThread
{
public:
    // Throws std::system_error when no thread can be had.
    explicit BesideThread(std::function<void()> work);
    ~BesideThread();
    BesideThread(const BesideThread&) = delete;
    BesideThread& operator=(const BesideThread&) = delete;

private:
    static void* Run(void* self);

    std::function<void()> m_work;
    pthread_t m_thread{};
    // The processors the maker may run on, given back to the thread when it begins.
    cpu_set_t m_allowed{};
    bool m_placed = false;
};

// Work begun on a thread beside the caller's, and its result (or exception) as a future. The
// thread is waited for when the Started goes, after the result is no longer awaited.
template <class R>
struct Started
{
    std::future<R> result;
    std::unique_ptr<BesideThread> thread;
};

// Begins the work as std::async(std::launch::async, work) would; throws std::system_error when
// no thread can be had.
template <class F>
Started<std::invoke_result_t<F&>> StartBeside(F work)
{
    using R = std::invoke_result_t<F&>;
    auto task = std::make_shared<std::packaged_task<R()>>(std::move(work));
    Started<R> started{task->get_future(), nullptr};
    started.thread = std::make_unique<BesideThread>([task] { (*task)(); });
    return started;
}

} // namespace threads
