#include "frontend/NodePool.h"

#include "frontend/Node.h"
#include "frontend/WideText.h"
#include "support/SharedState.h"

#include <cstring>

CumulativeAllocator& NodePool::stringPool() {
    static CumulativeAllocator pool(0);
    return pool;
}

NodePool& NodePool::instance() {
    static NodePool pool;
    return pool;
}

NodePool::NodePool() : binmem_(0x10000) {
    // The string pool must outlive this pool: destroying the nodes left at
    // unload returns their texts to it.
    stringPool();
}

NodePool::~NodePool() {
    destroyLiveNodes();
}

void* NodePool::allocate(size_t n) {
    sharedStateChanges();
    return binmem_.allocate(n);
}

void NodePool::release(void* p) {
    sharedStateChanges();
    binmem_.free(p);
}

void* NodePool::allocateNode(size_t n) {
    sharedStateChanges();
    auto* link = static_cast<LiveLink*>(binmem_.allocate(sizeof(LiveLink) + n));
    link->prev = nullptr;
    link->next = live_;
    if (live_)
        live_->prev = link;
    live_ = link;
    return link + 1;
}

void NodePool::releaseNode(void* p) {
    if (p == nullptr)
        return;
    sharedStateChanges();
    LiveLink* link = static_cast<LiveLink*>(p) - 1;
    // Already destroyed by a reset in progress; its chunk goes with the reset.
    if (link->next == link)
        return;
    if (link->prev)
        link->prev->next = link->next;
    else
        live_ = link->next;
    if (link->next)
        link->next->prev = link->prev;
    binmem_.free(link);
}

void NodePool::destroyLiveNodes() {
    // One node at a time off the front: a destructor that releases another
    // node unlinks it before the walk gets there.
    while (live_ != nullptr) {
        LiveLink* link = live_;
        live_ = link->next;
        if (live_)
            live_->prev = nullptr;
        link->prev = link;
        link->next = link;
        static_cast<Node*>(static_cast<void*>(link + 1))->~Node();
    }
}

void NodePool::reset() {
    destroyLiveNodes();
    binmem_.reset();
    stringPool().clear();
}

char16_t* NodePool::copyText(const char16_t* text) {
    if (text == nullptr)
        return nullptr;
    sharedStateChanges();
    size_t bytes = (wideLength(text) + 1) * sizeof(char16_t);
    auto* copy = static_cast<char16_t*>(stringPool().allocate(bytes));
    std::memcpy(copy, text, bytes);
    return copy;
}

void NodePool::releaseText(char16_t* text) {
    sharedStateChanges();
    stringPool().free(text);
}
