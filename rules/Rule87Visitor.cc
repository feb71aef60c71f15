#include "rules/Rule87Visitor.h"

#include "frontend/javanode.h"

#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

NodeList* nextParameter(NodeList* cell) {
    while (cell != nullptr && cell->item() == nullptr)
        cell = cell->next();
    return cell;
}

// A greedy count of the edits that turn one name into the other: a changed,
// added or dropped character, or two neighbours swapped, counts one.
int nameDistance(const char16_t* a, const char16_t* b) {
    if (a == nullptr)
        a = u"";
    if (b == nullptr)
        b = u"";
    int d = 0;
    while (*a != 0 && *b != 0) {
        // A next character past the end reads as the terminating zero.
        const char16_t a0 = a[0], a1 = a[1], b0 = b[0], b1 = b[1];
        if (a0 == b0) {
            ++a;
            ++b;
        } else if (a0 == b1 && b0 == a1) {
            ++d;
            ++a;
            ++b;
            if (*a == 0 || *b == 0)
                break;
            ++a;
            ++b;
        } else if (a1 == b1) {
            ++d;
            ++a;
            ++b;
        } else if (a0 == b1) {
            ++d;
            ++b;
        } else if (a1 == b0) {
            ++d;
            ++a;
        } else {
            ++d;
            ++a;
            ++b;
        }
    }
    for (; *a != 0; ++a)
        ++d;
    for (; *b != 0; ++b)
        ++d;
    return d;
}

} // namespace

std::string Rule87Visitor::ownerAndName(NamedFunctionDecl* method) {
    return simpleNameOf(method->owner()) + ":" + sourceText(method->nameText());
}

// Two types that could not be found (none) are not told apart.
bool Rule87Visitor::differ(Type* first, Type* second) {
    return first != second && !sameType(first, second);
}

ClassOrInterfaceType* Rule87Visitor::searchedType(Node* type) {
    UserType* named = classOrInterfaceOf(type);
    if (named == nullptr)
        return nullptr;
    switch (named->kind()) {
    case NodeKind::LocalClass: {
        auto* local = static_cast<LocalClass*>(named);
        return local->enclosingClass() == nullptr ? local : nullptr;
    }
    case NodeKind::LocalInterface:
    case NodeKind::RemoteUserType:
        return static_cast<ClassOrInterfaceType*>(named);
    default:
        return nullptr;
    }
}

int Rule87Visitor::signatureDifferences(NamedFunctionDecl* first, NamedFunctionDecl* second) {
    constexpr int enough = 2;
    int differences = differ(first->returnType(), second->returnType()) ? 1 : 0;
    NodeList* a = nextParameter(first->parameters());
    NodeList* b = nextParameter(second->parameters());
    for (; differences < enough && a != nullptr && b != nullptr;
         a = nextParameter(a->next()), b = nextParameter(b->next()))
        if (differ(a->item()->type(), b->item()->type()))
            ++differences;
    // Each parameter that the other method lacks.
    for (; differences < enough && a != nullptr; a = nextParameter(a->next()))
        ++differences;
    for (; differences < enough && b != nullptr; b = nextParameter(b->next()))
        ++differences;
    return differences;
}

Rule87Visitor::Rule87Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Make sure that the intended method is overriden");
    ruleNumber("66");
    severity("I");
}

// A class met at a use is examined where it is declared; member, local and
// anonymous classes are not examined.
void Rule87Visitor::visitLocalClass(LocalClass* type) {
    if (type->enclosingClass() != nullptr || !atDeclaration())
        return;
    ClassNameScope name(*this, type);
    walkClassBody(type);
}

void Rule87Visitor::visitLocalInterface(LocalInterface* type) {
    if (atDeclaration())
        walkClassBody(type);
}

// A method met as a callee (in a constructor body or an initializer block)
// is examined where it is declared; the body is never walked.
void Rule87Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (atDeclaration())
        examine(decl);
}

void Rule87Visitor::examine(NamedFunctionDecl* method) {
    const char16_t* name = method->nameText();
    if (name == nullptr || std::u16string_view(name).size() <= 2)
        return;
    ReferenceType* owner = method->owner();
    if (owner == nullptr)
        return;
    // Depth first, nearest first: the owner's superclass, then its
    // interfaces; below each supertype its interfaces, then its superclass.
    // Each supertype is searched once, and the owner never.
    std::unordered_set<const Node*> seen{owner};
    std::vector<Node*> pending;
    auto pushSupertypes = [&pending](ReferenceType* type, bool superclassFirst) {
        std::vector<Node*> next;
        if (!superclassFirst && type->superclass() != nullptr)
            next.push_back(type->superclass());
        std::vector<Node*> interfaces;
        for (UserTypeList* cell = type->interfaces(); cell != nullptr; cell = cell->next())
            if (cell->item() != nullptr)
                interfaces.push_back(cell->item());
        next.insert(next.end(), interfaces.rbegin(), interfaces.rend());
        if (superclassFirst && type->superclass() != nullptr)
            next.push_back(type->superclass());
        pending.insert(pending.end(), next.begin(), next.end());
    };
    pushSupertypes(owner, true);
    // Overloads of one name in a supertype can give the same text twice.
    std::unordered_set<std::string> reported;
    while (!pending.empty()) {
        ClassOrInterfaceType* type = searchedType(pending.back());
        pending.pop_back();
        if (type == nullptr || !seen.insert(type).second)
            continue;
        // Only the type's own methods: not those of its member types, nor
        // those its constructors call.
        if (type->kind() != NodeKind::RemoteUserType)
            for (NodeList* cell = type->members(); cell != nullptr; cell = cell->next())
                if (NamedFunctionDecl* other = asNamedFunctionDecl(cell->item()))
                    compare(method, other, reported);
        pushSupertypes(type, false);
    }
}

void Rule87Visitor::compare(NamedFunctionDecl* method, NamedFunctionDecl* other,
                            std::unordered_set<std::string>& reported) {
    const int distance = nameDistance(method->nameText(), other->nameText());
    if (distance > 1)
        return;
    const int differences = signatureDifferences(method, other);
    std::string text;
    if (distance == 0 && differences == 1)
        text =
            "Method " + ownerAndName(method) + " has similar fingerprint as " + ownerAndName(other);
    else if (distance == 1 && differences == 0)
        text = "Method " + ownerAndName(method) + " to similar to " + ownerAndName(other);
    if (!text.empty() && reported.insert(text).second)
        warningAt(method->sourceInfo(), text);
}
