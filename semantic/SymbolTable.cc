/*
 * Keeps the names declared so far in one source file and finds the declarations a name can mean.
 * Scopes form a linked list from innermost to outermost, each a small hash table, while the class
 * and function stacks share one push and pop. A lookup walks the scopes, then the current class's
 * supertypes, the imports, the file's own types and the engine, handing matches to a client that
 * decides whether to stop. Both dictionaries belong to the table until they are taken; lookups
 * then skip them.
 */
#include "semantic/SymbolTable.h"

#include "frontend/ParserEngine.h"
#include "frontend/javanode.h"
#include "semantic/Dictionary.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"

struct SymbolTable::Scope {
    // Must stay a power of two, because the bucket is picked by masking the hash with bucketCount
    // - 1: hash 35 & 15 gives bucket 3.
    static constexpr int bucketCount = 16;

    explicit Scope(Scope* next) : next(next) {}
    ~Scope() {
        for (NodeLink*& chain : buckets) {
            while (chain != nullptr) {
                NodeLink* rest = chain->next;
                delete chain;
                chain = rest;
            }
        }
    }

    // Scopes live in the node pool, so these two operators have to stay a pair.
    static void* operator new(size_t n) { return NodePool::instance().allocate(n); }
    static void operator delete(void* p) { NodePool::instance().release(p); }

    NodeLink* buckets[bucketCount] = {};
    Scope* next;
};

// The engine is kept by pointer and used by every lookup that gets past the other sources, so it
// must outlive the table.
SymbolTable::SymbolTable(ParserEngine& engine)
    : engine_(&engine), imports_(engine.newImportDictionary()),
      userClasses_(new Dictionary(nullptr, Fileunit(), 256)) {
    engine.scanClassPath();
    pushScope();
}

SymbolTable::~SymbolTable() {
    while (popScope()) {
    }
    while (pop(classes_)) {
    }
    while (pop(functions_)) {
    }
    delete imports_;
    // Once handed over the dictionary is the parse tree's; a table that
    // still holds it (a file that never made a tree) frees it.
    delete userClasses_;
}

void SymbolTable::pushScope() {
    scopes_ = new Scope(scopes_);
}

// The outermost scope can be popped too; insert then fails until the next pushScope.
bool SymbolTable::popScope() {
    if (scopes_ == nullptr)
        return false;
    Scope* next = scopes_->next;
    delete scopes_;
    scopes_ = next;
    return true;
}

bool SymbolTable::insert(Node* declaration) {
    if (scopes_ == nullptr || declaration == nullptr)
        return false;
    Identifier* name = declaration->getID();
    if (name == nullptr)
        return false;
    NodeLink*& bucket = scopes_->buckets[name->hash() & (Scope::bucketCount - 1)];
    // The new link goes to the head of its chain without a duplicate check, so of two equal names
    // in one scope the later one is offered first.
    bucket = new NodeLink(declaration, bucket);
    return true;
}

void SymbolTable::push(NodeLink*& stack, Node* item) {
    stack = new NodeLink(item, stack);
}

bool SymbolTable::pop(NodeLink*& stack) {
    if (stack == nullptr)
        return false;
    NodeLink* next = stack->next;
    delete stack;
    stack = next;
    return true;
}

void SymbolTable::pushClass(UserType* cls) {
    push(classes_, cls);
}

bool SymbolTable::popClass() {
    return pop(classes_);
}

UserType* SymbolTable::currentClass() const {
    // The cast holds because pushClass, which takes a UserType, is what fills this stack.
    return classes_ ? static_cast<UserType*>(classes_->node()) : nullptr;
}

void SymbolTable::pushFunction(UserType* function) {
    push(functions_, function);
}

bool SymbolTable::popFunction() {
    return pop(functions_);
}

UserType* SymbolTable::currentFunction() const {
    return functions_ ? static_cast<UserType*>(functions_->node()) : nullptr;
}

void SymbolTable::addClass(Node* cls) {
    if (cls != nullptr && userClasses_ != nullptr)
        userClasses_->add(cls);
}

// A second call returns null, and the destructor then has no imports to delete.
ImportDictionary* SymbolTable::takeImports() {
    ImportDictionary* imports = imports_;
    imports_ = nullptr;
    return imports;
}

Dictionary* SymbolTable::takeUserClasses() {
    Dictionary* classes = userClasses_;
    userClasses_ = nullptr;
    return classes;
}

namespace {
// Offers the top-level types only: a member, local or anonymous class is in
// scope inside the body around it, where the scopes already hold it.
class TopLevelClient : public LookupClient {
public:
    explicit TopLevelClient(LookupClient& client) : client_(client) {}
    bool accept(Node* node) override {
        auto* type = node != nullptr && node->kind() == NodeKind::LocalClass
                         ? static_cast<LocalClass*>(node)
                         : nullptr;
        if (type != nullptr && type->declaredIn() != nullptr)
            return false;
        return client_.acceptAndRecord(node);
    }

private:
    LookupClient& client_;
};
} // namespace

bool SymbolTable::lookup(Identifier* name, LookupClient& client) {
    if (name == nullptr)
        return false;
    for (Scope* scope = scopes_; scope != nullptr; scope = scope->next) {
        for (NodeLink* link = scope->buckets[name->hash() & (Scope::bucketCount - 1)];
             link != nullptr; link = link->next) {
            // Identifiers are compared by address, which relies on equal names being interned; the
            // test is needed because different names can share a bucket. When the client declines
            // a match, the walk goes on to older and outer declarations.
            if (link->node()->getID() == name && client.acceptAndRecord(link->node()))
                return true;
        }
    }
    // Only the innermost class counts, and never its own members: those are
    // found through the scopes they were inserted into.
    if (UserType* cls = currentClass()) {
        if (ReferenceType* superclass = cls->superclass()) {
            if (superclass->lookup(name, client))
                return true;
        }
        for (UserTypeList* cell = cls->interfaces(); cell != nullptr; cell = cell->next()) {
            if (cell->item() != nullptr && cell->item()->lookup(name, client))
                return true;
        }
    }
    if (imports_ != nullptr && imports_->lookup(name, client))
        return true;
    if (userClasses_ != nullptr) {
        TopLevelClient topLevel(client);
        if (userClasses_->lookup(name, topLevel))
            return true;
    }
    return engine_->lookupGlobal(name, client);
}
