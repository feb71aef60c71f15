// Rule 27: every exception class that a method declares in its throws
// clause is named by some catch clause of the method's body or of the
// bodies of the methods it calls, directly or not. Built but not run by the
// driver; other code (a rule of the user library) may run it.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

#include <set>
#include <string>

class NamedFunctionDecl;

class Rule30Visitor : public RuleVisitor {
public:
    Rule30Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* method) override;
    void visitCatchStmt(CatchStmt* clause) override;

private:
    // The declared exception classes not caught so far, by simple name.
    std::set<std::u16string> thrown_;
    // The methods the current walk has entered, by name.
    NameSet<NamedFunctionDecl> visited_;
    // True while no method walk is under way.
    bool toplevel_ = true;
    // The file of the method being examined.
    std::string walkFile_;
    // The classes whose bodies have been walked, each once.
    std::set<LocalClass*> walkedClasses_;
};
