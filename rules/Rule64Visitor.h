// Rule 43: an if statement whose else branch is the empty statement. The
// driver does not run it; outside code may.
#pragma once

#include "rules/RuleVisitor.h"

class Rule64Visitor : public RuleVisitor {
public:
    Rule64Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Reported at the if statement. An empty block is a body; nothing
    // inside the statement is walked.
    void visitIfStmt(IfStmt* stmt) override;
};
