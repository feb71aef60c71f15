#include "semantic/UserType.h"

#include "frontend/javanode.h"
#include "semantic/LookupClient.h"
#include "semantic/conversions.h"

#include <string>

bool UserType::isA(int category) const {
    return category == NodeCategory::ClassOrInterface || ReferenceType::isA(category);
}

namespace {
// Offers each member of that name in list order; true when the client stops.
bool offerMembers(NodeList* members, Identifier* name, LookupClient& client) {
    for (NodeList* cell = members; cell != nullptr; cell = cell->next()) {
        Node* member = cell->item();
        if (member != nullptr && member->getID() == name && client.acceptAndRecord(member))
            return true;
    }
    return false;
}

// A type still to search, or the rest of an interface list still to search.
struct Pending {
    ReferenceType* type;
    UserTypeList* interfaces;
};

// The lookup of the classes and interfaces of the sources: a class's members,
// then its enclosing class, its superclass and its interfaces, each searched
// the same way to the end before the next; an interface's members, then its
// extended interfaces. Types of other kinds answer their own lookup. The walk
// runs on a stack of its own, so no hierarchy is too deep for it, and enters
// each type once, so cyclic hierarchies end and a type inherited along two
// paths is searched once.
bool lookupInHierarchy(ClassOrInterfaceType* start, Identifier* name, LookupClient& client) {
    if (name == nullptr)
        return false;
    SmallStack<Pending, 32> pending;
    SeenNodes seen;
    pending.push({start, nullptr});
    while (!pending.empty()) {
        Pending next = pending.top();
        Type* type = next.type;
        if (next.interfaces != nullptr) {
            type = next.interfaces->item();
            if (next.interfaces->next() != nullptr)
                pending.top().interfaces = next.interfaces->next();
            else
                pending.pop();
        } else {
            pending.pop();
        }
        if (type != nullptr && type->kind() == NodeKind::ScopedType)
            type = static_cast<ScopedType*>(type)->inner();
        if (type == nullptr || !type->isA(NodeCategory::Reference) || !seen.firstVisit(type))
            continue;
        switch (type->kind()) {
        case NodeKind::LocalClass: {
            auto* cls = static_cast<LocalClass*>(type);
            if (offerMembers(cls->members(), name, client))
                return true;
            // Pushed in reverse: the enclosing class is searched first.
            if (cls->interfaces() != nullptr)
                pending.push({nullptr, cls->interfaces()});
            if (cls->superclass() != nullptr)
                pending.push({cls->superclass(), nullptr});
            if (cls->enclosingClass() != nullptr)
                pending.push({cls->enclosingClass(), nullptr});
            break;
        }
        case NodeKind::LocalInterface: {
            auto* iface = static_cast<LocalInterface*>(type);
            if (offerMembers(iface->members(), name, client))
                return true;
            if (iface->interfaces() != nullptr)
                pending.push({nullptr, iface->interfaces()});
            break;
        }
        default:
            if (static_cast<ReferenceType*>(type)->lookup(name, client))
                return true;
            break;
        }
    }
    return false;
}
} // namespace

bool LocalClass::lookup(Identifier* name, LookupClient& client) {
    return lookupInHierarchy(this, name, client);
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

bool LocalInterface::lookup(Identifier* name, LookupClient& client) {
    return lookupInHierarchy(this, name, client);
}
