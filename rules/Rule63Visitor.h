// Rule 42: if statements with empty branches. Each branch is classified by
// its kind: a block or an expression statement is empty or not (a block
// that holds documentation comments alone is empty); a loop, a
// try or an if statement is not empty and is walked (so an if statement in
// such a branch is examined first); break, continue, return, switch and
// throw jump; any other statement (a labelled one, synchronized, ...) ends
// the examination of the if statement without a report.
#pragma once

#include "rules/RuleVisitor.h"

class Stmt;

class Rule63Visitor : public RuleVisitor {
public:
    Rule63Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // The condition is not walked, nor a block in a branch: an if statement
    // inside a block branch is not examined.
    void visitIfStmt(IfStmt* stmt) override;

private:
    enum class Branch { Empty, NonEmpty, Jump, Other };
    // The branch's classification; a branch of the walked kinds is walked.
    Branch examine(Stmt* branch);
};
