/*
 * Finds methods that implement an interface with an empty body, in two passes over each class. The
 * first lets the interfaces in the implements clause accept the visitor with collecting_ set, so
 * visitNamedFunctionDecl only records their methods; the second clears the flag and walks the
 * class body, comparing its methods with that set. collecting_ must therefore be false before the
 * body walk.
 */
#include "rules/Rule13Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule13Visitor::Rule13Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Implement interfaces nontrivially or abstract");
    ruleNumber("13");
    severity("V");
}

void Rule13Visitor::visitLocalClass(LocalClass* type) {
    // A class declared inside an interface being collected is not the class
    // that implements it: it would empty the set half way.
    if (readingInterfaces_ || !atDeclaration())
        return;
    interfaceMethods_.clear();
    ClassNameScope name(*this, type);
    collecting_ = true;
    {
        SaveAndRestore<bool> reading(readingInterfaces_, true);
        // Empty entries are skipped; implements Outer.I names the interface
        // I.
        for (UserTypeList* cell = type->interfaces(); cell != nullptr; cell = cell->next())
            if (Node* named = classOrInterfaceOf(cell->item()))
                named->accept(*this);
    }
    collecting_ = false;
    walkClassBody(type);
}

void Rule13Visitor::visitLocalInterface(LocalInterface* type) {
    if (collecting_)
        walkClassBody(type);
}

void Rule13Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (collecting_) {
        interfaceMethods_.insert(decl);
        return;
    }
    // The set matches by name, so an overload that shares an interface method's name is examined
    // too. Abstract methods have no body and are skipped.
    if (decl->body() == nullptr || !interfaceMethods_.contains(decl))
        return;
    SaveAndRestore<NamedFunctionDecl*> examined(examined_, decl);
    decl->body()->accept(*this);
}

void Rule13Visitor::visitBlockStmt(BlockStmt* stmt) {
    // Comparing with the examined body leaves out other blocks. A body of { {} } holds a
    // statement, so it is not reported, and its inner block is never reached.
    if (examined_ == nullptr || stmt != examined_->body() || stmt->statements() != nullptr)
        return;
    warningAt(examined_->position(), "method \"" + sourceText(examined_->nameText()) +
                                         "\" implements interface with trivial body");
}

void Rule13Visitor::visitFieldDecl(FieldDecl*) {}
void Rule13Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {}
void Rule13Visitor::visitImplicitConstructorDecl(ImplicitConstructorDecl*) {}
