#include "rules/Rule14Visitor.h"

#include "frontend/javanode.h"

Rule14Visitor::Rule14Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use \"equals\" instead of \"==\"");
    ruleNumber("14");
    severity("PV");
}

void Rule14Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    ParentScope parent(*this, stmt);
    setSourceInfo(stmt->sourceInfo());
    if (Node* expression = stmt->expression())
        expression->accept(*this);
}

void Rule14Visitor::visitIfStmt(IfStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (Node* condition = stmt->condition())
        condition->accept(*this);
    if (Stmt* then = stmt->thenStmt())
        then->accept(*this);
    if (Stmt* otherwise = stmt->elseStmt())
        otherwise->accept(*this);
}

void Rule14Visitor::visitWhileStmt(WhileStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (Node* condition = stmt->condition())
        condition->accept(*this);
    if (Stmt* body = stmt->body())
        body->accept(*this);
}

void Rule14Visitor::visitDoWhileStmt(DoWhileStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (Stmt* body = stmt->body())
        body->accept(*this);
    if (Node* condition = stmt->condition())
        condition->accept(*this);
}

void Rule14Visitor::checkComparison(BinaryExprNode* expr, const char* op) {
    if (hasStringType(expr->left()) && hasStringType(expr->right())) {
        positionAtEnclosingStatement();
        warning(std::string("Comparing two String objects with \"") + op +
                "\" does a memory location compare, not a characterwise compare");
    }
}

void Rule14Visitor::visitEQExpr(EQExpr* expr) {
    checkComparison(expr, "==");
}

void Rule14Visitor::visitNEExpr(NEExpr* expr) {
    checkComparison(expr, "!=");
}

void Rule14Visitor::visitFieldDecl(FieldDecl*) {}

void Rule14Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A callee (in a constructor, an initializer block or a class reached
    // through a static access) is met inside an expression.
    if (inFunction_ || inExpression())
        return;
    SaveAndRestore<bool> inFunction(inFunction_, true);
    if (BlockStmt* body = decl->body())
        body->accept(*this);
}
