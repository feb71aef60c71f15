// The members of one class that exists only as a class file on the class
// path. Nothing is read when the dictionary is made; the first time its type
// needs its members, super class, interfaces or flags, the class file is read,
// one placeholder is entered per field and method, the super class and the
// interfaces are found on the class path, and the super class's members are
// linked behind the class's own. A placeholder becomes a real declaration,
// its descriptor parsed, only when a lookup meets it.
//
// Most class files listed are never read, so an unread dictionary holds no
// arrays: buckets come with the members, and a loaded class's few dozen
// members take the dictionary's sparse buckets, not a head array of 1024
// that would outweigh the class file.
#pragma once

#include "frontend/Decl.h"
#include "semantic/ClassFile.h"
#include "semantic/Dictionary.h"

#include <memory>

class ClassFileDictionary;
class ClassPathEngine;
class ReferenceType;
class RemoteUserType;
class Type;
class UserTypeList;

// The placeholder of one entry of a class file's field or method table.
class ClassFileMemberDecl : public NamedDecl {
public:
    ClassFileMemberDecl(Identifier* name, int index, ClassFileDictionary* dictionary);

    int kind() const override { return NodeKind::ClassFileMemberDecl; }
    // No visit operation exists for a placeholder.
    void accept(Visitor&) override {}
    bool isA(int category) const override;
    const char16_t* nameText() const override;
    // The real declaration; the placeholder is destroyed.
    virtual Node* resolve() = 0;

    int index() const { return index_; }
    ClassFileDictionary* dictionary() const { return dictionary_; }

private:
    int index_;
    ClassFileDictionary* dictionary_;
};

// Becomes a FieldDecl.
class ClassFileFieldDecl : public ClassFileMemberDecl {
public:
    using ClassFileMemberDecl::ClassFileMemberDecl;
    Node* resolve() override;
};

// Becomes a NamedFunctionDecl or, for a method named "<init>", an
// ExplicitConstructorDecl.
class ClassFileMethodDecl : public ClassFileMemberDecl {
public:
    using ClassFileMemberDecl::ClassFileMemberDecl;
    Node* resolve() override;
};

// The dictionary's reader keeps only the SourceFile and ConstantValue
// attributes and skips every other by its length.
class ClassFileDictionaryReader : public ClassFile {
public:
    using ClassFile::ClassFile;
    attribute_info* newAttribute(int nameIndex) override;
};

class ClassFileDictionary : public LoadableDictionary {
public:
    static constexpr int classBuckets = 1024;

    ClassFileDictionary(ClassPathEngine* engine, RemoteUserType* type, const Fileunit& unit);

    using LoadableDictionary::lookup;
    // The class's own members, then those of its class-file ancestors,
    // nearest first; a placeholder met is replaced by its declaration.
    bool lookup(Identifier* name, LookupClient& client) override;
    // Reads the class file once; a failed read leaves the dictionary
    // unloaded, so the next use reads again.
    void load() override;
    PackageDecl* owningPackage() const override { return nullptr; }

    // Each loads the dictionary first when it is not loaded.
    ReferenceType* superClass();
    UserTypeList* interfaces();
    // The class's access flags as read; empty before a load.
    JavaModifiers accessFlags() const;
    // Always none: the members are reached through lookup.
    NodeList* members() const { return nullptr; }
    // The dictionary of the super class whose members were linked behind
    // this class's own (loaded before this one, so the links never form a
    // cycle); none when none were.
    ClassFileDictionary* linkedSuper() const { return linkedSuper_; }
    // The interface list as loaded, without loading.
    UserTypeList* loadedInterfaces() const { return interfaces_; }
    // Offers the class's own entries of that name, placeholders resolved,
    // without those of its ancestors; true when the client stopped.
    bool lookupOwn(Identifier* name, LookupClient& client);

    RemoteUserType* type() const { return type_; }
    ClassFile& reader();
    ClassPathEngine* engine() const { return engine_; }

private:
    // Reads the class file and enters its members and super class; false
    // after "Unable to read .class file: ".
    bool readClassFile();
    // Finds the interfaces of the class read; those not on the class path
    // are reported and left out.
    void findInterfaces();
    // Links the loaded super class's members behind this class's own.
    void inheritFrom(ReferenceType* super);
    // The class named by a class-file name, found on the class path.
    ReferenceType* findClass(const char* name);
    void report(const std::string& text);
    ClassPathEngine* engine_;
    // Made at the first read: most dictionaries are never read.
    std::unique_ptr<ClassFileDictionaryReader> reader_;
    // The inherited members: a lookup goes on in the same bucket of each
    // dictionary of this chain, nearest ancestor first.
    ClassFileDictionary* linkedSuper_ = nullptr;
    RemoteUserType* type_;
    ReferenceType* superClass_ = nullptr;
    UserTypeList* interfaces_ = nullptr;
    // Set while this class's file is read and its ancestors loaded, so a
    // class that extends itself, or classes that extend each other, end.
    bool loading_ = false;
};

// The type written at the descriptor text: one character of a primitive
// type, L and a class name up to ';', or '[' (optional dimension digits) and
// the element type. Adds the number of characters used to the counter; never
// reads past the text's terminating zero.
Type* parseDescriptorType(const char* text, int& counter, ClassFileDictionary* dictionary);
