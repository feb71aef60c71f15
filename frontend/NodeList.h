// The list cells of the tree: each cell holds one item and the next cell of
// the same class. Every operation here loops over the cells; none recurses,
// so lists of any length can be measured, searched and dropped.
#pragma once

#include "frontend/Node.h"
#include "frontend/visit.h"

class Identifier;
class Label;
class ReferenceType;

template <class Cell, class Item>
class ListNode : public Node {
public:
    LINTARA_NO_TEARDOWN_AT_RESET
    ListNode(Item* item, Cell* next) : item_(item), next_(next) {}

    Item* item() const { return item_; }
    void setItem(Item* item) { item_ = item; }
    Cell* next() const { return next_; }
    void setNext(Cell* next) { next_ = next; }

    // Links the list after the last cell of this one; none does nothing.
    void append(Cell* list) {
        if (list == nullptr)
            return;
        ListNode* last = this;
        while (last->next_ != nullptr)
            last = last->next_;
        last->next_ = list;
    }

    // The number of cells; 0 for none.
    static int length(const Cell* list) {
        int n = 0;
        for (const ListNode* cell = list; cell != nullptr; cell = cell->next_)
            ++n;
        return n;
    }

    // The item n cells further (n of 0 or below: this cell's), none when the
    // list ends first.
    Item* nth(int n) const {
        const ListNode* cell = this;
        for (; n > 0 && cell != nullptr; --n)
            cell = cell->next_;
        return cell ? cell->item_ : nullptr;
    }

private:
    Item* item_;
    Cell* next_;
};

// Any nodes: parameters, arguments, class members, declared variables.
class NodeList : public ListNode<NodeList, Node> {
public:
    NodeList(Node* item, NodeList* next = nullptr) : ListNode(item, next) {}
    int kind() const override { return NodeKind::NodeList; }
    void accept(Visitor& v) override { v.visitNodeList(this); }
};

// The elements of an array initializer; an element may itself be an
// InitializerList, and the item is none for an empty initializer.
class InitializerList : public ListNode<InitializerList, Node> {
public:
    InitializerList(Node* item, InitializerList* next = nullptr) : ListNode(item, next) {}
    int kind() const override { return NodeKind::InitializerList; }
    void accept(Visitor& v) override { v.visitInitializerList(this); }
};

// Statements; an item may be none, and a javadoc comment in a body stands in
// the list as its DocNode.
class StmtList : public ListNode<StmtList, Node> {
public:
    StmtList(Node* item, StmtList* next = nullptr) : ListNode(item, next) {}
    int kind() const override { return NodeKind::StmtList; }
    void accept(Visitor& v) override { v.visitStmtList(this); }
};

// Type nodes of "extends", "implements" and "throws" lists.
class UserTypeList : public ListNode<UserTypeList, ReferenceType> {
public:
    UserTypeList(ReferenceType* item, UserTypeList* next = nullptr) : ListNode(item, next) {}
    int kind() const override { return NodeKind::UserTypeList; }
    void accept(Visitor& v) override { v.visitUserTypeList(this); }
};

// Never built; the visitor interface names it.
class IdentifierList : public ListNode<IdentifierList, Identifier> {
public:
    IdentifierList(Identifier* item, IdentifierList* next = nullptr) : ListNode(item, next) {}
    int kind() const override { return NodeKind::IdentifierList; }
    void accept(Visitor& v) override { v.visitIdentifierList(this); }
};

// The plain chain cell of label chains, dictionary buckets and scopes; not a
// node. Allocated from the node pool.
struct NodeLink {
    NodeLink(void* item, NodeLink* next) : item(item), next(next) {}

    Node* node() const { return static_cast<Node*>(item); }
    Label* label() const { return static_cast<Label*>(item); }

    static void* operator new(size_t n) { return NodePool::instance().allocate(n); }
    static void operator delete(void* p) { NodePool::instance().release(p); }

    void* item;
    NodeLink* next;
};
