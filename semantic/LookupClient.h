// Lookups never answer a node: they offer each candidate to a client, which
// keeps what it wants and says when it has seen enough. A lookup that hands
// the search on to another object (a type, a package, a dictionary) reads the
// client's done flag afterwards.
#pragma once

class Identifier;
class Node;
class NodeList;
class ReferenceType;
class Resolve;
class Type;
class UserType;

class LookupClient {
public:
    LookupClient() = default;
    LookupClient(const LookupClient&) = delete;
    LookupClient& operator=(const LookupClient&) = delete;
    virtual ~LookupClient();

    // True means stop.
    virtual bool accept(Node* node) = 0;
    // Makes the client reusable.
    virtual void reset() { done_ = false; }

    // The one entry of every lookup loop: asks accept and remembers its answer.
    bool acceptAndRecord(Node* node) {
        done_ = accept(node);
        return done_;
    }
    bool done() const { return done_; }

private:
    bool done_ = false;
};

// Keeps every node offered, each replacing the one before, and stops at once.
class FirstMatchClient : public LookupClient {
public:
    FirstMatchClient() = default;
    // Runs the type's lookup of the name at once.
    FirstMatchClient(ReferenceType* type, Identifier* name);

    bool accept(Node* node) override;
    void reset() override;
    Node* result() const { return result_; }

private:
    Node* result_ = nullptr;
};

// Keeps the first reference type offered; declines everything else.
class ReferenceTypeClient : public LookupClient {
public:
    ReferenceTypeClient() = default;

    bool accept(Node* node) override;
    void reset() override;
    Node* result() const { return result_; }

private:
    Node* result_ = nullptr;
};

// Keeps the first field of the sources or class of the sources; a class read
// from a class file is declined.
class FieldOrTypeClient : public LookupClient {
public:
    FieldOrTypeClient(ReferenceType* type, Identifier* name);

    bool accept(Node* node) override;
    void reset() override;
    Node* result() const { return result_; }

private:
    Node* result_ = nullptr;
};

// Keeps the first function (a method or a constructor).
class FunctionClient : public LookupClient {
public:
    FunctionClient(ReferenceType* type, Identifier* name);

    bool accept(Node* node) override;
    void reset() override;
    Node* result() const { return result_; }

private:
    Node* result_ = nullptr;
};

// Collects the overloads of a method name: each function whose parameter
// types differ from every one collected before, the latest at the front, so
// a method overridden in a subclass is collected once, from the subclass.
// Never stops.
class OverloadClient : public LookupClient {
public:
    OverloadClient(Resolve* resolver, ReferenceType* type, Identifier* name);

    bool accept(Node* node) override;
    // Clears the done flag only; the candidates stay.
    void reset() override;
    NodeList* candidates() const { return candidates_; }
    Resolve* resolver() const { return resolver_; }

private:
    Resolve* resolver_;
    NodeList* candidates_ = nullptr;
};

// Collects the constructors of a class, the latest found at the front. Never
// stops.
class ConstructorClient : public LookupClient {
public:
    explicit ConstructorClient(UserType* cls);

    bool accept(Node* node) override;
    // Clears the done flag only; the constructors stay.
    void reset() override;
    NodeList* constructors() const { return constructors_; }

private:
    NodeList* constructors_ = nullptr;
};

// The same object; or two array types whose components are the same type, at
// every level. Class types compare by identity here, not by name.
bool sameType(Type* a, Type* b);
// Parameter lists (NodeList of parameter declarations) of the same length
// whose parameters have the same types, position by position.
bool sameParameterTypes(NodeList* a, NodeList* b);
