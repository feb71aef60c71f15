/*
 * Collects classes during the walk and reports them when it ends. A new expression sets inNew_ and
 * walks the created type, so visitLocalClass records that class instead of walking its body. The
 * outermost visitNodeList call then issues the warnings. A visitor serves one walk, because
 * atRoot_ is never set back.
 */
#include "rules/Rule08Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

// A run passed in must outlive the visitor, since reported_ refers into it.
Rule08Visitor::Rule08Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity,
                             RuleRunState* run)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity),
      reported_(run != nullptr ? run->reportedClasses : ownReported_) {
    description("Instantiated classes should be made final");
    ruleNumber("8");
    severity("I");
}

void Rule08Visitor::visitNodeList(NodeList* list) {
    const bool fileList = atRoot_;
    // Cleared before the items are walked, so that a nested list does not start the reports early.
    atRoot_ = false;
    for (NodeList* cell = list; cell != nullptr; cell = cell->next())
        if (Node* item = cell->item())
            item->accept(*this);
    if (!fileList)
        return;
    for (LocalClass* type : created_) {
        // With a shared set, a class created by two files is reported by the file whose walk ends
        // first and skipped here by the other.
        if (!reported_.insert(type).second)
            continue;
        ClassNameScope name(*this, type);
        warningAt(type->sourceInfo(), "Class " + className() + " should be final");
    }
}

void Rule08Visitor::visitLocalClass(LocalClass* type) {
    Identifier* name = type->getID();
    // Classes are matched by name here: one created inside its own body is already on the stack
    // and is not recorded.
    if (name == nullptr || classNameInStack(sourceText(name->simpleName())))
        return;
    if (inNew_) {
        if (!type->hasModifier(JavaModifiers::Final) && createdClasses_.insert(type).second)
            created_.push_back(type);
        return;
    }
    // A class met at a use is walked where it is declared: what its body
    // creates, that body's file creates.
    if (!atDeclaration())
        return;
    ClassNameScope className(*this, type);
    walkClassBody(type);
}

void Rule08Visitor::visitFieldDecl(FieldDecl* field) {
    if (field->initializer() == nullptr || !atDeclaration())
        return;
    walkVariableInitializer(field);
}

void Rule08Visitor::visitNewExpr(NewExpr* expr) {
    if (inNew_)
        return;
    SaveAndRestore<bool> inNew(inNew_, true);
    // new Outer.Inner() creates the inner class.
    if (Type* created = expr->type()) {
        Node* named = classOrInterfaceOf(created);
        (named != nullptr ? named : created)->accept(*this);
    }
}
