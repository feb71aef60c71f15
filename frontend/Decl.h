// Declaration nodes. A name used inside an expression is the declaration node
// itself, so one declaration is reached from where it is declared and from
// every expression that uses it.
#pragma once

#include "frontend/Node.h"
#include "frontend/NodeList.h"
#include "frontend/SourceInfo.h"
#include "frontend/visit.h"
#include "semantic/JavaModifiers.h"

class BlockStmt;
class DocNode;
class LookupClient;
class PackageDictionary;
class UserType;

class Decl : public Node {
public:
    LINTARA_NO_TEARDOWN_AT_RESET
    explicit Decl(const SourceInfo& position) : position_(position) {}

    bool isA(int category) const override;
    // The name as 16-bit text (the simple name of the identifier).
    virtual const char16_t* nameText() const = 0;

    const SourceInfo& position() const { return position_; }
    void setPosition(const SourceInfo& position) { position_ = position; }

private:
    SourceInfo position_;
};

class NamedDecl : public Decl {
public:
    NamedDecl(Identifier* name, const SourceInfo& position) : Decl(position), name_(name) {}

    Identifier* getID() const override { return name_; }
    const char16_t* nameText() const override;

    Identifier* name() const { return name_; }
    void setName(Identifier* name) { name_ = name; }

private:
    Identifier* name_;
};

// Declarations that stand for a value of a type: variables, fields,
// parameters, this and super.
class TypedDecl : public NamedDecl {
public:
    using NamedDecl::NamedDecl;
    bool isA(int category) const override;
};

class VariableDecl : public TypedDecl {
public:
    VariableDecl(Identifier* name, Type* type, const SourceInfo& position)
        : TypedDecl(name, position), type_(type) {}

    Type* declaredType() const override { return type_; }
    Type* type() const override { return type_; }

    void setType(Type* type) { type_ = type; }
    JavaModifiers modifiers() const { return modifiers_; }
    void setModifiers(JavaModifiers modifiers) { modifiers_ = modifiers; }
    bool hasModifier(unsigned mask) const { return modifiers_.isSet(mask); }

private:
    JavaModifiers modifiers_;
    Type* type_;
};

class InitializedVarDecl : public VariableDecl {
public:
    using VariableDecl::VariableDecl;

    // An expression, or an InitializerList for an array initializer.
    Node* initializer() const { return initializer_; }
    void setInitializer(Node* initializer) { initializer_ = initializer; }

    // How far the resolver got with it: 0 not yet, 1 its type, 2 in full.
    int resolveState() const { return resolveState_; }
    void setResolveState(int state) { resolveState_ = static_cast<unsigned char>(state); }

private:
    Node* initializer_ = nullptr;
    unsigned char resolveState_ = 0;
};

// A local variable.
class VarDecl : public InitializedVarDecl {
public:
    VarDecl(Identifier* name, Type* type, const SourceInfo& position)
        : InitializedVarDecl(name, type, position) {}
    int kind() const override { return NodeKind::VarDecl; }
    void accept(Visitor& v) override { v.visitVarDecl(this); }
};

class FieldDecl : public InitializedVarDecl {
public:
    FieldDecl(Identifier* name, Type* type, const SourceInfo& position)
        : InitializedVarDecl(name, type, position) {}
    int kind() const override { return NodeKind::FieldDecl; }
    void accept(Visitor& v) override { v.visitFieldDecl(this); }

    virtual DocNode* docComment() const { return docComment_; }
    virtual void setDocComment(DocNode* comment) { docComment_ = comment; }

private:
    DocNode* docComment_ = nullptr;
};

// A method, constructor or catch parameter.
class ParmDecl : public VariableDecl {
public:
    ParmDecl(Identifier* name, Type* type, const SourceInfo& position)
        : VariableDecl(name, type, position) {}
    int kind() const override { return NodeKind::ParmDecl; }
    void accept(Visitor& v) override { v.visitParmDecl(this); }
};

// The implicit declaration of this in a class; its type is the class.
class ThisDecl : public TypedDecl {
public:
    explicit ThisDecl(Type* type) : TypedDecl(nullptr, SourceInfo()), type_(type) {}
    int kind() const override { return NodeKind::ThisDecl; }
    // The interned "this", looked up on each call.
    Identifier* getID() const override;
    void accept(Visitor& v) override { v.visitThisDecl(this); }
    Type* declaredType() const override { return type_; }
    Type* type() const override { return type_; }
    const char16_t* nameText() const override { return u"this"; }

    void setType(Type* type) { type_ = type; }

private:
    Type* type_;
};

