// Class and interface types: the classes and interfaces of the analysed
// sources (LocalClass, LocalInterface), the classes read from class files on
// first use (RemoteUserType) and the placeholder for a name the parser could
// not bind (UnresolvedUserType). Types compare by their interned names.
#pragma once

#include "frontend/SourceInfo.h"
#include "semantic/MemberTable.h"
#include "semantic/Type.h"

#include <memory>
#include <string>

class ClassFileDictionary;
class DocNode;
class LoadableDictionary;

class UserType : public ReferenceType {
public:
    explicit UserType(Identifier* name) : name_(name) {}
    bool isA(int category) const override;
    Identifier* getID() const override { return name_; }

    Identifier* name() override { return name_; }
    bool hasModifier(uint32_t flag) override { return modifiers_.isSet(flag); }
    void setModifer(JavaModifiers::Modifier flag) override { modifiers_.add(flag); }
    void setModifer(JavaModifiers modifiers) override { modifiers_ = modifiers; }
    JavaModifiers getModifiers() override { return modifiers_; }

    void setName(Identifier* name) { name_ = name; }

    // How far the resolver got with a class or interface of the sources: 0
    // not yet, 1 its header, 2 in full.
    int resolveState() const { return resolveState_; }
    void setResolveState(int state) { resolveState_ = static_cast<unsigned char>(state); }

protected:
    Identifier* name_;
    JavaModifiers modifiers_;
    unsigned char resolveState_ = 0;
};

// The placeholder the resolver replaces: it finds nothing, and answers false
// to every modifier test even after a modifier was set.
class UnresolvedUserType : public UserType {
public:
    explicit UnresolvedUserType(Identifier* name, UserType* scope = nullptr)
        : UserType(name), scope_(scope) {}
    int kind() const override { return NodeKind::UnresolvedUserType; }
    void accept(Visitor& v) override { v.visitUnresolvedUserType(this); }

    // For a simple type name: the class or interface whose body it was
    // written in, whose member types (and those of the types around it)
    // come before the types of the packages.
    UserType* scope() const { return scope_; }
    // For a type named in full (org.acme.Helper, Outer.Inner) and imported:
    // the package or the outer type whose member the name stands for.
    Node* namedIn() const { return namedIn_; }
    void setNamedIn(Node* outer) { namedIn_ = outer; }

    bool isInterface() override { return false; }
    NodeList* members() override { return nullptr; }
    UserTypeList* interfaces() override { return nullptr; }
    bool lookup(Identifier*, LookupClient&) override { return false; }
    PackageDecl* package() override { return nullptr; }
    bool hasModifier(uint32_t) override { return false; }

private:
    UserType* scope_;
    Node* namedIn_ = nullptr;
};

// A declared class or interface: members, interfaces, package, the enclosing
// class (none at the top level), the javadoc comment and the position.
class ClassOrInterfaceType : public UserType {
public:
    ClassOrInterfaceType(PackageDecl* package, Identifier* name, std::string fileName, int line)
        : UserType(name), package_(package), position_(std::move(fileName), line) {}

    NodeList* members() override { return members_; }
    UserTypeList* interfaces() override { return interfaces_; }
    PackageDecl* package() override { return package_; }

    virtual UserType* enclosingClass() const { return enclosing_; }
    virtual SourceInfo sourceInfo() const { return position_; }
    virtual int line() const { return position_.line(); }
    virtual DocNode* docComment() const { return docComment_; }
    virtual void setDocComment(DocNode* comment) { docComment_ = comment; }

    void setMembers(NodeList* members) { members_ = members; }
    // Offers each member of that name in list order, as a scan of the list
    // would; true when the client stops.
    bool offerMembers(Identifier* name, LookupClient& client);
    // A member of the list was replaced by another node; whoever replaces
    // members says so, or the lookups may not see the new one.
    void membersReplaced() {
        if (memberTable_)
            memberTable_->forget();
    }
    void setInterfaces(UserTypeList* interfaces) { interfaces_ = interfaces; }
    void setPackage(PackageDecl* package) { package_ = package; }
    void setEnclosingClass(UserType* enclosing) { enclosing_ = enclosing; }
    const SourceInfo& position() const { return position_; }
    // The class or interface in whose body it is declared (a member, local
    // or anonymous type), whichever kind each is; none at the top level.
    UserType* declaredIn() const { return declaredIn_; }
    void setDeclaredIn(UserType* owner) { declaredIn_ = owner; }

protected:
    NodeList* members_ = nullptr;
    UserTypeList* interfaces_ = nullptr;
    PackageDecl* package_;
    UserType* enclosing_ = nullptr;
    UserType* declaredIn_ = nullptr;
    DocNode* docComment_ = nullptr;
    SourceInfo position_;
    std::unique_ptr<MemberTable> memberTable_;
};

