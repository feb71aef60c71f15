// Rule 40: counts the methods and fields that a file's classes declare, for
// the summary; it reports nothing. Constructors, the members of interfaces
// and what method bodies declare are not counted; the members of member
// classes and of anonymous classes (members of the class around them) are.
#pragma once

#include "rules/RuleVisitor.h"

class Rule61Visitor : public RuleVisitor {
public:
    Rule61Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Counted only where they stand in a member list: a call or a field
    // named in an instance initializer block is a use, not one more member.
    void visitNamedFunctionDecl(NamedFunctionDecl* function) override;
    void visitFieldDecl(FieldDecl* field) override;
    void visitLocalInterface(LocalInterface* type) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* constructor) override;
    void visitComponentRef(ComponentRef* expr) override;

    // Methods that are not static, and the final ones of those.
    int numMethods() const { return methods_.plain; }
    int numFinalMethods() const { return methods_.plainFinal; }
    // Static methods, and the final ones of those.
    int numStaticMethods() const { return methods_.statics; }
    int numStaticFinalMethods() const { return methods_.staticFinals; }
    // Fields that are not static, and the final ones of those.
    int numFields() const { return fields_.plain; }
    int numFinals() const { return fields_.plainFinal; }
    // Static fields, and the final ones of those.
    int numStaticVar() const { return fields_.statics; }
    int numStaticFinalVar() const { return fields_.staticFinals; }

private:
    // The four counts of one kind of member.
    struct Tally {
        int plain = 0;
        int plainFinal = 0;
        int statics = 0;
        int staticFinals = 0;
        void add(bool isStatic, bool isFinal);
    };
    Tally methods_;
    Tally fields_;
};
