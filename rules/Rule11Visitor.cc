/*
 * Checks the order of members with two flags that checkMember keeps while a class body is walked.
 * The visit methods only prepare the message text and pass on the modifiers. A private or
 * protected member sets seenPrivate_, and the next open member is reported and sets reported_,
 * which silences the check until visitLocalClass clears both flags.
 */
#include "rules/Rule11Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule11Visitor::Rule11Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("List all public and package methods/data first");
    ruleNumber("11");
    severity("I");
}

void Rule11Visitor::visitLocalClass(LocalClass* type) {
    // Must come before the flags are cleared: a class merely used in a body would otherwise wipe
    // what was seen so far.
    if (!atDeclaration())
        return;
    reported_ = false;
    seenPrivate_ = false;
    ClassNameScope name(*this, type);
    walkClassBody(type);
}

void Rule11Visitor::checkMember(const SourceInfo& position, const JavaModifiers& modifiers,
                                const std::string& opening, const std::string& name,
                                const std::string& closing) {
    // With the members private a, public b, public c, only b is reported.
    if (reported_)
        return;
    if (modifiers.isSet(JavaModifiers::Private | JavaModifiers::Protected)) {
        seenPrivate_ = true;
    } else if (seenPrivate_) {
        warningAt(position, opening + name + closing);
        reported_ = true;
    }
}

void Rule11Visitor::visitFieldDecl(FieldDecl* field) {
    // A private or protected field also gets the word Package here, but checkMember only marks
    // such a field and drops the text.
    const char* access = field->hasModifier(JavaModifiers::Public) ? "Public" : "Package";
    checkMember(field->position(), field->modifiers(), std::string(access) + " member variable \"",
                sourceText(field->nameText()), "\" declared after private/protected methods/data");
}

void Rule11Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    const std::string name = sourceText(decl->nameText());
    // Returning before checkMember means that main is neither reported nor, if private, counted as
    // a private member.
    if (name == "main")
        return;
    const char* access = decl->hasModifier(JavaModifiers::Public) ? "Public" : "Package";
    checkMember(decl->position(), decl->modifiers(), std::string(access) + " method \"", name,
                "\" declared after private methods/data");
}

void Rule11Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    checkMember(decl->position(), decl->modifiers(), "Public constructor \"",
                sourceText(decl->nameText()), "\" declared after private methods/data");
}

void Rule11Visitor::visitLocalInterface(LocalInterface*) {}
void Rule11Visitor::visitImplicitConstructorDecl(ImplicitConstructorDecl*) {}
void Rule11Visitor::visitBlockStmt(BlockStmt*) {}
