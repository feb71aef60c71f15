// The threads on which the built-in rules are checked side by side. The
// calling thread takes tasks too and comes back when every task has run. The
// threads have stacks as large as the host's, since a rule's walk recurses
// as deep as the expressions.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

struct PlatformThread;

class RuleThreads {
public:
    // Threads in all, the calling thread included; fewer when the system
    // makes fewer.
    explicit RuleThreads(int count);
    ~RuleThreads();
    RuleThreads(const RuleThreads&) = delete;
    RuleThreads& operator=(const RuleThreads&) = delete;

    int count() const { return static_cast<int>(threads_.size()) + 1; }
    // Runs task(0) to task(n - 1), each once, on the threads, taken in
    // ascending order; the task itself catches what it throws.
    template <class Task>
    void run(std::size_t n, const Task& task) {
        runTasks(n, &invoke<Task>, &task);
    }

    // The threads the driver uses unless told otherwise: one per core, at
    // most eight.
    static int defaultCount();

private:
    using Invoke = void (*)(const void* task, std::size_t index);
    template <class Task>
    static void invoke(const void* task, std::size_t index) {
        (*static_cast<const Task*>(task))(index);
    }
    void runTasks(std::size_t n, Invoke invoke, const void* task);

    static void workOn(void* self);
    void work();
    // Takes tasks until none is left.
    void takeTasks();

    std::vector<PlatformThread*> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // Set under the mutex before a run's threads wake.
    Invoke invoke_ = nullptr;
    const void* task_ = nullptr;
    std::size_t tasks_ = 0;
    // Taken without the lock: each task costs one increment.
    std::atomic<std::size_t> next_{0};
    // Threads that have not yet left the current run.
    int busy_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
};
