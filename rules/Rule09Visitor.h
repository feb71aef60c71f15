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

    // A class or interface is walked where it is declared, not again where
    // an expression names it (A.n, A.class): that would examine its
    // initializer blocks in the middle of another statement.
    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;

private:
    bool inCondition_ = false;
};
