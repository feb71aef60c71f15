#include "rules/Rule12Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

#include <utility>

Rule12Visitor::Rule12Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid hiding member variables in member functions");
    ruleNumber("12");
    severity("PV");
}

void Rule12Visitor::visitLocalClass(LocalClass* type) {
    // A class met as an operand (a static qualifier, instanceof, a class
    // literal) is checked where it is declared.
    if (!atDeclaration())
        return;
    // A member class is examined once, in the checking walk of the class
    // around it, with a field set of its own; the class around it then goes
    // on with its own fields.
    if (collecting_ && inClass_)
        return;
    SaveAndRestore<NameSet<FieldDecl>> outerFields(fields_, {});
    SaveAndRestore<bool> outerCollecting(collecting_);
    SaveAndRestore<bool> inClass(inClass_, true);
    SaveAndRestore<LocalClass*> inThisClass(class_, type);
    ClassNameScope name(*this, type);
    collecting_ = true;
    walkClassBody(type);
    collecting_ = false;
    walkClassBody(type);
}

// A field named in an instance initializer block may be another class's, and
// the fields of a member interface are not the class's own.
void Rule12Visitor::visitFieldDecl(FieldDecl* decl) {
    if (collecting_ && heldAsMemberOf(class_))
        fields_.insert(decl);
}

// Bodies of methods of classes declared inside a body, and callees, are not
// walked; a callee met in an instance initializer block is checked where it
// is declared.
void Rule12Visitor::checkBody(BodyDecl* decl) {
    if (inFunction_ || !atDeclaration())
        return;
    SaveAndRestore<bool> inFunction(inFunction_, true);
    if (!collecting_ && decl->body() != nullptr) {
        ParentScope parent(*this, decl);
        decl->body()->accept(*this);
    }
}

void Rule12Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    checkBody(decl);
}

void Rule12Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    checkBody(decl);
}

void Rule12Visitor::visitInitializerDecl(InitializerDecl* decl) {
    checkBody(decl);
}

void Rule12Visitor::visitImplicitConstructorDecl(ImplicitConstructorDecl*) {}

void Rule12Visitor::visitDeclStmt(DeclStmt* stmt) {
    if (!collecting_)
        walkDeclarationStatement(stmt, inDeclaration_);
}

// Uses of variables, and declarations outside declaration statements, are
// not checked; the initializer is not walked.
void Rule12Visitor::visitVarDecl(VarDecl* decl) {
    if (collecting_ || !inDeclaration_)
        return;
    if (fields_.contains(decl))
        warningAt(decl->sourceInfo(), "Local variable \"" + sourceText(decl->nameText()) +
                                          "\" overrides member variable by the same name");
}
