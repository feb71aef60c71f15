/*
 * Stores declaration nodes in hash chains and offers those of a wanted name to a client until it
 * accepts one. Adding masks the name's hash to a bucket, obtains that bucket's head and links in a
 * new cell; searching takes the same path but creates no head. Heads sit in a sparse slot table or
 * in a full array, and once the array exists it stays in use. An import dictionary adds a second
 * layer whose cells point at whole chains owned by package dictionaries, so those must still exist
 * when it is searched.
 */
#include "semantic/Dictionary.h"

#include "frontend/javanode.h"
#include "semantic/LookupClient.h"
#include "support/SharedState.h"

#include <algorithm>
#include <iostream>
#include <new>

namespace {
// The first block holds a class's handful of members; later ones double, up
// to a package's worth.
const int firstCellBlock = 8;
const int largestCellBlock = 256;

// Only the text is folded to lower case, and only for A to Z, so the suffix must be passed in
// lower case.
bool endsWithIgnoringCase(const std::string& text, const char* suffix) {
    size_t n = std::char_traits<char>::length(suffix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = text[text.size() - n + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}
} // namespace

bool Fileunit::isArchive() const {
    return path_.size() > 4 &&
           (endsWithIgnoringCase(path_, ".zip") || endsWithIgnoringCase(path_, ".jar"));
}

bool Fileunit::entryEndsWith(const std::string& suffix) const {
    return entry_.size() > suffix.size() &&
           entry_.compare(entry_.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Allocates no heads. The count must be a power of two because the hash is masked, not divided: a
// request for 1000 gives 1024 buckets and mask 1023.
Dictionary::Dictionary(Identifier* name, const Fileunit& unit, int buckets)
    : name_(name), fileunit_(unit), mask_(roundUpToPowerOfTwo(buckets) - 1), buckets_(nullptr) {}

// Chain cells come from the heap rather than the node pool, so that a
// dictionary may be destroyed on either side of a pool reset. The cells of a
// block follow its header.
struct Dictionary::CellBlock {
    CellBlock* next;
    int used;
    int capacity;

    NodeLink* cells() { return reinterpret_cast<NodeLink*>(this + 1); }
};

// Cells are freed by the block without running destructors, and the nodes they point at are left
// alone.
Dictionary::~Dictionary() {
    delete[] buckets_;
    delete[] slots_;
    while (cells_ != nullptr) {
        CellBlock* next = cells_->next;
        ::operator delete(cells_);
        cells_ = next;
    }
}

// Blocks grow 8, 16, 32 up to 256 cells. A full block is never moved, so pointers to its cells
// stay valid while new ones are added.
NodeLink* Dictionary::newCell(void* item, NodeLink* next) {
    static_assert(sizeof(CellBlock) % alignof(NodeLink) == 0);
    if (cells_ == nullptr || cells_->used == cells_->capacity) {
        int capacity =
            cells_ == nullptr ? firstCellBlock : std::min(cells_->capacity * 2, largestCellBlock);
        auto* block = static_cast<CellBlock*>(
            ::operator new(sizeof(CellBlock) + capacity * sizeof(NodeLink)));
        block->next = cells_;
        block->used = 0;
        block->capacity = capacity;
        cells_ = block;
    }
    // NodeLink's own operator new is the node pool's; these cells are placed.
    return ::new (cells_->cells() + cells_->used++) NodeLink(item, next);
}

// The call is virtual, so a derived class that overrides only the identifier lookup also serves
// lookups by text.
bool Dictionary::lookup(const char16_t* text, LookupClient& client) {
    return lookup(Identifier::intern(text), client);
}

bool Dictionary::lookup(Identifier* name, LookupClient& client) {
    return offerChain(chainFor(name), name, client);
}

// Walks the buckets by index, so the output is in ascending order even while the heads sit in
// slots.
void Dictionary::dump() {
    for (int i = 0; i <= mask_; ++i) {
        NodeLink* chain = bucket(i);
        if (chain == nullptr)
            continue;
        std::cout << i << ": ";
        for (NodeLink* link = chain; link != nullptr; link = link->next) {
            if (link != chain)
                std::cout << ", ";
            Node* node = link->node();
            std::cout << (node ? node->getID() : nullptr);
        }
        std::cout << '\n';
    }
}

void Dictionary::add(Node* node) {
    sharedStateChanges();
    Identifier* name = node ? node->getID() : nullptr;
    if (name == nullptr)
        return;
    NodeLink*& first = head(name->hash() & mask_);
    // The reference from head() may point into the slot table, which a later head() call can
    // reallocate. newCell touches only the cell blocks, so it is still valid here.
    first = newCell(node, first);
}

void Dictionary::addBehind(Node* node) {
    sharedStateChanges();
    Identifier* name = node ? node->getID() : nullptr;
    if (name == nullptr)
        return;
    // Keeps the address of the link to overwrite, so inserting at the head needs no special case.
    // With the chain X1, Y1, X2, a new X3 goes after X2.
    NodeLink** at = &head(name->hash() & mask_);
    NodeLink** behind = at;
    for (NodeLink** link = at; *link != nullptr; link = &(*link)->next) {
        Node* held = (*link)->node();
        if (held != nullptr && held->getID() == name)
            behind = &(*link)->next;
    }
    *behind = newCell(node, *behind);
}

NodeLink* Dictionary::chainFor(Identifier* name) const {
    if (name == nullptr)
        return nullptr;
    return bucket(name->hash() & mask_);
}

namespace {
const int firstSlots = 16;
// Up to this many bytes the whole bucket array costs no more than slots.
const size_t smallBucketArray = firstSlots * 2 * sizeof(NodeLink*);
} // namespace

// Linear probing: with 16 slots, buckets 5 and 21 both start at slot 5, and the second one takes
// slot 6. The loop ends only because sparseHead keeps free slots in the table; the table must
// exist.
int Dictionary::slotOf(int i) const {
    int at = i & slotMask_;
    while (slots_[at].bucket != i && slots_[at].bucket >= 0)
        at = (at + 1) & slotMask_;
    return at;
}

NodeLink* Dictionary::sparseBucket(int i) const {
    // A free slot's head is none.
    return slots_ != nullptr ? slots_[slotOf(i)].head : nullptr;
}

NodeLink*& Dictionary::head(int i) {
    if (buckets_ != nullptr)
        return buckets_[i];
    // Most class-path dictionaries are never filled: the heads come with the
    // first entry.
    if (slots_ == nullptr && (mask_ + 1) * sizeof(NodeLink*) <= smallBucketArray) {
        buckets_ = new NodeLink*[mask_ + 1]();
        return buckets_[i];
    }
    return sparseHead(i);
}

NodeLink*& Dictionary::sparseHead(int i) {
    if (slots_ != nullptr) {
        int at = slotOf(i);
        if (slots_[at].bucket == i)
            return slots_[at].head;
    }
    // A new bucket in use: the slots stay at most half full, and once they
    // would take as much room as the whole array, the array takes over.
    int capacity = slotMask_ + 1;
    // The initial mask of -1 gives capacity 0, so the first bucket also comes through here.
    // Sixteen slots hold eight buckets; the ninth doubles the table.
    if ((slotsUsed_ + 1) * 2 > capacity) {
        int grown = capacity == 0 ? firstSlots : capacity * 2;
        // With 8-byte pointers and 16-byte slots, 256 buckets take 2048 bytes, as would 128 slots,
        // so the 33rd bucket in use switches to the array.
        if (static_cast<size_t>(grown) * sizeof(Slot) >= (mask_ + 1) * sizeof(NodeLink*)) {
            auto* buckets = new NodeLink*[mask_ + 1]();
            for (int at = 0; at < capacity; ++at) {
                if (slots_[at].bucket >= 0)
                    buckets[slots_[at].bucket] = slots_[at].head;
            }
            delete[] slots_;
            slots_ = nullptr;
            buckets_ = buckets;
            return buckets_[i];
        }
        auto* slots = new Slot[grown];
        for (int at = 0; at < grown; ++at)
            slots[at] = Slot{-1, nullptr};
        int mask = grown - 1;
        for (int at = 0; at < capacity; ++at) {
            if (slots_[at].bucket < 0)
                continue;
            // Start positions depend on the mask, so each slot is placed anew. Bucket numbers are
            // distinct, so the first free slot will do.
            int to = slots_[at].bucket & mask;
            while (slots[to].bucket >= 0)
                to = (to + 1) & mask;
            slots[to] = slots_[at];
        }
        delete[] slots_;
        slots_ = slots;
        slotMask_ = mask;
    }
    // Probed again, since growing may have moved the free slot found before.
    int at = slotOf(i);
    ++slotsUsed_;
    slots_[at] = Slot{i, nullptr};
    return slots_[at].head;
}

bool Dictionary::offerChain(NodeLink* chain, Identifier* name, LookupClient& client) {
    for (NodeLink* link = chain; link != nullptr; link = link->next) {
        Node* node = link->node();
        if (node != nullptr && node->getID() == name && client.acceptAndRecord(node))
            return true;
    }
    return false;
}

LoadableImportDictionary::LoadableImportDictionary(ClassPathEngine* engine)
    : LoadableDictionary(engine, nullptr, Fileunit(), 256), links_(nullptr) {}

LoadableImportDictionary::~LoadableImportDictionary() {
    delete[] links_;
}

bool LoadableImportDictionary::lookup(Identifier* name, LookupClient& client) {
    if (name == nullptr)
        return false;
    if (Dictionary::lookup(name, client))
        return true;
    if (links_ == nullptr)
        return false;
    // A package linked in (an import on demand, the implicit java.lang)
    // brings its types, not its sub-packages: java.lang.ref is no name "ref".
    for (NodeLink* link = links_[name->hash() & (bucketCount() - 1)]; link != nullptr;
         link = link->next) {
        for (auto* entry = static_cast<NodeLink*>(link->item); entry != nullptr;
             entry = entry->next) {
            Node* node = entry->node();
            if (node != nullptr && node->getID() == name && node->kind() != NodeKind::PackageDecl &&
                client.acceptAndRecord(node))
                return true;
        }
    }
    return false;
}

void LoadableImportDictionary::linkPackage(PackageDecl* package) {
    sharedStateChanges();
    if (package == nullptr)
        return;
    for (PackageDictList* cell = package->dictionaries(); cell != nullptr; cell = cell->next) {
        PackageDictionary* dictionary = cell->dictionary;
        if (dictionary == nullptr)
            return;
        if (!dictionary->isLoaded())
            dictionary->load();
        // A differing count would put a name in another bucket there, so linking stops, leaving
        // out the rest of the list too.
        if (dictionary->bucketCount() != bucketCount())
            return;
        if (links_ == nullptr)
            links_ = new NodeLink*[bucketCount()]();
        // Each new cell holds a chain's head as its item, not a node. The head is captured now,
        // which is why loading comes first: a node later added in front of it is not seen through
        // this link.
        dictionary->forEachChain(
            [this](int i, NodeLink* chain) { links_[i] = newCell(chain, links_[i]); });
    }
}

// Asks for 256 buckets like LoadableImportDictionary, which linkPackage relies on.
PackageDictionary::PackageDictionary(ClassPathEngine* engine, Identifier* name,
                                     const Fileunit& unit, PackageDecl* package, Dictionary* parent)
    : LoadableDictionary(engine, name, unit, 256), package_(package), parent_(parent) {}
