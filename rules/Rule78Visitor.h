// Rule 57: a statement label (name:) inside a switch statement, often a
// "case" written without its blank.
#pragma once

#include "rules/RuleVisitor.h"

class Rule78Visitor : public RuleVisitor {
public:
    Rule78Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // The selector is not walked.
    void visitSwitchStmt(SwitchStmt* stmt) override;
    void visitSwitchLabelStmt(SwitchLabelStmt* stmt) override;
    // The labelled statement is not walked, inside a switch or outside.
    void visitLabelStmt(LabelStmt* stmt) override;

private:
    bool inSwitch_ = false;
};
