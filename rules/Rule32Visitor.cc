#include "rules/Rule32Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule32Visitor::Rule32Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Unused private class variable");
    ruleNumber("29");
    severity("V");
}

void Rule32Visitor::visitLocalClass(LocalClass* type) {
    // A class named in an expression (instanceof B, B.class) is examined
    // where it is declared.
    if (!uses_.atDeclaration(*this))
        return;
    ClassNameScope name(*this, type);
    if (!toplevel_) {
        // Not restored: in a collecting pass, the fields declared after a
        // nested class are not collected.
        collectFieldDecls_ = false;
        uses_.include(uses_.usedIn(*this, type, walkState()));
        return;
    }
    toplevel_ = false;
    collectFieldDecls_ = true;
    // Once a nested class has cleared the flag, the rest of the collecting
    // pass uses fields as the using pass does, but in the state it walks in
    // there (a class declared in an initializer block is entered as at the
    // top of the class, not as in a body).
    uses_.open();
    uses_.walkBody(*this, type);
    const ClassBodyUses::Names usedAfterNested = uses_.close();
    collectFieldDecls_ = false;
    const ClassBodyUses::Names used = uses_.usedIn(*this, type, walkState());
    for (FieldDecl* field : fields_)
        if (!uses_.contains(usedAfterNested, field) && !uses_.contains(used, field))
            warningAt(field->sourceInfo(),
                      "Unused private variable \"" + sourceText(field->nameText()) + "\"");
    fields_.clear();
    toplevel_ = true;
    uses_.walkBody(*this, type);
}

void Rule32Visitor::visitLocalInterface(LocalInterface* type) {
    if (uses_.atDeclaration(*this))
        uses_.walkBody(*this, type);
}

void Rule32Visitor::visitAnonymousType(AnonymousType* type) {
    if (uses_.atDeclaration(*this))
        uses_.walkBody(*this, type);
}

int Rule32Visitor::walkState() const {
    return (use_ ? 1 : 0) | (insideFunction() != 0 ? 2 : 0) | (inExpression() ? 4 : 0);
}

void Rule32Visitor::visitFieldDecl(FieldDecl* field) {
    if (toplevel_)
        return;
    const bool declaration = uses_.atDeclaration(*this);
    if (collectFieldDecls_) {
        if (declaration && field->hasModifier(JavaModifiers::Private) &&
            field->hasModifier(JavaModifiers::Static))
            fields_.insert(field);
        return;
    }
    if (use_) {
        // A field of a class declared in the body is no use of ours.
        if (!declaration)
            uses_.use(field);
        return;
    }
    // The initializer is walked where the field is declared, and a field
    // named in its own initializer (int x = this.x + 1;) is not re-entered.
    if (declaration && field->initializer() != nullptr)
        walkVariableInitializer(field);
}

void Rule32Visitor::walkBodyAsUse(Node* holder, Node* body) {
    SaveAndRestore<bool> use(use_, true);
    InsideFunctionScope inside(*this);
    ParentScope parent(*this, holder);
    if (body != nullptr)
        body->accept(*this);
}

void Rule32Visitor::visitNamedFunctionDecl(NamedFunctionDecl* method) {
    if (toplevel_) {
        if (uses_.atDeclaration(*this))
            SearchVisitor::visitNamedFunctionDecl(method);
        return;
    }
    // A callee (also one met in an initializer) is walked where it is
    // declared; so is a method of a class declared in a body, where what it
    // names is used as well.
    if (collectFieldDecls_ || !uses_.atDeclaration(*this))
        return;
    walkBodyAsUse(method, method->body());
}

void Rule32Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* constructor) {
    if (toplevel_) {
        SearchVisitor::visitExplicitConstructorDecl(constructor);
        return;
    }
    if (collectFieldDecls_ || !uses_.atDeclaration(*this))
        return;
    walkBodyAsUse(constructor, constructor->body());
}

void Rule32Visitor::visitInitializerDecl(InitializerDecl* initializer) {
    if (toplevel_ || collectFieldDecls_ || insideFunction())
        return;
    walkBodyAsUse(initializer, initializer->body());
}

void Rule32Visitor::visitBlockStmt(BlockStmt* block) {
    // A block in a class's member list is an instance initializer.
    if (!toplevel_ && !collectFieldDecls_ && !use_ && uses_.atDeclaration(*this)) {
        walkBodyAsUse(block, block->statements());
        return;
    }
    SearchVisitor::visitBlockStmt(block);
}

void Rule32Visitor::visitComponentRef(ComponentRef* expr) {
    Node* qualifier = expr->qualifier();
    if (qualifier == nullptr || qualifier->kind() != NodeKind::LocalClass) {
        SearchVisitor::visitComponentRef(expr);
        return;
    }
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    if (Node* member = expr->member())
        member->accept(*this);
}

void Rule32Visitor::visitNewExpr(NewExpr* expr) {
    // Only the using pass reads creations: what their arguments, array
    // dimensions and array initializers name is used, in a field's
    // initializer as in a body (new Thing(a), new char[SIZE]). The created
    // class and an anonymous class body are not walked here.
    if (toplevel_ || collectFieldDecls_)
        return;
    SaveAndRestore<bool> use(use_, true);
    ParentScope parent(*this, expr);
    if (Node* arguments = expr->arguments())
        arguments->accept(*this);
    // new int[n][m] holds one dimension in each array type of the chain.
    for (ArrayType* array = asArrayType(expr->type()); array != nullptr;
         array = asArrayType(array->component()))
        if (Node* dimension = array->dimension())
            dimension->accept(*this);
    if (Node* initializer = expr->arrayInitializer())
        initializer->accept(*this);
}
