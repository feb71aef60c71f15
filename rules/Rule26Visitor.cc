#include "rules/Rule26Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule26Visitor::Rule26Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.classMethodRegexp, true) {
    description("Enforce name format of class methods");
    ruleNumber("26");
    severity("V");
}

void Rule26Visitor::visitLocalClass(LocalClass* type) {
    // A class met in an expression (B.n, B.class) was checked where it is
    // declared.
    if (!atDeclaration())
        return;
    pushClassName(type);
    for (NodeList* cell = type->members(); cell != nullptr; cell = cell->next()) {
        NamedFunctionDecl* method = asNamedFunctionDecl(cell->item());
        if (method == nullptr || !method->hasModifier(JavaModifiers::Static))
            continue;
        setSourceInfo(method->sourceInfo());
        checkName(declarationName(method), method->modifiers(), "static method ");
    }
    walkClassBody(type);
    popClassName();
}
