// The depth-first walker of a file's syntax tree, in source order, and the
// base of every rule. It decides which children of each node are walked, and
// it tells a declaration from its uses: a name in an expression is the
// declaration node itself, so a declaration met while an expression is walked
// (expression depth above 0) is a use, and a method or constructor met while
// a body is walked (inside-function flag set) is a callee whose body is not
// walked.
//
// A class derived from this one overrides a visit operation to examine a
// node; the override replaces the walk of that node. To go on below the node
// it calls the SearchVisitor operation, or walks the children itself with the
// same discipline: what it pushes it pops before returning, the flag it sets
// it clears, the depth it raises it lowers. The guards of
// frontend/WalkGuards.h (ParentScope, ExpressionScope, SaveAndRestore) keep
// that discipline on every way out of an override.
//
// Two helpers keep walks of shared parts of the tree finite, and every
// override that walks a class body or a variable's initializer itself must
// use them instead of letting the body or the initializer accept directly:
// - walkClassBody: the qualifier of a static access (A.n), a class literal
//   (A.class) and the type of instanceof are the class node itself, so a
//   class's own instance initializer can lead back into the class. A class
//   or interface that already stands twice on the parent stack is a leaf.
//   A body walked at a use walks each further body it leads to once.
// - walkVariableInitializer: `int x = x;` or `boolean b = !b;` reach the
//   variable again while its initializer is walked; a variable that is on
//   the parent stack does not walk its initializer again.
//
// Lists are walked in a loop, so lists of any length cost no stack; each
// further cell is still dispatched through its accept, so an override of a
// list operation sees every cell, with the same parent stack as a walk that
// recursed from cell to cell. Expressions recurse: deeply nested expressions
// need a large thread stack.
//
// The 126 visit operations, then visitBinaryExpr, then the destructor are the
// virtual operations, in that order; separately built rules depend on it.
#pragma once

#include "frontend/Node.h"
#include "frontend/visit.h"

#include <unordered_set>
#include <vector>

class BinaryExprNode;
class ClassOrInterfaceType;
class InitializedVarDecl;

class SearchVisitor : public Visitor {
public:
    // Empty parent stack (no array yet), flag 0, depth 0.
    SearchVisitor();
    SearchVisitor(const SearchVisitor&) = delete;
    SearchVisitor& operator=(const SearchVisitor&) = delete;

