// The members of one class or interface by name, made once from its member
// list, so that a name lookup costs the same in a class of ten members and
// in one of ten thousand. A lookup offers the members of the name in list
// order, exactly as a scan of the list would.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class Identifier;
class LookupClient;
class Node;
class NodeList;

class MemberTable {
public:
    // Offers each member of the list whose name is the given one, in list
    // order; true when the client stops. The table is made anew when the
    // list is not the one it was made from or grew at its end.
    bool offer(NodeList* members, Identifier* name, LookupClient& client);

    // A member of the list was replaced by a node of another name: the next
    // lookup makes the table anew. (A member replaced by another of its own
    // name is noticed without word.)
    void forget() { head_ = nullptr; }

    // A list short enough to be scanned at each lookup, which needs no
    // table.
    static bool isShort(const NodeList* members);
    static bool scan(NodeList* members, Identifier* name, LookupClient& client);

private:
    struct Entry {
        Identifier* name;
        std::size_t order;
        NodeList* cell;
        Node* item;
    };

    bool current(NodeList* members) const;
    void make(NodeList* members);

    NodeList* head_ = nullptr;
    NodeList* tail_ = nullptr;
    // Sorted by name, then by list order; empty for a short list, which is
    // scanned.
    std::vector<Entry> entries_;
};
