// Rule 64: an expression statement whose "+" chains put two number literals
// side by side and also hold a string literal ("a" + 1 + 2), reported at the
// statement.
#pragma once

#include "rules/RuleVisitor.h"

#include <vector>

class Rule85Visitor : public RuleVisitor {
public:
    Rule85Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitCompoundStmt(CompoundStmt* stmt) override;
    // Inside an expression statement: lists the chain's operands.
    void visitPlusExpr(PlusExpr* expr) override;
    // A call nested in a call's callee or arguments is not walked.
    void visitExplicitCallExpr(ExplicitCallExpr* expr) override;
    // Methods are examined where they are declared.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitFieldDecl(FieldDecl* field) override;

private:
    // Appends whether an operand of a chain is a number literal; a string
    // literal marks the statement as well.
    void classify(Node* operand);

    // The operands of the statement's "+" chains in source order: whether
    // each is a number literal.
    std::vector<bool> operands_;
    int inStatement_ = 0;
    int inMethod_ = 0;
    bool inCall_ = false;
    bool sawString_ = false;
};
