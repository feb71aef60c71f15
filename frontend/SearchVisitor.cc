#include "frontend/SearchVisitor.h"

#include "frontend/javanode.h"
#include "support/StackLimit.h"

#include <algorithm>

namespace {

constexpr int parentStackStep = 256;

// The walker's depth guard: where the stack runs short, the walk goes no
// deeper and says so; the file is then abandoned by whoever walks it.
inline bool mayDescend() {
    if (!stackNearlyExhausted())
        return true;
    noteTooDeep();
    return false;
}

} // namespace

inline void SearchVisitor::walk(Node* child) {
    if (child != nullptr && mayDescend())
        child->accept(*this);
}

SearchVisitor::SearchVisitor() = default;

SearchVisitor::~SearchVisitor() {
    delete[] parents_;
}

// ---------------------------------------------------------------- stack

void SearchVisitor::growParentStack() {
    const int capacity = capacity_ + parentStackStep;
    Node** grown = new Node*[capacity];
    std::copy(parents_, parents_ + capacity_, grown);
    delete[] parents_;
    parents_ = grown;
    capacity_ = capacity;
}

void SearchVisitor::noteGuardedEntry() {
    guardedEntries_.push_back(top_);
    guardedTop_ = top_;
}

void SearchVisitor::dropGuardedEntry() {
    guardedEntries_.pop_back();
    guardedTop_ = guardedEntries_.empty() ? -1 : guardedEntries_.back();
}

Node* SearchVisitor::parentAt(int fromTop) const {
    if (fromTop < 0 || fromTop > top_)
        return nullptr;
    return parents_[top_ - fromTop];
}

int SearchVisitor::timesOnStack(const Node* node) const {
    int times = 0;
    for (int index : guardedEntries_)
        if (parents_[index] == node)
            ++times;
    return times;
}

// ---------------------------------------------------------------- guarded walks

bool SearchVisitor::classMetAtUse() const {
    if (top_ < 0 || parents_[top_] == nullptr)
        return false;
    switch (parents_[top_]->kind()) {
    case NodeKind::NodeList:
    case NodeKind::ClassDeclStmt:
    case NodeKind::LocalClass:
    case NodeKind::LocalInterface:
    case NodeKind::AnonymousType:
        return false;
    default:
        return true;
    }
}

bool SearchVisitor::walkClassBody(ClassOrInterfaceType* type) {
    // The first walk of a body may lead into it once more (a static access
    // to the class from a method reached in it); a third walk on the same
    // path would only repeat the second, for ever.
    if (timesOnStack(type) >= 2)
        return false;
    // Classes whose bodies name one another (instance initializers that use
    // each other's static fields) would otherwise be walked again on every
    // path through those uses: time exponential in the number of classes
    // (16 such classes, 40 s). Within the walk of a body met at a use, each
    // further body is therefore walked once.
    bool counted = classUseWalks_ > 0 || classMetAtUse();
    if (classUseWalks_ > 0 && !classBodiesWalked_.insert(type).second)
        return false;
    if (counted)
        ++classUseWalks_;
    pushParent(type);
    walk(type->members());
    popParent();
    if (counted && --classUseWalks_ == 0)
        classBodiesWalked_.clear();
    return true;
}

bool SearchVisitor::walkVariableInitializer(InitializedVarDecl* variable) {
    if (timesOnStack(variable) != 0)
        return false;
    // A use at depth 0 (an operand of ?:, of a unary operator, of a
    // creation) walks the variable's initializer again, so
    // `int b = c ? a : a;` walks a's twice; a chain of such declarations
    // would take time exponential in its length. Within one initializer's
    // walk each further initializer is therefore walked once.
    if (initializerWalks_ > 0 && !initializersWalked_.insert(variable).second)
        return false;
    ++initializerWalks_;
    pushParent(variable);
    walk(variable->initializer());
    popParent();
    if (--initializerWalks_ == 0)
        initializersWalked_.clear();
    return true;
}

// ---------------------------------------------------------------- lists

