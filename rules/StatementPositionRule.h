// The base of the rules that report at the statement last met (an
// expression statement, if, while or do) and examine method bodies where
// the methods are declared; field initializers are not examined.
// Constructors keep the walker's visit.
#pragma once

#include "rules/RuleVisitor.h"

class StatementPositionRule : public RuleVisitor {
public:
    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitIfStmt(IfStmt* stmt) override;
    void visitWhileStmt(WhileStmt* stmt) override;
    void visitDoWhileStmt(DoWhileStmt* stmt) override;
    // A method met as a callee (in a constructor, an initializer block) is
    // examined where it is declared; methods of classes declared in a method
    // body are not examined.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitFieldDecl(FieldDecl* field) override;

protected:
    using RuleVisitor::RuleVisitor;

private:
    bool inMethod_ = false;
};
