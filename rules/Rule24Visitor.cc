#include "rules/Rule24Visitor.h"

#include "driver/NamingRegexps.h"
#include "frontend/javanode.h"

#include <set>
#include <string_view>

// Whether the class or one of its superclasses is named Exception. The walk
// goes on through classes read from class files and through qualified names
// (extends java.lang.Exception); it stops at a class without superclass, at
// a superclass that is not a class or interface type, and at a class it has
// seen (a cyclic hierarchy).
bool Rule24Visitor::reachesException(UserType* type) {
    std::set<UserType*> seen;
    while (type != nullptr && seen.insert(type).second) {
        Identifier* name = type->name();
        if (name != nullptr && std::u16string_view(name->simpleName()) == u"Exception")
            return true;
        type = classOrInterfaceOf(type->superclass());
    }
    return false;
}

Rule24Visitor::Rule24Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             const NamingRegexps& naming)
    : NamingRule(std::move(fileName), channel, suppressions, numericSeverity,
                 naming.exceptionRegexp, false) {
    description("Enforce name format on exceptions");
    ruleNumber("24");
    severity("V");
}

void Rule24Visitor::visitLocalClass(LocalClass* type) {
    // A class met in an expression (B.n, B.class) was checked where it is
    // declared.
    if (!atDeclaration())
        return;
    isException_ = reachesException(type);
    if (isException_ && hasPattern() && !isAnonymous(type)) {
        const std::string name = simpleName(type);
        if (!matches(name))
            warningAt(type->sourceInfo(),
                      "Name of exception class \"" + name +
                          "\" does not match user specified regular expression \"" + patternText() +
                          "\"");
    }
    // The class is not on the class-name stack for its own report, which
    // names the enclosing class, but it encloses what its body declares.
    ClassNameScope className(*this, type);
    walkClassBody(type);
}
