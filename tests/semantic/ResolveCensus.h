// A walk over everything a resolved tree reaches (declarations with their
// types, bodies and initializers, statements, expressions and the types they
// name), each node once, counting what the resolver should have settled:
// placeholders still standing and expressions without a usable type.
#pragma once

#include "frontend/javanode.h"

#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

// The helpers live in a namespace of their own: test programs link the
// helpers of other test folders too.
namespace resolvetest {

// Tallies what is left unsettled in a tree and records a line of text for the findings. A caller
// hands a root to walk(), which dispatches through accept() to the visit method for the node's
// kind, and that method hands the children back to walk(). Kinds with nothing to follow have empty
// bodies, while operators, variables and functions share the private helpers. Two pieces of state
// run through the whole walk: seen_ ends cycles, and position_ is the source place note() puts in
// front of a finding. Counters and findings are read once walk() has returned.
class ResolveCensus : public Visitor {
public:
    // Counts distinct placeholder nodes, not mentions: one node reached from three declarations
    // adds 1.
    int unresolvedTypes = 0;
    int unresolvedFields = 0;
    int unresolvedFunctions = 0;
    // Placeholders in throws clauses, which resolution leaves as they are.
    int unresolvedThrows = 0;
    // Raised by expression() alone and kept out of placeholders(), since a node can lack a type
    // without being a placeholder.
    int unknownTyped = 0;
    // Where each finding stood: "file:line: what".
    std::vector<std::string> findings;

    // Accepts null, so the visit methods pass optional children such as a missing else branch
    // without checking. The node enters seen_ before its children are visited; a class with a
    // field of its own type therefore comes back here, finds itself present and stops. Marking it
    // afterwards would recurse without end.
    void walk(Node* node) {
        if (node == nullptr || !seen_.insert(node).second)
            return;
        node->accept(*this);
    }

    // Leaves out the throws count: 2 types, 1 field, 0 functions and 4 throws give 3.
    int placeholders() const { return unresolvedTypes + unresolvedFields + unresolvedFunctions; }

    // Loops over the cells instead of recursing through next(), so a long list costs no stack
    // depth. Only the cell the walk came in by is in seen_; the items are what keeps a list
    // entered twice from being counted twice.
    void visitNodeList(NodeList* list) override {
        for (NodeList* cell = list; cell != nullptr; cell = cell->next())
            walk(cell->item());
    }
    void visitInitializerList(InitializerList* list) override {
        for (InitializerList* cell = list; cell != nullptr; cell = cell->next())
            walk(cell->item());
    }
    void visitStmtList(StmtList* list) override {
        for (StmtList* cell = list; cell != nullptr; cell = cell->next())
            walk(cell->item());
    }
    void visitIdentifierList(IdentifierList*) override {}
    void visitUserTypeList(UserTypeList* list) override {
        for (UserTypeList* cell = list; cell != nullptr; cell = cell->next())
            walk(cell->item());
    }

