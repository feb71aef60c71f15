// Rule 7: fields that a constructor leaves unassigned. The instance fields
// without initializer of each top-level class are collected; then each
// constructor body is walked, and a field counts as assigned when it is the
// target of an assignment, is reached through this, or is referred to in any
// other way except on the right of an assignment or through another object.
// A method of the sources called directly from the constructor counts as
// part of it, and so does a constructor called by this(...). What is left
// is reported at the constructor; a class without constructor reports every
// such field at the field. Member classes are not examined.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

#include <vector>

class Rule07Visitor : public RuleVisitor {
public:
    Rule07Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitFieldDecl(FieldDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl* decl) override;
    void visitComponentRef(ComponentRef* expr) override;
    void visitModifyExpr(ModifyExpr* expr) override;

private:
    // Walks the body of a constructor called by this(...) from the
    // constructor being checked, as part of it.
    void walkCalledConstructor(ExplicitConstructorDecl* decl);

    NameSet<FieldDecl> fields_;
    NameSet<FieldDecl> unassigned_;
    bool inFunction_ = false;
    bool inClass_ = false;
    bool collecting_ = true;
    bool inConstructor_ = false;
    // The constructor being checked, then those it reached by this(...).
    std::vector<ExplicitConstructorDecl*> constructors_;
};
