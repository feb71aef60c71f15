#include "rules/Rule30Visitor.h"

#include "frontend/WideText.h"
#include "frontend/javanode.h"

#include <utility>

namespace {

std::u16string wideSimpleNameOf(UserType* type) {
    Identifier* name = type == nullptr ? nullptr : type->name();
    return name == nullptr ? std::u16string() : std::u16string(name->simpleName());
}

} // namespace

Rule30Visitor::Rule30Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Uncaught Throws statement");
    ruleNumber("27");
    severity("V");
}

void Rule30Visitor::visitLocalClass(LocalClass* type) {
    // A class met in an expression (B.n, B.class) is walked where it is
    // declared; a class declared in a method body that several walks reach
    // is walked once.
    if (!atDeclaration())
        return;
    Identifier* name = type->getID();
    if (classNameInStack(name == nullptr ? std::string() : sourceText(name->simpleName())))
        return;
    // A class declared in a method of another file, reached through a call
    // from this one, is examined in that file's check.
    if (!toplevel_ && type->sourceInfo().file != walkFile_)
        return;
    if (!walkedClasses_.insert(type).second)
        return;
    // Its methods start walks of their own with fresh sets; the walk around
    // it (when it is declared in a method body) goes on with its own.
    SaveAndRestore<std::set<std::u16string>> outerThrown(thrown_, {});
    SaveAndRestore<NameSet<NamedFunctionDecl>> outerVisited(visited_, {});
    SaveAndRestore<bool> toplevel(toplevel_, true);
    ClassNameScope className(*this, type);
    walkClassBody(type);
}

void Rule30Visitor::visitNamedFunctionDecl(NamedFunctionDecl* method) {
    if (toplevel_) {
        // A method called from a constructor body, with no method walk under
        // way: it is examined where it is declared.
        if (!atDeclaration())
            return;
        // Each method of a class body is examined, whatever the walk before
        // it entered.
        visited_.clear();
    }
    if (visited_.contains(method))
        return;
    visited_.insert(method);
    BlockStmt* body = method->body();
    if (!toplevel_) {
        // A callee: its catch clauses count for the method being examined.
        if (body != nullptr)
            body->accept(*this);
        return;
    }
    UserTypeList* exceptions = method->exceptions();
    if (exceptions == nullptr)
        return;
    thrown_.clear();
    walkFile_ = method->sourceInfo().file;
    for (UserTypeList* cell = exceptions; cell != nullptr; cell = cell->next()) {
        if (UserType* type = classOrInterfaceOf(cell->item()))
            thrown_.insert(wideSimpleNameOf(type));
    }
    if (body != nullptr) {
        SaveAndRestore<bool> callees(toplevel_, false);
        body->accept(*this);
    }
    for (const std::u16string& name : thrown_)
        warningAt(method->sourceInfo(),
                  "Exception \"" + sourceText(name.c_str()) + "\" not caught");
}

void Rule30Visitor::visitCatchStmt(CatchStmt* clause) {
    ParmDecl* parameter = clause->parameter();
    if (parameter == nullptr)
        return;
    if (UserType* type = classOrInterfaceOf(parameter->type()))
        thrown_.erase(wideSimpleNameOf(type));
}
