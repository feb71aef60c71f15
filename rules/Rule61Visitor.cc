/*
 * Tallies methods and fields by whether they are static and final. The visit handlers add to two
 * tallies that start at zero and are not reset, so the accessors give running totals until the
 * walk has ended. Handlers with an empty body stop the walk at their node.
 */
#include "rules/Rule61Visitor.h"

#include "frontend/javanode.h"

Rule61Visitor::Rule61Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Count the number of methods and instance variables");
    ruleNumber("40");
    severity("I");
}

// A final member raises two counts: adding a static final member and then a plain static one
// leaves statics at 2 and staticFinals at 1.
void Rule61Visitor::Tally::add(bool isStatic, bool isFinal) {
    int& count = isStatic ? statics : plain;
    int& finals = isStatic ? staticFinals : plainFinal;
    ++count;
    if (isFinal)
        ++finals;
}

// The body is not walked: what a method body declares is not counted.
void Rule61Visitor::visitNamedFunctionDecl(NamedFunctionDecl* function) {
    if (insideFunction() == 0 && atDeclaration())
        methods_.add(function->hasModifier(JavaModifiers::Static),
                     function->hasModifier(JavaModifiers::Final));
}

// The initializer is not walked.
void Rule61Visitor::visitFieldDecl(FieldDecl* field) {
    if (atDeclaration())
        fields_.add(field->hasModifier(JavaModifiers::Static),
                    field->hasModifier(JavaModifiers::Final));
}

void Rule61Visitor::visitLocalInterface(LocalInterface*) {}
void Rule61Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
void Rule61Visitor::visitComponentRef(ComponentRef*) {}