    // A declaration whose type is unknown adds nothing here; unknownTyped is about expressions,
    // which compare their type in expression().
    void visitUnknownType(UnknownType*) override {}
    void visitUndefinedType(UndefinedType*) override {}
    void visitUnresolvedUserType(UnresolvedUserType* type) override {
        ++unresolvedTypes;
        note("type placeholder", type);
    }
    // The dimension is walked too, as an expression in it can hold findings of its own.
    void visitArrayType(ArrayType* type) override {
        walk(type->component());
        walk(type->dimension());
    }
    void visitScopedType(ScopedType* type) override {
        walk(type->outer());
        walk(type->inner());
    }
    void visitVoidType(VoidType*) override {}
    void visitBooleanType(BooleanType*) override {}
    void visitStringType(StringType*) override {}
    void visitByteType(ByteType*) override {}
    void visitShortType(ShortType*) override {}
    void visitIntType(IntType*) override {}
    void visitLongType(LongType*) override {}
    void visitNullType(NullType*) override {}
    void visitFloatType(FloatType*) override {}
    void visitDoubleType(DoubleType*) override {}
    void visitNumberType(NumberType*) override {}
    void visitCharType(CharType*) override {}
    // Following the superclass takes the walk into other classes, one level of recursion per
    // ancestor. Hierarchies that loop end because each class is already in seen_ when it comes
    // round again.
    void visitLocalClass(LocalClass* cls) override {
        walk(cls->superclass());
        walk(cls->interfaces());
        walk(cls->members());
    }
    void visitLocalInterface(LocalInterface* iface) override {
        walk(iface->interfaces());
        walk(iface->members());
    }
    void visitEcmaObjectType(EcmaObjectType*) override {}
    // A leaf: the walk does not go on into the members of such a type.
    void visitRemoteUserType(RemoteUserType*) override {}
    void visitImportDecl(ImportDecl*) override {}
    void visitPackageDecl(PackageDecl*) override {}
    void visitVarDecl(VarDecl* decl) override { variable(decl); }
    void visitBuiltinFieldDecl(BuiltinFieldDecl*) override {}
    // Reached when a reference still points at the placeholder, so the position noted is that of
    // the code around the reference.
    void visitUnresolvedFieldDecl(UnresolvedFieldDecl* decl) override {
        ++unresolvedFields;
        note("field placeholder", decl);
    }
    void visitUnresolvedFunctionDecl(UnresolvedFunctionDecl* decl) override {
        ++unresolvedFunctions;
        note("function placeholder", decl);
    }
    void visitFieldDecl(FieldDecl* decl) override { variable(decl); }
    // Sets no position of its own: a finding in a parameter's type is reported at the enclosing
    // function or catch clause.
    void visitParmDecl(ParmDecl* decl) override { walk(decl->type()); }
    // The return type is walked here because function() is shared with constructors, which have
    // none.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override {
        walk(decl->returnType());
        function(decl);
    }
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override { function(decl); }
    void visitImplicitConstructorDecl(ImplicitConstructorDecl*) override {}
    void visitInitializerDecl(InitializerDecl* decl) override { walk(decl->body()); }
    void visitThisDecl(ThisDecl*) override {}
    void visitSuperDecl(SuperDecl*) override {}
    void visitIntConstant(IntConstant*) override {}
    void visitLongConstant(LongConstant*) override {}
    void visitBooleanConstant(BooleanConstant*) override {}
    void visitFloatConstant(FloatConstant*) override {}
    void visitDoubleConstant(DoubleConstant*) override {}
    void visitNumberConstant(NumberConstant*) override {}
    void visitCharacterConstant(CharacterConstant*) override {}
    // The one literal put through the type check; the other constants are leaves whatever their
    // type says.
    void visitStringConstant(StringConstant* e) override { expression(e); }
    void visitNullConstant(NullConstant*) override {}
    void visitUnaryPlusExpr(UnaryPlusExpr* e) override { unary(e); }
    void visitNegateExpr(NegateExpr* e) override { unary(e); }
    void visitBitNotExpr(BitNotExpr* e) override { unary(e); }
    void visitTruthNotExpr(TruthNotExpr* e) override { unary(e); }
    void visitArrayRef(ArrayRef* e) override { binary(e); }
    void visitComponentRef(ComponentRef* e) override { binary(e); }
    void visitCompoundExpr(CompoundExpr* e) override { binary(e); }
    void visitModifyExpr(ModifyExpr* e) override { binary(e); }
    void visitPlusModifyExpr(PlusModifyExpr* e) override { binary(e); }
    void visitMinusModifyExpr(MinusModifyExpr* e) override { binary(e); }
    void visitMultModifyExpr(MultModifyExpr* e) override { binary(e); }
    void visitDivModifyExpr(DivModifyExpr* e) override { binary(e); }
    void visitModModifyExpr(ModModifyExpr* e) override { binary(e); }
    void visitAndModifyExpr(AndModifyExpr* e) override { binary(e); }
    void visitXorModifyExpr(XorModifyExpr* e) override { binary(e); }
    void visitIorModifyExpr(IorModifyExpr* e) override { binary(e); }
    void visitLShiftModifyExpr(LShiftModifyExpr* e) override { binary(e); }
    void visitRShiftModifyExpr(RShiftModifyExpr* e) override { binary(e); }
    void visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr* e) override { binary(e); }
    // A call has the shape of a binary expression. Where a side is the called method's
    // declaration, the walk enters its body, and a method that calls itself ends at seen_.
    void visitExplicitCallExpr(ExplicitCallExpr* e) override { binary(e); }
    void visitThisCallExpr(ThisCallExpr* e) override { binary(e); }
    void visitSuperCallExpr(SuperCallExpr* e) override { binary(e); }
    void visitPlusExpr(PlusExpr* e) override { binary(e); }
    void visitMinusExpr(MinusExpr* e) override { binary(e); }
    void visitMultExpr(MultExpr* e) override { binary(e); }
    void visitDivExpr(DivExpr* e) override { binary(e); }
    void visitModExpr(ModExpr* e) override { binary(e); }
    // unary() compares the type with the unknown one but does not enter it, so a placeholder
    // inside the target type would go uncounted without this second step.
    void visitCastExpr(CastExpr* e) override {
        unary(e);
        walk(e->type());
    }
    void visitLShiftExpr(LShiftExpr* e) override { binary(e); }
    void visitRShiftExpr(RShiftExpr* e) override { binary(e); }
    void visitZeroRShiftExpr(ZeroRShiftExpr* e) override { binary(e); }
    void visitInstanceOfExpr(InstanceOfExpr* e) override { binary(e); }
    void visitBitIorExpr(BitIorExpr* e) override { binary(e); }
    void visitBitXorExpr(BitXorExpr* e) override { binary(e); }
    void visitBitAndExpr(BitAndExpr* e) override { binary(e); }
    void visitTruthAndExpr(TruthAndExpr* e) override { binary(e); }
    void visitTruthOrExpr(TruthOrExpr* e) override { binary(e); }
    void visitLTExpr(LTExpr* e) override { binary(e); }
    void visitLEExpr(LEExpr* e) override { binary(e); }
    void visitGTExpr(GTExpr* e) override { binary(e); }
    void visitGEExpr(GEExpr* e) override { binary(e); }
    void visitEQExpr(EQExpr* e) override { binary(e); }
    void visitNEExpr(NEExpr* e) override { binary(e); }
    void visitPreDecrementExpr(PreDecrementExpr* e) override { unary(e); }
    void visitPostDecrementExpr(PostDecrementExpr* e) override { unary(e); }
    void visitPreIncrementExpr(PreIncrementExpr* e) override { unary(e); }
    void visitPostIncrementExpr(PostIncrementExpr* e) override { unary(e); }
    // Has more parts than the helpers cover, so it runs the type check itself. The array
    // initializer and the anonymous body may be null.
    void visitNewExpr(NewExpr* e) override {
        expression(e);
        walk(e->arguments());
        walk(e->type());
        walk(e->arrayInitializer());
        walk(e->anonymousBody());
    }
    void visitCondExpr(CondExpr* e) override {
        expression(e);
        walk(e->condition());
        walk(e->ifTrue());
        walk(e->ifFalse());
    }
    void visitLabelStmt(LabelStmt* s) override {
        At at(*this, s);
        labels(s->labels());
        walk(s->statement());
    }
    void visitSwitchLabelStmt(SwitchLabelStmt* s) override {
        At at(*this, s);
        labels(s->labels());
        walk(s->statement());
    }
    void visitClassObjectDecl(ClassObjectDecl* d) override { walk(d->namedType()); }
    void visitClassDeclStmt(ClassDeclStmt* s) override {
        At at(*this, s);
        walk(s->localClass());
    }
    void visitAnonymousType(AnonymousType* t) override { walk(t->members()); }
    void visitIfStmt(IfStmt* s) override {
        At at(*this, s);
        walk(s->condition());
        walk(s->thenStmt());
        walk(s->elseStmt());
    }
    void visitBlockStmt(BlockStmt* s) override {
        At at(*this, s);
        walk(s->statements());
    }
    void visitWhileStmt(WhileStmt* s) override {
        At at(*this, s);
        walk(s->condition());
        walk(s->body());
    }
    void visitReturnStmt(ReturnStmt* s) override {
        At at(*this, s);
        walk(s->expression());
    }
    void visitThrowStmt(ThrowStmt* s) override {
        At at(*this, s);
        walk(s->expression());
    }
    void visitSynchronizedStmt(SynchronizedStmt* s) override {
        At at(*this, s);
        walk(s->lock());
        walk(s->body());
    }
    void visitCatchStmt(CatchStmt* s) override {
        At at(*this, s);
        walk(s->parameter());
        walk(s->body());
    }
    void visitFinallyStmt(FinallyStmt* s) override {
        At at(*this, s);
        walk(s->body());
    }
    void visitCompoundStmt(CompoundStmt* s) override {
        At at(*this, s);
        walk(s->expression());
    }
    void visitDoWhileStmt(DoWhileStmt* s) override {
        At at(*this, s);
        walk(s->body());
        walk(s->condition());
    }
    // The parts follow source order except that the update comes before the body, which affects
    // only the order of findings.
    void visitForStmt(ForStmt* s) override {
        At at(*this, s);
        walk(s->initialisation());
        walk(s->condition());
        walk(s->update());
        walk(s->body());
    }
    void visitSwitchStmt(SwitchStmt* s) override {
        At at(*this, s);
        walk(s->expression());
        walk(s->body());
    }
    // Variables in the list move the position to their own declaration and put the statement's
    // back afterwards.
    void visitDeclStmt(DeclStmt* s) override {
        At at(*this, s);
        walk(s->declarations());
    }
    void visitTryBlockStmt(TryBlockStmt* s) override {
        At at(*this, s);
        walk(s->block());
        walk(s->catches());
        walk(s->finallyClause());
    }
    void visitBreakStmt(BreakStmt*) override {}
    void visitContinueStmt(ContinueStmt*) override {}
    void visitDocNode(DocNode*) override {}
    void visitDocTagNode(DocTagNode*) override {}
    void visitDocTagList(DocTagList*) override {}
    void visitDocStringNode(DocStringNode*) override {}
    void visitDeleteExpr(DeleteExpr* e) override { unary(e); }
    void visitVoidExpr(VoidExpr* e) override { unary(e); }
    void visitTypeofExpr(TypeofExpr* e) override { unary(e); }

