/*
 * Serves requests either from one malloc block each, with chunk size 0, or by moving a cursor
 * through larger chunks. Every malloc block starts with a Node that links it into the list at
 * head_, which clear walks to free them all.
 */
#include "support/CumulativeAllocator.h"

#include "support/Poison.h"

#include <cstdlib>
#include <new>

namespace {
// For example 13 gives 16, and 16 stays 16.
size_t roundUp8(size_t n) {
    return (n + 7) & ~static_cast<size_t>(7);
}
} // namespace

CumulativeAllocator::CumulativeAllocator(int chunkSize)
    : chunkSize_(chunkSize < 0 ? 0 : chunkSize) {}

CumulativeAllocator::~CumulativeAllocator() {
    clear();
}

CumulativeAllocator::Node* CumulativeAllocator::newNode(size_t n) {
    auto* node = static_cast<Node*>(std::malloc(sizeof(Node) + n));
    if (!node)
        throw std::bad_alloc();
    node->prevLink = &head_;
    node->next = head_;
    if (head_)
        head_->prevLink = &node->next;
    head_ = node;
    return node;
}

void* CumulativeAllocator::allocate(size_t n) {
    size_t size = roundUp8(n == 0 ? 1 : n);
    if (cursor_ != nullptr && size <= static_cast<size_t>(end_ - cursor_)) {
        char* p = cursor_;
        cursor_ += size;
        unpoisonMemory(p, size);
        return p;
    }
    if (chunkSize_ == 0)
        return newNode(size) + 1;
    // A request larger than the chunk size raises it for the chunks that follow too.
    if (size > static_cast<size_t>(chunkSize_))
        chunkSize_ = static_cast<int>(size);
    size_t chunk = roundUp8(static_cast<size_t>(chunkSize_));
    char* start = reinterpret_cast<char*>(newNode(chunk) + 1);
    cursor_ = start + size;
    end_ = start + chunk;
    poisonMemory(cursor_, static_cast<size_t>(end_ - cursor_));
    return start;
}

// p must have come from a block of its own, since the Node is taken to lie just before it.
void CumulativeAllocator::free(void* p) {
    if (chunkSize_ != 0 || p == nullptr)
        return;
    Node* node = static_cast<Node*>(p) - 1;
    *node->prevLink = node->next;
    if (node->next)
        node->next->prevLink = node->prevLink;
    std::free(node);
}

void CumulativeAllocator::clear() {
    while (head_ != nullptr) {
        Node* next = head_->next;
        std::free(head_);
        head_ = next;
    }
    cursor_ = nullptr;
    end_ = nullptr;
}
