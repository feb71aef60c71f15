// Rule 39: a for statement whose body is the empty statement.
#pragma once

#include "rules/RuleVisitor.h"

class Rule60Visitor : public RuleVisitor {
public:
    Rule60Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Reported at the for statement. An empty block is a body; nothing
    // inside the statement is walked.
    void visitForStmt(ForStmt* stmt) override;
};
