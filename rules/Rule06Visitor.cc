#include "rules/Rule06Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule06Visitor::Rule06Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid hiding inherited static member functions");
    ruleNumber("6");
    severity("PSV");
}

void Rule06Visitor::visitLocalClass(LocalClass* type) {
    if (walk_.listing)
        return;
    if (walk_.readingAncestors) {
        if (enterAncestor(type, walk_))
            readAncestor(type, walk_);
        return;
    }
    // A class met at a use is examined where it is declared.
    if (!atDeclaration())
        return;
    ClassNameScope name(*this, type);
    listThenReadAncestors(type, walk_);
    methods_.clear();
}

void Rule06Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A method met as the callee of a call in an initializer block, or
    // declared in a member interface, is not one of the class's own.
    if (walk_.listing) {
        if (heldAsMemberOf(walk_.chain.back()))
            methods_.push_back(decl);
        return;
    }
    if (!walk_.readingAncestors || !decl->hasModifier(JavaModifiers::Static) ||
        walk_.chain.empty() || !heldAsMemberOf(walk_.chain.back()))
        return;
    for (NamedFunctionDecl* method : methods_) {
        if (method->getID() == decl->getID())
            warningAt(method->sourceInfo(), "Static function \"" + sourceText(method->nameText()) +
                                                "\" overrules static method in ancestor");
    }
}

// Method and constructor bodies are not walked.
void Rule06Visitor::visitParmDecl(ParmDecl*) {}
void Rule06Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
