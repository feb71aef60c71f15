// Rule 12: local variables named like a field of their class. Each class
// body is walked twice: once to collect the class's fields, once to check
// the declaration statements of its methods, constructors and initializer
// blocks. Parameters are never reported. A member class is checked against
// its own fields, and the class around it goes on with its own.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class BodyDecl;

class Rule12Visitor : public RuleVisitor {
public:
    Rule12Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitVarDecl(VarDecl* decl) override;
    void visitFieldDecl(FieldDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl* decl) override;
    void visitInitializerDecl(InitializerDecl* decl) override;
    void visitDeclStmt(DeclStmt* stmt) override;

private:
    void checkBody(BodyDecl* decl);

    NameSet<FieldDecl> fields_;
    bool collecting_ = true;
    bool inFunction_ = false;
    bool inDeclaration_ = false;
    // Set while a class body is walked.
    bool inClass_ = false;
    // The class whose body is walked.
    LocalClass* class_ = nullptr;
};
