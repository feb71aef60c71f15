// Rule 28: a stream closed outside the finally part of a try statement, where
// an exception thrown before the close leaves it open. The rule remembers the
// local stream variables (of a class that extends InputStream or
// OutputStream, in the sources or the class library) that the walk reaches,
// forgets them when a try statement begins, and reports every close call on
// one it remembers. The finally part and the catch bodies of a try statement
// are never walked, nor the try block of a try statement without a catch
// clause for IOException, nor the operands of member accesses.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class Rule31Visitor : public RuleVisitor {
public:
    Rule31Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitTryBlockStmt(TryBlockStmt* stmt) override;
    void visitCatchStmt(CatchStmt* clause) override;
    // A declaration or a use of a local variable; the initializer is not
    // walked.
    void visitVarDecl(VarDecl* variable) override;
    void visitComponentRef(ComponentRef* expr) override;
    // The report of a close call stands at the expression statement last met.
    void visitCompoundStmt(CompoundStmt* stmt) override;

private:
    // Whether the variable's type is, or extends, InputStream or
    // OutputStream.
    static bool isStream(Node* variable);

    NameSet<VarDecl> streams_;
    // Set when a catch clause of the try statement names IOException.
    bool ioCatch_ = false;
};
