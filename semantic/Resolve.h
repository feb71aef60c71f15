// The resolving visitor: one per source file, run once over the file's tree
// after every file has been parsed. It binds the names the parser left open,
// replaces placeholders by the declarations they stand for, gives every
// expression its type, chooses the method each call invokes and reports, as
// warnings, what it cannot make sense of.
//
// Result protocol: every visit leaves in result() the node that should stand
// where the visited node stands (usually the node itself, a declaration for a
// placeholder, or none); the parent stores it into the field it visited.
//
// Declarations are reached from where they are declared and from every use,
// so classes, interfaces, functions and variables carry a state (not
// visited, header resolved, resolved in full) that is set before anything
// below them is visited: a declaration met again at its uses, or on a cycle
// of erroneous sources, is never walked twice. The states belong to the
// engine's run, not to one file's resolver: whichever file reaches a
// declaration first resolves it, once, in the scope (imports and package) of
// the file that declares it. Each declaration keeps its state itself, so no
// state outlives its node and none costs a look-up.
#pragma once

#include "frontend/ParserMessages.h"
#include "frontend/SourceInfo.h"
#include "frontend/visit.h"

#include <string>
#include <unordered_map>
#include <vector>

class BinaryExprNode;
class BodyDecl;
class CallExprNode;
class CastExpr;
class ClassOrInterfaceType;
class ComponentRef;
class FunctionDecl;
class Identifier;
class ImportDictionary;
class InitializedVarDecl;
class JavaMessageStrategy;
class JavaParseEngine;
class LocalClass;
class NewExpr;
class Node;
class NodeList;
class PackageDecl;
struct NodeLink;
class ReferenceType;
class Type;
class UnaryExprNode;
class UnresolvedUserType;
class UserType;
class UserTypeList;

class Resolve : public Visitor, public ResolverPosition {
public:
    Resolve(std::string fileName, JavaParseEngine& engine, ImportDictionary* imports);
    Resolve(const Resolve&) = delete;
    Resolve& operator=(const Resolve&) = delete;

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

    // Chooses the method the call invokes and writes it, with its type, into
    // the call (after the callee and the arguments were visited).
    virtual void resolveOverloading(CallExprNode* call);
    // The visit of a variable or field declaration.
    virtual void resolveVariable(InitializedVarDecl* variable);
    virtual ~Resolve();

    // The node the last visit produced.
    Node* result() const { return result_; }
    // Where the resolver stands: the position of the statement, variable
    // declaration or class literal being visited.
    std::string currentFile() const override;
    long currentLine() const override;

    JavaParseEngine& engine() const { return *engine_; }
    const std::string& fileName() const { return fileName_; }
    // Sends a warning through the engine's channel while parser warnings are
    // on; the message reads this resolver's position at once.
    void warning(const std::string& text);
    bool warningsOn() const { return warnings_; }

    // The classes whose bodies are being resolved, innermost last.
    UserType* currentClass() const;
    // True when the current interface's body is the innermost one being
    // resolved (no class declared inside it is on the class stack).
    bool interfaceInnermost() const;

    // The type ill-typed arithmetic and conditional expressions get.
    static Type* const errorType;

private:
    friend class ResolveLocation;
    friend class ResolveFileScope;

    // Lets the node accept this resolver and answers the result.
    Node* resolve(Node* node);

    int state(const Node* node) const;
    void setState(const Node* node, int state);
    // Resolves names in that file from now on; a file the engine has no
    // tree for (a class read from a class file) keeps the scope in use.
    void enterFile(const std::string& file);
    // The declaration a simple type name stands for where no qualifier
    // gives it a context.
    Node* lookupTypeName(Identifier* name);
    // A class or interface of the analysed sources with that name in the
    // package (none: the default package); none when there is none.
    Node* sourceInPackage(Identifier* name, PackageDecl* package);
    Node* memberOfContext(Node* context, Identifier* name);
    bool sourcePackageMember(ComponentRef* access, bool& settled);
    // A member class or interface of that name in scope where the body of
    // that type is; none when there is none.
    Node* memberTypeInScope(UserType* scope, Identifier* name);
    Node* inheritedLibraryType(UserType* scope, Identifier* name);
    Node* importedMember(UnresolvedUserType* placeholder);

    bool inhibitType() const { return inhibitType_.back(); }
    bool inhibitDecl() const { return inhibitDecl_.back(); }
    Node* currentFunction() const { return currentFunction_.back(); }
    bool staticContext() const;

    // Class headers and bodies.
    void resolveSuperclass(LocalClass* cls);
    void resolveInterfaces(UserType* type, UserTypeList* interfaces, bool ofClass);
    void resolveClassBody(ClassOrInterfaceType* type, NodeList* members, bool asInterface);
    Node* nestedClass(Node* context, Identifier* name);
    // The context the next visit of that placeholder resolves its name in.
    void giveContext(const Node* placeholder, Node* context);

    // Member access.
    ReferenceType* memberScope(Node* qualifier, Identifier* member, bool& stop);
    bool resolveMember(ComponentRef* access);

    // The type a declaration is written with, given to store once the class
    // it names has its header, before that class is walked in full: the walk
    // may read the declaration's type (a static field of the class's own
    // type used in the class's body).
    template <class Store>
    void settleDeclaredType(Type* type, Store store);

    // Functions.
    void resolveFunction(FunctionDecl* function, bool named);
    void resolveBody(BodyDecl* declaration);

    // Expressions.
    void visitBinaryOperands(BinaryExprNode* expression);
    void resolveOperators(Node* root);
    void checkBinary(BinaryExprNode* expression);
    void checkEquality(BinaryExprNode* expression);
    void checkUnary(UnaryExprNode* expression);
    void checkCast(CastExpr* cast);
    void resolveConstructorCall(CallExprNode* call, const char* word);
    bool resolveCreation(NewExpr* creation, ReferenceType* type);
    void resolveQualifiedCreation(ComponentRef* access, NewExpr* creation);
    Node* memberClass(ReferenceType* scope, Identifier* name);
    void warnOperator(int kind);
    bool isStringExpression(Node* expression) const;

    // Statements.
    Node* statementChild(Node* child);
    void visitCaseLabels(NodeLink* labels);

    // An operator whose operands are being worked on.
    struct OperatorFrame {
        Node* node;
        int stage;
    };

    std::string fileName_;
    JavaParseEngine* engine_;
    // The scope names are resolved in: the imports and the package of the
    // file that declares what is being resolved.
    ImportDictionary* imports_;
    PackageDecl* package_ = nullptr;
    ImportDictionary* const ownImports_;
    PackageDecl* ownPackage_ = nullptr;
    // The last other file entered.
    std::string otherFile_;
    ImportDictionary* otherImports_ = nullptr;
    PackageDecl* otherPackage_ = nullptr;
    JavaMessageStrategy* messages_;
    UserType* currentInterface_ = nullptr;
    // The class stack's height when the current interface's body was
    // entered: a class pushed since is declared inside that interface.
    size_t interfaceDepth_ = 0;
    std::vector<UserType*> classStack_;
    std::vector<bool> inhibitType_;
    std::vector<bool> inhibitDecl_;
    std::vector<Node*> currentFunction_;
    Node* result_ = nullptr;
    const Node* contextFor_ = nullptr;
    Node* context_ = nullptr;
    // The engine's: each declaration is resolved once in the run.
    std::unordered_map<const Node*, int>& states_;
    const SourceInfo* location_;
    bool warnings_;
    Identifier* langName_;
    Identifier* javaName_;
    // The work list of operator trees; each walk uses the part above where
    // it started.
    std::vector<OperatorFrame> operatorFrames_;
};
