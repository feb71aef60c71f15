#include "rules/Rule05Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule05Visitor::Rule05Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid hiding inherited instance variables");
    ruleNumber("5");
    severity("PV");
}

void Rule05Visitor::visitLocalClass(LocalClass* type) {
    // A class met at a use is examined where it is declared.
    if (ancestorWalkTakes(type, walk_) || !atDeclaration())
        return;
    {
        ClassNameScope name(*this, type);
        listThenReadAncestors(type, walk_);
        fields_.clear();
    }
    // Now the member classes, each in the same way.
    walkClassBody(type);
}

void Rule05Visitor::visitFieldDecl(FieldDecl* decl) {
    // A field met at a use in an initializer block, or declared in a member
    // interface, is not one of the class's own.
    const MemberOf holder = memberOf(walk_);
    if (holder == MemberOf::ExaminedClass)
        fields_.push_back(decl);
    if (holder != MemberOf::Ancestor || decl->hasModifier(JavaModifiers::Private))
        return;
    // The ancestor whose member list holds the field.
    Identifier* ancestor = walk_.chain.back()->getID();
    const std::string ancestorName = sourceText(ancestor != nullptr ? ancestor->simpleName() : u"");
    for (FieldDecl* field : fields_) {
        if (field->getID() == decl->getID())
            warningAt(field->sourceInfo(),
                      "Protected/public variable \"" + sourceText(decl->nameText()) +
                          "\" hides a variable in ancestor class " + ancestorName);
    }
}

// Method and constructor bodies are not walked.
void Rule05Visitor::visitParmDecl(ParmDecl*) {}
void Rule05Visitor::visitNamedFunctionDecl(NamedFunctionDecl*) {}
void Rule05Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
