/*
 * Reports each negation the walk meets, naming the operand when it is a parameter.
 */
#include "rules/Rule83Visitor.h"

#include "frontend/javanode.h"

Rule83Visitor::Rule83Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : StatementPositionRule(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Don't use the negation operator frequently");
    ruleNumber("62");
    severity("I");
}

void Rule83Visitor::visitTruthNotExpr(TruthNotExpr* expr) {
    Node* operand = expr->operand();
    // For a parameter done, !done gives the text with "!done" in it; a call such as !isDone() gets
    // the general text.
    if (operand != nullptr && operand->kind() == NodeKind::ParmDecl)
        warningAtStatement("Try to express \"!" + simpleNameOf(operand) + "\" otherwise");
    else
        warningAtStatement("Don't use the negation operator a lot");
}
