// Rule 55: a local variable of a primitive type cast to a type of lower
// precision, reported at the expression or return statement last met.
#pragma once

#include "rules/RuleVisitor.h"

class Stmt;

class Rule76Visitor : public RuleVisitor {
public:
    Rule76Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitReturnStmt(ReturnStmt* stmt) override;
    // A cast of a local variable is examined; a cast of anything else is
    // walked through.
    void visitCastExpr(CastExpr* expr) override;

private:
    Stmt* statement_ = nullptr;
};