private:
    // The statement a finding is reported at.
    class At {
    public:
        // saved_ is initialized before the body overwrites position_, so it holds the enclosing
        // place. The object has to be a named local: a temporary would restore the position before
        // the children are walked.
        At(ResolveCensus& census, Stmt* statement) : census_(census), saved_(census.position_) {
            census.position_ = &statement->position();
        }
        ~At() { census_.position_ = saved_; }

    private:
        ResolveCensus& census_;
        const SourceInfo* saved_;
    };

    // Only records text; callers raise the counters themselves.
    void note(const char* what, Node* node) {
        std::ostringstream text;
        // Nothing has set a position while the walk is still above the first variable, function or
        // statement, and the finding then has no "file:line: " prefix.
        if (position_ != nullptr)
            text << position_->file << ":" << position_->line() << ": ";
        text << what << " " << node->getID();
        findings.push_back(text.str());
    }
    // Compares with the one shared unknown type by address. A null type is a different value and
    // is not counted.
    void expression(Node* e) {
        if (e->type() == UnknownType::theUnknown) {
            ++unknownTyped;
            note("expression of unknown type, kind", e);
            // Extends the entry note() has just pushed, so nothing may add a finding between the
            // two.
            findings.back() += " " + std::to_string(e->kind());
        }
    }
    void unary(UnaryExprNode* e) {
        expression(e);
        walk(e->operand());
    }
    // The expression is checked before its operands, so outer findings precede inner ones. Each
    // level of nesting recurses: a sum of 10,000 terms nested to the left goes about 10,000 levels
    // deep and needs a stack to match.
    void binary(BinaryExprNode* e) {
        expression(e);
        walk(e->left());
        walk(e->right());
    }
    // A field reached through a use elsewhere is reported at its own declaration, and the user's
    // position returns afterwards.
    void variable(InitializedVarDecl* decl) {
        const SourceInfo* saved = position_;
        position_ = &decl->position();
        walk(decl->type());
        walk(decl->initializer());
        position_ = saved;
    }
    void function(FunctionDecl* decl) {
        const SourceInfo* saved = position_;
        position_ = &decl->position();
        walk(decl->parameters());
        // Taken cell by cell rather than through visitUserTypeList(), which would count these
        // placeholders in unresolvedTypes.
        for (UserTypeList* cell = decl->exceptions(); cell != nullptr; cell = cell->next()) {
            ReferenceType* type = cell->item();
            // Shares seen_ with walk(), so a placeholder named by several clauses counts once,
            // under the heading where it is met first. No finding is noted for it.
            if (type != nullptr && type->kind() == NodeKind::UnresolvedUserType)
                unresolvedThrows += seen_.insert(type).second ? 1 : 0;
            else
                walk(type);
        }
        walk(decl->body());
        position_ = saved;
    }
    // Links are not nodes and bypass walk(). Labels that are not case labels carry no value and
    // are passed over.
    void labels(NodeLink* chain) {
        for (NodeLink* link = chain; link != nullptr; link = link->next) {
            if (CaseLabel* label = asCaseLabel(link->label()))
                walk(label->value());
        }
    }

    // Holds borrowed addresses and is not cleared between walks: the tree must outlive the census,
    // and a fresh count needs a fresh object.
    std::unordered_set<const Node*> seen_;
    // Points into the node being walked, and is null again once the outermost scope ends.
    const SourceInfo* position_ = nullptr;
};

} // namespace resolvetest
