// Rule 65: throwing Error or a subclass of it, read from the class library:
// errors are for the virtual machine to raise. A throw of a local variable
// examines the expression the variable was initialised with. Classes of the
// sources are not examined, even those that extend Error.
#pragma once

#include "rules/RuleVisitor.h"

class ThrowStmt;

class Rule86Visitor : public RuleVisitor {
public:
    Rule86Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitThrowStmt(ThrowStmt* stmt) override;
    // Only the created type is examined, and only in a throw statement.
    void visitNewExpr(NewExpr* expr) override;
    // A thrown local variable: its initializer is examined.
    void visitVarDecl(VarDecl* variable) override;
    void visitRemoteUserType(RemoteUserType* type) override;

private:
    // The throw statement whose expression is walked, none elsewhere.
    ThrowStmt* throwing_ = nullptr;
};
