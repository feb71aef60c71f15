/*
 * Walks the body of a top-level class and checks the spelling of its static final fields. class_
 * marks the class being walked: it turns nested classes away and lets visitFieldDecl tell the
 * class's own fields from others. The empty visit methods at the end cut off parts of the tree
 * that hold nothing to check.
 */
#include "rules/Rule77Visitor.h"

#include "frontend/javanode.h"

#include <string_view>

Rule77Visitor::Rule77Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use uppercase letters for final static variables");
    ruleNumber("56");
    severity("I");
}

void Rule77Visitor::visitLocalClass(LocalClass* type) {
    if (class_ != nullptr || !atDeclaration())
        return;
    SaveAndRestore<LocalClass*> inClass(class_, type);
    ClassNameScope name(*this, type);
    walkClassBody(type);
}

// A field used in a method body, or in another class, is examined where it
// is declared.
void Rule77Visitor::visitFieldDecl(FieldDecl* decl) {
    if (!heldAsMemberOf(class_) || decl->line() < 0 || !decl->hasModifier(JavaModifiers::Static) ||
        !decl->hasModifier(JavaModifiers::Final))
        return;
    const char16_t* name = decl->nameText();
    // Java serialization looks this field up by its exact name, so it cannot be renamed to
    // capitals.
    if (name == nullptr || std::u16string_view(name) == u"serialVersionUID")
        return;
    // Only a to z count: MAX_SIZE passes, while maxSize is reported at its first letter. The
    // return keeps it to one report for each field.
    for (const char16_t* c = name; *c != 0; ++c) {
        if (*c >= u'a' && *c <= u'z') {
            warningAt(decl->sourceInfo(), "Change  final static variable \"" + sourceText(name) +
                                              "\" to uppercase for readability");
            return;
        }
    }
}

// Interfaces, constructors and member accesses are not examined.
void Rule77Visitor::visitLocalInterface(LocalInterface*) {}
void Rule77Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
void Rule77Visitor::visitImplicitConstructorDecl(ImplicitConstructorDecl*) {}
void Rule77Visitor::visitComponentRef(ComponentRef*) {}
