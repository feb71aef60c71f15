#include "rules/Rule86Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule86Visitor::Rule86Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Never throw an \"Error\" directly");
    ruleNumber("65");
    severity("PV");
}

void Rule86Visitor::visitThrowStmt(ThrowStmt* stmt) {
    Node* thrown = stmt->expression();
    if (thrown == nullptr)
        return;
    SaveAndRestore<ThrowStmt*> throwing(throwing_, stmt);
    thrown->accept(*this);
}

void Rule86Visitor::visitNewExpr(NewExpr* expr) {
    if (throwing_ == nullptr)
        return;
    // new java.lang.Error() names the class by its inner type.
    if (UserType* created = classOrInterfaceOf(expr->type()))
        created->accept(*this);
}

void Rule86Visitor::visitVarDecl(VarDecl* variable) {
    // Error e = new Error(e.toString()); or Foo f = new Foo(f); meet the
    // variable again while its initializer is walked: it is not re-entered.
    if (throwing_ != nullptr)
        walkVariableInitializer(variable);
}

void Rule86Visitor::visitRemoteUserType(RemoteUserType* type) {
    if (throwing_ == nullptr)
        return;
    for (UserType* ancestor : superclassChain(type)) {
        if (simpleNameOf(ancestor) != "Error")
            continue;
        warningAt(throwing_->sourceInfo(), ancestor == type
                                               ? "Never throw an \"Error\" directly"
                                               : "Never throw a subclass of \"Error\" directly");
    }
}