    void visitNodeList(NodeList* list) override;
    void visitInitializerList(InitializerList* list) override;
    void visitStmtList(StmtList* list) override;
    void visitIdentifierList(IdentifierList* list) override;
    void visitUserTypeList(UserTypeList* list) override;
    void visitUnknownType(UnknownType* type) override;
    void visitUndefinedType(UndefinedType* type) override;
    void visitUnresolvedUserType(UnresolvedUserType* type) override;
    void visitArrayType(ArrayType* type) override;
    void visitScopedType(ScopedType* type) override;
    void visitVoidType(VoidType* type) override;
    void visitBooleanType(BooleanType* type) override;
    void visitStringType(StringType* type) override;
    void visitByteType(ByteType* type) override;
    void visitShortType(ShortType* type) override;
    void visitIntType(IntType* type) override;
    void visitLongType(LongType* type) override;
    void visitNullType(NullType* type) override;
    void visitFloatType(FloatType* type) override;
    void visitDoubleType(DoubleType* type) override;
    void visitNumberType(NumberType* type) override;
    void visitCharType(CharType* type) override;
    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;
    void visitEcmaObjectType(EcmaObjectType* type) override;
    void visitRemoteUserType(RemoteUserType* type) override;
    void visitImportDecl(ImportDecl* decl) override;
    void visitPackageDecl(PackageDecl* decl) override;
    void visitVarDecl(VarDecl* decl) override;
    void visitBuiltinFieldDecl(BuiltinFieldDecl* decl) override;
    void visitUnresolvedFieldDecl(UnresolvedFieldDecl* decl) override;
    void visitUnresolvedFunctionDecl(UnresolvedFunctionDecl* decl) override;
    void visitFieldDecl(FieldDecl* decl) override;
    void visitParmDecl(ParmDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl* decl) override;
    void visitInitializerDecl(InitializerDecl* decl) override;
    void visitThisDecl(ThisDecl* decl) override;
    void visitSuperDecl(SuperDecl* decl) override;
    void visitIntConstant(IntConstant* constant) override;
    void visitLongConstant(LongConstant* constant) override;
    void visitBooleanConstant(BooleanConstant* constant) override;
    void visitFloatConstant(FloatConstant* constant) override;
    void visitDoubleConstant(DoubleConstant* constant) override;
    void visitNumberConstant(NumberConstant* constant) override;
    void visitCharacterConstant(CharacterConstant* constant) override;
    void visitStringConstant(StringConstant* constant) override;
    void visitNullConstant(NullConstant* constant) override;
    void visitUnaryPlusExpr(UnaryPlusExpr* expr) override;
    void visitNegateExpr(NegateExpr* expr) override;
    void visitBitNotExpr(BitNotExpr* expr) override;
    void visitTruthNotExpr(TruthNotExpr* expr) override;
    void visitArrayRef(ArrayRef* expr) override;
    void visitComponentRef(ComponentRef* expr) override;
    void visitCompoundExpr(CompoundExpr* expr) override;
    void visitModifyExpr(ModifyExpr* expr) override;
    void visitPlusModifyExpr(PlusModifyExpr* expr) override;
    void visitMinusModifyExpr(MinusModifyExpr* expr) override;
    void visitMultModifyExpr(MultModifyExpr* expr) override;
    void visitDivModifyExpr(DivModifyExpr* expr) override;
    void visitModModifyExpr(ModModifyExpr* expr) override;
    void visitAndModifyExpr(AndModifyExpr* expr) override;
    void visitXorModifyExpr(XorModifyExpr* expr) override;
    void visitIorModifyExpr(IorModifyExpr* expr) override;
    void visitLShiftModifyExpr(LShiftModifyExpr* expr) override;
    void visitRShiftModifyExpr(RShiftModifyExpr* expr) override;
    void visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr* expr) override;
    void visitExplicitCallExpr(ExplicitCallExpr* expr) override;
    void visitThisCallExpr(ThisCallExpr* expr) override;
    void visitSuperCallExpr(SuperCallExpr* expr) override;
    void visitPlusExpr(PlusExpr* expr) override;
    void visitMinusExpr(MinusExpr* expr) override;
    void visitMultExpr(MultExpr* expr) override;
    void visitDivExpr(DivExpr* expr) override;
    void visitModExpr(ModExpr* expr) override;
    void visitCastExpr(CastExpr* expr) override;
    void visitLShiftExpr(LShiftExpr* expr) override;
    void visitRShiftExpr(RShiftExpr* expr) override;
    void visitZeroRShiftExpr(ZeroRShiftExpr* expr) override;
    void visitInstanceOfExpr(InstanceOfExpr* expr) override;
    void visitBitIorExpr(BitIorExpr* expr) override;
    void visitBitXorExpr(BitXorExpr* expr) override;
    void visitBitAndExpr(BitAndExpr* expr) override;
    void visitTruthAndExpr(TruthAndExpr* expr) override;
    void visitTruthOrExpr(TruthOrExpr* expr) override;
    void visitLTExpr(LTExpr* expr) override;
    void visitLEExpr(LEExpr* expr) override;
    void visitGTExpr(GTExpr* expr) override;
    void visitGEExpr(GEExpr* expr) override;
    void visitEQExpr(EQExpr* expr) override;
    void visitNEExpr(NEExpr* expr) override;
    void visitPreDecrementExpr(PreDecrementExpr* expr) override;
    void visitPostDecrementExpr(PostDecrementExpr* expr) override;
    void visitPreIncrementExpr(PreIncrementExpr* expr) override;
    void visitPostIncrementExpr(PostIncrementExpr* expr) override;
    void visitNewExpr(NewExpr* expr) override;
    void visitCondExpr(CondExpr* expr) override;
    void visitLabelStmt(LabelStmt* stmt) override;
    void visitSwitchLabelStmt(SwitchLabelStmt* stmt) override;
    void visitClassObjectDecl(ClassObjectDecl* decl) override;
    void visitClassDeclStmt(ClassDeclStmt* stmt) override;
    void visitAnonymousType(AnonymousType* type) override;
    void visitIfStmt(IfStmt* stmt) override;
    void visitBlockStmt(BlockStmt* stmt) override;
    void visitWhileStmt(WhileStmt* stmt) override;
    void visitReturnStmt(ReturnStmt* stmt) override;
    void visitThrowStmt(ThrowStmt* stmt) override;
    void visitSynchronizedStmt(SynchronizedStmt* stmt) override;
    void visitCatchStmt(CatchStmt* stmt) override;
    void visitFinallyStmt(FinallyStmt* stmt) override;
    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitDoWhileStmt(DoWhileStmt* stmt) override;
    void visitForStmt(ForStmt* stmt) override;
    void visitSwitchStmt(SwitchStmt* stmt) override;
    void visitDeclStmt(DeclStmt* stmt) override;
    void visitTryBlockStmt(TryBlockStmt* stmt) override;
    void visitBreakStmt(BreakStmt* stmt) override;
    void visitContinueStmt(ContinueStmt* stmt) override;
    void visitDocNode(DocNode* node) override;
    void visitDocTagNode(DocTagNode* node) override;
    void visitDocTagList(DocTagList* list) override;
    void visitDocStringNode(DocStringNode* node) override;
    void visitDeleteExpr(DeleteExpr* expr) override;
    void visitVoidExpr(VoidExpr* expr) override;
    void visitTypeofExpr(TypeofExpr* expr) override;

    // ---- the parent stack: the nodes whose walk is in progress. Every rule
    // pushes and pops at every node it walks, so both stay inline.
    // Puts the node on top; the array grows by 256 entries when full.
    void pushParent(Node* node) {
        if (top_ >= capacity_ - 1)
            growParentStack();
        parents_[++top_] = node;
        if (node != nullptr && isGuardedKind(node->kind()))
            noteGuardedEntry();
    }
    // Removes the top entry and answers it; none when the stack is empty.
    Node* popParent() {
        if (top_ < 0)
            return nullptr;
        if (guardedTop_ == top_)
            dropGuardedEntry();
        return parents_[top_--];
    }
    // The number of entries.
    int parentCount() const { return top_ + 1; }
    // The entry `fromTop` places below the top (0: the top entry); none
    // outside the stack.
    Node* parentAt(int fromTop) const;
    // The number of entries the array holds without growing.
    int parentCapacity() const { return capacity_; }

    // ---- the inside-function flag: set while a method or constructor body
    // is walked.
    int insideFunction() const { return insideFunction_; }
    void setInsideFunction() { insideFunction_ = 1; }
    void clearInsideFunction() { insideFunction_ = 0; }

    // ---- the expression depth: above 0 while the operands of a binary
    // expression (operators, assignments, calls, member and array access)
    // are walked.
    void incExpressionDepth() { ++expressionDepth_; }
    void decExpressionDepth() { --expressionDepth_; }
    bool inExpression() const { return expressionDepth_ != 0; }
    int expressionDepth() const { return expressionDepth_; }

    // ---- guarded walks (see the top of this file).
    // Walks the members of a class or interface: pushes the type, lets its
    // member list accept when there is one, pops. When the type already
    // stands twice on the parent stack it does nothing and answers false;
    // otherwise it answers true. Overrides of visitLocalClass,
    // visitLocalInterface and visitAnonymousType call this in place of
    // letting the member list accept (once per walk of the body they want).
    // While a body met at a use (the class named in an expression, not held
    // by a member list or a class declaration statement) is walked, each
    // further body it leads to is walked once and then answers false like a
    // class that stands twice on the stack.
    bool walkClassBody(ClassOrInterfaceType* type);
    // Walks a variable's or field's initializer: pushes the declaration, lets
    // the initializer accept when there is one, pops. When the declaration is
    // already on the parent stack (its initializer refers to it) it does
    // nothing and answers false; otherwise it answers true. Overrides that
    // walk an initializer themselves call this in place of letting the
    // initializer accept; the conditions (expression depth and the like)
    // stay theirs. While one initializer is walked, each further initializer
    // it leads to is walked once and then answers false like a declaration
    // on the stack.
    bool walkVariableInitializer(InitializedVarDecl* variable);

