/*
 * Warns when a class body declares a further method after one named main. visitLocalClass clears
 * both flags around the walk of the members, and visitNamedFunctionDecl depends on meeting them in
 * order: main sets mainSeen_, and the next method triggers the warning.
 */
#include "rules/Rule68Visitor.h"

#include "frontend/javanode.h"

#include <string_view>

Rule68Visitor::Rule68Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Put main function last");
    ruleNumber("47");
    severity("I");
}

void Rule68Visitor::visitLocalClass(LocalClass* type) {
    if (!atDeclaration())
        return;
    mainSeen_ = false;
    reportedMain_ = false;
    {
        ClassNameScope name(*this, type);
        walkClassBody(type);
    }
    mainSeen_ = false;
    reportedMain_ = false;
}

void Rule68Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A method met as a callee (in a constructor body) is not declared here.
    if (!atDeclaration())
        return;
    // Tested before the name, so a second method named main counts as a later method and is
    // reported too.
    if (mainSeen_) {
        // The position is still main's.
        if (!reportedMain_)
            warning("List function main() last within the class definition");
        reportedMain_ = true;
        return;
    }
    const char16_t* name = decl->nameText();
    if (name != nullptr && std::u16string_view(name) == u"main") {
        mainSeen_ = true;
        // Recorded now because the warning is given later, at another method, and uses the
        // position last set.
        setSourceInfo(decl->sourceInfo());
    }
}
