// Rule 41: counts the classes and interfaces that a file declares, for the
// summary; it reports nothing. Anonymous classes are classes (final ones,
// as the parser makes them); what an interface's body declares is not
// counted.
#pragma once

#include "rules/RuleVisitor.h"

class Rule62Visitor : public RuleVisitor {
public:
    Rule62Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Each class and interface is counted where it is declared, not where
    // a statement names it.
    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;
    // No operand of an expression is walked.
    void visitComponentRef(ComponentRef* expr) override;

    int numClasses() const { return numClasses_; }
    int numFinalClasses() const { return numFinalClasses_; }
    int numInterfaces() const { return numInterfaces_; }

protected:
    void visitBinaryExpr(BinaryExprNode* expr) override;

private:
    int numClasses_ = 0;
    int numFinalClasses_ = 0;
    int numInterfaces_ = 0;
};
