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
    // A member class met while the list is built is examined later.
    if (walk_.listing)
        return;
    if (walk_.readingAncestors) {
        if (enterAncestor(type, walk_)) {
            ancestorName_ =
                sourceText(type->getID() != nullptr ? type->getID()->simpleName() : u"");
            readAncestor(type, walk_);
        }
        return;
    }
    // A class met at a use is examined where it is declared.
    if (!atDeclaration())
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
    if (walk_.listing) {
        if (heldAsMemberOf(walk_.chain.back()))
            fields_.push_back(decl);
        return;
    }
    if (!walk_.readingAncestors || decl->hasModifier(JavaModifiers::Private) ||
        walk_.chain.empty() || !heldAsMemberOf(walk_.chain.back()))
        return;
    for (FieldDecl* field : fields_) {
        if (field->getID() == decl->getID())
            warningAt(field->sourceInfo(),
                      "Protected/public variable \"" + sourceText(decl->nameText()) +
                          "\" hides a variable in ancestor class " + ancestorName_);
    }
}

// Method and constructor bodies are not walked.
void Rule05Visitor::visitParmDecl(ParmDecl*) {}
void Rule05Visitor::visitNamedFunctionDecl(NamedFunctionDecl*) {}
void Rule05Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
