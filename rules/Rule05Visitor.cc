#include "rules/Rule05Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

#include <algorithm>

Rule05Visitor::Rule05Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid hiding inherited instance variables");
    ruleNumber("5");
    severity("PV");
}

void Rule05Visitor::visitLocalClass(LocalClass* type) {
    // A member class met while the list is built is examined later.
    if (buildVarList_)
        return;
    if (doAncestors_) {
        walkAncestor(type);
        return;
    }
    // A class met at a use is examined where it is declared.
    if (!atDeclaration())
        return;
    buildVarList_ = true;
    pushClassName(type);
    chain_.assign(1, type);
    walkClassBody(type);
    buildVarList_ = false;
    doAncestors_ = true;
    if (type->superclass() != nullptr)
        type->superclass()->accept(*this);
    chain_.clear();
    doAncestors_ = false;
    fields_.clear();
    popClassName();
    // Now the member classes, each in the same way.
    walkClassBody(type);
}

void Rule05Visitor::walkAncestor(LocalClass* type) {
    // Member classes of an ancestor are not ancestors.
    if (inAncestor_)
        return;
    if (std::find(chain_.begin(), chain_.end(), type) != chain_.end())
        return;
    chain_.push_back(type);
    ancestorName_ = sourceText(type->getID() != nullptr ? type->getID()->simpleName() : u"");
    inAncestor_ = true;
    walkClassBody(type);
    inAncestor_ = false;
    if (type->superclass() != nullptr)
        type->superclass()->accept(*this);
}

void Rule05Visitor::visitFieldDecl(FieldDecl* decl) {
    // A field met at a use in an initializer block, or declared in a member
    // interface, is not one of the class's own.
    if (buildVarList_) {
        if (heldAsMemberOf(chain_.back()))
            fields_.push_back(decl);
        return;
    }
    if (!doAncestors_ || decl->hasModifier(JavaModifiers::Private) || chain_.empty() ||
        !heldAsMemberOf(chain_.back()))
        return;
    for (FieldDecl* field : fields_) {
        if (field->getID() != decl->getID())
            continue;
        setSourceInfo(field->sourceInfo());
        warning("Protected/public variable \"" + sourceText(decl->nameText()) +
                "\" hides a variable in ancestor class " + ancestorName_);
    }
}

// Method and constructor bodies are not walked.
void Rule05Visitor::visitParmDecl(ParmDecl*) {}
void Rule05Visitor::visitNamedFunctionDecl(NamedFunctionDecl*) {}
void Rule05Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
