#include "rules/Rule18Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule18Visitor::Rule18Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.classNameRegexp, true) {
    description("Enforce name format of classes");
    ruleNumber("18");
    severity("V");
}

void Rule18Visitor::visitLocalClass(LocalClass* type) {
    // A class met in an expression (B.n, B.class) was checked where it is
    // declared.
    if (!atDeclaration())
        return;
    setSourceInfo(type->sourceInfo());
    pushClassName(type);
    if (!isAnonymous(type))
        checkName(simpleName(type), type->getModifiers(), "class ");
    walkClassBody(type);
    popClassName();
}

void Rule18Visitor::visitFieldDecl(FieldDecl*) {}
