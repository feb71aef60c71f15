#include "rules/Rule07Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

#include <algorithm>

Rule07Visitor::Rule07Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Constructor should explicitly initialize all member variables");
    ruleNumber("7");
    severity("V");
}

void Rule07Visitor::visitLocalClass(LocalClass* type) {
    // Member classes and classes declared inside methods.
    if (inClass_ || !atDeclaration())
        return;
    SaveAndRestore<bool> inClass(inClass_, true);
    ClassNameScope name(*this, type);
    collecting_ = true;
    walkClassBody(type);
    collecting_ = false;
    walkClassBody(type);
    fields_.clear();
}

void Rule07Visitor::visitFieldDecl(FieldDecl* decl) {
    if (collecting_ && !decl->hasModifier(JavaModifiers::Static)) {
        if (decl->initializer() == nullptr)
            fields_.insert(decl);
        return;
    }
    // A reference met while a constructor is walked assigns the field.
    unassigned_.remove(decl);
}

void Rule07Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    if (collecting_)
        return;
    // Met as the callee of this(...) or super(...): no check of its own.
    if (inConstructor_) {
        walkCalledConstructor(decl);
        return;
    }
    unassigned_ = fields_;
    {
        SaveAndRestore<bool> inConstructor(inConstructor_, true);
        constructors_.assign(1, decl);
        ParentScope parent(*this, decl);
        if (decl->body() != nullptr)
            decl->body()->accept(*this);
    }
    constructors_.clear();
    for (FieldDecl* field : unassigned_)
        warningAt(decl->sourceInfo(), "Uninitialized variable \"" + sourceText(field->nameText()) +
                                          "\" on line " + std::to_string(field->line()));
}

void Rule07Visitor::walkCalledConstructor(ExplicitConstructorDecl* decl) {
    // A superclass constructor assigns none of this class's fields; a cycle
    // of this(...) calls ends where it started.
    if (constructors_.empty() || decl->owner() != constructors_.front()->owner())
        return;
    if (std::find(constructors_.begin(), constructors_.end(), decl) != constructors_.end())
        return;
    constructors_.push_back(decl);
    ParentScope parent(*this, decl);
    if (decl->body() != nullptr)
        decl->body()->accept(*this);
}

void Rule07Visitor::visitImplicitConstructorDecl(ImplicitConstructorDecl*) {
    // The implicit constructor of a superclass, called by super().
    if (collecting_ || inConstructor_)
        return;
    for (FieldDecl* field : fields_)
        warningAt(field->sourceInfo(), "Uninitialized variable \"" + sourceText(field->nameText()) +
                                           "\" in implicit constructor ");
}

// Only the target counts: a field read on the right is not assigned.
void Rule07Visitor::visitModifyExpr(ModifyExpr* expr) {
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    if (!collecting_ && expr->left() != nullptr)
        expr->left()->accept(*this);
}

// this.x is the field x; other.x and a.b.x are not this object's fields.
void Rule07Visitor::visitComponentRef(ComponentRef* expr) {
    if (expr->qualifier() == nullptr || expr->qualifier()->kind() != NodeKind::ThisDecl)
        return;
    ParentScope parent(*this, expr);
    if (expr->member() != nullptr)
        expr->member()->accept(*this);
}

// A method called from a constructor body is walked at the call; calls
// inside it are not followed.
void Rule07Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (inFunction_)
        return;
    SaveAndRestore<bool> inFunction(inFunction_, true);
    ParentScope parent(*this, decl);
    if (!collecting_ && decl->body() != nullptr)
        decl->body()->accept(*this);
}
