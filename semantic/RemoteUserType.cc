/*
 * Represents a class known from a compiled class file and answers questions about its header on
 * demand. The public queries pass through ensureLoaded, which loads the dictionary if needed and
 * refreshes the cached modifiers and members. The loaded… helpers then read the class file's
 * records and never start a load themselves. Without a dictionary, each query falls back to a
 * fixed answer.
 */
#include "semantic/UserType.h"

#include "frontend/Identifier.h"
#include "semantic/ClassFileDictionary.h"
#include "semantic/Dictionary.h"
#include "support/SharedState.h"

#include <memory>

namespace {
std::string simpleText(Identifier* name) {
    if (name == nullptr)
        return std::string();
    // The returned array belongs to the caller, so the unique_ptr frees it once the text is
    // copied.
    std::unique_ptr<char[]> text(name->simpleNameChars());
    return text ? std::string(text.get()) : std::string();
}
} // namespace

RemoteUserType::RemoteUserType(PackageDecl* package, Identifier* name, Identifier* fileName)
    : ClassOrInterfaceType(package, name, simpleText(fileName), -1), fileName_(fileName) {}

RemoteUserType::~RemoteUserType() {
    delete dictionary_;
}

// Takes ownership: the dictionary held before is deleted here, the last one by the destructor.
void RemoteUserType::setDictionary(LoadableDictionary* dictionary) {
    // Setting the same dictionary again must not reach the delete, which would leave dictionary_
    // dangling.
    if (dictionary == dictionary_)
        return;
    delete dictionary_;
    dictionary_ = dictionary;
}

// True means that a dictionary is present, not that its load succeeded.
bool RemoteUserType::ensureLoaded() {
    if (dictionary_ == nullptr)
        return false;
    if (!dictionary_->isLoaded()) {
        sharedStateChanges();
        dictionary_->load();
        // A null list leaves the earlier members_ in place.
        if (NodeList* members = loadedMembers())
            members_ = members;
    }
    // Taken on every call: a load that failed is tried again next time.
    const JavaModifiers flags = loadedAccessFlags();
    // Unchanged flags skip the write, so repeated queries don't announce a change to shared state.
    if (flags.word() != modifiers_.word()) {
        sharedStateChanges();
        modifiers_ = flags;
    }
    return true;
}

// The class file's records are read through its dictionary; a dictionary
// that is not a class file's answers as an empty class. Only a class-file
// dictionary has this bucket count.
ClassFileDictionary* RemoteUserType::classFileDictionary() const {
    if (dictionary_ == nullptr || dictionary_->bucketCount() != ClassFileDictionary::classBuckets)
        return nullptr;
    return static_cast<ClassFileDictionary*>(dictionary_);
}

ReferenceType* RemoteUserType::loadedSuperclass() const {
    // ensureLoaded has tried the load; a failed one is not repeated here.
    ClassFileDictionary* dictionary = classFileDictionary();
    return dictionary != nullptr && dictionary->isLoaded() ? dictionary->superClass() : nullptr;
}

UserTypeList* RemoteUserType::loadedInterfaces() const {
    ClassFileDictionary* dictionary = classFileDictionary();
    return dictionary != nullptr && dictionary->isLoaded() ? dictionary->interfaces() : nullptr;
}

JavaModifiers RemoteUserType::loadedAccessFlags() const {
    ClassFileDictionary* dictionary = classFileDictionary();
    return dictionary != nullptr ? dictionary->accessFlags() : JavaModifiers();
}

NodeList* RemoteUserType::loadedMembers() const {
    ClassFileDictionary* dictionary = classFileDictionary();
    return dictionary != nullptr ? dictionary->members() : nullptr;
}

bool RemoteUserType::isInterface() {
    // With no dictionary the type passes for an interface, though
    // hasModifier(JavaModifiers::Interface) then answers false.
    return ensureLoaded() ? modifiers_.isSet(JavaModifiers::Interface) : true;
}

UserTypeList* RemoteUserType::interfaces() {
    return ensureLoaded() ? loadedInterfaces() : nullptr;
}

ReferenceType* RemoteUserType::superclass() {
    return ensureLoaded() ? loadedSuperclass() : nullptr;
}

bool RemoteUserType::hasModifier(uint32_t flag) {
    return ensureLoaded() ? modifiers_.isSet(flag) : false;
}

JavaModifiers RemoteUserType::getModifiers() {
    return ensureLoaded() ? modifiers_ : JavaModifiers();
}
