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
        runTasks(n, &invoke<Task>, &task, nullptr, nullptr);
    }
    // The same, and between() on the calling thread before each task it
    // takes, then now and then until the other threads are done.
    template <class Task, class Between>
    void run(std::size_t n, const Task& task, const Between& between) {
        runTasks(n, &invoke<Task>, &task, &call<Between>, &between);
    }

    // The threads the driver uses unless told otherwise: one per core, at
    // most eight.
    static int defaultCount();

private:
    using Invoke = void (*)(const void* task, std::size_t index);
    using Call = void (*)(const void* between);
    template <class Task>
    static void invoke(const void* task, std::size_t index) {
        (*static_cast<const Task*>(task))(index);
    }
    template <class Between>
    static void call(const void* between) {
        (*static_cast<const Between*>(between))();
    }
    void runTasks(std::size_t n, Invoke invoke, const void* task, Call call, const void* between);

    static void workOn(void* self);
    void work();
    // Takes the next task and runs it; false when none is left.
    bool takeTask();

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
