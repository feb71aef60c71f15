#include "rules/Rule15Visitor.h"

#include "frontend/javanode.h"

Rule15Visitor::Rule15Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use \"StringBuffer\" instead of \"String\"");
    ruleNumber("15");
    severity("I");
}

// Only a String declared with an explicit this(...) call as its initializer
// is reported, which the parser never builds: local declarations are not
// reported, and their initializers are not walked.
void Rule15Visitor::visitVarDecl(VarDecl* decl) {
    Node* initializer = decl->initializer();
    if (!hasStringType(decl) || initializer == nullptr ||
        initializer->kind() != NodeKind::ThisCallExpr)
        return;
    warningAt(decl->position(), "Modifying string Object \"" + sourceText(decl->nameText()) +
                                    "\": change to StringBuffer");
}

void Rule15Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (Node* expression = stmt->expression())
        expression->accept(*this);
}

void Rule15Visitor::visitPlusModifyExpr(PlusModifyExpr* expr) {
    if (expr->left() != nullptr && hasStringType(expr->left())) {
        warningAtStatement("Modifying string Object \"" + simpleNameOf(expr->left()) +
                           "\": change to StringBuffer");
    }
}

void Rule15Visitor::visitFieldDecl(FieldDecl*) {}

void Rule15Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A callee (in a constructor, an initializer block or a class reached
    // through a static access) is met inside an expression.
    if (inFunction_ || inExpression())
        return;
    SaveAndRestore<bool> inFunction(inFunction_, true);
    if (BlockStmt* body = decl->body())
        body->accept(*this);
}
