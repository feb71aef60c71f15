#include "rules/Rule33Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule33Visitor::Rule33Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Unused private class methods");
    ruleNumber("30");
    severity("V");
}

bool Rule33Visitor::implementsSerializable(LocalClass* type) {
    // Interfaces of the sources do not count; an empty entry (a name that is
    // no type) is skipped, and implements java.io.Serializable names the
    // interface by its inner type.
    for (UserTypeList* cell = type->interfaces(); cell != nullptr; cell = cell->next()) {
        UserType* named = classOrInterfaceOf(cell->item());
        if (named != nullptr && named->kind() == NodeKind::RemoteUserType &&
            simpleNameOf(named) == "Serializable")
            return true;
    }
    return false;
}

void Rule33Visitor::visitLocalClass(LocalClass* type) {
    // A class named in an expression (A.g()) is examined where it is
    // declared: its methods are not calls.
    if (!calls_.atDeclaration(*this))
        return;
    // The collecting pass takes only the unit's own members, and every call
    // in a nested class is met again by the using pass.
    if (!top_ && collectMethods_)
        return;
    SaveAndRestore<bool> serializable(serializable_, implementsSerializable(type));
    ClassNameScope name(*this, type);
    if (!top_) {
        calls_.include(calls_.usedIn(*this, type, walkState()));
        return;
    }
    top_ = false;
    collectMethods_ = true;
    methods_.clear();
    {
        SaveAndRestore<LocalClass*> unit(unit_, type);
        calls_.walkBody(*this, type);
    }
    collectMethods_ = false;
    const ClassBodyUses::Names calledNames = calls_.usedIn(*this, type, walkState());
    for (NamedFunctionDecl* method : methods_)
        if (!calls_.contains(calledNames, method))
            warningAt(method->sourceInfo(),
                      "Unused private method \"" + sourceText(method->nameText()) + "\"");
    top_ = true;
    calls_.walkBody(*this, type);
}

void Rule33Visitor::visitLocalInterface(LocalInterface* type) {
    if (calls_.atDeclaration(*this))
        calls_.walkBody(*this, type);
}

void Rule33Visitor::visitAnonymousType(AnonymousType* type) {
    if (calls_.atDeclaration(*this))
        calls_.walkBody(*this, type);
}

void Rule33Visitor::called(NamedFunctionDecl* method) {
    if (collectMethods_)
        methods_.remove(method);
    else
        calls_.use(method);
}

int Rule33Visitor::walkState() const {
    return (insideFunction() != 0 ? 1 : 0) | (inExpression() ? 2 : 0);
}

void Rule33Visitor::visitNamedFunctionDecl(NamedFunctionDecl* method) {
    // A callee: met in a body, or in an instance initializer block, where no
    // method walk is under way.
    if (!calls_.atDeclaration(*this)) {
        if (!top_)
            called(method);
        return;
    }
    // A method of a class declared in a body counts as called and is never
    // collected; what it calls is called.
    if (insideFunction()) {
        if (top_)
            return;
        called(method);
        ParentScope parent(*this, method);
        if (BlockStmt* body = method->body())
            body->accept(*this);
        return;
    }
    // The unit's own private methods are collected (a nested class's are
    // its own unit's); their bodies wait for the using pass.
    if (collectMethods_ && !top_ && method->hasModifier(JavaModifiers::Private) &&
        heldAsMemberOf(unit_)) {
        const std::string name = sourceText(method->nameText());
        if (!(serializable_ && (name == "readObject" || name == "writeObject")))
            methods_.insert(method);
        return;
    }
    SearchVisitor::visitNamedFunctionDecl(method);
}

void Rule33Visitor::visitInitializerDecl(InitializerDecl* initializer) {
    if (insideFunction())
        return;
    InsideFunctionScope inside(*this);
    ParentScope parent(*this, initializer);
    if (BlockStmt* body = initializer->body())
        body->accept(*this);
}

void Rule33Visitor::visitFieldDecl(FieldDecl* field) {
    // A call in a field's initializer, where the field is declared, is a
    // call like one in a body.
    if (!top_ && !collectMethods_ && calls_.atDeclaration(*this))
        walkVariableInitializer(field);
}
