#include "driver/RuleThreads.h"

#include "platform/Thread.h"

#include <algorithm>
#include <thread>

namespace {
// As large as the host's own thread: walks recurse with the expressions.
constexpr std::size_t ruleStackBytes = std::size_t(512) << 20;
constexpr int mostThreads = 8;
} // namespace

int RuleThreads::defaultCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, mostThreads);
}

RuleThreads::RuleThreads(int count) {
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
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_)
            return;
        seen = generation_;
        ++busy_;
        lock.unlock();
        const std::size_t ran = takeTasks();
        lock.lock();
        --busy_;
        finished_ += ran;
        if (busy_ == 0 && finished_ == tasks_)
            done_.notify_all();
    }
}

std::size_t RuleThreads::takeTasks() {
    std::size_t ran = 0;
    for (;;) {
        std::size_t index;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (next_ >= tasks_)
                return ran;
            index = next_++;
        }
        (*task_)(index);
        ++ran;
    }
}

void RuleThreads::run(std::size_t n, const std::function<void(std::size_t)>& task) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return busy_ == 0; });
        task_ = &task;
        tasks_ = n;
        next_ = 0;
        finished_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    const std::size_t ran = takeTasks();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_ += ran;
    done_.wait(lock, [&] { return busy_ == 0 && finished_ == tasks_; });
    task_ = nullptr;
}
