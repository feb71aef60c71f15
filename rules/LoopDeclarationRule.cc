/*
 * Reports a variable when two flags are both set: one belongs to the walk of a declaration
 * statement, the other to the walk of a loop body.
 */
#include "rules/LoopDeclarationRule.h"

#include "frontend/javanode.h"

LoopDeclarationRule::LoopDeclarationRule(std::string fileName, JavaMessageStrategy& channel,
                                         const SuppressList& suppressions, bool numericSeverity,
                                         std::string message)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity),
      message_(std::move(message)) {}

void LoopDeclarationRule::visitDeclStmt(DeclStmt* stmt) {
    walkDeclarationStatement(stmt, inDeclStmt_);
}

void LoopDeclarationRule::visitVarDecl(VarDecl* variable) {
    // The loop flag alone is not enough: a variable merely used in the body can be visited too,
    // outside a declaration statement.
    if (inDeclStmt_ && inLoop_)
        warningAt(variable->sourceInfo(), message_);
}

void LoopDeclarationRule::walkLoopBody(Stmt* loop, Stmt* body) {
    ParentScope parent(*this, loop);
    SaveAndRestore<bool> inLoop(inLoop_, true);
    if (body != nullptr)
        body->accept(*this);
}
