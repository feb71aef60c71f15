// The vocabulary of rule files: the kind names that select node kinds, and
// per kind code the named, typed properties a rule may ask of a node, each
// with the accessor that answers it. A language binding fills the catalogue
// once; nothing changes it afterwards.
#pragma once

#include <memory>
#include <string>

class Node;
class RuleComponent;

// The sequence of nodes that a node-valued property answers.
class NodeIterator {
public:
    virtual ~NodeIterator();
    // True while a node remains.
    virtual bool more() = 0;
    // The current node; the iterator moves on.
    virtual Node* next() = 0;
};

// Yields its node once, or nothing for none.
class OneNodeIterator : public NodeIterator {
public:
    explicit OneNodeIterator(Node* node) : node_(node) {}
    bool more() override { return node_ != nullptr; }
    Node* next() override;

private:
    Node* node_;
};

// One extra per-kind match test of a kind-name row.
struct MatchChain {
    bool (*test)(Node* node);
    const MatchChain* next;
};

// One row of the kind-name table.
struct NodeKindEntry {
    // The codes of an alias, a category or the unnamed kinds.
    static constexpr int alias = -1;
    static constexpr int category = -2;
    static constexpr int unnamed = -3;

    const char* name;
    // A kind code, or one of the three negative codes above.
    int code;
    // For a negative code: kind codes ending with -1; none otherwise.
    const int* codes;
    const MatchChain* matches;
};

// The value types of properties.
struct PropertyType {
    enum : int {
        Boolean = 0,
        Number = 1,
        Text = 2,
        None = 3,
        SingleNode = 4,
        NodeSequence = 5,
        ComponentAware = 6,
    };
};

// One named property of one kind. The accessor of the property's type is
// set; the others are none (a descriptor may also have no accessor at all).
struct PropertyDescriptor {
    std::string name;
    int type = PropertyType::None;
    // The value comes from the walk's position, whatever node is asked.
    bool fromWalk = false;
    bool (*booleanValue)(Node* node) = nullptr;
    // Sets valid when there is a value.
    double (*numberValue)(Node* node, bool& valid) = nullptr;
    // False when there is no text.
    bool (*textValue)(Node* node, std::string& text) = nullptr;
    Node* (*nodeValue)(Node* node) = nullptr;
    std::unique_ptr<NodeIterator> (*nodesValue)(Node* node) = nullptr;
    bool (*componentValue)(const RuleComponent& asking, Node* node) = nullptr;

    bool hasAccessor() const;
};
