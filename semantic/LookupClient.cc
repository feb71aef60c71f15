/*
 * Holds the clients that filter what a lookup offers, and the type comparison that tells overloads
 * apart. The clients given a type or class start the lookup in their constructor, which calls back
 * into accept, so the result is ready once the object exists. Those after one node answer true to
 * stop the search; the collecting ones answer false to see every candidate.
 */
#include "semantic/LookupClient.h"

#include "frontend/javanode.h"
#include "semantic/Resolve.h"

LookupClient::~LookupClient() = default;

FirstMatchClient::FirstMatchClient(ReferenceType* type, Identifier* name) {
    // A null type runs no lookup and leaves the result null. During construction the call reaches
    // this class's accept, not an override in a subclass.
    if (type)
        type->lookup(name, *this);
}

bool FirstMatchClient::accept(Node* node) {
    result_ = node;
    return true;
}

void FirstMatchClient::reset() {
    LookupClient::reset();
    result_ = nullptr;
}

bool ReferenceTypeClient::accept(Node* node) {
    if (node == nullptr || !node->isA(NodeCategory::Reference))
        return false;
    result_ = node;
    return true;
}

void ReferenceTypeClient::reset() {
    LookupClient::reset();
    result_ = nullptr;
}

FieldOrTypeClient::FieldOrTypeClient(ReferenceType* type, Identifier* name) {
    if (type)
        type->lookup(name, *this);
}

// Goes by exact kind, so other kinds of node are declined and the search goes on.
bool FieldOrTypeClient::accept(Node* node) {
    if (node == nullptr)
        return false;
    switch (node->kind()) {
    case NodeKind::FieldDecl:
    case NodeKind::LocalClass:
    case NodeKind::LocalInterface:
        result_ = node;
        return true;
    default:
        return false;
    }
}

void FieldOrTypeClient::reset() {
    LookupClient::reset();
    result_ = nullptr;
}

FunctionClient::FunctionClient(ReferenceType* type, Identifier* name) {
    if (type)
        type->lookup(name, *this);
}

bool FunctionClient::accept(Node* node) {
    if (node == nullptr || !node->isA(NodeCategory::Function))
        return false;
    result_ = node;
    return true;
}

void FunctionClient::reset() {
    LookupClient::reset();
    result_ = nullptr;
}

OverloadClient::OverloadClient(Resolve* resolver, ReferenceType* type, Identifier* name)
    : resolver_(resolver) {
    if (type)
        type->lookup(name, *this);
}

bool OverloadClient::accept(Node* node) {
    FunctionDecl* function = asNamedFunction(node);
    if (function == nullptr)
        return false;
    // The candidate's header is resolved first, so that its parameter types
    // are compared as the resolver settled them.
    if (resolver_ != nullptr)
        function->accept(*resolver_);
    // The first function offered with a given parameter list stays; a later one with the same
    // types is dropped, whatever its return type.
    for (NodeList* cell = candidates_; cell != nullptr; cell = cell->next()) {
        FunctionDecl* kept = asNamedFunction(cell->item());
        if (kept && sameParameterTypes(kept->parameters(), function->parameters()))
            return false;
    }
    candidates_ = new NodeList(function, candidates_);
    return false;
}

void OverloadClient::reset() {
    LookupClient::reset();
}

ConstructorClient::ConstructorClient(UserType* cls) {
    // Constructors are looked up under the class's own name. A method may bear that name too, so
    // accept() checks the category.
    if (cls)
        cls->lookup(cls->getID(), *this);
}

bool ConstructorClient::accept(Node* node) {
    if (node != nullptr && node->isA(NodeCategory::Constructor))
        constructors_ = new NodeList(node, constructors_);
    return false;
}

void ConstructorClient::reset() {
    LookupClient::reset();
}

namespace {
// A type written qualified (java.io.OutputStream) is the type it names.
Type* unscoped(Type* type) {
    // The step limit ends the walk should scoped types form a ring; the test inside catches one
    // that is its own inner type.
    for (int steps = 0; type != nullptr && type->kind() == NodeKind::ScopedType && steps < 100000;
         ++steps) {
        Type* inner = static_cast<ScopedType*>(type)->inner();
        if (inner == type)
            break;
        type = inner;
    }
    return type;
}
} // namespace

bool sameType(Type* a, Type* b) {
    // Loops down the components, so array types of any depth compare alike.
    for (a = unscoped(a), b = unscoped(b); a != b; a = unscoped(a), b = unscoped(b)) {
        // For int[][] against int[] the first round leaves int[] against int, which are not both
        // arrays: false.
        if (a == nullptr || b == nullptr || a->kind() != NodeKind::ArrayType ||
            b->kind() != NodeKind::ArrayType)
            return false;
        a = static_cast<ArrayType*>(a)->component();
        b = static_cast<ArrayType*>(b)->component();
    }
    return true;
}

bool sameParameterTypes(NodeList* a, NodeList* b) {
    for (; a != nullptr && b != nullptr; a = a->next(), b = b->next()) {
        // A cell without an item counts as a null type, and two null types compare equal.
        Type* ta = a->item() ? a->item()->type() : nullptr;
        Type* tb = b->item() ? b->item()->type() : nullptr;
        if (!sameType(ta, tb))
            return false;
    }
    // Both lists must end together; a list that is only the beginning of the other does not match.
    return a == nullptr && b == nullptr;
}
