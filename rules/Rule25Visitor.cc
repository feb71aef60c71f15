/*
 * Applies the shared member-name check to the static fields of each class visited, with
 * classVariableRegexp as the pattern.
 */
#include "rules/Rule25Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule25Visitor::Rule25Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.classVariableRegexp, true) {
    description("Enforce name format of class variables");
    ruleNumber("25");
    severity("V");
}

void Rule25Visitor::visitLocalClass(LocalClass* type) {
    // StaticFields is the counterpart of the InstanceFields selection, so the two kinds of field
    // can follow different patterns.
    checkMemberNames(type, Members::StaticFields, "(static variable ");
}
