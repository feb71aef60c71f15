/*
 * Reports variables that a for body changes after a for condition or update has mentioned them.
 * visitForStmt walks the header for changes, walks condition and update again to collect
 * variables, notes how many are known, and then walks the body. The expression handlers mark
 * changed operands with inTarget_ and tests with notInTest_. Both kinds of walk end in
 * visitVarDecl, which either collects the variable or weighs it against the flags and the noted
 * count.
 */
#include "rules/Rule67Visitor.h"

#include "frontend/javanode.h"

Rule67Visitor::Rule67Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid changing the control variables in the body of a for loop");
    ruleNumber("46");
    severity("PV");
}

void Rule67Visitor::walkHeaderPart(Node* part, bool collect) {
    if (part == nullptr)
        return;
    SaveAndRestore<bool> collecting(collecting_, collect);
    part->accept(*this);
}

void Rule67Visitor::visitForStmt(ForStmt* stmt) {
    SaveAndRestore<bool> inFor(inFor_, true);
    // The header is walked for changes first: a for statement nested in a
    // body may change the enclosing statements' control variables.
    walkHeaderPart(stmt->initialisation(), false);
    walkHeaderPart(stmt->condition(), false);
    walkHeaderPart(stmt->update(), false);
    // The initialisation is not collected: of local variables in "for (i = 0; j < n; j++)", j and
    // n become control variables and i does not.
    walkHeaderPart(stmt->condition(), true);
    walkHeaderPart(stmt->update(), true);
    // Taken after collecting, or this statement's own variables would fall outside the count. If
    // an outer header collects i and n, the count is 2; a nested one that adds j pushes 3, and the
    // scope's end brings back 2.
    ScopedPush<size_t> controls(controlCounts_, collected_.size());
    ParentScope parent(*this, stmt);
    // Set after the header walk, so the i++ in the header of an outermost for is no report. For a
    // nested for it is still true during the header walk, from the body around it.
    inBody_ = true;
    if (Stmt* body = stmt->body())
        body->accept(*this);
    // Cleared, not put back: after a nested for statement the rest of the
    // enclosing body is not examined.
    inBody_ = false;
}

void Rule67Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    // Statements outside a for leave the recorded position alone.
    if (inFor_)
        setSourceInfo(stmt->sourceInfo());
    if (Node* expression = stmt->expression()) {
        ParentScope parent(*this, stmt);
        expression->accept(*this);
    }
}

void Rule67Visitor::visitVarDecl(VarDecl* decl) {
    if (collecting_) {
        // emplace ignores a variable that is already known, so it keeps its first, lower number
        // and stays within the counts of enclosing bodies.
        collected_.emplace(decl, collected_.size());
        return;
    }
    if (!inTarget_ || !inBody_ || !notInTest_ || controlCounts_.empty())
        return;
    const auto found = collected_.find(decl);
    // A number at or above the count belongs to a variable collected after the innermost body
    // began.
    if (found == collected_.end() || found->second >= controlCounts_.back())
        return;
    // The insertion fails for a variable reported before, which keeps it to one report.
    if (!reported_.insert(decl).second)
        return;
    warningAtStatement("Primary change of control variable \"" + sourceText(decl->nameText()) +
                       "\" in for body");
}

void Rule67Visitor::visitModifyExpr(ModifyExpr* expr) {
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    if (Node* target = expr->left()) {
        // Ends before the value is walked: in i = j, i is changed and j is merely read.
        SaveAndRestore<bool> inTarget(inTarget_, true);
        target->accept(*this);
    }
    if (Node* value = expr->right())
        value->accept(*this);
}

void Rule67Visitor::walkChanged(Node* operand) {
    if (operand == nullptr)
        return;
    SaveAndRestore<bool> inTarget(inTarget_, true);
    operand->accept(*this);
}

void Rule67Visitor::visitPreDecrementExpr(PreDecrementExpr* expr) {
    ParentScope parent(*this, expr);
    walkChanged(expr->operand());
}
void Rule67Visitor::visitPostDecrementExpr(PostDecrementExpr* expr) {
    ParentScope parent(*this, expr);
    walkChanged(expr->operand());
}
void Rule67Visitor::visitPreIncrementExpr(PreIncrementExpr* expr) {
    ParentScope parent(*this, expr);
    walkChanged(expr->operand());
}
void Rule67Visitor::visitPostIncrementExpr(PostIncrementExpr* expr) {
    ParentScope parent(*this, expr);
    walkChanged(expr->operand());
}

void Rule67Visitor::walkTest(BinaryExprNode* expr) {
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    // Holds for everything below the test, so the assignment in "(i = j) > 0" is not reported.
    // Collecting is not affected, as visitVarDecl handles it before it looks at this flag.
    SaveAndRestore<bool> notInTest(notInTest_, false);
    if (Node* left = expr->left())
        left->accept(*this);
    if (Node* right = expr->right())
        right->accept(*this);
}

void Rule67Visitor::visitInstanceOfExpr(InstanceOfExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitTruthAndExpr(TruthAndExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitTruthOrExpr(TruthOrExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitLTExpr(LTExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitLEExpr(LEExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitGTExpr(GTExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitGEExpr(GEExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitEQExpr(EQExpr* expr) {
    walkTest(expr);
}
void Rule67Visitor::visitNEExpr(NEExpr* expr) {
    walkTest(expr);
}

void Rule67Visitor::visitArrayRef(ArrayRef* expr) {
    // Used up by the call that follows, which returns at once: a[i] = 0 changes neither a nor i
    // for this rule, and a header's a[k] collects neither.
    skipNextBinary_ = true;
    visitBinaryExpr(expr);
}

void Rule67Visitor::visitBinaryExpr(BinaryExprNode* expr) {
    if (skipNextBinary_) {
        skipNextBinary_ = false;
        return;
    }
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    if (Node* left = expr->left())
        left->accept(*this);
    if (Node* right = expr->right())
        right->accept(*this);
}
