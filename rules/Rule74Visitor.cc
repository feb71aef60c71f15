/*
 * Compares the simple name of a catch parameter's type with two fixed names and reports at the
 * clause. Each clause is judged alone, with nothing remembered from the last.
 */
#include "rules/Rule74Visitor.h"

#include "frontend/javanode.h"

Rule74Visitor::Rule74Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Never use Exception or RuntimeException in catch");
    ruleNumber("53");
    severity("V");
}

void Rule74Visitor::visitCatchStmt(CatchStmt* clause) {
    ParmDecl* parameter = clause->parameter();
    if (parameter == nullptr || parameter->type() == nullptr)
        return;
    // catch (java.lang.Exception e) names the class by its inner type.
    const std::string caught = simpleNameOf(parameter->type());
    // Both comparisons are exact, so a subclass such as IOException or IllegalStateException
    // passes. One clause gives at most one report.
    if (caught == "Exception")
        warningAt(clause->sourceInfo(), "Don't catch \"Exception\" directly");
    else if (caught == "RuntimeException")
        warningAt(clause->sourceInfo(), "Don't catch \"RuntimeException\" directly");
}
