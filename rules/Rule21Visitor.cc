/*
 * Works in two steps: the walk of a top-level class only gathers its variables, and the names are
 * checked once the walk is over.
 */
#include "rules/Rule21Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule21Visitor::Rule21Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.localVariableRegexp, true) {
    description("Enforce name format of local variables");
    ruleNumber("21");
    severity("V");
}

void Rule21Visitor::visitLocalClass(LocalClass* type) {
    if (!outsideClass_)
        return;
    variables_.clear();
    // While this is false, a nested class returns at the guard above, before it could clear the
    // set that the outer class is still filling.
    SaveAndRestore<bool> insideClass(outsideClass_, false);
    ClassNameScope name(*this, type);
    walkClassBody(type);
    for (VarDecl* variable : variables_)
        checkName(variable->sourceInfo(), declarationName(variable), variable->modifiers(),
                  "local variable ");
}

void Rule21Visitor::visitVarDecl(VarDecl* variable) {
    if (!outsideClass_)
        variables_.insert(variable);
}
