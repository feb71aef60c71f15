#include "rules/Rule79Visitor.h"

#include "frontend/javanode.h"

Rule79Visitor::Rule79Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use \"String\" instead of \"StringBuffer\" for constant Strings");
    ruleNumber("58");
    severity("I");
}

// java.lang.StringBuffer written in full names the class too.
bool Rule79Visitor::isStringBuffer(Node* type) {
    UserType* named = classOrInterfaceOf(type);
    return named != nullptr && simpleNameOf(named) == "StringBuffer";
}

// A use of a variable is not walked. The initializer is walked where the
// variable is declared, before the variable counts: it may modify a buffer
// declared earlier (String s = sb.append(x).toString();).
void Rule79Visitor::visitVarDecl(VarDecl* decl) {
    if (!atLocalVariableDeclaration())
        return;
    RuleVisitor::visitVarDecl(decl);
    if (!isStringBuffer(decl->declaredType()))
        return;
    buffers_.push_back(decl);
    setSourceInfo(decl->sourceInfo());
}

void Rule79Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    if (stmt->expression() == nullptr)
        return;
    ParentScope parent(*this, stmt);
    stmt->expression()->accept(*this);
}

// A member that answers the qualifier's own StringBuffer type modifies, and
// so do the two that change the text and answer nothing: every variable
// declared so far is used as a buffer. Any other access walks its
// qualifier, which may modify one (sb.append(x).toString()); the member is
// not walked.
void Rule79Visitor::visitComponentRef(ComponentRef* expr) {
    Node* qualifier = expr->qualifier();
    if (qualifier == nullptr)
        return;
    Node* member = expr->member();
    if (member != nullptr && isStringBuffer(qualifier->type()) &&
        (sameType(member->type(), qualifier->type()) || simpleNameOf(member) == "setLength" ||
         simpleNameOf(member) == "setCharAt")) {
        buffers_.clear();
        return;
    }
    ParentScope parent(*this, expr);
    ExpressionScope operands(*this);
    qualifier->accept(*this);
}

void Rule79Visitor::visitPlusModifyExpr(PlusModifyExpr*) {}

// A method or constructor met as a callee is examined where it is declared.
void Rule79Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (atDeclaration())
        examine(decl, decl->body());
}

void Rule79Visitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    if (atDeclaration())
        examine(decl, decl->body());
}

// A block in a class's member list is an instance initializer.
void Rule79Visitor::visitBlockStmt(BlockStmt* stmt) {
    const Node* holder = parentAt(0);
    const Node* owner = parentAt(1);
    if (holder != nullptr && holder->kind() == NodeKind::NodeList && owner != nullptr &&
        owner->isA(NodeCategory::ClassOrInterface) && atDeclaration())
        examine(nullptr, stmt);
    else
        SearchVisitor::visitBlockStmt(stmt);
}

// Field initializers are not walked.
void Rule79Visitor::visitFieldDecl(FieldDecl*) {}

void Rule79Visitor::examine(Node* holder, BlockStmt* body) {
    if (body == nullptr)
        return;
    // A body of a class declared in another body leaves the list and the
    // position of the one around it as they were.
    const SourceInfo outerPosition(currentFile(), currentLine());
    SaveAndRestore<std::vector<VarDecl*>> outerBuffers(buffers_, {});
    if (holder != nullptr) {
        ParentScope parent(*this, holder);
        body->accept(*this);
    } else {
        SearchVisitor::visitBlockStmt(body);
    }
    for (std::size_t i = 0; i < buffers_.size(); ++i)
        warning("Use \"String\" if you don't want to modify a StringBuffer");
    setSourceInfo(outerPosition);
}
