// The threads on which the built-in rules of one file are checked side by
// side: a task is one rule over the file. The calling thread takes tasks too
// and comes back when every task has run. The threads have stacks as large
// as the host's, since a rule's walk recurses as deep as the expressions.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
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
    // Runs task(0) to task(n - 1), each once, on the threads; the task
    // itself catches what it throws.
    void run(std::size_t n, const std::function<void(std::size_t)>& task);

    // The threads the driver uses unless told otherwise: one per core, at
    // most eight.
    static int defaultCount();

private:
    static void workOn(void* self);
    void work();
    // Takes tasks until none is left; answers how many it ran.
    std::size_t takeTasks();

    std::vector<PlatformThread*> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t tasks_ = 0;
    std::size_t next_ = 0;
    std::size_t finished_ = 0;
    int busy_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
};
