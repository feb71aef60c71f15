#include "rules/Rule01Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "semantic/Type.h"
#include "semantic/UserType.h"

Rule01Visitor::Rule01Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid unused variables");
    ruleNumber("1");
    severity("PV");
}

void Rule01Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // Methods of classes declared inside a method body, and callees: also a
    // method called from an initializer block is examined where it is
    // declared, once.
    if (inFunction_ || !atDeclaration())
        return;
    SaveAndRestore<bool> inFunction(inFunction_, true);
    variables_.clear();
    {
        ParentScope parent(*this, decl);
        collecting_ = true;
        if (decl->body() != nullptr)
            decl->body()->accept(*this);
        collecting_ = false;
        if (decl->body() != nullptr)
            decl->body()->accept(*this);
    }
    const std::string function = sourceText(decl->nameText());
    for (VarDecl* variable : variables_)
        warningAt(variable->sourceInfo(), "Unused variable \"" + sourceText(variable->nameText()) +
                                              "\" in function \"" + function + "\"");
}

void Rule01Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}

void Rule01Visitor::visitDeclStmt(DeclStmt* stmt) {
    walkDeclarationStatement(stmt, inDeclaration_);
}

void Rule01Visitor::visitVarDecl(VarDecl* decl) {
    if (collecting_) {
        variables_.insert(decl);
        return;
    }
    // Reached as a use, or as a use inside some variable's initializer.
    if (!inDeclaration_ || initializerDepth_ > 0)
        variables_.remove(decl);
    if (decl->initializer() != nullptr && !inExpression()) {
        SaveAndRestore<int> inInitializer(initializerDepth_, initializerDepth_ + 1);
        walkVariableInitializer(decl);
    }
}

// The created type is walked too, so that a variable used only as an array
// dimension counts as used.
void Rule01Visitor::visitNewExpr(NewExpr* expr) {
    ParentScope parent(*this, expr);
    if (expr->arguments() != nullptr)
        expr->arguments()->accept(*this);
    if (expr->arrayInitializer() != nullptr)
        expr->arrayInitializer()->accept(*this);
    if (expr->type() != nullptr)
        expr->type()->accept(*this);
}

// new int[n][m] holds one dimension in each array type of the chain.
void Rule01Visitor::visitArrayType(ArrayType* type) {
    for (ArrayType* array = type; array != nullptr; array = asArrayType(array->component()))
        if (array->dimension() != nullptr)
            array->dimension()->accept(*this);
}

void Rule01Visitor::visitLocalClass(LocalClass* type) {
    if (!inFunction_) {
        // A class met as an operand is examined where it is declared.
        RuleVisitor::visitLocalClass(type);
        return;
    }
    // Inside a method body only a class declared there is walked, and only
    // for uses: its own variables are not the method's, and a class met as
    // a created type, a qualifier or a class literal is declared elsewhere.
    if (collecting_)
        return;
    Node* parent = parentAt(0);
    if (parent == nullptr)
        return;
    if (parent->kind() == NodeKind::ClassDeclStmt ||
        (parent->kind() == NodeKind::NewExpr && isAnonymous(type)))
        walkUsesInLocalClass(type);
}

void Rule01Visitor::walkUsesInLocalClass(LocalClass* type) {
    // The class's bodies are walked as statements of their own, outside the
    // expression and the declaration that hold the class.
    OutsideExpressionScope statements(*this);
    SaveAndRestore<bool> outsideDeclaration(inDeclaration_, false);
    SaveAndRestore<int> outsideInitializer(initializerDepth_, 0);

    ParentScope parent(*this, type);
    for (NodeList* cell = type->members(); cell != nullptr; cell = cell->next()) {
        Node* member = cell->item();
        if (member == nullptr)
            continue;
        switch (member->kind()) {
        case NodeKind::FieldDecl: {
            SaveAndRestore<int> inInitializer(initializerDepth_, initializerDepth_ + 1);
            walkVariableInitializer(asFieldDecl(member));
            break;
        }
        case NodeKind::NamedFunctionDecl:
        case NodeKind::ExplicitConstructorDecl: {
            FunctionDecl* function = asNamedFunction(member);
            if (function->body() != nullptr) {
                ParentScope body(*this, function);
                function->body()->accept(*this);
            }
            break;
        }
        case NodeKind::LocalClass:
            walkUsesInLocalClass(asLocalClass(member));
            break;
        case NodeKind::LocalInterface:
            break;
        default:
            // Initializer blocks.
            member->accept(*this);
            break;
        }
    }
}
