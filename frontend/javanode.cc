/*
 * Finds the source position of a tree node by asking its category first and its kind second, then
 * casting to the class that holds the position. line() goes through the same lookup. The casts
 * need the complete class definitions that the header brings in. The rest is a list with one macro
 * entry per node class.
 */
#include "frontend/javanode.h"

// For a node without a position this is the line of a default-built SourceInfo; no separate
// failure is reported.
int Node::line() const {
    return sourceInfo().line();
}

SourceInfo Node::sourceInfo() const {
    // Testing the category covers every kind that answers to it, so a new kind of declaration or
    // statement needs no case in the switch below.
    if (isA(NodeCategory::Declaration))
        return static_cast<const Decl*>(this)->position();
    if (isA(NodeCategory::Statement))
        return static_cast<const Stmt*>(this)->position();
    // The casts are unchecked: a kind may stand in a case only if its class really derives from
    // the class cast to there.
    switch (kind()) {
    case NodeKind::LocalClass:
    case NodeKind::LocalInterface:
    case NodeKind::RemoteUserType:
    case NodeKind::AnonymousType:
        return static_cast<const ClassOrInterfaceType*>(this)->position();
    case NodeKind::DocNode:
        return static_cast<const DocNode*>(this)->sourceInfo();
    case NodeKind::DocTagNode:
        return static_cast<const DocTagNode*>(this)->sourceInfo();
    // Reached by a node that is in neither category and has no case above; a new kind that carries
    // a position has to be added before this.
    default:
        return SourceInfo();
    }
}

// Every class allocated from the node pool.
LINTARA_POOL_ALIGNED(ArrayType);
// Entries are for classes such as LocalClass and FieldDecl; the broader classes that sourceInfo
// casts to, Decl, Stmt and ClassOrInterfaceType, have none.
LINTARA_POOL_ALIGNED(ScopedType);
LINTARA_POOL_ALIGNED(UnresolvedUserType);
LINTARA_POOL_ALIGNED(LocalClass);
LINTARA_POOL_ALIGNED(LocalInterface);
LINTARA_POOL_ALIGNED(RemoteUserType);
LINTARA_POOL_ALIGNED(AnonymousType);
LINTARA_POOL_ALIGNED(ImportDecl);
LINTARA_POOL_ALIGNED(PackageDecl);
LINTARA_POOL_ALIGNED(PackageDictList);
LINTARA_POOL_ALIGNED(ClassObjectDecl);
LINTARA_POOL_ALIGNED(NamedFunctionDecl);
LINTARA_POOL_ALIGNED(ExplicitConstructorDecl);
LINTARA_POOL_ALIGNED(ImplicitConstructorDecl);
LINTARA_POOL_ALIGNED(InitializerDecl);
LINTARA_POOL_ALIGNED(VarDecl);
LINTARA_POOL_ALIGNED(FieldDecl);
LINTARA_POOL_ALIGNED(ParmDecl);
LINTARA_POOL_ALIGNED(ThisDecl);
LINTARA_POOL_ALIGNED(SuperDecl);
LINTARA_POOL_ALIGNED(BuiltinFieldDecl);
LINTARA_POOL_ALIGNED(UnresolvedFieldDecl);
LINTARA_POOL_ALIGNED(UnresolvedFunctionDecl);
LINTARA_POOL_ALIGNED(BooleanConstant);
LINTARA_POOL_ALIGNED(IntConstant);
LINTARA_POOL_ALIGNED(LongConstant);
LINTARA_POOL_ALIGNED(FloatConstant);
LINTARA_POOL_ALIGNED(DoubleConstant);
LINTARA_POOL_ALIGNED(CharacterConstant);
LINTARA_POOL_ALIGNED(StringConstant);
LINTARA_POOL_ALIGNED(NumberConstant);
LINTARA_POOL_ALIGNED(NodeList);
LINTARA_POOL_ALIGNED(InitializerList);
LINTARA_POOL_ALIGNED(StmtList);
LINTARA_POOL_ALIGNED(IdentifierList);
LINTARA_POOL_ALIGNED(UserTypeList);
LINTARA_POOL_ALIGNED(NodeLink);
LINTARA_POOL_ALIGNED(ArrayRef);
LINTARA_POOL_ALIGNED(ComponentRef);
LINTARA_POOL_ALIGNED(CompoundExpr);
LINTARA_POOL_ALIGNED(ModifyExpr);
LINTARA_POOL_ALIGNED(CondExpr);
LINTARA_POOL_ALIGNED(ExplicitCallExpr);
LINTARA_POOL_ALIGNED(PlusExpr);
LINTARA_POOL_ALIGNED(CastExpr);
LINTARA_POOL_ALIGNED(UnaryPlusExpr);
LINTARA_POOL_ALIGNED(InstanceOfExpr);
LINTARA_POOL_ALIGNED(PreIncrementExpr);
LINTARA_POOL_ALIGNED(NewExpr);
LINTARA_POOL_ALIGNED(DeleteExpr);
LINTARA_POOL_ALIGNED(BlockStmt);
LINTARA_POOL_ALIGNED(BreakStmt);
LINTARA_POOL_ALIGNED(CatchStmt);
LINTARA_POOL_ALIGNED(CompoundStmt);
LINTARA_POOL_ALIGNED(ContinueStmt);
LINTARA_POOL_ALIGNED(DeclStmt);
LINTARA_POOL_ALIGNED(DoWhileStmt);
LINTARA_POOL_ALIGNED(FinallyStmt);
LINTARA_POOL_ALIGNED(ForStmt);
LINTARA_POOL_ALIGNED(IfStmt);
LINTARA_POOL_ALIGNED(ClassDeclStmt);
LINTARA_POOL_ALIGNED(LabelStmt);
LINTARA_POOL_ALIGNED(SwitchLabelStmt);
LINTARA_POOL_ALIGNED(ReturnStmt);
LINTARA_POOL_ALIGNED(SwitchStmt);
LINTARA_POOL_ALIGNED(SynchronizedStmt);
LINTARA_POOL_ALIGNED(ThrowStmt);
LINTARA_POOL_ALIGNED(TryBlockStmt);
LINTARA_POOL_ALIGNED(WhileStmt);
LINTARA_POOL_ALIGNED(CaseLabel);
LINTARA_POOL_ALIGNED(DefaultLabel);
LINTARA_POOL_ALIGNED(NameLabel);
LINTARA_POOL_ALIGNED(DocNode);
LINTARA_POOL_ALIGNED(DocTagNode);
LINTARA_POOL_ALIGNED(DocTagList);
LINTARA_POOL_ALIGNED(DocStringNode);
