// Rule 9: a plain assignment inside the condition of an if statement.
#pragma once

#include "rules/RuleVisitor.h"

class Rule09Visitor : public RuleVisitor {
public:
    Rule09Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Reports are made at the if statement's line.
    void visitIfStmt(IfStmt* stmt) override;
    // The operands are not walked: an assignment inside another is one.
    void visitModifyExpr(ModifyExpr* expr) override;
    void visitEQExpr(EQExpr* expr) override;

private:
    bool inCondition_ = false;
};
