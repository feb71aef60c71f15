// Rule 24: names of exception classes (classes whose superclass chain
// reaches a class named Exception, in the sources or the class library)
// match the pattern of "exceptionregexp"; no modifier filter applies.
#pragma once

#include "rules/NamingRule.h"

class UserType;
struct NamingRegexps;

class Rule24Visitor : public NamingRule {
public:
    Rule24Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;

private:
    static bool reachesException(UserType* type);

    bool isException_ = false;
};
