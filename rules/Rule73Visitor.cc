/*
 * Tests the throws clause of each method met at its declaration, in one pass over a linked list
 * and with no state kept between methods. The comparison is by simple name, so a class called
 * Exception from another package counts as well.
 */
#include "rules/Rule73Visitor.h"

#include "frontend/javanode.h"

Rule73Visitor::Rule73Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Never throw Class \"Exception\" directly");
    ruleNumber("52");
    severity("V");
}

void Rule73Visitor::visitNamedFunctionDecl(NamedFunctionDecl* method) {
    if (atDeclaration())
        checkThrows(method);
}

void Rule73Visitor::checkThrows(NamedFunctionDecl* method) {
    // Empty entries (a name that is no type) are skipped; throws
    // java.lang.Exception names the class by its inner type.
    for (UserTypeList* cell = method->exceptions(); cell != nullptr; cell = cell->next()) {
        UserType* thrown = classOrInterfaceOf(cell->item());
        // The match is exact: throws IOException passes, and throws Exception, IOException gives
        // one report.
        if (thrown != nullptr && simpleNameOf(thrown) == "Exception")
            warningAt(method->sourceInfo(), "Only throw subclasses of \"Exception\"");
    }
}

void Rule73Visitor::checkFunction(NamedFunctionDecl* method) {
    // Shares checkThrows, so overriding that one method changes both entries.
    checkThrows(method);
}
