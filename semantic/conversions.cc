#include "semantic/conversions.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"

namespace {
bool isPackageNamed(PackageDecl* package, const char16_t* name) {
    return package != nullptr && package->getID() != nullptr &&
           sameText(package->getID()->text(), name);
}

bool isJavaLangClass(Node* node, const char16_t* simpleName) {
    if (node == nullptr || !node->isA(NodeCategory::Reference) ||
        node->kind() == NodeKind::NullType)
        return false;
    auto* type = static_cast<ReferenceType*>(node);
    Identifier* name = type->name();
    if (name == nullptr || !sameText(name->simpleName(), simpleName))
        return false;
    PackageDecl* lang = type->package();
    if (!isPackageNamed(lang, u"lang"))
        return false;
    PackageDecl* java = lang->parent();
    return isPackageNamed(java, u"java") && java->parent() == nullptr;
}

// The name a class walk looks for: that of T's self (a scoped type's inner
// type).
Identifier* targetName(Type* target) {
    if (target == nullptr)
        return nullptr;
    if (!target->isA(NodeCategory::Reference))
        return target->getID();
    Type* self = static_cast<ReferenceType*>(target)->self();
    return self ? self->getID() : nullptr;
}

// Where a class walk stands on X: a scoped type is replaced by its inner
// type; none when the result is not a reference type.
ReferenceType* walkable(Type* type) {
    if (type != nullptr && type->kind() == NodeKind::ScopedType)
        type = static_cast<ScopedType*>(type)->inner();
    return type != nullptr && type->isA(NodeCategory::Reference) ? static_cast<ReferenceType*>(type)
                                                                 : nullptr;
}
} // namespace

// Depth first through the interface lists, in list order, before each
// superclass step. A frame is one chain of superclasses; each interface entry
// opens a frame of its own. Every type is entered once: a type met again was
// either searched to the end already without a match, or lies on a cycle.
int inheritanceDistance(Type* s, Type* t) {
    Identifier* name = targetName(t);
    if (s == nullptr || name == nullptr)
        return -1;
    struct Frame {
        Type* type;               // where the chain stands
        int steps;                // superclass steps taken in this frame
        UserTypeList* interfaces; // the next interface entry to open
        bool entered;
    };
    SmallStack<Frame, 16> frames;
    SeenNodes seen;
    frames.push({s, 0, nullptr, false});
    while (!frames.empty()) {
        Frame& frame = frames.top();
        if (!frame.entered) {
            ReferenceType* x = walkable(frame.type);
            if (x == nullptr || !seen.firstVisit(x)) {
                frames.pop();
                continue;
            }
            if (x->getID() == name) {
                // The frames below opened this one from an interface entry,
                // each one step beyond its own superclass steps.
                int distance = frame.steps;
                for (int i = 0; i + 1 < frames.size(); ++i)
                    distance += frames.at(i).steps + 1;
                return distance;
            }
            frame.type = x;
            frame.interfaces = x->interfaces();
            frame.entered = true;
        }
        while (frame.interfaces != nullptr && frame.interfaces->item() == nullptr)
            frame.interfaces = frame.interfaces->next();
        if (frame.interfaces != nullptr) {
            ReferenceType* entry = frame.interfaces->item();
            frame.interfaces = frame.interfaces->next();
            frames.push({entry, 0, nullptr, false}); // frame may move now
            continue;
        }
        ReferenceType* superclass = static_cast<ReferenceType*>(frame.type)->superclass();
        if (superclass == nullptr) {
            frames.pop();
            continue;
        }
        frame.type = superclass;
        ++frame.steps;
        frame.entered = false;
    }
    return -1;
}

bool isSubtype(Type* s, Type* t) {
    return inheritanceDistance(s, t) >= 0;
}

namespace {
// Every reference and array value converts to Object and to Cloneable, one
// step away.
int objectOrCloneableDistance(Type* t) {
    return isJavaLangObject(t) || isJavaLangCloneable(t) ? 1 : -1;
}
} // namespace

int referenceDistance(Type* s, Type* t) {
    if (s == nullptr)
        return -1;
    if (s->kind() == NodeKind::NullType)
        return 0;
    if (s->kind() == NodeKind::ArrayType)
        return objectOrCloneableDistance(t);
    if (!s->isA(NodeCategory::Reference))
        return -1;
    int distance = inheritanceDistance(s, t);
    if (distance >= 0)
        return distance;
    if (t != nullptr && t->isA(NodeCategory::Reference)) {
        // Two types with the same superclass object and the same name count
        // as the same class; scoped types have neither, so they all match,
        // except a scoped name of a class-file class.
        ReferenceType* superclass = static_cast<ReferenceType*>(t)->superclass();
        if (static_cast<ReferenceType*>(s)->superclass() == superclass &&
            s->getID() == t->getID()) {
            if (t->kind() == NodeKind::ScopedType && superclass == nullptr &&
                t->getID() == nullptr) {
                Type* inner = static_cast<ScopedType*>(t)->inner();
                if (inner != nullptr && inner->kind() == NodeKind::RemoteUserType)
                    return -1;
            }
            return 0;
        }
    }
    return objectOrCloneableDistance(t);
}

bool isJavaLangObject(Node* type) {
    return isJavaLangClass(type, u"Object");
}

bool isJavaLangCloneable(Node* type) {
    return isJavaLangClass(type, u"Cloneable");
}

bool fitsType(const IntConstant* literal, Type* type) {
    if (literal == nullptr || type == nullptr)
        return false;
    switch (type->kind()) {
    case NodeKind::CharType:
    case NodeKind::ByteType:
    case NodeKind::ShortType:
        return static_cast<IntegralType*>(type)->fitsConstant(literal->value());
    default:
        return false;
    }
}

bool intConstantValue(Node* expression, int& value) {
    // Final fields initialised from each other would chain for ever: each
    // field is followed once.
    SeenNodes seen;
    while (expression != nullptr) {
        if (IntConstant* literal = asIntConstant(expression)) {
            value = literal->value();
            return true;
        }
        FieldDecl* field = asFieldDecl(expression);
        if (field == nullptr || !field->hasModifier(JavaModifiers::Final) ||
            !seen.firstVisit(field))
            return false;
        expression = field->initializer();
    }
    return false;
}

bool SeenNodes::firstVisit(const Node* node) {
    for (int i = 0; i < count_; ++i) {
        if (inline_[i] == node)
            return false;
    }
    if (count_ < inlineSize) {
        inline_[count_++] = node;
        return true;
    }
    return more_.insert(node).second;
}
