/*
 * Starts a thread away from the creator's current processor, then restores its full choice of
 * processors. The constructor settles m_allowed and m_placed before creating the thread, because
 * Run reads them; the destructor joins it.
 */
#include "platform/threads/Beside.h"

#include <system_error>

namespace threads {

BesideThread::BesideThread(std::function<void()> work) : m_work(std::move(work))
{
    pthread_attr_t attributes;
    if (const int rc = pthread_attr_init(&attributes); rc != 0)
        throw std::system_error(rc, std::generic_category(), "pthread_attr_init");
    if (sched_getaffinity(0, sizeof m_allowed, &m_allowed) == 0) {
        const int here = sched_getcpu();
        cpu_set_t others = m_allowed;
        // Needing more than one processor keeps the set from becoming empty.
        if (here >= 0 && CPU_ISSET(here, &others) && CPU_COUNT(&others) > 1) {
            CPU_CLR(here, &others);
            m_placed = pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0;
        }
    }
    int rc = pthread_create(&m_thread, &attributes, &BesideThread::Run, this);
    pthread_attr_destroy(&attributes);
    if (rc != 0 && m_placed) {
        // Processors taken from the program since it asked which it has: any will do.
        m_placed = false;
        rc = pthread_create(&m_thread, nullptr, &BesideThread::Run, this);
    }
    // A throwing constructor runs no destructor, so no missing thread is joined.
    if (rc != 0)
        throw std::system_error(rc, std::generic_category(), "pthread_create");
}

BesideThread::~BesideThread()
{
    pthread_join(m_thread, nullptr);
}

void* BesideThread::Run(void* self)
{
    auto* thread = static_cast<BesideThread*>(self);
    // Lifts the starting restriction before the work begins.
    if (thread->m_placed)
        pthread_setaffinity_np(pthread_self(), sizeof thread->m_allowed, &thread->m_allowed);
    thread->m_work();
    return nullptr;
}

} // namespace threads
