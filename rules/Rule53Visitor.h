// Rule 37: a for statement whose body is not a block.
#pragma once

#include "rules/RuleVisitor.h"

class Rule53Visitor : public RuleVisitor {
public:
    Rule53Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Reported at the for statement. Nothing inside it is walked, so a for
    // statement nested in another is not examined.
    void visitForStmt(ForStmt* stmt) override;
};
