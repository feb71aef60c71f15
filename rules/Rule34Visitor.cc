#include "rules/Rule34Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule34Visitor::Rule34Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Explicitely initialize all static variables");
    ruleNumber("31");
    severity("V");
}

void Rule34Visitor::visitLocalClass(LocalClass* type) {
    // Member, local and anonymous classes are neither examined nor walked,
    // nor is a class named in an expression.
    if (examined_ != nullptr || !atDeclaration())
        return;
    SaveAndRestore<LocalClass*> examined(examined_, type);
    ClassNameScope name(*this, type);
    statics_.clear();
    hasInitializer_ = false;
    collecting_ = true;
    walkClassBody(type);
    collecting_ = false;
    walkClassBody(type);
    // All static initializer blocks run, in order, before the class is
    // used: a field is reported once, when none of them names it.
    if (hasInitializer_)
        for (FieldDecl* field : statics_)
            warningAt(field->sourceInfo(), "Static variable \"" + sourceText(field->nameText()) +
                                               "\" not initialized by static initializer");
    statics_.clear();
}

void Rule34Visitor::visitFieldDecl(FieldDecl* field) {
    if (!field->hasModifier(JavaModifiers::Static))
        return;
    if (collecting_) {
        // Only the class's own fields: a field it inherits may be named in
        // an instance initializer block.
        if (field->initializer() == nullptr && heldAsMemberOf(examined_))
            statics_.insert(field);
        return;
    }
    if (!outsideInitializer_)
        statics_.remove(field);
}

void Rule34Visitor::visitInitializerDecl(InitializerDecl* initializer) {
    if (collecting_)
        return;
    hasInitializer_ = true;
    SaveAndRestore<bool> inside(outsideInitializer_, false);
    ParentScope parent(*this, initializer);
    if (BlockStmt* body = initializer->body())
        body->accept(*this);
}

void Rule34Visitor::visitModifyExpr(ModifyExpr* expr) {
    // The right operand is not walked: a field read there is not
    // initialised by it.
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    if (!collecting_ && expr->left() != nullptr)
        expr->left()->accept(*this);
}

bool Rule34Visitor::namesExaminedClass(Node* qualifier) const {
    return examined_ != nullptr && classOrInterfaceOf(qualifier) == examined_;
}

void Rule34Visitor::visitComponentRef(ComponentRef* expr) {
    // this.x, or the field named through the examined class's own name (this
    // cannot stand in a static initializer block); another object's field is
    // not the class's.
    Node* qualifier = expr->qualifier();
    if (qualifier == nullptr ||
        (qualifier->kind() != NodeKind::ThisDecl && !namesExaminedClass(qualifier)))
        return;
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    if (Node* member = expr->member())
        member->accept(*this);
}

void Rule34Visitor::visitNamedFunctionDecl(NamedFunctionDecl* method) {
    // The walk of a static initializer block sets no inside-function flag,
    // so a method it calls is walked at the call: what that body names
    // counts as named in the block.
    if (!collecting_)
        SearchVisitor::visitNamedFunctionDecl(method);
}

// Constructor bodies are not walked.
void Rule34Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
