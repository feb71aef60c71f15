#include "userrules/JavaRuleEnforcer.h"

JavaRuleEnforcer::JavaRuleEnforcer() = default;

JavaRuleEnforcer::~JavaRuleEnforcer() = default;

bool JavaRuleEnforcer::loadRule(const std::string& /*path*/) {
    return false;
}

void JavaRuleEnforcer::prepareRules() {}

void JavaRuleEnforcer::enforce(std::string /*fileName*/, JavaMessageStrategy& /*channel*/,
                               const SuppressList& /*suppressions*/, bool /*numericSeverity*/,
                               Node* /*root*/) {}