// NodeList, StmtList and UserTypeList: each cell is pushed while its item is
// walked and popped before the next cell, so every cell has the list's parent
// below it. The next cell is walked by a loop, not by recursion, but still
// through its accept: an override of the list operation is called for every
// cell, and when it does not come back to this operation the rest of the list
// is not walked, as if each cell walked the next.
template <class Cell>
void SearchVisitor::walkFlatList(Cell* first) {
    if (first == handoffCell_) {
        handoffCell_ = nullptr;
        pushParent(first);
        walk(first->item());
        popParent();
        handoffTaken_ = true;
        return;
    }
    Node* const outerCell = handoffCell_;
    const bool outerTaken = handoffTaken_;
    pushParent(first);
    walk(first->item());
    popParent();
    for (Cell* cell = first->next(); cell != nullptr; cell = cell->next()) {
        handoffCell_ = cell;
        handoffTaken_ = false;
        cell->accept(*this);
        if (!handoffTaken_)
            break;
    }
    handoffCell_ = outerCell;
    handoffTaken_ = outerTaken;
}

void SearchVisitor::visitNodeList(NodeList* list) {
    walkFlatList(list);
}

void SearchVisitor::visitStmtList(StmtList* list) {
    walkFlatList(list);
}

void SearchVisitor::visitUserTypeList(UserTypeList* list) {
    walkFlatList(list);
}

// An initializer list keeps each cell pushed while the rest of the list is
// walked: the loop counts the cells it pushed and pops them at the end.
void SearchVisitor::visitInitializerList(InitializerList* first) {
    if (first == handoffCell_) {
        handoffCell_ = nullptr;
        pushParent(first);
        walk(first->item());
        handoffTaken_ = true; // the loop pops the cell
        return;
    }
    Node* const outerCell = handoffCell_;
    const bool outerTaken = handoffTaken_;
    pushParent(first);
    walk(first->item());
    int pushed = 1;
    for (InitializerList* cell = first->next(); cell != nullptr; cell = cell->next()) {
        handoffCell_ = cell;
        handoffTaken_ = false;
        cell->accept(*this);
        if (!handoffTaken_)
            break;
        ++pushed;
    }
    while (pushed-- > 0)
        popParent();
    handoffCell_ = outerCell;
    handoffTaken_ = outerTaken;
}

void SearchVisitor::visitIdentifierList(IdentifierList*) {}

// ---------------------------------------------------------------- types

void SearchVisitor::visitUnknownType(UnknownType*) {}
void SearchVisitor::visitUndefinedType(UndefinedType*) {}
void SearchVisitor::visitUnresolvedUserType(UnresolvedUserType*) {}
void SearchVisitor::visitArrayType(ArrayType*) {}
void SearchVisitor::visitScopedType(ScopedType*) {}
void SearchVisitor::visitVoidType(VoidType*) {}
void SearchVisitor::visitBooleanType(BooleanType*) {}
void SearchVisitor::visitStringType(StringType*) {}
void SearchVisitor::visitByteType(ByteType*) {}
void SearchVisitor::visitShortType(ShortType*) {}
void SearchVisitor::visitIntType(IntType*) {}
void SearchVisitor::visitLongType(LongType*) {}
void SearchVisitor::visitNullType(NullType*) {}
void SearchVisitor::visitFloatType(FloatType*) {}
void SearchVisitor::visitDoubleType(DoubleType*) {}
void SearchVisitor::visitNumberType(NumberType*) {}
void SearchVisitor::visitCharType(CharType*) {}
void SearchVisitor::visitEcmaObjectType(EcmaObjectType*) {}
void SearchVisitor::visitRemoteUserType(RemoteUserType*) {}

void SearchVisitor::visitLocalClass(LocalClass* type) {
    walkClassBody(type);
}

void SearchVisitor::visitLocalInterface(LocalInterface* type) {
    walkClassBody(type);
}

void SearchVisitor::visitAnonymousType(AnonymousType* type) {
    walkClassBody(type);
}

// ---------------------------------------------------------------- declarations

void SearchVisitor::visitImportDecl(ImportDecl*) {}
void SearchVisitor::visitPackageDecl(PackageDecl*) {}

// A variable reached as an operand (depth above 0) is a use: its initializer
// was walked where it was declared.
void SearchVisitor::visitVarDecl(VarDecl* decl) {
    if (expressionDepth_ == 0 && decl->initializer() != nullptr && walkVariableInitializer(decl))
        return;
    pushParent(decl);
    popParent();
}

void SearchVisitor::visitBuiltinFieldDecl(BuiltinFieldDecl*) {}
void SearchVisitor::visitUnresolvedFieldDecl(UnresolvedFieldDecl*) {}
void SearchVisitor::visitUnresolvedFunctionDecl(UnresolvedFunctionDecl*) {}
void SearchVisitor::visitFieldDecl(FieldDecl*) {}
void SearchVisitor::visitParmDecl(ParmDecl*) {}

