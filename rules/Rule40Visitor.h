// Rule 32: a javadoc comment closed with the plain "*/" instead of "**/";
// reported once per file, at the first such comment. Built but not run by
// the driver; other code (a rule of the user library) may run it.
#pragma once

#include "rules/JavadocRule.h"

class Rule40Visitor : public JavadocRule {
public:
    Rule40Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitDocNode(DocNode* comment) override;

private:
    bool reported_ = false;
};
