/*
 * Brings the visitor to each documentation comment through the declaration that holds it, with the
 * class or function context set up first. Nothing is reported here: a comment accepts the rule
 * itself, so its contents are handled by the visit methods for comment nodes.
 */
#include "rules/JavadocRule.h"

#include "frontend/DocNode.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

JavadocRule::JavadocRule(std::string fileName, JavaMessageStrategy& channel,
                         const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {}

void JavadocRule::visitLocalClass(LocalClass* type) {
    if (!atDeclaration())
        return;
    ClassNameScope name(*this, type);
    if (DocNode* comment = type->docComment())
        comment->accept(*this);
    walkClassBody(type);
}

void JavadocRule::visitFieldDecl(FieldDecl* field) {
    if (!atDeclaration())
        return;
    // int a, b; holds one comment in each of its fields: it is read once.
    DocNode* comment = field->docComment();
    // The null test comes first, so a missing comment never enters the set. The set is keyed by
    // the comment's node, not its text.
    if (comment != nullptr && fieldComments_.insert(comment).second)
        comment->accept(*this);
}

void JavadocRule::visitNamedFunctionDecl(NamedFunctionDecl* method) {
    walkFunction(method);
}

void JavadocRule::visitExplicitConstructorDecl(ExplicitConstructorDecl* constructor) {
    walkFunction(constructor);
}

void JavadocRule::walkFunction(FunctionDecl* function) {
    // A callee met in a body or in an instance initializer block.
    if (insideFunction() || !atDeclaration())
        return;
    // Set before the body is walked, so a function reached from there stops at the test above.
    InsideFunctionScope inside(*this);
    ParentScope parent(*this, function);
    if (DocNode* comment = function->docComment())
        comment->accept(*this);
    if (BlockStmt* body = function->body())
        body->accept(*this);
}
