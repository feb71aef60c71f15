// Rule 48: short names of local variables and parameters that do not fit
// their type (b for a byte, i for an int, l for a long, ...), and names of
// two or three capitals that read like country codes. The parameters of a
// method with a body and the declarations of the body's outermost block (a
// for header's among them, and a catch clause's parameter) are examined
// once, where the method is declared, not again at their uses; declarations
// in nested blocks and constructors are not examined.
#pragma once

#include "rules/RuleVisitor.h"

class TypedDecl;

class Rule69Visitor : public RuleVisitor {
public:
    Rule69Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitDeclStmt(DeclStmt* stmt) override;
    void visitBlockStmt(BlockStmt* stmt) override;
    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitVarDecl(VarDecl* decl) override;
    void visitParmDecl(ParmDecl* decl) override;

private:
    void check(TypedDecl* decl);

    bool inFunction_ = false;
    bool inBlock_ = false;
};
