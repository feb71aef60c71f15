/*
 * Gathers parameters while a top-level class is walked, then checks their names after the walk.
 * Nested classes return at the outsideClass_ guard, so they leave the set of the outer class
 * untouched.
 */
#include "rules/Rule23Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule23Visitor::Rule23Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.methodParameterRegexp, true) {
    description("Enforce name format of method parameters");
    ruleNumber("23");
    severity("V");
}

void Rule23Visitor::visitLocalClass(LocalClass* type) {
    if (!outsideClass_)
        return;
    parameters_.clear();
    SaveAndRestore<bool> insideClass(outsideClass_, false);
    ClassNameScope name(*this, type);
    walkClassBody(type);
    for (ParmDecl* parameter : parameters_)
        checkName(parameter->sourceInfo(), declarationName(parameter), parameter->modifiers(),
                  "local variable ");
}

void Rule23Visitor::visitParmDecl(ParmDecl* parameter) {
    // The set is keyed by name, so a parameter without an identifier is left out.
    if (parameter->getID() != nullptr)
        parameters_.insert(parameter);
}

void Rule23Visitor::visitNamedFunctionDecl(NamedFunctionDecl* method) {
    // A method met at a call in a constructor body belongs to whatever class
    // declares it; its parameters are collected where it is declared.
    if (inMethod_ || !atDeclaration())
        return;
    SaveAndRestore<bool> inMethod(inMethod_, true);
    // Only the parameter list is walked, not the method body, so catch parameters inside methods
    // are not collected. A method without parameters may have a null list.
    if (NodeList* parameters = method->parameters())
        parameters->accept(*this);
}
