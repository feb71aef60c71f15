// Rule 31: static fields declared without an initializer that the class's
// static initializer blocks do not name. Only top-level classes (and classes
// declared in an interface) are examined; a class without a static
// initializer block gets no report. A field counts as named anywhere in a
// block, and in the methods the block calls, except on the right of a plain
// assignment and through a qualifier other than this or the class's name.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class Rule34Visitor : public RuleVisitor {
public:
    Rule34Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    // A field's declaration or a use of it.
    void visitFieldDecl(FieldDecl* field) override;
    void visitInitializerDecl(InitializerDecl* initializer) override;
    void visitModifyExpr(ModifyExpr* expr) override;
    void visitComponentRef(ComponentRef* expr) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* method) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* constructor) override;

private:
    // Whether the qualifier of a member access names the class examined.
    bool namesExaminedClass(Node* qualifier) const;

    NameSet<FieldDecl> statics_;
    // The class being examined; none outside.
    LocalClass* examined_ = nullptr;
    bool collecting_ = true;
    bool outsideInitializer_ = true;
    // Set once the checking pass has met a static initializer block.
    bool hasInitializer_ = false;
};