// The implicit declaration of super in a class; its type is the superclass.
class SuperDecl : public TypedDecl {
public:
    explicit SuperDecl(Type* type) : TypedDecl(nullptr, SourceInfo()), type_(type) {}
    int kind() const override { return NodeKind::SuperDecl; }
    Identifier* getID() const override;
    void accept(Visitor& v) override { v.visitSuperDecl(this); }
    Type* declaredType() const override { return type_; }
    Type* type() const override { return type_; }
    const char16_t* nameText() const override { return u"super"; }

    void setType(Type* type) { type_ = type; }

private:
    Type* type_;
};

class ImportDecl : public NamedDecl {
public:
    ImportDecl(Identifier* name, const SourceInfo& position) : NamedDecl(name, position) {}
    int kind() const override { return NodeKind::ImportDecl; }
    void accept(Visitor& v) override { v.visitImportDecl(this); }
};

// A cell of a package's dictionary list; allocated from the node pool.
struct PackageDictList {
    PackageDictList(PackageDictionary* dictionary, PackageDictList* next)
        : dictionary(dictionary), next(next) {}

    static void* operator new(size_t n) { return NodePool::instance().allocate(n); }
    static void operator delete(void* p) { NodePool::instance().release(p); }

    PackageDictionary* dictionary;
    PackageDictList* next;
};

// A package: its enclosing package (none at the top) and the dictionaries of
// the class-path entries that make it up.
class PackageDecl : public NamedDecl {
public:
    PackageDecl(PackageDecl* parent, Identifier* name, const SourceInfo& position = SourceInfo())
        : NamedDecl(name, position), parent_(parent) {}
    // Deletes the dictionaries of its list: a package owns them, so a reset
    // runs this too.
    ~PackageDecl() override;
    using Node::operator new;
    using Node::operator delete;
    int kind() const override { return NodeKind::PackageDecl; }
    void accept(Visitor& v) override { v.visitPackageDecl(this); }

    PackageDecl* parent() const { return parent_; }
    void setParent(PackageDecl* parent) { parent_ = parent; }
    // Newest first: the list runs from the last dictionary added to the first.
    PackageDictList* dictionaries() const { return dictionaries_; }
    void addDictionary(PackageDictionary* dictionary);
    // Offers the declarations of that name in every dictionary of the list,
    // in list order, loading each first; it goes on after the client is done,
    // so a first-match client ends with the find of the earliest class-path
    // entry. True when some dictionary's lookup stopped the client.
    bool lookup(Identifier* name, LookupClient& client);

private:
    PackageDecl* parent_;
    PackageDictList* dictionaries_ = nullptr;
};

// The member of a field access the parser could not bind yet.
class UnresolvedFieldDecl : public NamedDecl {
public:
    explicit UnresolvedFieldDecl(Identifier* name) : NamedDecl(name, SourceInfo()) {}
    int kind() const override { return NodeKind::UnresolvedFieldDecl; }
    void accept(Visitor& v) override { v.visitUnresolvedFieldDecl(this); }
    Type* declaredType() const override;
    Type* type() const override;
};

// The callee of a method call the parser could not bind yet.
class UnresolvedFunctionDecl : public NamedDecl {
public:
    explicit UnresolvedFunctionDecl(Identifier* name) : NamedDecl(name, SourceInfo()) {}
    int kind() const override { return NodeKind::UnresolvedFunctionDecl; }
    void accept(Visitor& v) override { v.visitUnresolvedFunctionDecl(this); }
    Type* declaredType() const override;
    Type* type() const override;
};

// The built-in field "length" of arrays.
class BuiltinFieldDecl : public NamedDecl {
public:
    explicit BuiltinFieldDecl(Identifier* name) : NamedDecl(name, SourceInfo()) {}
    int kind() const override { return NodeKind::BuiltinFieldDecl; }
    void accept(Visitor& v) override { v.visitBuiltinFieldDecl(this); }
    Type* declaredType() const override;
    Type* type() const override;
};

// A class literal: a type followed by ".class". The named type is shared with
// the rest of the tree and is not deleted with the literal.
class ClassObjectDecl : public Decl {
public:
    ClassObjectDecl(Node* namedType, Type* expressionType, const SourceInfo& position)
        : Decl(position), namedType_(namedType), expressionType_(expressionType) {}
    int kind() const override { return NodeKind::ClassObjectDecl; }
    void accept(Visitor& v) override { v.visitClassObjectDecl(this); }
    Type* declaredType() const override { return expressionType_; }
    Type* type() const override { return expressionType_; }
    const char16_t* nameText() const override { return u"It's a ClassObjectDecl!"; }

    Node* namedType() const { return namedType_; }
    void setNamedType(Node* type) { namedType_ = type; }
    Type* expressionType() const { return expressionType_; }
    void setExpressionType(Type* type) { expressionType_ = type; }

private:
    Node* namedType_;
    Type* expressionType_;
};

