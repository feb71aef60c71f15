#include "rules/Rule69Visitor.h"

#include "frontend/javanode.h"

namespace {

bool isCapital(char16_t c) {
    return c >= u'A' && c <= u'Z';
}

// The one-letter names and the type each is kept for.
struct LetterRule {
    char16_t letter;
    int kind;
    const char* message;
};

const LetterRule letterRules[] = {
    {u'b', NodeKind::ByteType, "Use variable \"b\" only for a byte"},
    {u'c', NodeKind::CharType, "Use variable \"c\" only for a char"},
    {u'd', NodeKind::DoubleType, "Use variable \"d\" only for a double"},
    {u'f', NodeKind::FloatType, "Use variable \"f\" only for a float"},
    {u'i', NodeKind::IntType, "Use variable \"i\" only for integers"},
    {u'j', NodeKind::IntType, "Use variable \"j\" only for integers"},
    {u'k', NodeKind::IntType, "Use variable \"k\" only for integers"},
    {u'l', NodeKind::LongType, "Use l for a long"},
};

} // namespace

Rule69Visitor::Rule69Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use conventional variable names");
    ruleNumber("48");
    severity("I");
}

void Rule69Visitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    // A method met as a callee is examined where it is declared; a method of
    // a class declared in a body is examined on its own, and the method
    // around it goes on afterwards.
    if (!atDeclaration())
        return;
    SaveAndRestore<bool> inFunction(inFunction_, true);
    SaveAndRestore<bool> outsideBlock(inBlock_, false);
    if (decl->body() == nullptr)
        return;
    ParentScope parent(*this, decl);
    for (NodeList* cell = decl->parameters(); cell != nullptr; cell = cell->next())
        if (ParmDecl* parameter = asParmDecl(cell->item()))
            check(parameter);
    decl->body()->accept(*this);
}

// Only the outermost block of a body is walked.
void Rule69Visitor::visitBlockStmt(BlockStmt* stmt) {
    if (inBlock_ || stmt->statements() == nullptr)
        return;
    SaveAndRestore<bool> inBlock(inBlock_, true);
    ParentScope parent(*this, stmt);
    stmt->statements()->accept(*this);
}

// The declarations are examined; their initializers are not walked.
void Rule69Visitor::visitDeclStmt(DeclStmt* stmt) {
    if (!inFunction_ || !inBlock_)
        return;
    for (NodeList* cell = stmt->declarations(); cell != nullptr; cell = cell->next())
        if (VarDecl* variable = asVarDecl(cell->item()))
            check(variable);
}

// Expression statements are not walked.
void Rule69Visitor::visitCompoundStmt(CompoundStmt*) {}

// A use of a variable is examined where the variable is declared.
void Rule69Visitor::visitVarDecl(VarDecl*) {}

// A catch clause's parameter is a declaration; any other parameter met here
// is a use.
void Rule69Visitor::visitParmDecl(ParmDecl* decl) {
    const Node* holder = parentAt(0);
    if (inFunction_ && inBlock_ && holder != nullptr && holder->kind() == NodeKind::CatchStmt)
        check(decl);
}

void Rule69Visitor::check(TypedDecl* decl) {
    if (decl->getID() == nullptr)
        return;
    const std::u16string name = decl->nameText() == nullptr ? u"" : decl->nameText();
    if (name.size() == 2 || (name.size() == 3 && isCapital(name[2]))) {
        if (isCapital(name[0]) && isCapital(name[1]))
            warningAt(decl->sourceInfo(),
                      "To avoid potential conflicts with the initial country codes and domain "
                      "names which are first components of unique package names local variable "
                      "or parameter names that consist of only two or three uppercase letters "
                      "should be avoided");
        return;
    }
    if (name.size() != 1 || decl->declaredType() == nullptr)
        return;
    for (const LetterRule& rule : letterRules)
        if (name[0] == rule.letter && decl->declaredType()->kind() != rule.kind)
            warningAt(decl->sourceInfo(), rule.message);
}
