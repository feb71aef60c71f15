/*
 * Compares the simple name of a class or interface with the base name of the file given by its
 * position. Both visit methods end in the same check, and neither walks the body.
 */
#include "rules/Rule04Visitor.h"

#include "frontend/Identifier.h"
#include "frontend/WideText.h"
#include "semantic/UserType.h"
#include "support/Files.h"

Rule04Visitor::Rule04Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Make class names match their filename");
    ruleNumber("4");
    severity("I");
}

void Rule04Visitor::visitLocalClass(LocalClass* type) {
    checkTypeName(type);
}

void Rule04Visitor::visitLocalInterface(LocalInterface* type) {
    checkTypeName(type);
}

void Rule04Visitor::checkTypeName(ClassOrInterfaceType* type) {
    ClassNameScope className(*this, type);
    const std::string base = baseName(type->sourceInfo().file, ".java");
    // A type without an identifier is compared under an empty name. In Foo.java, class Foo passes,
    // while a second class Bar beside it is reported.
    Identifier* id = type->getID();
    const std::string name = id == nullptr ? std::string() : sourceText(id->simpleName());
    if (name != base)
        warningAt(type->sourceInfo(),
                  "Name of " +
                      std::string(type->kind() == NodeKind::LocalClass ? "class" : "interface") +
                      " \"" + name + "\" does not match name of file");
}
