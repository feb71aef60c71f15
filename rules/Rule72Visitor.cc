#include "rules/Rule72Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

#include <string_view>

namespace {

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

Rule72Visitor::Rule72Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Names of classes which inherit from Exception should end with Exception");
    ruleNumber("51");
    severity("I");
}

void Rule72Visitor::visitLocalClass(LocalClass* type) {
    // A class named in an expression (MyError.n) was examined where it is
    // declared.
    if (!atDeclaration())
        return;
    // Worked out for each class afresh; an anonymous class has no name to
    // change.
    bool isException = false;
    for (UserType* ancestor : superclassChain(type))
        isException = isException || simpleNameOf(ancestor) == "Exception";
    const std::string name = simpleNameOf(type);
    if (isException && !isAnonymous(type) && !endsWith(name, "Exception"))
        warningAt(type->sourceInfo(), "Add to\"" + name + "\" the suffix \"Exception\"");
    walkClassBody(type);
}
