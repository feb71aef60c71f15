/*
 * Turns each field declaration it visits into at most one warning, worded by the field's access
 * modifier. No state is kept between fields, so their order does not matter.
 */
#include "rules/Rule10Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule10Visitor::Rule10Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use private instance variables");
    ruleNumber("10");
    severity("I");
}

void Rule10Visitor::visitFieldDecl(FieldDecl* field) {
    // Static fields are not instance variables, so they are passed over along with the private
    // ones.
    if (field->hasModifier(JavaModifiers::Private | JavaModifiers::Static))
        return;
    // A field with neither modifier falls through to the last case: int count; is reported as a
    // package instance variable.
    const char* access = field->hasModifier(JavaModifiers::Protected) ? "protected"
                         : field->hasModifier(JavaModifiers::Public)  ? "public"
                                                                      : "package";
    warningAt(field->position(), "Make " + std::string(access) + " instance variable \"" +
                                     sourceText(field->nameText()) +
                                     "\" private and available via public methods");
}

// An empty override ends the walk at its node; removing one would bring back the base class's
// handling.
void Rule10Visitor::visitLocalInterface(LocalInterface*) {}
void Rule10Visitor::visitNamedFunctionDecl(NamedFunctionDecl*) {}
void Rule10Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
void Rule10Visitor::visitImplicitConstructorDecl(ImplicitConstructorDecl*) {}
void Rule10Visitor::visitBlockStmt(BlockStmt*) {}