protected:
    // The walk of every binary expression, assignment, call, member access
    // and array access: push; depth + 1; left operand; right operand when
    // present; depth - 1; pop.
    virtual void visitBinaryExpr(BinaryExprNode* expr);

public:
    virtual ~SearchVisitor();

private:
    // The entries the guarded walks count: class and interface bodies, and
    // the variables and fields whose initializers are walked.
    static bool isGuardedKind(int kind) {
        constexpr unsigned long long guarded =
            1ull << NodeKind::LocalClass | 1ull << NodeKind::LocalInterface |
            1ull << NodeKind::AnonymousType | 1ull << NodeKind::VarDecl |
            1ull << NodeKind::FieldDecl;
        return unsigned(kind) < 64 && (guarded >> kind & 1) != 0;
    }
    void noteGuardedEntry();
    void dropGuardedEntry();
    void growParentStack();
    // How often the node stands on the parent stack; answers only for the
    // kinds the guarded walks ask about.
    int timesOnStack(const Node* node) const;
    // Whether a class body walked now is met at a use: what stands on top of
    // the stack is not the member list, class or statement that holds it.
    bool classMetAtUse() const;
    // Lets the child accept this visitor when it is present.
    void walk(Node* child);
    template <class Cell>
    void walkFlatList(Cell* first);

    Node** parents_ = nullptr;
    int top_ = -1;
    int capacity_ = 0;
    int insideFunction_ = 0;
    int expressionDepth_ = 0;

    // Stack indices of the class, interface, variable and field entries, in
    // stack order: the guarded walks count on them without scanning the
    // whole stack.
    std::vector<int> guardedEntries_;
    // The last of them, -1 when there is none.
    int guardedTop_ = -1;
    // The initializer walks in progress, and the variables whose
    // initializers the outermost of them has walked.
    int initializerWalks_ = 0;
    std::unordered_set<const Node*> initializersWalked_;
    // The class bodies walked inside a body met at a use, while one is.
    int classUseWalks_ = 0;
    std::unordered_set<const Node*> classBodiesWalked_;
    // The list cell that a list loop is dispatching through accept; the
    // SearchVisitor operation reached for it walks that cell alone and sets
    // handoffTaken_ so the loop goes on with the next cell.
    Node* handoffCell_ = nullptr;
    bool handoffTaken_ = false;
};
