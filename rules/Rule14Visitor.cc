/*
 * Both comparison visitors hand their operands to checkComparison with the operator's spelling,
 * which is used only in the message text; nothing is reported unless both static types are String.
 */
#include "rules/Rule14Visitor.h"

#include "frontend/javanode.h"

Rule14Visitor::Rule14Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : StatementPositionRule(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use \"equals\" instead of \"==\"");
    ruleNumber("14");
    severity("PV");
}

void Rule14Visitor::checkComparison(BinaryExprNode* expr, const char* op) {
    // Both sides must qualify: with String s and Object o, s == o is not reported.
    if (hasStringType(expr->left()) && hasStringType(expr->right())) {
        warningAtStatement(std::string("Comparing two String objects with \"") + op +
                           "\" does a memory location compare, not a characterwise compare");
    }
}

void Rule14Visitor::visitEQExpr(EQExpr* expr) {
    checkComparison(expr, "==");
}

void Rule14Visitor::visitNEExpr(NEExpr* expr) {
    checkComparison(expr, "!=");
}
