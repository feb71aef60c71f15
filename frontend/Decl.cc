/*
 * Answers names, categories and types for declaration nodes, and searches packages by name.
 * Category tests go up the class chain, so a constructor counts as Constructor, Function and
 * Declaration alike. A package keeps a linked list of dictionaries, which it extends at the front,
 * loads on lookup and deletes in its destructor.
 */
#include "frontend/Decl.h"

#include "frontend/Identifier.h"
#include "semantic/Dictionary.h"
#include "semantic/Type.h"
#include "semantic/UserType.h"

bool Decl::isA(int category) const {
    return category == NodeCategory::Declaration;
}

const char16_t* NamedDecl::nameText() const {
    return name_ ? name_->simpleName() : u"";
}

bool TypedDecl::isA(int category) const {
    return category == NodeCategory::Variable || NamedDecl::isA(category);
}

// The ThisDecl constructor passes a null name to NamedDecl, so name() stays null unless set; the
// identifier has to come from getID().
Identifier* ThisDecl::getID() const {
    return Identifier::intern(u"this");
}

Identifier* SuperDecl::getID() const {
    return Identifier::intern(u"super");
}

PackageDecl::~PackageDecl() {
    while (dictionaries_ != nullptr) {
        // The link is saved first, since the cell that holds it is deleted two lines below.
        PackageDictList* next = dictionaries_->next;
        delete dictionaries_->dictionary;
        delete dictionaries_;
        dictionaries_ = next;
    }
}

// Ownership passes to the package here, so adding the same dictionary twice would make the
// destructor delete it twice.
void PackageDecl::addDictionary(PackageDictionary* dictionary) {
    dictionaries_ = new PackageDictList(dictionary, dictionaries_);
}

bool PackageDecl::lookup(Identifier* name, LookupClient& client) {
    bool stopped = false;
    for (PackageDictList* cell = dictionaries_; cell != nullptr; cell = cell->next) {
        PackageDictionary* dictionary = cell->dictionary;
        if (dictionary == nullptr)
            continue;
        // Loading is put off until a lookup reaches the dictionary; a stop in an earlier cell does
        // not prevent it.
        if (!dictionary->isLoaded())
            dictionary->load();
        if (dictionary->lookup(name, client))
            stopped = true;
    }
    return stopped;
}

Type* UnresolvedFieldDecl::declaredType() const {
    return UnknownType::theUnknown;
}
Type* UnresolvedFieldDecl::type() const {
    return UnknownType::theUnknown;
}

Type* UnresolvedFunctionDecl::declaredType() const {
    return UnknownType::theUnknown;
}
Type* UnresolvedFunctionDecl::type() const {
    return UnknownType::theUnknown;
}

Type* BuiltinFieldDecl::declaredType() const {
    return IntType::theInt;
}
Type* BuiltinFieldDecl::type() const {
    return IntType::theInt;
}

bool FunctionDecl::isA(int category) const {
    return category == NodeCategory::Function || BodyDecl::isA(category);
}

const char16_t* NamedFunctionDecl::nameText() const {
    return name_ ? name_->simpleName() : u"";
}

bool ConstructorDecl::isA(int category) const {
    return category == NodeCategory::Constructor || FunctionDecl::isA(category);
}

// A constructor without an owner has no identifier, which nameText turns into empty text.
Identifier* ConstructorDecl::getID() const {
    return owner() ? owner()->getID() : nullptr;
}

Type* ConstructorDecl::type() const {
    return owner();
}

const char16_t* ConstructorDecl::nameText() const {
    Identifier* name = getID();
    return name ? name->simpleName() : u"";
}
