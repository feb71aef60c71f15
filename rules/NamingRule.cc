/*
 * Checks declared names against a user's regular expression and builds the report for those that
 * fail. The constructor takes the pattern and the optional filter from the option values, and
 * checkName applies both to one name. checkMemberNames selects the members of a class and passes
 * each one to checkName before it walks the body.
 */
#include "rules/NamingRule.h"

#include "frontend/Decl.h"
#include "frontend/Identifier.h"
#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

#include <utility>

namespace {

std::string patternOf(const std::vector<std::string>& values) {
    return values.empty() ? std::string() : values[0];
}

} // namespace

// pattern_ must stay declared before patternText_, which is initialized from it.
NamingRule::NamingRule(std::string fileName, JavaMessageStrategy& channel,
                       const SuppressList& suppressions, bool numericSeverity,
                       const std::vector<std::string>& values, bool takesFilter)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity),
      pattern_(patternOf(values)), patternText_(pattern_.pattern()) {
    // A single value leaves the filter empty even for a rule that takes one.
    if (takesFilter && values.size() >= 2)
        filter_ = values[1];
}

void NamingRule::checkName(const SourceInfo& position, const std::string& name,
                           const JavaModifiers& modifiers, const char* kindText) {
    if (patternText_.empty())
        return;
    if (!matchModifier(filter_, modifiers))
        return;
    if (pattern_.match(name))
        return;
    std::string text = "Name of ";
    if (!filter_.empty())
        text += filter_ + " ";
    // No space is added after the kind, so kindText has to end with its own.
    text += kindText;
    text += "\"" + name + "\" does not match user specified regular expression \"" + patternText_ +
            "\"";
    warningAt(position, std::move(text));
}

void NamingRule::checkMemberNames(LocalClass* type, Members members, const char* kindText) {
    if (!atDeclaration())
        return;
    ClassNameScope name(*this, type);
    const bool fields = members == Members::InstanceFields || members == Members::StaticFields;
    const bool statics = members == Members::StaticFields || members == Members::StaticMethods;
    // One generic lambda serves fields and methods. The null test skips members the cast did not
    // accept. For StaticFields both flags are true, so only fields with the static modifier pass;
    // for InstanceMethods both are false, so only methods without it do.
    auto check = [&](auto* member) {
        if (member != nullptr && member->hasModifier(JavaModifiers::Static) == statics)
            checkName(member->sourceInfo(), declarationName(member), member->modifiers(), kindText);
    };
    for (NodeList* cell = type->members(); cell != nullptr; cell = cell->next()) {
        if (fields)
            check(asFieldDecl(cell->item()));
        else
            check(asNamedFunctionDecl(cell->item()));
    }
    // Runs while the class name scope is still open.
    walkClassBody(type);
}

std::string NamingRule::simpleName(ClassOrInterfaceType* type) {
    Identifier* name = type == nullptr ? nullptr : type->name();
    return name == nullptr ? std::string() : sourceText(name->simpleName());
}

std::string NamingRule::declarationName(Decl* decl) {
    return sourceText(decl == nullptr ? nullptr : decl->nameText());
}
