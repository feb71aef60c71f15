// Rule 17: a for statement without an increment part.
#pragma once

#include "rules/RuleVisitor.h"

class Rule17Visitor : public RuleVisitor {
public:
    Rule17Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Only the body is walked on: loops nested in it are examined.
    void visitForStmt(ForStmt* stmt) override;
    // A class or interface is walked where it is declared, not again where
    // an expression names it (A.n, A.class): that would examine its
    // initializer blocks in the middle of another statement.
    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;
};