// A class of the analysed sources (anonymous classes included).
class LocalClass : public ClassOrInterfaceType {
public:
    LocalClass(PackageDecl* package, Identifier* name, std::string fileName, int line)
        : ClassOrInterfaceType(package, name, std::move(fileName), line) {}
    int kind() const override { return NodeKind::LocalClass; }
    void accept(Visitor& v) override { v.visitLocalClass(this); }

    bool isInterface() override { return false; }
    // Its members, then the enclosing class, the superclass and the
    // interfaces.
    bool lookup(Identifier* name, LookupClient& client) override;
    ReferenceType* superclass() override { return superclass_; }

    // Appends an ImplicitConstructorDecl unless a member is an explicit
    // constructor.
    virtual void addDefaultConstructor();
    // The interned "1", "2", ... for the anonymous classes declared inside.
    virtual Identifier* nextAnonymousName();

    void setSuperclass(ReferenceType* superclass) { superclass_ = superclass; }
    // The class of a creation with a class body (new T() { ... }).
    bool isAnonymous() const { return anonymous_; }
    void setAnonymous() { anonymous_ = true; }

private:
    ReferenceType* superclass_ = nullptr;
    int anonymousCount_ = 0;
    bool anonymous_ = false;
};

// An interface of the analysed sources; it has no superclass.
class LocalInterface : public ClassOrInterfaceType {
public:
    LocalInterface(PackageDecl* package, Identifier* name, std::string fileName, int line)
        : ClassOrInterfaceType(package, name, std::move(fileName), line) {}
    int kind() const override { return NodeKind::LocalInterface; }
    void accept(Visitor& v) override { v.visitLocalInterface(this); }

    bool isInterface() override { return true; }
    // Its members, then the extended interfaces.
    bool lookup(Identifier* name, LookupClient& client) override;
};

// A class read from a class file, loaded through its class-file dictionary
// the first time its superclass, interfaces, flags or members are needed.
// Without a dictionary it answers: an interface, no superclass, no
// interfaces, finds nothing, no modifiers.
class RemoteUserType : public ClassOrInterfaceType {
public:
    // The position is the simple name of the file-name identifier, line -1.
    RemoteUserType(PackageDecl* package, Identifier* name, Identifier* fileName);
    // Frees the class-file dictionary.
    ~RemoteUserType() override;
    int kind() const override { return NodeKind::RemoteUserType; }
    void accept(Visitor& v) override { v.visitRemoteUserType(this); }

    bool isInterface() override;
    // Members are found by lookup; the member list is never loaded.
    UserTypeList* interfaces() override;
    // The class's members and those of its class-file ancestors, nearest
    // first, then the interfaces of those classes, the farthest class's
    // first, each searched to its end: what a class of the sources sees
    // through its superclass and its interfaces.
    bool lookup(Identifier* name, LookupClient& client) override;
    ReferenceType* superclass() override;
    bool hasModifier(uint32_t flag) override;
    void setModifer(JavaModifiers::Modifier) override {}
    void setModifer(JavaModifiers) override {}
    JavaModifiers getModifiers() override;

    virtual Identifier* fileName() const { return fileName_; }

    // The class-file dictionary, owned.
    LoadableDictionary* dictionary() const { return dictionary_; }
    // The same when it is a class file's dictionary, else none.
    ClassFileDictionary* classFileDictionary() const;
    // Deletes the dictionary held so far and keeps the new one (none allowed);
    // the type's destructor deletes the last one.
    void setDictionary(LoadableDictionary* dictionary);
    // Loads the class file when it has not been loaded and takes the access
    // flags; false without a dictionary.
    bool ensureLoaded();

private:
    // What the class file says once it is loaded.
    ReferenceType* loadedSuperclass() const;
    UserTypeList* loadedInterfaces() const;
    JavaModifiers loadedAccessFlags() const;
    NodeList* loadedMembers() const;

    LoadableDictionary* dictionary_ = nullptr;
    Identifier* fileName_;
};

// Never built; the visitor interface names it. Its body is walked like a
// class's.
class AnonymousType : public ClassOrInterfaceType {
public:
    AnonymousType(PackageDecl* package, Identifier* name, std::string fileName, int line)
        : ClassOrInterfaceType(package, name, std::move(fileName), line) {}
    int kind() const override { return NodeKind::AnonymousType; }
    void accept(Visitor& v) override { v.visitAnonymousType(this); }

    bool isInterface() override { return false; }
    bool lookup(Identifier*, LookupClient&) override { return false; }
};
