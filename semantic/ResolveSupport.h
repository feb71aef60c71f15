// What the resolver's source files share: scoped pushes of its stacks and of
// its location, and the warning texts built only while warnings are on.
#pragma once

#include "frontend/WalkGuards.h"
#include "frontend/javanode.h"
#include "semantic/Resolve.h"

#include <sstream>
#include <string>
#include <vector>

// The resolver stands at the position for the life of the object; the
// position before is restored afterwards.
class ResolveLocation {
public:
    ResolveLocation(Resolve& resolver, const SourceInfo& position)
        : resolver_(resolver), saved_(resolver.location_) {
        resolver.location_ = &position;
    }
    ~ResolveLocation() { resolver_.location_ = saved_; }
    ResolveLocation(const ResolveLocation&) = delete;
    ResolveLocation& operator=(const ResolveLocation&) = delete;

private:
    Resolve& resolver_;
    const SourceInfo* saved_;
};

// The position of what lies outside every statement and declaration.
inline const SourceInfo& unknownPosition() {
    static const SourceInfo position;
    return position;
}

// Names in a declaration are resolved in the file that declares it (its
// imports and its package), whichever file's resolution reached it; the
// scope before is restored afterwards. Reached from another file, the
// declaration's warnings do not carry that file's statement: they carry what
// they carry when its own file's walk reaches it first.
class ResolveFileScope {
public:
    ResolveFileScope(Resolve& resolver, const std::string& declaringFile)
        : resolver_(resolver), imports_(resolver.imports_), package_(resolver.package_),
          location_(resolver.location_) {
        resolver.enterFile(declaringFile);
        if (!declaringFile.empty() && resolver.location_->file != declaringFile)
            resolver.location_ = &unknownPosition();
    }
    ~ResolveFileScope() {
        resolver_.imports_ = imports_;
        resolver_.package_ = package_;
        resolver_.location_ = location_;
    }
    ResolveFileScope(const ResolveFileScope&) = delete;
    ResolveFileScope& operator=(const ResolveFileScope&) = delete;

private:
    Resolve& resolver_;
    ImportDictionary* imports_;
    PackageDecl* package_;
    const SourceInfo* location_;
};

// The file that declares a class or interface: the position of its
// declaration; the empty text for anything else.
inline const std::string& declaringFile(UserType* type) {
    static const std::string none;
    if (type == nullptr)
        return none;
    switch (type->kind()) {
    case NodeKind::LocalClass:
    case NodeKind::LocalInterface:
    case NodeKind::AnonymousType:
        return static_cast<ClassOrInterfaceType*>(type)->position().file;
    default:
        return none;
    }
}

// The text of a warning: the parts written one after the other, built only
// when warnings are on.
template <class... Parts>
void warn(Resolve& resolver, const Parts&... parts) {
    if (!resolver.warningsOn())
        return;
    std::ostringstream text;
    (text << ... << parts);
    resolver.warning(text.str());
}

// The name of a node as the identifier's stream output writes it.
inline Identifier* nameOf(Node* node) {
    return node != nullptr ? node->getID() : nullptr;
}
