/*
 * Walks statements and sets the source position at each expression, if, while and do statement
 * before descending into it, so that what is visited below finds that position in force.
 */
#include "rules/StatementPositionRule.h"

#include "frontend/javanode.h"

void StatementPositionRule::visitCompoundStmt(CompoundStmt* stmt) {
    ParentScope parent(*this, stmt);
    setSourceInfo(stmt->sourceInfo());
    if (Node* expression = stmt->expression())
        expression->accept(*this);
}

void StatementPositionRule::visitIfStmt(IfStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (Node* condition = stmt->condition())
        condition->accept(*this);
    if (Stmt* then = stmt->thenStmt())
        then->accept(*this);
    if (Stmt* otherwise = stmt->elseStmt())
        otherwise->accept(*this);
}

void StatementPositionRule::visitWhileStmt(WhileStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (Node* condition = stmt->condition())
        condition->accept(*this);
    if (Stmt* body = stmt->body())
        body->accept(*this);
}

void StatementPositionRule::visitDoWhileStmt(DoWhileStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (Stmt* body = stmt->body())
        body->accept(*this);
    // Visited after the body, so a statement in the body may have replaced the position set above.
    if (Node* condition = stmt->condition())
        condition->accept(*this);
}

void StatementPositionRule::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (inMethod_ || !atDeclaration())
        return;
    // The old value comes back on leaving, so the flag holds just while this body is walked and
    // the next method is examined again.
    SaveAndRestore<bool> inMethod(inMethod_, true);
    ParentScope parent(*this, decl);
    if (BlockStmt* body = decl->body())
        body->accept(*this);
}

void StatementPositionRule::visitFieldDecl(FieldDecl*) {}
