// Rule 49: method and constructor parameters named like a field or a method
// of their class. Each class or interface body is walked twice: once to
// collect its own fields and methods, once to examine the parameters of its
// methods and constructors, each parameter once, where it is declared.
// Inherited members are not collected. A member class, and a class declared
// in a constructor body, is examined against its own members; the class
// around it goes on with its own.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class FunctionDecl;

class Rule70Visitor : public RuleVisitor {
public:
    Rule70Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;
    void visitFieldDecl(FieldDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitParmDecl(ParmDecl* decl) override;

private:
    // Collects the type's members, then examines its parameters.
    void examine(ClassOrInterfaceType* type);
    void checkParameters(FunctionDecl* function);

    NameSet<FieldDecl> fields_;
    NameSet<NamedFunctionDecl> methods_;
    bool collecting_ = true;
    // The class or interface whose body is walked.
    ClassOrInterfaceType* type_ = nullptr;
};
