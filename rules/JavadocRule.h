// The walk of the javadoc rules: the documentation comments of classes,
// fields, methods and constructors, each where its declaration stands (a
// field or class named in an expression is not walked again there), and
// a comment that the fields of one declaration share once. The comment of
// an interface itself is not walked, those of its members are; methods of a
// class declared in a method body are not walked.
#pragma once

#include "rules/RuleVisitor.h"

#include <unordered_set>

class DocNode;
class FunctionDecl;

class JavadocRule : public RuleVisitor {
protected:
    JavadocRule(std::string fileName, JavaMessageStrategy& channel,
                const SuppressList& suppressions, bool numericSeverity);

public:
    void visitLocalClass(LocalClass* type) override;
    void visitFieldDecl(FieldDecl* field) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* method) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* constructor) override;

private:
    // A method's or constructor's comment, then its body.
    void walkFunction(FunctionDecl* function);

    // The comments of the fields read so far.
    std::unordered_set<const DocNode*> fieldComments_;
};
