#include "semantic/UserType.h"

#include "frontend/Identifier.h"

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

void RemoteUserType::setDictionary(ClassFileDictionary* dictionary) {
    dictionary_ = dictionary;
}

bool RemoteUserType::ensureLoaded() {
    // Loading reads the class file through the dictionary; without one there
    // is nothing to load.
    return false;
}

bool RemoteUserType::isInterface() {
    return ensureLoaded() ? modifiers_.isSet(JavaModifiers::Interface) : true;
}

UserTypeList* RemoteUserType::interfaces() {
    ensureLoaded();
    return nullptr;
}

bool RemoteUserType::lookup(Identifier*, LookupClient&) {
    ensureLoaded();
    return false;
}

ReferenceType* RemoteUserType::superclass() {
    ensureLoaded();
    return nullptr;
}

bool RemoteUserType::hasModifier(uint32_t flag) {
    return ensureLoaded() ? modifiers_.isSet(flag) : false;
}

JavaModifiers RemoteUserType::getModifiers() {
    return ensureLoaded() ? modifiers_ : JavaModifiers();
}
