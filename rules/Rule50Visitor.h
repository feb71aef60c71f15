// Rule 34: local variables declared in the body of a for loop.
#pragma once

#include "rules/LoopDeclarationRule.h"

class Rule50Visitor : public LoopDeclarationRule {
public:
    Rule50Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitForStmt(ForStmt* stmt) override;
};
