#include "semantic/UserType.h"

#include "frontend/Identifier.h"
#include "semantic/Dictionary.h"

#include <memory>

namespace {
std::string simpleText(Identifier* name) {
    if (name == nullptr)
        return std::string();
    std::unique_ptr<char[]> text(name->simpleNameChars());
    return text ? std::string(text.get()) : std::string();
}
} // namespace

RemoteUserType::RemoteUserType(PackageDecl* package, Identifier* name, Identifier* fileName)
    : ClassOrInterfaceType(package, name, simpleText(fileName), -1), fileName_(fileName) {}

RemoteUserType::~RemoteUserType() {
    delete dictionary_;
}

void RemoteUserType::setDictionary(LoadableDictionary* dictionary) {
    if (dictionary == dictionary_)
        return;
    delete dictionary_;
    dictionary_ = dictionary;
}

bool RemoteUserType::ensureLoaded() {
    if (dictionary_ == nullptr)
        return false;
    if (!dictionary_->isLoaded()) {
        dictionary_->load();
        if (NodeList* members = loadedMembers())
            members_ = members;
    }
    // Taken on every call: a load that failed is tried again next time.
    modifiers_ = loadedAccessFlags();
    return true;
}

// The class file's records are read through its dictionary; a dictionary
// that is not a class file's answers as an empty class.
ReferenceType* RemoteUserType::loadedSuperclass() const {
    return nullptr;
}

UserTypeList* RemoteUserType::loadedInterfaces() const {
    return nullptr;
}

JavaModifiers RemoteUserType::loadedAccessFlags() const {
    return JavaModifiers();
}

NodeList* RemoteUserType::loadedMembers() const {
    return nullptr;
}

bool RemoteUserType::isInterface() {
    return ensureLoaded() ? modifiers_.isSet(JavaModifiers::Interface) : true;
}

UserTypeList* RemoteUserType::interfaces() {
    return ensureLoaded() ? loadedInterfaces() : nullptr;
}

bool RemoteUserType::lookup(Identifier* name, LookupClient& client) {
    return ensureLoaded() && dictionary_->lookup(name, client);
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
