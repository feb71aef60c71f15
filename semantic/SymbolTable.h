// The parser's table of names for one source file: nested scopes of local
// declarations, the classes and functions being declared, the file's
// imports and the classes it declares. Lookups go from the innermost scope
// outwards, then to what the current class inherits, the imports, the
// file's own classes and last the class path.
#pragma once

class Dictionary;
class Identifier;
class ImportDictionary;
class LookupClient;
class Node;
class ParserEngine;
class UserType;
struct NodeLink;

class SymbolTable {
public:
    // Takes the engine's class path, scanning it the first time, and opens
    // the file's outermost scope.
    explicit SymbolTable(ParserEngine& engine);
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;
    // Pops every scope and deletes the dictionaries it still holds.
    virtual ~SymbolTable();

    // Offers the declarations of that name the file can see, stopping when
    // the client is done; answers whether it is.
    virtual bool lookup(Identifier* name, LookupClient& client);

    void pushScope();
    // False when there is no scope.
    bool popScope();
    // Into the innermost scope; false without a scope or without a name.
    bool insert(Node* declaration);

    void pushClass(UserType* cls);
    bool popClass();
    UserType* currentClass() const;
    // Interfaces being declared keep their context on this stack.
    void pushFunction(UserType* function);
    bool popFunction();
    UserType* currentFunction() const;

    // Records a class or interface declared in the file; none is ignored.
    void addClass(Node* cls);

    ImportDictionary* imports() const { return imports_; }
    Dictionary* userClasses() const { return userClasses_; }
    // Hand the dictionaries over; the table keeps none of them.
    ImportDictionary* takeImports();
    Dictionary* takeUserClasses();

private:
    struct Scope;

    static void push(NodeLink*& stack, Node* item);
    static bool pop(NodeLink*& stack);

    NodeLink* classes_ = nullptr;
    NodeLink* functions_ = nullptr;
    Scope* scopes_ = nullptr;
    ParserEngine* engine_;
    ImportDictionary* imports_;
    Dictionary* userClasses_;
};
