/*
 * Hands each class it visits to the shared member check, with the pattern the constructor passed
 * to NamingRule.
 */
#include "rules/Rule19Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule19Visitor::Rule19Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.instanceVariableRegexp, true) {
    description("Enforce name format of instance variables");
    ruleNumber("19");
    severity("V");
}

void Rule19Visitor::visitLocalClass(LocalClass* type) {
    // InstanceFields keeps static fields out; those are checked under another pattern by the rule
    // that passes StaticFields.
    checkMemberNames(type, Members::InstanceFields, "instance variable ");
}
