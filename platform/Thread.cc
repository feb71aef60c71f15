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
