// Rule 52: "Exception" itself in a method's throws clause, which tells the
// caller nothing about what can go wrong. Method bodies are not walked, and
// the throws clauses of constructors are not examined.
#pragma once

#include "rules/RuleVisitor.h"

class Rule73Visitor : public RuleVisitor {
public:
    Rule73Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Checks the method where it is declared; a method met as a callee (in
    // a constructor body) was checked there.
    void visitNamedFunctionDecl(NamedFunctionDecl* method) override;

    // Reports the method once for every entry of its throws clause that
    // names a class or interface called Exception.
    virtual void checkThrows(NamedFunctionDecl* method);
    // The same check, for outside code that derives from this rule.
    virtual void checkFunction(NamedFunctionDecl* method);
};
