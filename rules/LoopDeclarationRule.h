// The base of the three rules that report local variables declared in the
// body of a loop of one kind (for, while, do-while). Only the loop's body
// counts: a for statement's initialisation and the loop conditions are not
// walked. Loops of other kinds inside the body keep the flag as it is, and
// a nested loop of the same kind puts it back when it ends, so the rest of
// the outer body still counts as inside the loop.
#pragma once

#include "rules/RuleVisitor.h"

#include <string>

class Stmt;

class LoopDeclarationRule : public RuleVisitor {
public:
    void visitDeclStmt(DeclStmt* stmt) override;
    // Each variable of a declaration statement inside the loop's body is
    // reported at its own declaration; its initializer is not walked.
    void visitVarDecl(VarDecl* variable) override;

protected:
    // message: the report's text, the same for every variable.
    LoopDeclarationRule(std::string fileName, JavaMessageStrategy& channel,
                        const SuppressList& suppressions, bool numericSeverity,
                        std::string message);

    // The loop visit of the rule's own loop kind: walks the body alone, with
    // the loop on the parent stack and the loop flag set.
    void walkLoopBody(Stmt* loop, Stmt* body);

private:
    std::string message_;
    bool inLoop_ = false;
    bool inDeclStmt_ = false;
};
