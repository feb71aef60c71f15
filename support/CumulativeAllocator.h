// The chunk allocator behind the string pool and a class file's parts. With
// chunk size 0 every request is its own block and can be returned singly;
// with a larger chunk size blocks are bumped out of chunks and freed only all
// at once.
#pragma once

#include <cstddef>

class CumulativeAllocator {
public:
    explicit CumulativeAllocator(int chunkSize);
    ~CumulativeAllocator();
    CumulativeAllocator(const CumulativeAllocator&) = delete;
    CumulativeAllocator& operator=(const CumulativeAllocator&) = delete;

    // n bytes, 8-aligned.
    void* allocate(size_t n);
    void free(void* p);
    void clear();

    int chunkSize() const { return chunkSize_; }
    // The size of the chunks made from now on (0: a block per request).
    void setChunkSize(int chunkSize) { chunkSize_ = chunkSize < 0 ? 0 : chunkSize; }

private:
    struct Node {
        Node** prevLink; // the previous node's next field, or the head
        Node* next;
    };
    Node* newNode(size_t n);

    int chunkSize_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    Node* head_ = nullptr;
};
