// Rule 61: a static method called through a local variable instead of
// through its class, in an expression statement. Static fields, and fields
// and parameters as qualifiers, are not examined; nor is an access inside
// the qualifier of another.
#pragma once

#include "rules/RuleVisitor.h"

class Rule82Visitor : public RuleVisitor {
public:
    Rule82Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitComponentRef(ComponentRef* expr) override;

private:
    // The expression statement being examined, none outside one.
    CompoundStmt* statement_ = nullptr;
};
