// The process-wide pools of the syntax tree. The node pool holds every node,
// label object and chain cell; the string pool holds the texts of literal
// nodes. Parse engines share them as users; the last one to leave resets
// both, which drops every node and literal text at once.
#pragma once

#include "support/Binmem.h"
#include "support/CumulativeAllocator.h"
#include "support/SharedResource.h"

#include <cstddef>

class NodePool : public SharedResource {
public:
    static NodePool& instance();
    // One block per request, each returnable on its own.
    static CumulativeAllocator& stringPool();

    // A plain block: label objects, chain cells, small records.
    void* allocate(size_t n);
    void release(void* p);

    // A block for a syntax-tree node that holds memory outside the pools
    // (class members, dictionaries, javadoc texts). The pool remembers it, so
    // that a reset can run the destructor of every such node still alive;
    // other nodes take plain blocks (see LINTARA_NO_TEARDOWN_AT_RESET).
    void* allocateNode(size_t n);
    void releaseNode(void* p);

    // Destroys every node still alive, frees every chunk and clears the
    // string pool.
    void reset() override;
    ~NodePool() override;

    // Copies a 16-bit text into the string pool; none for none.
    static char16_t* copyText(const char16_t* text);
    static void releaseText(char16_t* text);

private:
    NodePool();
    struct LiveLink {
        LiveLink* prev;
        LiveLink* next;
    };
    void destroyLiveNodes();

    Binmem binmem_;
    LiveLink* live_ = nullptr;
};

// Pool-allocated classes hold nothing that needs more than 8-byte alignment.
#define LINTARA_POOL_ALIGNED(cls)                                                                  \
    static_assert(alignof(cls) <= 8, #cls " is allocated from the node pool")
