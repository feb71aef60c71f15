// Rule 29: private static fields that nothing in their class reads or
// writes. Each class is a unit walked three times: a collecting pass takes
// its private static fields, a using pass removes those that method,
// constructor and initializer bodies name, the rest is reported, and a
// third pass examines the classes nested in the body as units of their own.
// A field named in another field's initializer is not a use (its own
// initializer is walked instead), except inside a creation there.
#pragma once

#include "rules/ClassBodyUses.h"
#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class Rule32Visitor : public RuleVisitor {
public:
    Rule32Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    // As the rule base's, with the body remembered as walked where it is
    // declared.
    void visitLocalInterface(LocalInterface* type) override;
    void visitAnonymousType(AnonymousType* type) override;
    // A field's declaration or a use of it.
    void visitFieldDecl(FieldDecl* field) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* method) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* constructor) override;
    void visitInitializerDecl(InitializerDecl* initializer) override;
    // An instance initializer block is a body like a constructor's.
    void visitBlockStmt(BlockStmt* block) override;
    // ClassName.field names the field, not the class.
    void visitComponentRef(ComponentRef* expr) override;
    // Only the arguments, and only in the using pass.
    void visitNewExpr(NewExpr* expr) override;

private:
    // Walks a body in the using pass: what it names is used.
    void walkBodyAsUse(Node* holder, Node* body);
    // What a walk of a class body in the using pass depends on besides the
    // body.
    int walkState() const;

    NameSet<FieldDecl> fields_;
    // The fields that the using pass names, for the classes nested in one
    // another: each nested body is walked once per state.
    ClassBodyUses uses_;
    bool collectFieldDecls_ = true;
    // Set while a body is walked in the using pass.
    bool use_ = false;
    // True while no unit is being examined, and in each unit's third pass.
    bool toplevel_ = true;
};
