#include "rules/Rule31Visitor.h"

#include "frontend/javanode.h"
#include "semantic/UserType.h"

Rule31Visitor::Rule31Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Close stream in finally block");
    ruleNumber("28");
    severity("V");
}

void Rule31Visitor::visitTryBlockStmt(TryBlockStmt* stmt) {
    // The streams stay remembered after the statement, until the next try
    // statement begins.
    ioCatch_ = false;
    streams_.clear();
    if (StmtList* catches = stmt->catches())
        catches->accept(*this);
    if (ioCatch_ && stmt->block() != nullptr)
        stmt->block()->accept(*this);
    ioCatch_ = false;
}

void Rule31Visitor::visitCatchStmt(CatchStmt* clause) {
    ParmDecl* parameter = clause->parameter();
    if (parameter == nullptr)
        return;
    UserType* caught = classOrInterfaceOf(parameter->type());
    if (caught != nullptr && simpleNameOf(caught) == "IOException")
        ioCatch_ = true;
}

bool Rule31Visitor::isStream(Node* variable) {
    if (variable == nullptr || variable->type() == nullptr)
        return false;
    for (UserType* ancestor : superclassChain(variable->type())) {
        const std::string name = simpleNameOf(ancestor);
        if (name == "InputStream" || name == "OutputStream")
            return true;
    }
    return false;
}

void Rule31Visitor::visitVarDecl(VarDecl* variable) {
    if (isStream(variable))
        streams_.insert(variable);
}

void Rule31Visitor::visitComponentRef(ComponentRef* expr) {
    Node* qualifier = expr->qualifier();
    Node* member = expr->member();
    // The set is keyed by name: a variable of another type that bears a
    // remembered stream's name (Conn in; in.close();) is no stream.
    if (qualifier == nullptr || qualifier->kind() != NodeKind::VarDecl ||
        !streams_.contains(qualifier) || !isStream(qualifier))
        return;
    if (member == nullptr || member->kind() != NodeKind::NamedFunctionDecl ||
        simpleNameOf(member) != "close")
        return;
    // A close met before any expression statement (in a for update) stands
    // at the statement that holds it.
    warningAtStatement("Close stream in \"finally\" part of try statement");
}

void Rule31Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    ParentScope parent(*this, stmt);
    setSourceInfo(stmt->sourceInfo());
    if (Node* expression = stmt->expression())
        expression->accept(*this);
}
