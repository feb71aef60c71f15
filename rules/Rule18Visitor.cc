/*
 * Checks each class name at its declaration, then walks the class body so that nested classes get
 * the same check.
 */
#include "rules/Rule18Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule18Visitor::Rule18Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.classNameRegexp, true) {
    description("Enforce name format of classes");
    ruleNumber("18");
    severity("V");
}

void Rule18Visitor::visitLocalClass(LocalClass* type) {
    // A class met in an expression (B.n, B.class) was checked where it is
    // declared.
    if (!atDeclaration())
        return;
    // Opened before the check, so the class is already on the class-name stack when its own name
    // is reported.
    ClassNameScope name(*this, type);
    if (!isAnonymous(type))
        checkName(type->sourceInfo(), simpleName(type), type->getModifiers(), "class ");
    walkClassBody(type);
}

// Field initializers are not walked, so classes declared inside them are not checked.
void Rule18Visitor::visitFieldDecl(FieldDecl*) {}
