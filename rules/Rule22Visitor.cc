/*
 * Checks an interface's name where it is declared, then walks its body, so an enclosing interface
 * is checked before the interfaces nested in it.
 */
#include "rules/Rule22Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule22Visitor::Rule22Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.interfaceRegexp, true) {
    description("Enforce name format of interfaces");
    ruleNumber("22");
    severity("V");
}

void Rule22Visitor::visitLocalInterface(LocalInterface* type) {
    // An interface met in an expression (I.n, I.class) was checked where it
    // is declared.
    if (!atDeclaration())
        return;
    // No class-name scope is opened here, for the check or for the body walk.
    checkName(type->sourceInfo(), simpleName(type), type->getModifiers(), "interface ");
    walkClassBody(type);
}
