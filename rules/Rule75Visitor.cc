/*
 * Numbers the methods of a top-level type in declaration order and reports one whose name was
 * first seen before the latest method of another name. The visit methods for types pass their own
 * flag to examine, which clears the record, walks the body and clears it again. While a flag is
 * set, nested types are turned away, so they cannot disturb the record.
 */
#include "rules/Rule75Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule75Visitor::Rule75Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Order group members with same name together");
    ruleNumber("54");
    severity("I");
}

void Rule75Visitor::forgetMethods() {
    firstOfName_.clear();
    recorded_ = 0;
    lastName_ = nullptr;
    lastRunStart_ = 0;
    // A constructor ends the rule's notice at its own class's end.
    afterConstructor_ = false;
}

bool Rule75Visitor::examines() const {
    return !inClass_ && !inInterface_ && atDeclaration();
}

void Rule75Visitor::examine(ClassOrInterfaceType* type, bool& inType) {
    forgetMethods();
    {
        // inType refers to inClass_ or inInterface_, the flags that examines() reads.
        SaveAndRestore<bool> examining(inType, true);
        walkClassBody(type);
    }
    forgetMethods();
}

void Rule75Visitor::visitLocalClass(LocalClass* type) {
    if (!examines())
        return;
    ClassNameScope name(*this, type);
    examine(type, inClass_);
}

void Rule75Visitor::visitLocalInterface(LocalInterface* type) {
    if (examines())
        examine(type, inInterface_);
}

void Rule75Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl*) {
    afterConstructor_ = true;
}

void Rule75Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A method met as a callee (in an initializer block) is not declared
    // here.
    if (!atDeclaration())
        return;
    if (afterConstructor_) {
        afterConstructor_ = false;
        return;
    }
    if ((!inClass_ && !inInterface_) || decl->line() < 0)
        return;
    const Identifier* name = decl->getID();
    // For f, g, f the third method has recorded_ 2, so lastOther is 1 and f's first number 0 lies
    // below it: reported. For f, f lastOther is -1 and nothing is reported.
    const int lastOther = name == lastName_ ? lastRunStart_ - 1 : recorded_ - 1;
    const auto first = firstOfName_.find(name);
    if (first != firstOfName_.end() && first->second < lastOther)
        warningAt(decl->sourceInfo(),
                  "Move the members called \"" + sourceText(decl->nameText()) + "\" together");
    // emplace leaves an existing entry alone, so the map keeps the first number of a name.
    firstOfName_.emplace(name, recorded_);
    if (name != lastName_) {
        lastName_ = name;
        lastRunStart_ = recorded_;
    }
    ++recorded_;
}

void Rule75Visitor::visitFieldDecl(FieldDecl*) {}
