#include "rules/Rule20Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule20Visitor::Rule20Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity, naming.methodRegexp,
                 true) {
    description("Enforce name format of methods");
    ruleNumber("20");
    severity("V");
}

void Rule20Visitor::visitLocalClass(LocalClass* type) {
    // A class met in an expression (B.n, B.class) was checked where it is
    // declared.
    if (!atDeclaration())
        return;
    pushClassName(type);
    for (NodeList* cell = type->members(); cell != nullptr; cell = cell->next()) {
        NamedFunctionDecl* method = asNamedFunctionDecl(cell->item());
        if (method == nullptr || method->hasModifier(JavaModifiers::Static))
            continue;
        setSourceInfo(method->sourceInfo());
        checkName(declarationName(method), method->modifiers(), "method ");
    }
    walkClassBody(type);
    popClassName();
}
