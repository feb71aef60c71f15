/*
 * Reports == and != when an operand is a parameter declared double or float. Both comparisons pass
 * through one check and differ only in the word put into the message.
 */
#include "rules/Rule84Visitor.h"

#include "frontend/javanode.h"

Rule84Visitor::Rule84Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : StatementPositionRule(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Don't compare floating point types");
    ruleNumber("63");
    severity("PV");
}

bool Rule84Visitor::check(Node* operand, const char* word) {
    if (operand == nullptr || operand->kind() != NodeKind::ParmDecl)
        return false;
    const Node* type = operand->type();
    const char* typeName = nullptr;
    if (type != nullptr && type->kind() == NodeKind::DoubleType)
        typeName = "double";
    else if (type != nullptr && type->kind() == NodeKind::FloatType)
        typeName = "float";
    if (typeName == nullptr)
        return false;
    warningAtStatement(std::string("Do not compare ") + typeName + " variable \"" +
                       simpleNameOf(operand) + "\" for " + word);
    return true;
}

void Rule84Visitor::checkComparison(BinaryExprNode* expr, const char* word) {
    // The check returns true once it has reported, so two floating-point parameters give one
    // warning, for the left one. With an int parameter on the left and a double one on the right,
    // the left is passed over and the right is reported.
    if (!check(expr->left(), word))
        check(expr->right(), word);
}

// The words are spelled as the rule has always spelled them.
void Rule84Visitor::visitEQExpr(EQExpr* expr) {
    checkComparison(expr, "equalitiy");
}

void Rule84Visitor::visitNEExpr(NEExpr* expr) {
    checkComparison(expr, "inequalitiy");
}
