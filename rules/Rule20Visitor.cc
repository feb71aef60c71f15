/*
 * Delegates to the member-name check that the field rules also use, choosing methods instead of
 * fields and the methodRegexp pattern.
 */
#include "rules/Rule20Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule20Visitor::Rule20Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity, naming.methodRegexp,
                 true) {
    description("Enforce name format of methods");
    ruleNumber("20");
    severity("V");
}

void Rule20Visitor::visitLocalClass(LocalClass* type) {
    // Static methods are left to the rule that passes StaticMethods, which has a pattern of its
    // own.
    checkMemberNames(type, Members::InstanceMethods, "method ");
}
