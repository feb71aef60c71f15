// Semantic tests build their classes and packages by hand, as the parser and
// the class-path scanners would. Each test takes the node pool and the
// identifier table and gives them back at the end, which frees every node of
// the test and, with the packages and class types, their dictionaries.
#pragma once

#include "frontend/javanode.h"
#include "semantic/Dictionary.h"
#include "semantic/LookupClient.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class SemanticTest : public testing::Test {
protected:
    void SetUp() override {
        NodePool::instance().addUser();
        IdentifierTable::instance().addUser();
    }
    void TearDown() override {
        NodePool::instance().removeUser();
        IdentifierTable::instance().removeUser();
    }

    static Identifier* id(const char* text) { return Identifier::intern(text); }

    // java and java.lang, with Object, Cloneable and a final String in it.
    void buildJavaLang() {
        java = new PackageDecl(nullptr, id("java"));
        lang = new PackageDecl(java, id("lang"));
        object = new LocalClass(lang, id("Object"), "Object.java", 1);
        cloneable = new LocalInterface(lang, id("Cloneable"), "Cloneable.java", 1);
        string = new LocalClass(lang, id("String"), "String.java", 1);
        string->setSuperclass(object);
        string->setModifer(JavaModifiers::Final);
    }

    static LocalClass* makeClass(const char* name, ReferenceType* superclass = nullptr,
                                 std::initializer_list<ReferenceType*> interfaces = {}) {
        auto* cls = new LocalClass(nullptr, id(name), "Test.java", 1);
        cls->setSuperclass(superclass);
        cls->setInterfaces(typeList(interfaces));
        return cls;
    }

    static LocalInterface* makeInterface(const char* name,
                                         std::initializer_list<ReferenceType*> extended = {}) {
        auto* iface = new LocalInterface(nullptr, id(name), "Test.java", 1);
        iface->setInterfaces(typeList(extended));
        return iface;
    }

    static UserTypeList* typeList(std::initializer_list<ReferenceType*> types) {
        UserTypeList* head = nullptr;
        UserTypeList* tail = nullptr;
        for (ReferenceType* type : types) {
            auto* cell = new UserTypeList(type);
            if (tail)
                tail->setNext(cell);
            else
                head = cell;
            tail = cell;
        }
        return head;
    }

    static NodeList* nodeList(std::initializer_list<Node*> nodes) {
        NodeList* head = nullptr;
        NodeList* tail = nullptr;
        for (Node* node : nodes) {
            auto* cell = new NodeList(node);
            if (tail)
                tail->setNext(cell);
            else
                head = cell;
            tail = cell;
        }
        return head;
    }

    static FieldDecl* field(const char* name, Type* type = IntType::theInt) {
        return new FieldDecl(id(name), type, SourceInfo("Test.java", 1));
    }

    // An expression of the type: a use of a local variable declared so.
    static VarDecl* valueOf(Type* type) { return new VarDecl(id("v"), type, SourceInfo()); }

    static NamedFunctionDecl* method(UserType* owner, const char* name,
                                     std::initializer_list<Type*> parameters) {
        NodeList* list = nullptr;
        NodeList* tail = nullptr;
        for (Type* type : parameters) {
            auto* cell = new NodeList(new ParmDecl(id("p"), type, SourceInfo()));
            if (tail)
                tail->setNext(cell);
            else
                list = cell;
            tail = cell;
        }
        return new NamedFunctionDecl(owner, id(name), VoidType::theVoid, list, nullptr, nullptr,
                                     SourceInfo("Test.java", 1));
    }

    PackageDecl* java = nullptr;
    PackageDecl* lang = nullptr;
    LocalClass* object = nullptr;
    LocalInterface* cloneable = nullptr;
    LocalClass* string = nullptr;
};

// Keeps every node offered, in order; never stops.
class CollectingClient : public LookupClient {
public:
    bool accept(Node* node) override {
        seen.push_back(node);
        return false;
    }
    std::vector<Node*> seen;
};

// A package dictionary whose load enters prepared nodes, as a scanner of its
// class-path entry would.
class PreparedDictionary : public PackageDictionary {
public:
    PreparedDictionary(const char* path, PackageDecl* package, std::vector<Node*> entries)
        : PackageDictionary(nullptr, package ? package->getID() : nullptr, Fileunit(path), package,
                            nullptr),
          entries_(std::move(entries)) {}
    ~PreparedDictionary() override { ++destroyed; }

    void load() override {
        ++loads;
        for (Node* node : entries_)
            add(node);
        setLoaded(true);
    }

    int loads = 0;
    static inline int destroyed = 0;

private:
    std::vector<Node*> entries_;
};
