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
    // A class met at a use is examined where it is declared.
    if (ancestorWalkTakes(type, walk_) || !atDeclaration())
        return;
    ClassNameScope name(*this, type);
    listThenReadAncestors(type, walk_);
    methods_.clear();
}

void Rule06Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A method met as the callee of a call in an initializer block, or
    // declared in a member interface, is not one of the class's own.
    const MemberOf holder = memberOf(walk_);
    if (holder == MemberOf::ExaminedClass)
        methods_.push_back(decl);
    if (holder != MemberOf::Ancestor || !decl->hasModifier(JavaModifiers::Static))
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
