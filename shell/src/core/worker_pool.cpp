/*
 * Runs posted tasks on a fixed set of threads that take them from one shared queue in order of
 * arrival, under one mutex and woken through one condition variable. Once stopping is set, post
 * discards new tasks, idle threads return, and stop joins each thread after its current task ends.
 */
#include "worker_pool.hpp"

namespace lumo {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) m_threads.emplace_back([this] { run(); });
}

void WorkerPool::post(std::function<void()> task) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void WorkerPool::stop() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Swapped out under the lock but destroyed only when stop returns, so the dropped tasks'
        // destructors run with the mutex free.
        dropped.swap(m_tasks);
    }
    m_wake.notify_all();
    for (auto& thread : m_threads) {
        if (thread.joinable()) thread.join();
    }
}

void WorkerPool::run() {
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping) return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

}  // namespace lumo
