// The source printer: writes a subtree back as Java-like text on a stream.
// Two counters decide how much of a declaration is written. Inside an
// expression (expression nesting above 0) a declaration is written as its
// name, since a name in an expression is the declaration node itself; where a
// type is part of something else (class nesting above 0) a class, interface
// or package is written as its name. The layout is the printer's own and
// comments and "throws" clauses are left out: the text names things in
// messages, it is not meant to be compiled.
#pragma once

#include "frontend/visit.h"

#include <ostream>
#include <string>
#include <vector>

class BinaryExprNode;
class InitializedVarDecl;
class JavaModifiers;
class Node;
class UnaryExprNode;
struct NodeLink;

class Recon : public Visitor {
public:
    // The stream is not owned.
    explicit Recon(std::ostream* out);
    Recon(const Recon&) = delete;
    Recon& operator=(const Recon&) = delete;

    // Names only: every class, interface and package is written as its name.
    void setNamesOnly(bool namesOnly);

    void visitNodeList(NodeList*) override;
    void visitInitializerList(InitializerList*) override;
    void visitStmtList(StmtList*) override;
    void visitIdentifierList(IdentifierList*) override;
    void visitUserTypeList(UserTypeList*) override;
    void visitUnknownType(UnknownType*) override;
    void visitUndefinedType(UndefinedType*) override;
    void visitUnresolvedUserType(UnresolvedUserType*) override;
    void visitArrayType(ArrayType*) override;
    void visitScopedType(ScopedType*) override;
    void visitVoidType(VoidType*) override;
    void visitBooleanType(BooleanType*) override;
    void visitStringType(StringType*) override;
    void visitByteType(ByteType*) override;
    void visitShortType(ShortType*) override;
    void visitIntType(IntType*) override;
    void visitLongType(LongType*) override;
    void visitNullType(NullType*) override;
    void visitFloatType(FloatType*) override;
    void visitDoubleType(DoubleType*) override;
    void visitNumberType(NumberType*) override;
    void visitCharType(CharType*) override;
    void visitLocalClass(LocalClass*) override;
    void visitLocalInterface(LocalInterface*) override;
    void visitEcmaObjectType(EcmaObjectType*) override;
    void visitRemoteUserType(RemoteUserType*) override;
    void visitImportDecl(ImportDecl*) override;
    void visitPackageDecl(PackageDecl*) override;
    void visitVarDecl(VarDecl*) override;
    void visitBuiltinFieldDecl(BuiltinFieldDecl*) override;
    void visitUnresolvedFieldDecl(UnresolvedFieldDecl*) override;
    void visitUnresolvedFunctionDecl(UnresolvedFunctionDecl*) override;
    void visitFieldDecl(FieldDecl*) override;
    void visitParmDecl(ParmDecl*) override;
    void visitNamedFunctionDecl(NamedFunctionDecl*) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl*) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl*) override;
    void visitInitializerDecl(InitializerDecl*) override;
    void visitThisDecl(ThisDecl*) override;
    void visitSuperDecl(SuperDecl*) override;
    void visitIntConstant(IntConstant*) override;
    void visitLongConstant(LongConstant*) override;
    void visitBooleanConstant(BooleanConstant*) override;
    void visitFloatConstant(FloatConstant*) override;
    void visitDoubleConstant(DoubleConstant*) override;
    void visitNumberConstant(NumberConstant*) override;
    void visitCharacterConstant(CharacterConstant*) override;
    void visitStringConstant(StringConstant*) override;
    void visitNullConstant(NullConstant*) override;
    void visitUnaryPlusExpr(UnaryPlusExpr*) override;
    void visitNegateExpr(NegateExpr*) override;
    void visitBitNotExpr(BitNotExpr*) override;
    void visitTruthNotExpr(TruthNotExpr*) override;
    void visitArrayRef(ArrayRef*) override;
    void visitComponentRef(ComponentRef*) override;
    void visitCompoundExpr(CompoundExpr*) override;
    void visitModifyExpr(ModifyExpr*) override;
    void visitPlusModifyExpr(PlusModifyExpr*) override;
    void visitMinusModifyExpr(MinusModifyExpr*) override;
    void visitMultModifyExpr(MultModifyExpr*) override;
    void visitDivModifyExpr(DivModifyExpr*) override;
    void visitModModifyExpr(ModModifyExpr*) override;
    void visitAndModifyExpr(AndModifyExpr*) override;
    void visitXorModifyExpr(XorModifyExpr*) override;
    void visitIorModifyExpr(IorModifyExpr*) override;
    void visitLShiftModifyExpr(LShiftModifyExpr*) override;
    void visitRShiftModifyExpr(RShiftModifyExpr*) override;
    void visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr*) override;
    void visitExplicitCallExpr(ExplicitCallExpr*) override;
    void visitThisCallExpr(ThisCallExpr*) override;
    void visitSuperCallExpr(SuperCallExpr*) override;
    void visitPlusExpr(PlusExpr*) override;
    void visitMinusExpr(MinusExpr*) override;
    void visitMultExpr(MultExpr*) override;
    void visitDivExpr(DivExpr*) override;
    void visitModExpr(ModExpr*) override;
    void visitCastExpr(CastExpr*) override;
    void visitLShiftExpr(LShiftExpr*) override;
    void visitRShiftExpr(RShiftExpr*) override;
    void visitZeroRShiftExpr(ZeroRShiftExpr*) override;
    void visitInstanceOfExpr(InstanceOfExpr*) override;
    void visitBitIorExpr(BitIorExpr*) override;
    void visitBitXorExpr(BitXorExpr*) override;
    void visitBitAndExpr(BitAndExpr*) override;
    void visitTruthAndExpr(TruthAndExpr*) override;
    void visitTruthOrExpr(TruthOrExpr*) override;
    void visitLTExpr(LTExpr*) override;
    void visitLEExpr(LEExpr*) override;
    void visitGTExpr(GTExpr*) override;
    void visitGEExpr(GEExpr*) override;
    void visitEQExpr(EQExpr*) override;
    void visitNEExpr(NEExpr*) override;
    void visitPreDecrementExpr(PreDecrementExpr*) override;
    void visitPostDecrementExpr(PostDecrementExpr*) override;
    void visitPreIncrementExpr(PreIncrementExpr*) override;
    void visitPostIncrementExpr(PostIncrementExpr*) override;
    void visitNewExpr(NewExpr*) override;
    void visitCondExpr(CondExpr*) override;
    void visitLabelStmt(LabelStmt*) override;
    void visitSwitchLabelStmt(SwitchLabelStmt*) override;
    void visitClassObjectDecl(ClassObjectDecl*) override;
    void visitClassDeclStmt(ClassDeclStmt*) override;
    void visitAnonymousType(AnonymousType*) override;
    void visitIfStmt(IfStmt*) override;
    void visitBlockStmt(BlockStmt*) override;
    void visitWhileStmt(WhileStmt*) override;
    void visitReturnStmt(ReturnStmt*) override;
    void visitThrowStmt(ThrowStmt*) override;
    void visitSynchronizedStmt(SynchronizedStmt*) override;
    void visitCatchStmt(CatchStmt*) override;
    void visitFinallyStmt(FinallyStmt*) override;
    void visitCompoundStmt(CompoundStmt*) override;
    void visitDoWhileStmt(DoWhileStmt*) override;
    void visitForStmt(ForStmt*) override;
    void visitSwitchStmt(SwitchStmt*) override;
    void visitDeclStmt(DeclStmt*) override;
    void visitTryBlockStmt(TryBlockStmt*) override;
    void visitBreakStmt(BreakStmt*) override;
    void visitContinueStmt(ContinueStmt*) override;
    void visitDocNode(DocNode*) override;
    void visitDocTagNode(DocTagNode*) override;
    void visitDocTagList(DocTagList*) override;
    void visitDocStringNode(DocStringNode*) override;
    void visitDeleteExpr(DeleteExpr*) override;
    void visitVoidExpr(VoidExpr*) override;
    void visitTypeofExpr(TypeofExpr*) override;

    // A local variable or a field: its name inside an expression, else the
    // whole declaration on a line of its own.
    virtual void printDeclaration(InitializedVarDecl* declaration);
    // The initialisation or the update of a for statement.
    virtual void printForClause(Node* clause);

    virtual ~Recon();

private:
    void print(Node* node);
    void printName(Node* node);
    void indent();
    void endLine();
    // Indentation never goes below 0: the amount actually taken off is
    // answered, to be given back afterwards.
    int outdent();
    void printModifiers(JavaModifiers modifiers);
    // The items that are present, ", " between them.
    void printList(NodeList* list);
    void printArguments(Node* arguments);
    void printSubStatement(Node* statement);
    void printLabels(NodeLink* chain);
    void printVariableList(NodeList* declarations);
    void printOperand(Node* outer, Node* inner, int side);
    void printUnary(UnaryExprNode* node, const char* sign);
    void printPostfix(UnaryExprNode* node, const char* sign);
    void printBinary(BinaryExprNode* node, const char* operatorText);
    bool classIsOpen(const Node* type) const;

    std::ostream* out_;
    int indentation_ = 0;
    int expressionNesting_ = 0;
    int classNesting_ = 0;
    // The classes and interfaces whose bodies are being written: a class met
    // again inside its own body is written as its name.
    std::vector<const Node*> openClasses_;
};

// The node written in names-only mode; the empty string for none.
std::string nodeToString(Node* node);
