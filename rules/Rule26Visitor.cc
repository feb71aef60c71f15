/*
 * Applies the shared member-name check to the static methods of each class visited, with
 * classMethodRegexp as the pattern.
 */
#include "rules/Rule26Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule26Visitor::Rule26Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.classMethodRegexp, true) {
    description("Enforce name format of class methods");
    ruleNumber("26");
    severity("V");
}

void Rule26Visitor::visitLocalClass(LocalClass* type) {
    // StaticMethods leaves out instance methods, which are matched against methodRegexp by their
    // own rule.
    checkMemberNames(type, Members::StaticMethods, "static method ");
}
