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

Dictionary::~Dictionary() {
    delete[] buckets_;
    while (cells_ != nullptr) {
        CellBlock* next = cells_->next;
        ::operator delete(cells_);
        cells_ = next;
    }
}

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

bool Dictionary::lookup(const char16_t* text, LookupClient& client) {
    return lookup(Identifier::intern(text), client);
}

bool Dictionary::lookup(Identifier* name, LookupClient& client) {
    return offerChain(chainFor(name), name, client);
}

void Dictionary::dump() {
    if (buckets_ == nullptr)
        return;
    for (int i = 0; i <= mask_; ++i) {
        if (buckets_[i] == nullptr)
            continue;
        std::cout << i << ": ";
        for (NodeLink* link = buckets_[i]; link != nullptr; link = link->next) {
            if (link != buckets_[i])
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
    // Most class-path dictionaries are never filled: the array comes with
    // the first entry.
    if (buckets_ == nullptr)
        buckets_ = new NodeLink*[mask_ + 1]();
    NodeLink*& head = buckets_[name->hash() & mask_];
    head = newCell(node, head);
}

void Dictionary::addBehind(Node* node) {
    sharedStateChanges();
    Identifier* name = node ? node->getID() : nullptr;
    if (name == nullptr)
        return;
    if (buckets_ == nullptr)
        buckets_ = new NodeLink*[mask_ + 1]();
    NodeLink** at = &buckets_[name->hash() & mask_];
    NodeLink** behind = at;
    for (NodeLink** link = at; *link != nullptr; link = &(*link)->next) {
        Node* held = (*link)->node();
        if (held != nullptr && held->getID() == name)
            behind = &(*link)->next;
    }
    *behind = newCell(node, *behind);
}

NodeLink* Dictionary::chainFor(Identifier* name) const {
    if (name == nullptr || buckets_ == nullptr)
        return nullptr;
    return buckets_[name->hash() & mask_];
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
        if (dictionary->bucketCount() != bucketCount())
            return;
        if (links_ == nullptr)
            links_ = new NodeLink*[bucketCount()]();
        for (int i = 0; i < bucketCount(); ++i) {
            if (NodeLink* chain = dictionary->bucket(i))
                links_[i] = newCell(chain, links_[i]);
        }
    }
}

PackageDictionary::PackageDictionary(ClassPathEngine* engine, Identifier* name,
                                     const Fileunit& unit, PackageDecl* package, Dictionary* parent)
    : LoadableDictionary(engine, name, unit, 256), package_(package), parent_(parent) {}
