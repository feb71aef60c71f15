#include "rules/Rule02Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"

Rule02Visitor::Rule02Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Explicitly initialize all local variables");
    ruleNumber("2");
    severity("PV");
}

void Rule02Visitor::checkFunction(FunctionDecl* function) {
    // Callees, and methods of classes declared inside a body.
    if (inFunction_)
        return;
    SaveAndRestore<bool> inFunction(inFunction_, true);
    functionName_ = sourceText(function->nameText());
    unassigned_.clear();
    ParentScope parent(*this, function);
    if (function->body() != nullptr)
        function->body()->accept(*this);
}

void Rule02Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    checkFunction(decl);
}

void Rule02Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    checkFunction(decl);
}

// A block outside every method and constructor body is an instance
// initializer: like the other initializer blocks it is not a function, and
// the methods it calls are checked where they are declared.
void Rule02Visitor::visitBlockStmt(BlockStmt* stmt) {
    if (inFunction_)
        RuleVisitor::visitBlockStmt(stmt);
}

void Rule02Visitor::visitDeclStmt(DeclStmt* stmt) {
    walkDeclarationStatement(stmt, inDeclaration_);
}

// The right operand is read before the left one is written; everything in
// the left operand counts as written, an array index included.
void Rule02Visitor::visitModifyExpr(ModifyExpr* expr) {
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    ScopedPush<int> mode(modes_, Read);
    if (expr->right() != nullptr)
        expr->right()->accept(*this);
    modes_.back() = Write;
    if (expr->left() != nullptr)
        expr->left()->accept(*this);
}

void Rule02Visitor::visitVarDecl(VarDecl* decl) {
    if (inDeclaration_ && decl->initializer() == nullptr && !inInitializer_) {
        unassigned_.insert(decl);
        return;
    }
    if (unassigned_.contains(decl)) {
        const int mode = modes_.empty() ? Unknown : modes_.back();
        if (mode != Write)
            warningAt(decl->sourceInfo(), "Uninitialized variable \"" +
                                              sourceText(decl->nameText()) + "\" in function \"" +
                                              functionName_ + "\"");
        unassigned_.remove(decl);
    }
    if (inExpression() || decl->initializer() == nullptr)
        return;
    // Kept and put back: a variable met at depth 0 inside an initializer
    // (an operand of ++ or ?:) walks its own initializer.
    SaveAndRestore<bool> inInitializer(inInitializer_, true);
    walkVariableInitializer(decl);
}
