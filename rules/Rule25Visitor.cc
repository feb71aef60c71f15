#include "rules/Rule25Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

Rule25Visitor::Rule25Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.classVariableRegexp, true) {
    description("Enforce name format of class variables");
    ruleNumber("25");
    severity("V");
}

void Rule25Visitor::visitLocalClass(LocalClass* type) {
    // A class met in an expression (B.n, B.class) was checked where it is
    // declared.
    if (!atDeclaration())
        return;
    pushClassName(type);
    for (NodeList* cell = type->members(); cell != nullptr; cell = cell->next()) {
        FieldDecl* field = asFieldDecl(cell->item());
        if (field == nullptr || !field->hasModifier(JavaModifiers::Static))
            continue;
        setSourceInfo(field->sourceInfo());
        checkName(declarationName(field), field->modifiers(), "(static variable ");
    }
    walkClassBody(type);
    popClassName();
}
