#include "rules/Rule06Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

#include <algorithm>

Rule06Visitor::Rule06Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid hiding inherited static member functions");
    ruleNumber("6");
    severity("PSV");
}

void Rule06Visitor::visitLocalClass(LocalClass* type) {
    if (buildVarList_)
        return;
    if (doAncestors_) {
        walkAncestor(type);
        return;
    }
    // A class met at a use is examined where it is declared.
    if (!atDeclaration())
        return;
    pushClassName(type);
    buildVarList_ = true;
    chain_.assign(1, type);
    walkClassBody(type);
    buildVarList_ = false;
    doAncestors_ = true;
    if (type->superclass() != nullptr)
        type->superclass()->accept(*this);
    chain_.clear();
    doAncestors_ = false;
    methods_.clear();
    popClassName();
}

void Rule06Visitor::walkAncestor(LocalClass* type) {
    if (inAncestor_)
        return;
    if (std::find(chain_.begin(), chain_.end(), type) != chain_.end())
        return;
    chain_.push_back(type);
    inAncestor_ = true;
    walkClassBody(type);
    inAncestor_ = false;
    if (type->superclass() != nullptr)
        type->superclass()->accept(*this);
}

void Rule06Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A method met as the callee of a call in an initializer block, or
    // declared in a member interface, is not one of the class's own.
    if (buildVarList_) {
        if (heldAsMemberOf(chain_.back()))
            methods_.push_back(decl);
        return;
    }
    if (!doAncestors_ || !decl->hasModifier(JavaModifiers::Static) || chain_.empty() ||
        !heldAsMemberOf(chain_.back()))
        return;
    for (NamedFunctionDecl* method : methods_) {
        if (method->getID() != decl->getID())
            continue;
        setSourceInfo(method->sourceInfo());
        warning("Static function \"" + sourceText(method->nameText()) +
                "\" overrules static method in ancestor");
    }
}

// Method and constructor bodies are not walked.
void Rule06Visitor::visitParmDecl(ParmDecl*) {}
void Rule06Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
