#include "semantic/UserType.h"

#include "frontend/javanode.h"
#include "semantic/ClassFileDictionary.h"
#include "semantic/Dictionary.h"
#include "semantic/LookupClient.h"
#include "semantic/conversions.h"
#include "support/SharedState.h"

#include <string>

bool UserType::isA(int category) const {
    return category == NodeCategory::ClassOrInterface || ReferenceType::isA(category);
}

bool ClassOrInterfaceType::offerMembers(Identifier* name, LookupClient& client) {
    if (!memberTable_) {
        if (MemberTable::isShort(members_))
            return MemberTable::scan(members_, name, client);
        sharedStateChanges();
        memberTable_ = std::make_unique<MemberTable>();
    }
    return memberTable_->offer(members_, name, client);
}

namespace {

// A type still to search, or the rest of an interface list still to search.
struct Pending {
    ReferenceType* type;
    UserTypeList* interfaces;
};

// A class read from a class file: its own members and those of the
// ancestors its dictionary links behind them, nearest first, then the
// interfaces of those classes, the farthest class's on top of the stack, as
// a class of the sources reaches its superclass's interfaces before its own.
// An ancestor already entered has had its own ancestors and interfaces
// entered with it, so the chain ends there.
bool offerRemote(RemoteUserType* type, Identifier* name, LookupClient& client,
                 SmallStack<Pending, 32>& pending, SeenNodes& seen) {
    if (!type->ensureLoaded())
        return false;
    ClassFileDictionary* own = type->classFileDictionary();
    if (own == nullptr)
        return type->dictionary()->lookup(name, client);
    for (ClassFileDictionary* d = own; d != nullptr; d = d->linkedSuper()) {
        if (d != own && d->type() != nullptr && !seen.firstVisit(d->type()))
            break;
        if (d->lookupOwn(name, client))
            return true;
        if (d->loadedInterfaces() != nullptr)
            pending.push({nullptr, d->loadedInterfaces()});
    }
    return false;
}

// The lookup of classes and interfaces: a class's members, then its enclosing
// class, its superclass and its interfaces, each searched the same way to the
// end before the next; an interface's members, then its extended interfaces;
// a class-file class as offerRemote says. Types of other kinds answer their
// own lookup. The walk runs on a stack of its own, so no hierarchy is too
// deep for it, and enters each type once, so cyclic hierarchies end and a
// type inherited along two paths is searched once.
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
            if (cls->offerMembers(name, client))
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
            if (iface->offerMembers(name, client))
                return true;
            if (iface->interfaces() != nullptr)
                pending.push({nullptr, iface->interfaces()});
            break;
        }
        case NodeKind::RemoteUserType:
            if (offerRemote(static_cast<RemoteUserType*>(type), name, client, pending, seen))
                return true;
            break;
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

bool RemoteUserType::lookup(Identifier* name, LookupClient& client) {
    // Loaded first, even for no name, as every loading operation is.
    return ensureLoaded() && lookupInHierarchy(this, name, client);
}