// A declaration with a body in a class: initializers, methods, constructors.
class BodyDecl : public Decl {
public:
    BodyDecl(UserType* owner, BlockStmt* body, const SourceInfo& position)
        : Decl(position), owner_(owner), body_(body) {}

    // The class or interface in whose body the declaration stands.
    UserType* owner() const { return owner_; }
    void setOwner(UserType* owner) { owner_ = owner; }
    BlockStmt* body() const { return body_; }
    void setBody(BlockStmt* body) { body_ = body; }

private:
    UserType* owner_;
    BlockStmt* body_;
};

// A static initializer block.
class InitializerDecl : public BodyDecl {
public:
    InitializerDecl(UserType* owner, BlockStmt* body) : BodyDecl(owner, body, SourceInfo()) {}
    int kind() const override { return NodeKind::InitializerDecl; }
    void accept(Visitor& v) override { v.visitInitializerDecl(this); }
    const char16_t* nameText() const override { return u""; }
};

class FunctionDecl : public BodyDecl {
public:
    FunctionDecl(UserType* owner, NodeList* parameters, BlockStmt* body, UserTypeList* exceptions,
                 const SourceInfo& position)
        : BodyDecl(owner, body, position), parameters_(parameters), exceptions_(exceptions) {}

    bool isA(int category) const override;
    virtual DocNode* docComment() const { return docComment_; }
    virtual void setDocComment(DocNode* comment) { docComment_ = comment; }

    // ParmDecl cells; none without parameters.
    NodeList* parameters() const { return parameters_; }
    void setParameters(NodeList* parameters) { parameters_ = parameters; }
    // The "throws" clause; none without one.
    UserTypeList* exceptions() const { return exceptions_; }
    void setExceptions(UserTypeList* exceptions) { exceptions_ = exceptions; }
    JavaModifiers modifiers() const { return modifiers_; }
    void setModifiers(JavaModifiers modifiers) { modifiers_ = modifiers; }
    bool hasModifier(unsigned mask) const { return modifiers_.isSet(mask); }

    // How far the resolver got with it: 0 not yet, 1 its header, 2 in full.
    int resolveState() const { return resolveState_; }
    void setResolveState(int state) { resolveState_ = static_cast<unsigned char>(state); }

private:
    NodeList* parameters_;
    UserTypeList* exceptions_;
    JavaModifiers modifiers_;
    unsigned char resolveState_ = 0;
    DocNode* docComment_ = nullptr;
};

// A method.
class NamedFunctionDecl : public FunctionDecl {
public:
    NamedFunctionDecl(UserType* owner, Identifier* name, Type* returnType, NodeList* parameters,
                      BlockStmt* body, UserTypeList* exceptions, const SourceInfo& position)
        : FunctionDecl(owner, parameters, body, exceptions, position), name_(name),
          returnType_(returnType) {}
    int kind() const override { return NodeKind::NamedFunctionDecl; }
    Identifier* getID() const override { return name_; }
    void accept(Visitor& v) override { v.visitNamedFunctionDecl(this); }
    Type* declaredType() const override { return returnType_; }
    Type* type() const override { return returnType_; }
    const char16_t* nameText() const override;

    Identifier* name() const { return name_; }
    void setName(Identifier* name) { name_ = name; }
    Type* returnType() const { return returnType_; }
    void setReturnType(Type* type) { returnType_ = type; }

private:
    Identifier* name_;
    Type* returnType_;
};

// Constructors are named after their class and have no declared type; their
// type is the class they construct.
class ConstructorDecl : public FunctionDecl {
public:
    using FunctionDecl::FunctionDecl;
    bool isA(int category) const override;
    Identifier* getID() const override;
    Type* declaredType() const override { return nullptr; }
    Type* type() const override;
    const char16_t* nameText() const override;
};

// A constructor written in the source.
class ExplicitConstructorDecl : public ConstructorDecl {
public:
    ExplicitConstructorDecl(UserType* owner, NodeList* parameters, BlockStmt* body,
                            UserTypeList* exceptions, const SourceInfo& position)
        : ConstructorDecl(owner, parameters, body, exceptions, position) {}
    int kind() const override { return NodeKind::ExplicitConstructorDecl; }
    void accept(Visitor& v) override { v.visitExplicitConstructorDecl(this); }
};

// The default constructor of a class that declares none.
class ImplicitConstructorDecl : public ConstructorDecl {
public:
    explicit ImplicitConstructorDecl(UserType* owner)
        : ConstructorDecl(owner, nullptr, nullptr, nullptr, SourceInfo()) {}
    int kind() const override { return NodeKind::ImplicitConstructorDecl; }
    void accept(Visitor& v) override { v.visitImplicitConstructorDecl(this); }
};
