// Rule 58: local StringBuffer variables of a body that never calls a
// StringBuffer method answering a StringBuffer (append, insert, ...), nor
// setLength or setCharAt: a String would do. Each method, constructor and
// instance initializer block is examined once, where it is declared, with a
// list of its own; at its end every StringBuffer variable it declared is
// reported, unless a modifying call came after the declaration (in a
// statement or a variable's initializer, in a chain of calls too). The
// report stands at the last statement or StringBuffer declaration the walk
// met.
#pragma once

#include "rules/RuleVisitor.h"

#include <string>
#include <vector>

class Rule79Visitor : public RuleVisitor {
public:
    Rule79Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitVarDecl(VarDecl* decl) override;
    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitComponentRef(ComponentRef* expr) override;
    void visitPlusModifyExpr(PlusModifyExpr* expr) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitBlockStmt(BlockStmt* stmt) override;
    void visitFieldDecl(FieldDecl* decl) override;

private:
    static bool isStringBuffer(Node* type);
    // Walks the body of a method or constructor (or, with no holder, an
    // initializer block) with an empty list, then reports what is left.
    void examine(Node* holder, BlockStmt* body);

    // The StringBuffer variables declared in the body being examined and
    // not modified since.
    std::vector<VarDecl*> buffers_;
};
