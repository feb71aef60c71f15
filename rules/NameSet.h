// The set of declarations that rules keep while they walk: ordered by the
// declaration's name, one entry per name. A second declaration of a name
// that is present is not added (the present one stays), and removing a
// declaration removes the entry of the same name, whichever node it holds.
// Iteration runs in ascending name order, so reports made from a set come
// out in the same order on every run.
#pragma once

#include "frontend/Node.h"

#include <cstddef>
#include <set>

class Identifier;

// Orders names by their 16-bit text, unit by unit (for 8-bit names the
// order of their bytes); a missing name is the empty one.
int compareDeclarationNames(const Identifier* a, const Identifier* b);

template <class Decl>
class NameSet {
    struct ByName {
        using is_transparent = void;
        static const Identifier* nameOf(const Node* node) {
            return node == nullptr ? nullptr : node->getID();
        }
        bool operator()(const Node* a, const Node* b) const {
            return compareDeclarationNames(nameOf(a), nameOf(b)) < 0;
        }
        bool operator()(const Node* a, const Identifier* b) const {
            return compareDeclarationNames(nameOf(a), b) < 0;
        }
        bool operator()(const Identifier* a, const Node* b) const {
            return compareDeclarationNames(a, nameOf(b)) < 0;
        }
    };
    using Entries = std::set<Decl*, ByName>;

public:
    using const_iterator = typename Entries::const_iterator;

    // False when a declaration of that name is present; it stays.
    bool insert(Decl* decl) { return entries_.insert(decl).second; }
    // Removes the entry named like the node (any declaration node, of any
    // class); false when there is none.
    bool remove(const Node* decl) { return eraseFound(entries_.find(decl)); }
    bool remove(const Identifier* name) { return eraseFound(entries_.find(name)); }
    bool contains(const Node* decl) const { return entries_.find(decl) != entries_.end(); }
    bool contains(const Identifier* name) const { return entries_.find(name) != entries_.end(); }
    // The declaration kept under the node's name, or none.
    Decl* find(const Node* decl) const { return found(entries_.find(decl)); }
    Decl* find(const Identifier* name) const { return found(entries_.find(name)); }

    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    bool eraseFound(const_iterator at) {
        if (at == entries_.end())
            return false;
        entries_.erase(at);
        return true;
    }
    Decl* found(const_iterator at) const { return at == entries_.end() ? nullptr : *at; }

    Entries entries_;
};
