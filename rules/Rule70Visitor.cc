#include "rules/Rule70Visitor.h"

#include "frontend/javanode.h"

Rule70Visitor::Rule70Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid using method parameter names that conflict with class member names");
    ruleNumber("49");
    severity("PV");
}

void Rule70Visitor::visitLocalClass(LocalClass* type) {
    if (!atDeclaration())
        return;
    ClassNameScope name(*this, type);
    examine(type);
}

void Rule70Visitor::visitLocalInterface(LocalInterface* type) {
    if (atDeclaration())
        examine(type);
}

void Rule70Visitor::examine(ClassOrInterfaceType* type) {
    // A type declared in the body is examined once, in the checking walk of
    // the type around it.
    if (collecting_ && type_ != nullptr)
        return;
    SaveAndRestore<NameSet<FieldDecl>> outerFields(fields_, {});
    SaveAndRestore<NameSet<NamedFunctionDecl>> outerMethods(methods_, {});
    SaveAndRestore<bool> outerCollecting(collecting_, true);
    SaveAndRestore<ClassOrInterfaceType*> inThisType(type_, type);
    walkClassBody(type);
    collecting_ = false;
    walkClassBody(type);
}

// A field or method named in a constructor body or an initializer block may
// be another class's, and a member type's members are its own.
void Rule70Visitor::visitFieldDecl(FieldDecl* decl) {
    if (collecting_ && heldAsMemberOf(type_))
        fields_.insert(decl);
}

// The body is never walked.
void Rule70Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (!heldAsMemberOf(type_))
        return;
    if (collecting_)
        methods_.insert(decl);
    else
        checkParameters(decl);
}

// The body is walked for the classes declared in it; a use of a parameter
// there is not examined again.
void Rule70Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    if (collecting_ || !heldAsMemberOf(type_))
        return;
    checkParameters(decl);
    SearchVisitor::visitExplicitConstructorDecl(decl);
}

// Parameters are examined where their method or constructor is declared.
void Rule70Visitor::visitParmDecl(ParmDecl*) {}

void Rule70Visitor::checkParameters(FunctionDecl* function) {
    for (NodeList* cell = function->parameters(); cell != nullptr; cell = cell->next()) {
        ParmDecl* parameter = asParmDecl(cell->item());
        if (parameter == nullptr || parameter->getID() == nullptr)
            continue;
        const std::string name = sourceText(parameter->nameText());
        if (fields_.contains(parameter->getID()))
            warningAt(parameter->sourceInfo(),
                      "Parameter \"" + name + "\" overrides member with the same name");
        if (methods_.contains(parameter->getID()))
            warningAt(parameter->sourceInfo(),
                      "Parameter \"" + name + "\" has the same name as a member method");
    }
}
