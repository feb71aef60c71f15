#include "semantic/Dictionary.h"

#include "frontend/javanode.h"
#include "semantic/LookupClient.h"
#include "support/SharedState.h"

#include <iostream>

namespace {
// Chain cells come from the heap rather than the node pool, so that a
// dictionary may be destroyed on either side of a pool reset.
NodeLink* newLink(void* item, NodeLink* next) {
    return ::new NodeLink(item, next);
}

void freeChain(NodeLink* link) {
    while (link != nullptr) {
        NodeLink* next = link->next;
        ::delete link;
        link = next;
    }
}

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

Dictionary::~Dictionary() {
    if (buckets_ != nullptr) {
        for (int i = 0; i <= mask_; ++i)
            freeChain(buckets_[i]);
    }
    delete[] buckets_;
}

bool Dictionary::lookup(const char16_t* text, LookupClient& client) {
    return lookup(Identifier::intern(text), client);
}

bool Dictionary::lookup(Identifier* name, LookupClient& client) {
    return offerChain(chainFor(name), name, client);
}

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
    // Most class-path dictionaries are never filled: the array comes with
    // the first entry.
    if (buckets_ == nullptr)
        buckets_ = new NodeLink*[mask_ + 1]();
    NodeLink*& head = buckets_[name->hash() & mask_];
    head = newLink(node, head);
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
    *behind = newLink(node, *behind);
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
    if (links_ != nullptr) {
        for (int i = 0; i < bucketCount(); ++i)
            freeChain(links_[i]);
    }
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
                links_[i] = newLink(chain, links_[i]);
        }
    }
}

PackageDictionary::PackageDictionary(ClassPathEngine* engine, Identifier* name,
                                     const Fileunit& unit, PackageDecl* package, Dictionary* parent)
    : LoadableDictionary(engine, name, unit, 256), package_(package), parent_(parent) {}
