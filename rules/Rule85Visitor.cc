/*
 * Collects the operands of the "+" chains met in an expression statement as a list of flags,
 * number literal or not, and judges the list when the statement's walk ends. A report needs both a
 * string literal somewhere in the chains and two number literals in a row. Nesting guards keep
 * inner statements, calls and methods from being walked a second level deep.
 */
#include "rules/Rule85Visitor.h"

#include "frontend/javanode.h"

Rule85Visitor::Rule85Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Don't confuse + operator for String concatenation");
    ruleNumber("64");
    severity("V");
}

void Rule85Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    // A nested statement would otherwise judge and clear the list that the outer one is still
    // filling.
    if (inStatement_ != 0 || stmt->expression() == nullptr)
        return;
    {
        SaveAndRestore<int> inStatement(inStatement_, inStatement_ + 1);
        ParentScope parent(*this, stmt);
        stmt->expression()->accept(*this);
    }
    if (sawString_) {
        bool previousNumeric = false;
        // A run of n number literals gives n - 1 warnings: "a" + 1 + 2 lists false, true, true and
        // warns once, while 1 + 2 + 3 + "a" warns twice.
        for (bool numeric : operands_) {
            if (!numeric)
                previousNumeric = false;
            else if (previousNumeric)
                warningAt(stmt->sourceInfo(),
                          "Do not use mathematical \"+\" operations meshed with string "
                          "concatenation");
            else
                previousNumeric = true;
        }
    }
    // Every statement starts with an empty list: numbers of an earlier
    // statement without a string do not count against a later one.
    sawString_ = false;
    operands_.clear();
}

void Rule85Visitor::classify(Node* operand) {
    switch (operand == nullptr ? -1 : operand->kind()) {
    case NodeKind::IntConstant:
    case NodeKind::LongConstant:
    case NodeKind::FloatConstant:
    case NodeKind::DoubleConstant:
        operands_.push_back(true);
        break;
    case NodeKind::StringConstant:
        sawString_ = true;
        operands_.push_back(false);
        break;
    default:
        operands_.push_back(false);
        break;
    }
}

// The chain is flattened with a stack of its "+" nodes, left operands
// first, so a long chain costs no stack.
void Rule85Visitor::visitPlusExpr(PlusExpr* expr) {
    if (inStatement_ == 0)
        return;
    std::vector<Node*> pending{expr};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node == nullptr || node->kind() != NodeKind::PlusExpr) {
            classify(node);
            continue;
        }
        auto* plus = static_cast<PlusExpr*>(node);
        // The right operand is pushed first so that the left is popped first: "a" + 1 + 2 is
        // classified as "a", 1, 2.
        pending.push_back(plus->right());
        pending.push_back(plus->left());
    }
}

void Rule85Visitor::visitExplicitCallExpr(ExplicitCallExpr* expr) {
    if (inCall_)
        return;
    SaveAndRestore<bool> inCall(inCall_, true);
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    if (Node* callee = expr->callee())
        callee->accept(*this);
    if (Node* arguments = expr->arguments())
        arguments->accept(*this);
}

void Rule85Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // While a call is open, a method met through its callee is not entered, so the operands in
    // that body stay out of the caller's list.
    if (inMethod_ != 0 || inCall_ || decl->body() == nullptr || !atDeclaration())
        return;
    SaveAndRestore<int> inMethod(inMethod_, inMethod_ + 1);
    ParentScope parent(*this, decl);
    decl->body()->accept(*this);
}

void Rule85Visitor::visitFieldDecl(FieldDecl*) {}
