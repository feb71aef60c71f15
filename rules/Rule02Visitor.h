// Rule 2: local variables read before anything was assigned to them. A
// variable declared without an initializer is remembered until the walk
// meets it again: as the target of a plain assignment it counts as written,
// anywhere else as read, and a read is reported once, at the declaration.
// Method and constructor bodies are walked in source order; the check does
// not follow the flow of control.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

#include <vector>

class FunctionDecl;

class Rule02Visitor : public RuleVisitor {
public:
    Rule02Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitVarDecl(VarDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitModifyExpr(ModifyExpr* expr) override;
    void visitDeclStmt(DeclStmt* stmt) override;
    void visitBlockStmt(BlockStmt* stmt) override;

private:
    enum Mode { Unknown = 0, Write = 1, Read = 2 };

    // Checks one method or constructor body under the function's name.
    void checkFunction(FunctionDecl* function);

    NameSet<VarDecl> unassigned_;
    std::vector<int> modes_;
    bool inDeclaration_ = false;
    bool inFunction_ = false;
    bool inInitializer_ = false;
    std::string functionName_;
};
