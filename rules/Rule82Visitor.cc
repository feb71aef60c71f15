/*
 * Reports static methods reached through a variable, by remembering the expression statement being
 * walked and testing the component references met inside it. The statement supplies the line of
 * the report, and the variable's declared type the class name to suggest.
 */
#include "rules/Rule82Visitor.h"

#include "frontend/javanode.h"

Rule82Visitor::Rule82Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid using an object to access a class \"static\" variable or method ");
    ruleNumber("61");
    severity("V");
}

void Rule82Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    // A statement met inside another one's expression is skipped, so the outer statement stays the
    // place of the report.
    if (statement_ != nullptr || stmt->expression() == nullptr)
        return;
    SaveAndRestore<CompoundStmt*> inStatement(statement_, stmt);
    ParentScope parent(*this, stmt);
    stmt->expression()->accept(*this);
}

// Neither operand is walked.
void Rule82Visitor::visitComponentRef(ComponentRef* expr) {
    VarDecl* variable = asVarDecl(expr->qualifier());
    NamedFunctionDecl* method = asNamedFunctionDecl(expr->member());
    if (statement_ == nullptr || variable == nullptr || variable->declaredType() == nullptr ||
        method == nullptr || !method->hasModifier(JavaModifiers::Static))
        return;
    // Outer.Inner h gives Inner; a type without a name gives the empty text.
    const std::string type = simpleNameOf(variable->declaredType());
    const std::string name = sourceText(method->nameText());
    // For a variable f of type Foo and a static method bar: Use "Foo.bar" instead of "f.bar".
    warningAt(statement_->sourceInfo(), "Use \"" + type + "." + name + "\" instead of \"" +
                                            sourceText(variable->nameText()) + "." + name + "\"");
}
