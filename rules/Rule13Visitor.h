// Rule 13: methods that implement a method of an interface of the analysed
// sources, named directly in the class's implements clause, with an empty
// body.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class Rule13Visitor : public RuleVisitor {
public:
    Rule13Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Collects the methods of the class's interfaces, then walks its body.
    // The set is the class's own: a member class refills it for the rest
    // of the outer class.
    void visitLocalClass(LocalClass* type) override;
    // An interface's methods are collected only while its class collects.
    void visitLocalInterface(LocalInterface* type) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    // Reports the body of the method being examined when it is empty.
    void visitBlockStmt(BlockStmt* stmt) override;
    void visitFieldDecl(FieldDecl* field) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl* decl) override;

private:
    NameSet<NamedFunctionDecl> interfaceMethods_;
    bool collecting_ = true;
    // Set while a class's implements clause is walked.
    bool readingInterfaces_ = false;
    // The method whose body is let accept; an instance initializer block is
    // not a method body and is never reported.
    NamedFunctionDecl* examined_ = nullptr;
};
