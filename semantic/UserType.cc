#include "semantic/UserType.h"

#include "frontend/javanode.h"

#include <string>

bool UserType::isA(int category) const {
    return category == NodeCategory::ClassOrInterface || ReferenceType::isA(category);
}

bool LocalClass::lookup(Identifier*, LookupClient&) {
    // Members, the enclosing class, the superclass and the interfaces are
    // searched once lookup clients exist.
    return false;
}

void LocalClass::addDefaultConstructor() {
    NodeList* last = nullptr;
    for (NodeList* cell = members_; cell != nullptr; cell = cell->next()) {
        Node* member = cell->item();
        if (member && member->kind() == NodeKind::ExplicitConstructorDecl)
            return;
        last = cell;
    }
    auto* cell = new NodeList(new ImplicitConstructorDecl(this));
    if (last)
        last->setNext(cell);
    else
        members_ = cell;
}

Identifier* LocalClass::nextAnonymousName() {
    ++anonymousCount_;
    return Identifier::intern(std::to_string(anonymousCount_));
}

bool LocalInterface::lookup(Identifier*, LookupClient&) {
    // The members and the extended interfaces are searched once lookup
    // clients exist.
    return false;
}
