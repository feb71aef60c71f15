#include "rules/Rule71Visitor.h"

#include "frontend/javanode.h"

Rule71Visitor::Rule71Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use this  explicitly if you want to access class members");
    ruleNumber("50");
    severity("PV");
}

void Rule71Visitor::visitLocalClass(LocalClass* type) {
    // A class met as an operand is examined where it is declared; a class
    // declared in the body is examined once, in the checking walk of the
    // class around it, and that class then goes on as it was.
    if (!atDeclaration() || (collecting_ && class_ != nullptr))
        return;
    SaveAndRestore<NameSet<Decl>> outerMembers(members_, {});
    SaveAndRestore<bool> outerCollecting(collecting_, true);
    SaveAndRestore<CompoundStmt*> outsideStatement(statement_, nullptr);
    SaveAndRestore<LocalClass*> inThisClass(class_, type);
    ClassNameScope name(*this, type);
    walkClassBody(type);
    collecting_ = false;
    walkClassBody(type);
}

// A field named in a constructor body or an initializer block may be
// another class's, and a member interface's fields are its own.
void Rule71Visitor::visitFieldDecl(FieldDecl* decl) {
    if (collecting_ && heldAsMemberOf(class_))
        members_.insert(decl);
}

// A method or constructor met as a callee is examined where it is
// declared.
void Rule71Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (collecting_ && heldAsMemberOf(class_) && !decl->hasModifier(JavaModifiers::Static))
        members_.insert(decl);
    examineBody(decl);
}

void Rule71Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    examineBody(decl);
}

void Rule71Visitor::examineBody(BodyDecl* decl) {
    if (collecting_ || !heldAsMemberOf(class_) || decl->body() == nullptr)
        return;
    ParentScope parent(*this, decl);
    decl->body()->accept(*this);
}

void Rule71Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    if (collecting_ || stmt->expression() == nullptr)
        return;
    SaveAndRestore<CompoundStmt*> inStatement(statement_, stmt);
    ParentScope parent(*this, stmt);
    stmt->expression()->accept(*this);
}

// The operands are not walked: a call nested in another's arguments is not
// examined.
void Rule71Visitor::visitExplicitCallExpr(ExplicitCallExpr* expr) {
    if (collecting_ || statement_ == nullptr)
        return;
    NamedFunctionDecl* callee = asNamedFunctionDecl(expr->callee());
    if (callee == nullptr || callee->owner() != class_ || !members_.contains(callee->getID()))
        return;
    const std::string name = sourceText(callee->nameText());
    warningAt(statement_->sourceInfo(), "Use \"this." + name + "\" instead of \"" + name + "\"");
}
