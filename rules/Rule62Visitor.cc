#include "rules/Rule62Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule62Visitor::Rule62Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Count the number of classes and interfaces");
    ruleNumber("41");
    severity("I");
}

// The body is walked: member classes, anonymous classes and the classes
// that method bodies declare are counted too.
void Rule62Visitor::visitLocalClass(LocalClass* type) {
    if (!atDeclaration())
        return;
    if (type->hasModifier(JavaModifiers::Final))
        ++numFinalClasses_;
    ++numClasses_;
    walkClassBody(type);
}

void Rule62Visitor::visitLocalInterface(LocalInterface*) {
    if (atDeclaration())
        ++numInterfaces_;
}

void Rule62Visitor::visitComponentRef(ComponentRef*) {}
void Rule62Visitor::visitBinaryExpr(BinaryExprNode*) {}
