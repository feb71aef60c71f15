// Rule 35: local variables declared in the body of a while loop.
#pragma once

#include "rules/LoopDeclarationRule.h"

class Rule51Visitor : public LoopDeclarationRule {
public:
    Rule51Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitWhileStmt(WhileStmt* stmt) override;
};
