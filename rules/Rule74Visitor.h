// Rule 53: a catch clause for Exception or RuntimeException, which catches
// far more than the code in the try block means to handle. Catch bodies are
// not walked, so a try statement inside one is not seen.
#pragma once

#include "rules/RuleVisitor.h"

class Rule74Visitor : public RuleVisitor {
public:
    Rule74Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitCatchStmt(CatchStmt* clause) override;
};
