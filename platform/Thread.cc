#include "platform/Thread.h"

#include <pthread.h>

namespace {

struct ThreadStart {
    void (*body)(void*);
    void* argument;
};

void* startThread(void* start) {
    const ThreadStart* s = static_cast<const ThreadStart*>(start);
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
