// The base of the naming rules: each checks names of one kind against the
// pattern of its naming option. The option's first value is the pattern,
// the second (for the rules that take one) a modifier filter; a rule whose
// option was never given has an empty pattern and reports nothing.
//
// The pattern is compiled once, when the rule is built; one that does not
// compile ends the process as the regular-expression engine does for every
// invalid pattern.
#pragma once

#include "rules/RuleVisitor.h"
#include "support/RegExp.h"

#include <string>
#include <vector>

class ClassOrInterfaceType;
class Decl;

class NamingRule : public RuleVisitor {
protected:
    // values: the rule's own list of option values; without takesFilter the
    // second value is ignored as well.
    NamingRule(std::string fileName, JavaMessageStrategy& channel, const SuppressList& suppressions,
               bool numericSeverity, const std::vector<std::string>& values, bool takesFilter);

    // Reports "Name of [filter ]<kind>"<name>" does not match ..." at the
    // position when the pattern is not empty, the filter passes the
    // modifiers and the pattern matches nowhere in the name.
    void checkName(const SourceInfo& position, const std::string& name,
                   const JavaModifiers& modifiers, const char* kindText);

    // The members a class itself declares whose names a rule checks.
    enum class Members { InstanceFields, StaticFields, InstanceMethods, StaticMethods };
    // Where the class is declared (a class met in an expression, B.n or
    // B.class, is checked there): with the class on the class-name stack,
    // checks the name of each member of the kind, in member order, at its
    // declaration, then walks the class body.
    void checkMemberNames(LocalClass* type, Members members, const char* kindText);

    bool hasPattern() const { return !patternText_.empty(); }
    // Whether the pattern matches anywhere in the name.
    bool matches(const std::string& name) { return pattern_.match(name); }
    const std::string& patternText() const { return patternText_; }

    // The simple name of a class or interface (after its last '$'); empty
    // when it has none.
    static std::string simpleName(ClassOrInterfaceType* type);
    // The name of a declaration as 8-bit text.
    static std::string declarationName(Decl* decl);

private:
    RegExp pattern_;
    std::string patternText_;
    std::string filter_;
};
