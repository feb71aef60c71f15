#include "platform/Thread.h"

#include <pthread.h>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

#include <cstdlib>
#endif

namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// A new thread's malloc heap grows a page at a time, each growth a system
// call that splits the mapping: a run makes a thousand and more. Growing it
// once, by a block taken and given back at the start, leaves the pages
// accessible (giving back returns their memory, not the access), so later
// growth within it is free. The block must come from the heap, not from a
// mapping of its own, hence the threshold, set back afterwards.
constexpr std::size_t heapReserveBytes = std::size_t(16) << 20;
constexpr int mmapThresholdBytes = 128 * 1024;

void reserveHeap() {
    static pthread_mutex_t settings = PTHREAD_MUTEX_INITIALIZER;
    ::pthread_mutex_lock(&settings);
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(heapReserveBytes * 2));
    // Volatile: a block nobody reads would be optimized away.
    void* volatile block = std::malloc(heapReserveBytes);
    ::mallopt(M_MMAP_THRESHOLD, mmapThresholdBytes);
    ::pthread_mutex_unlock(&settings);
    std::free(block);
}
#else
void reserveHeap() {}
#endif

struct ThreadStart {
    void (*body)(void*);
    void* argument;
};

void* startThread(void* start) {
    const ThreadStart* s = static_cast<const ThreadStart*>(start);
    reserveHeap();
    s->body(s->argument);
    return nullptr;
}

} // namespace

bool platformRunOnThread(std::size_t stackBytes, void (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return false;
    ThreadStart start{body, argument};
    pthread_t thread;
    bool started = ::pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                   ::pthread_create(&thread, &attributes, startThread, &start) == 0;
    ::pthread_attr_destroy(&attributes);
    if (!started)
        return false;
    ::pthread_join(thread, nullptr);
    return true;
}

struct PlatformThread {
    pthread_t thread;
    ThreadStart start;
};

PlatformThread* platformStartThread(std::size_t stackBytes, void (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return nullptr;
    auto* made = new PlatformThread{pthread_t(), ThreadStart{body, argument}};
    bool started = ::pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                   ::pthread_create(&made->thread, &attributes, startThread, &made->start) == 0;
    ::pthread_attr_destroy(&attributes);
    if (!started) {
        delete made;
        return nullptr;
    }
    return made;
}

void platformJoinThread(PlatformThread* thread) {
    if (thread == nullptr)
        return;
    ::pthread_join(thread->thread, nullptr);
    delete thread;
}

bool platformCurrentStack(char*& lowest, std::size_t& size) {
    pthread_attr_t attributes;
    if (::pthread_getattr_np(::pthread_self(), &attributes) != 0)
        return false;
    void* address = nullptr;
    bool known = ::pthread_attr_getstack(&attributes, &address, &size) == 0;
    ::pthread_attr_destroy(&attributes);
    lowest = static_cast<char*>(address);
    return known && address != nullptr && size > 0;
}
