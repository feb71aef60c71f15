// The user-defined rules of a run, bound to the Java syntax tree: the rules
// loaded from ".rule" files, the Java node catalogue they name kinds and
// properties from, and the walk that offers every node of a checked file to
// the rules registered for its kind, before the walk goes below the node.
// Reports are RuleVexorMessages, errors in the ruleset "RuleVexor", on the
// run's report channel; they bypass suppression and the rules-off file.
//
// The 126 visit operations are exported: each offers its node to the rules
// and then walks on as SearchVisitor does.
#pragma once

#include "driver/CountedRef.h"
#include "frontend/SearchVisitor.h"
#include "userrules/RuleEnforcer.h"

#include <memory>
#include <optional>
#include <string>

class ClientDispatcher;
class JavaMessageStrategy;
class Message;
class Node;
class SuppressList;

class JavaRuleEnforcer : public RuleEnforcer, public SearchVisitor {
public:
    // Becomes the current engine and builds the catalogue.
    JavaRuleEnforcer();
    ~JavaRuleEnforcer() override;

    int numCodes() const override;
    int codeOf(Node* node) const override;
    std::unique_ptr<VexRule> newRule() override;
    std::unique_ptr<OutputClient> newOutputClient() override;

    // Before each checked file: prints the count of failed property lookups
    // while it is not 0, then registers every rule loaded so far.
    void prepareRules();
    // Walks the file's tree with the rules the last prepareRules registered,
    // reporting on the channel; collectors start empty and are flushed at
    // the end. The suppression list and the switch are not used: user
    // reports are not suppressed.
    void enforce(std::string fileName, JavaMessageStrategy& channel,
                 const SuppressList& suppressions, bool numericSeverity, Node* root);
    // Hands a report to the channel of the walk.
    void emit(CountedRef<Message> message);

    // The file being checked.
    const std::string& fileName() const { return fileName_; }
    // The node being offered to the rules; none between offers.
    Node* currentNode() const { return currentNode_; }
    // The line of the node being offered when it is a declaration or a
    // statement, else of the innermost enclosing one; -1 without either.
    int currentLine() const;
    // The outermost enclosing class or interface (or the node being offered
    // when it is one): its simple name, "-anonymous-" without a name; none
    // outside classes and for a name that is not 8-bit text.
    std::optional<std::string> className() const;

    // A template with each "$path" replaced by the path's value for the
    // subject and "$$" by one "$".
    std::string expandTemplate(const TemplateSubject& subject, const std::string& text) const;
    // The value of a path of property names for the subject, as text.
    std::string pathValue(const TemplateSubject& subject, const std::string& path) const;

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

private:
    void buildCatalogue();
    // Sets the current node, lets the dispatcher match it, clears it.
    void offer(Node* node);

    Node* currentNode_ = nullptr;
    std::string fileName_;
    JavaMessageStrategy* channel_ = nullptr;
    std::unique_ptr<ClientDispatcher> dispatcher_;
};
