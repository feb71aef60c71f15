// Rule 47: a method declared after a method named main in the same class
// body; one report per class, at main's line.
#pragma once

#include "rules/RuleVisitor.h"

class Rule68Visitor : public RuleVisitor {
public:
    Rule68Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Each class, member and anonymous classes included, starts from a clean
    // state and leaves one behind.
    void visitLocalClass(LocalClass* type) override;
    // Methods count where they are declared; their bodies are not walked.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;

private:
    bool mainSeen_ = false;
    bool reportedMain_ = false;
};
