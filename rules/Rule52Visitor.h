// Rule 36: local variables declared in the body of a do-while loop.
#pragma once

#include "rules/LoopDeclarationRule.h"

class Rule52Visitor : public LoopDeclarationRule {
public:
    Rule52Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitDoWhileStmt(DoWhileStmt* stmt) override;
};
