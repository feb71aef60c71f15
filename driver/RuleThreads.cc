/*
 * Keeps a fixed set of worker threads that sleep between runs. runTasks() publishes the task under
 * the mutex and raises the generation number, which wakes the workers; they and the caller then
 * draw indexes from one atomic counter until it passes the task count. The caller returns after
 * the last worker has checked out. Runs must not overlap, because the task fields and counters are
 * shared.
 */
#include "driver/RuleThreads.h"

#include "platform/Thread.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// As large as the host's own thread: walks recurse with the expressions.
constexpr std::size_t ruleStackBytes = std::size_t(512) << 20;
constexpr int mostThreads = 8;
} // namespace

int RuleThreads::defaultCount() {
    // hardware_concurrency() may give 0 when the number is unknown; the clamp makes that 1, and 16
    // cores give 8.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, mostThreads);
}

RuleThreads::RuleThreads(int count) {
    // Starts at 1 because the caller is one of the threads: a count of 4 starts three.
    for (int i = 1; i < count; ++i) {
        PlatformThread* thread = platformStartThread(ruleStackBytes, &RuleThreads::workOn, this);
        if (thread == nullptr)
            break;
        threads_.push_back(thread);
    }
}

RuleThreads::~RuleThreads() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (PlatformThread* thread : threads_)
        platformJoinThread(thread);
}

void RuleThreads::workOn(void* self) {
    static_cast<RuleThreads*>(self)->work();
}

void RuleThreads::work() {
    // Zero matches the initial generation_, so a thread that first gets the mutex after a run was
    // announced still joins it, as busy_ already counts it.
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_)
            return;
        seen = generation_;
        lock.unlock();
        while (takeTask()) {
        }
        lock.lock();
        if (--busy_ == 0)
            done_.notify_all();
    }
}

bool RuleThreads::takeTask() {
    const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
    if (index >= tasks_)
        return false;
    invoke_(task_, index);
    return true;
}

void RuleThreads::runTasks(std::size_t n, Invoke invoke, const void* task, Call call,
                           const void* between) {
    if (n == 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        invoke_ = invoke;
        task_ = task;
        tasks_ = n;
        next_.store(0, std::memory_order_relaxed);
        // Every thread checks in and out of each run, so none is left
        // holding this run's task when the next one starts.
        busy_ = static_cast<int>(threads_.size());
        ++generation_;
    }
    wake_.notify_all();
    do {
        if (call != nullptr)
            call(between);
    } while (takeTask());
    std::unique_lock<std::mutex> lock(mutex_);
    if (call != nullptr) {
        // Short waits, so that what the others finish is taken up soon.
        constexpr std::chrono::microseconds pause(50);
        while (!done_.wait_for(lock, pause, [&] { return busy_ == 0; })) {
            // The lock is released around between(), so that workers can check out meanwhile.
            lock.unlock();
            call(between);
            lock.lock();
        }
    }
    done_.wait(lock, [&] { return busy_ == 0; });
    task_ = nullptr;
}