// A method met while a body is walked is a callee, or a method of a class
// declared in that body: its body is not walked.
void SearchVisitor::visitNamedFunctionDecl(NamedFunctionDecl* decl) {
    if (insideFunction_ != 0)
        return;
    setInsideFunction();
    pushParent(decl);
    walk(decl->body());
    popParent();
    clearInsideFunction();
}

void SearchVisitor::visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) {
    if (insideFunction_ != 0)
        return;
    setInsideFunction();
    pushParent(decl);
    walk(decl->parameters());
    walk(decl->body());
    popParent();
    clearInsideFunction();
}

void SearchVisitor::visitImplicitConstructorDecl(ImplicitConstructorDecl*) {}
void SearchVisitor::visitInitializerDecl(InitializerDecl*) {}
void SearchVisitor::visitThisDecl(ThisDecl*) {}
void SearchVisitor::visitSuperDecl(SuperDecl*) {}

void SearchVisitor::visitClassObjectDecl(ClassObjectDecl* decl) {
    pushParent(decl);
    walk(decl->namedType());
    popParent();
}

// ---------------------------------------------------------------- constants

void SearchVisitor::visitIntConstant(IntConstant*) {}
void SearchVisitor::visitLongConstant(LongConstant*) {}
void SearchVisitor::visitBooleanConstant(BooleanConstant*) {}
void SearchVisitor::visitFloatConstant(FloatConstant*) {}
void SearchVisitor::visitDoubleConstant(DoubleConstant*) {}
void SearchVisitor::visitNumberConstant(NumberConstant*) {}
void SearchVisitor::visitCharacterConstant(CharacterConstant*) {}
void SearchVisitor::visitStringConstant(StringConstant*) {}
void SearchVisitor::visitNullConstant(NullConstant*) {}

// ---------------------------------------------------------------- expressions

namespace {

template <class Unary>
inline void walkUnary(SearchVisitor& visitor, Unary* expr) {
    visitor.pushParent(expr);
    if (Node* operand = expr->operand(); operand != nullptr && mayDescend())
        operand->accept(visitor);
    visitor.popParent();
}

} // namespace

void SearchVisitor::visitUnaryPlusExpr(UnaryPlusExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitNegateExpr(NegateExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitBitNotExpr(BitNotExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitTruthNotExpr(TruthNotExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitCastExpr(CastExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitPreDecrementExpr(PreDecrementExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitPostDecrementExpr(PostDecrementExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitPreIncrementExpr(PreIncrementExpr* expr) {
    walkUnary(*this, expr);
}
void SearchVisitor::visitPostIncrementExpr(PostIncrementExpr* expr) {
    walkUnary(*this, expr);
}

void SearchVisitor::visitBinaryExpr(BinaryExprNode* expr) {
    pushParent(expr);
    ++expressionDepth_;
    walk(expr->left());
    walk(expr->right());
    --expressionDepth_;
    popParent();
}

void SearchVisitor::visitArrayRef(ArrayRef* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitComponentRef(ComponentRef* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitCompoundExpr(CompoundExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitModifyExpr(ModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitPlusModifyExpr(PlusModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitMinusModifyExpr(MinusModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitMultModifyExpr(MultModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitDivModifyExpr(DivModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitModModifyExpr(ModModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitAndModifyExpr(AndModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitXorModifyExpr(XorModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitIorModifyExpr(IorModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitLShiftModifyExpr(LShiftModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitRShiftModifyExpr(RShiftModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitExplicitCallExpr(ExplicitCallExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitThisCallExpr(ThisCallExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitSuperCallExpr(SuperCallExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitPlusExpr(PlusExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitMinusExpr(MinusExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitMultExpr(MultExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitDivExpr(DivExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitModExpr(ModExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitLShiftExpr(LShiftExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitRShiftExpr(RShiftExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitZeroRShiftExpr(ZeroRShiftExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitInstanceOfExpr(InstanceOfExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitBitIorExpr(BitIorExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitBitXorExpr(BitXorExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitBitAndExpr(BitAndExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitTruthAndExpr(TruthAndExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitTruthOrExpr(TruthOrExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitLTExpr(LTExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitLEExpr(LEExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitGTExpr(GTExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitGEExpr(GEExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitEQExpr(EQExpr* expr) {
    visitBinaryExpr(expr);
}
void SearchVisitor::visitNEExpr(NEExpr* expr) {
    visitBinaryExpr(expr);
}

// The created type and an anonymous class body are not walked: an anonymous
// class is walked as a member of its enclosing class.
void SearchVisitor::visitNewExpr(NewExpr* expr) {
    pushParent(expr);
    walk(expr->arguments());
    walk(expr->arrayInitializer());
    popParent();
}

void SearchVisitor::visitCondExpr(CondExpr* expr) {
    pushParent(expr);
    walk(expr->condition());
    walk(expr->ifTrue());
    walk(expr->ifFalse());
    popParent();
}

void SearchVisitor::visitDeleteExpr(DeleteExpr*) {}
void SearchVisitor::visitVoidExpr(VoidExpr*) {}
void SearchVisitor::visitTypeofExpr(TypeofExpr*) {}

// ---------------------------------------------------------------- statements

// Labels are not walked.
void SearchVisitor::visitLabelStmt(LabelStmt* stmt) {
    pushParent(stmt);
    walk(stmt->statement());
    popParent();
}

void SearchVisitor::visitSwitchLabelStmt(SwitchLabelStmt* stmt) {
    pushParent(stmt);
    walk(stmt->statement());
    popParent();
}

void SearchVisitor::visitClassDeclStmt(ClassDeclStmt* stmt) {
    pushParent(stmt);
    walk(stmt->localClass());
    popParent();
}

void SearchVisitor::visitIfStmt(IfStmt* stmt) {
    pushParent(stmt);
    walk(stmt->condition());
    walk(stmt->thenStmt());
    walk(stmt->elseStmt());
    popParent();
}

void SearchVisitor::visitBlockStmt(BlockStmt* stmt) {
    pushParent(stmt);
    walk(stmt->statements());
    popParent();
}

void SearchVisitor::visitWhileStmt(WhileStmt* stmt) {
    pushParent(stmt);
    walk(stmt->condition());
    walk(stmt->body());
    popParent();
}

void SearchVisitor::visitReturnStmt(ReturnStmt* stmt) {
    pushParent(stmt);
    walk(stmt->expression());
    popParent();
}

void SearchVisitor::visitThrowStmt(ThrowStmt* stmt) {
    pushParent(stmt);
    walk(stmt->expression());
    popParent();
}

void SearchVisitor::visitSynchronizedStmt(SynchronizedStmt* stmt) {
    pushParent(stmt);
    walk(stmt->lock());
    walk(stmt->body());
    popParent();
}

// A clause written with ";" has no body.
void SearchVisitor::visitCatchStmt(CatchStmt* stmt) {
    pushParent(stmt);
    walk(stmt->parameter());
    walk(stmt->body());
    popParent();
}

void SearchVisitor::visitFinallyStmt(FinallyStmt* stmt) {
    pushParent(stmt);
    walk(stmt->body());
    popParent();
}

void SearchVisitor::visitCompoundStmt(CompoundStmt* stmt) {
    pushParent(stmt);
    walk(stmt->expression());
    popParent();
}

void SearchVisitor::visitDoWhileStmt(DoWhileStmt* stmt) {
    pushParent(stmt);
    walk(stmt->body());
    walk(stmt->condition());
    popParent();
}

void SearchVisitor::visitForStmt(ForStmt* stmt) {
    pushParent(stmt);
    walk(stmt->initialisation());
    walk(stmt->condition());
    walk(stmt->update());
    walk(stmt->body());
    popParent();
}

void SearchVisitor::visitSwitchStmt(SwitchStmt* stmt) {
    pushParent(stmt);
    walk(stmt->expression());
    walk(stmt->body());
    popParent();
}

void SearchVisitor::visitDeclStmt(DeclStmt* stmt) {
    pushParent(stmt);
    walk(stmt->declarations());
    popParent();
}

void SearchVisitor::visitTryBlockStmt(TryBlockStmt* stmt) {
    pushParent(stmt);
    walk(stmt->block());
    walk(stmt->catches());
    walk(stmt->finallyClause());
    popParent();
}

void SearchVisitor::visitBreakStmt(BreakStmt*) {}
void SearchVisitor::visitContinueStmt(ContinueStmt*) {}

// ---------------------------------------------------------------- javadoc

void SearchVisitor::visitDocNode(DocNode*) {}
void SearchVisitor::visitDocTagNode(DocTagNode*) {}
void SearchVisitor::visitDocTagList(DocTagList*) {}
void SearchVisitor::visitDocStringNode(DocStringNode*) {}
