// Small syntax trees built by hand for walker tests, and a walker that
// records every visit: which operation ran for which node, and what the
// parent stack, the expression depth and the inside-function flag were at
// that moment.
//
// A node built through the builder may carry a name ("x" for a variable x,
// "1" for the literal 1, "C" for a class C); a node without one shows as its
// class ("IfStmt"). Recorded walks print as those names separated by blanks.
#pragma once

#include "TreeFixture.h"

#include "frontend/SearchVisitor.h"
#include "frontend/javanode.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// The visit operations in their fixed order.
// clang-format off
#define LINTARA_WALK_OPERATIONS(X) \
    X(NodeList) X(InitializerList) X(StmtList) X(IdentifierList) X(UserTypeList) \
    X(UnknownType) X(UndefinedType) X(UnresolvedUserType) X(ArrayType) X(ScopedType) \
    X(VoidType) X(BooleanType) X(StringType) X(ByteType) X(ShortType) X(IntType) \
    X(LongType) X(NullType) X(FloatType) X(DoubleType) X(NumberType) X(CharType) \
    X(LocalClass) X(LocalInterface) X(EcmaObjectType) X(RemoteUserType) X(ImportDecl) \
    X(PackageDecl) X(VarDecl) X(BuiltinFieldDecl) X(UnresolvedFieldDecl) \
    X(UnresolvedFunctionDecl) X(FieldDecl) X(ParmDecl) X(NamedFunctionDecl) \
    X(ExplicitConstructorDecl) X(ImplicitConstructorDecl) X(InitializerDecl) X(ThisDecl) \
    X(SuperDecl) X(IntConstant) X(LongConstant) X(BooleanConstant) X(FloatConstant) \
    X(DoubleConstant) X(NumberConstant) X(CharacterConstant) X(StringConstant) \
    X(NullConstant) X(UnaryPlusExpr) X(NegateExpr) X(BitNotExpr) X(TruthNotExpr) \
    X(ArrayRef) X(ComponentRef) X(CompoundExpr) X(ModifyExpr) X(PlusModifyExpr) \
    X(MinusModifyExpr) X(MultModifyExpr) X(DivModifyExpr) X(ModModifyExpr) \
    X(AndModifyExpr) X(XorModifyExpr) X(IorModifyExpr) X(LShiftModifyExpr) \
    X(RShiftModifyExpr) X(ZeroRShiftModifyExpr) X(ExplicitCallExpr) X(ThisCallExpr) \
    X(SuperCallExpr) X(PlusExpr) X(MinusExpr) X(MultExpr) X(DivExpr) X(ModExpr) \
    X(CastExpr) X(LShiftExpr) X(RShiftExpr) X(ZeroRShiftExpr) X(InstanceOfExpr) \
    X(BitIorExpr) X(BitXorExpr) X(BitAndExpr) X(TruthAndExpr) X(TruthOrExpr) X(LTExpr) \
    X(LEExpr) X(GTExpr) X(GEExpr) X(EQExpr) X(NEExpr) X(PreDecrementExpr) \
    X(PostDecrementExpr) X(PreIncrementExpr) X(PostIncrementExpr) X(NewExpr) X(CondExpr) \
    X(LabelStmt) X(SwitchLabelStmt) X(ClassObjectDecl) X(ClassDeclStmt) X(AnonymousType) \
    X(IfStmt) X(BlockStmt) X(WhileStmt) X(ReturnStmt) X(ThrowStmt) X(SynchronizedStmt) \
    X(CatchStmt) X(FinallyStmt) X(CompoundStmt) X(DoWhileStmt) X(ForStmt) X(SwitchStmt) \
    X(DeclStmt) X(TryBlockStmt) X(BreakStmt) X(ContinueStmt) X(DocNode) X(DocTagNode) \
    X(DocTagList) X(DocStringNode) X(DeleteExpr) X(VoidExpr) X(TypeofExpr)
// clang-format on

using NodeNames = std::map<const Node*, std::string>;

// One visit as the recorder saw it.
struct WalkEvent {
    std::string name;               // the node's name, or its class
    std::vector<std::string> stack; // the parent stack, bottom first
    int depth;                      // the expression depth
    int insideFunction;             // the inside-function flag
};

// Calls every SearchVisitor operation after recording the visit.
class WalkRecorder : public SearchVisitor {
public:
    explicit WalkRecorder(const NodeNames& names) : names_(names) {}

#define LINTARA_RECORD_VISIT(Class)                                                                \
    void visit##Class(Class* node) override {                                                      \
        record(#Class, node);                                                                      \
        SearchVisitor::visit##Class(node);                                                         \
    }
    LINTARA_WALK_OPERATIONS(LINTARA_RECORD_VISIT)
#undef LINTARA_RECORD_VISIT

    const std::vector<WalkEvent>& events() const {
        return events_;
    }

    // The names of the visits in order, separated by blanks.
    std::string order() const {
        std::string text;
        for (const WalkEvent& event : events_)
            text += (text.empty() ? "" : " ") + event.name;
        return text;
    }
    // Each visit as name@stack, the stack bottom first joined by '/'.
    std::string orderWithStacks() const {
        std::string text;
        for (const WalkEvent& event : events_) {
            text += (text.empty() ? "" : " ") + event.name + "@";
            for (size_t i = 0; i < event.stack.size(); ++i)
                text += (i == 0 ? "" : "/") + event.stack[i];
        }
        return text;
    }
    // Each visit as its name, with ^depth when the depth is not 0 and a
    // trailing * when the inside-function flag is set.
    std::string orderWithState() const {
        std::string text;
        for (const WalkEvent& event : events_) {
            text += (text.empty() ? "" : " ") + event.name;
            if (event.depth != 0)
                text += "^" + std::to_string(event.depth);
            if (event.insideFunction != 0)
                text += "*";
        }
        return text;
    }

    void record(const char* className, const Node* node) {
        seenAs_.emplace(node, className);
        WalkEvent event{nameOf(node), {}, expressionDepth(), insideFunction()};
        for (int i = parentCount() - 1; i >= 0; --i)
            event.stack.push_back(nameOf(parentAt(i)));
        events_.push_back(std::move(event));
    }

private:
    std::string nameOf(const Node* node) const {
        if (auto named = names_.find(node); named != names_.end())
            return named->second;
        if (auto seen = seenAs_.find(node); seen != seenAs_.end())
            return seen->second;
        return "?";
    }

    const NodeNames& names_;
    std::map<const Node*, std::string> seenAs_;
    std::vector<WalkEvent> events_;
};

// Builds trees in the node pool (released at the end of each test) and
// names their nodes.
class TreeBuilder : public TreeTest {
protected:
    template <class T>
    T* named(const std::string& name, T* node) {
        names_[node] = name;
        return node;
    }
    const NodeNames& names() const { return names_; }

    static SourceInfo at(int line = 1) { return SourceInfo("T.java", line); }

    // List cells, built from the back so long lists cost linear time. With a
    // cell prefix the cells are named prefix1, prefix2, ...
    template <class Cell, class Item>
    Cell* list(std::initializer_list<Item*> items, const char* cellPrefix = nullptr) {
        std::vector<Item*> all(items);
        Cell* head = nullptr;
        for (size_t i = all.size(); i-- > 0;) {
            head = new Cell(all[i], head);
            if (cellPrefix != nullptr)
                named(cellPrefix + std::to_string(i + 1), head);
        }
        return head;
    }
    NodeList* nodes(std::initializer_list<Node*> items, const char* cellPrefix = nullptr) {
        return list<NodeList, Node>(items, cellPrefix);
    }
    StmtList* stmts(std::initializer_list<Node*> items, const char* cellPrefix = nullptr) {
        return list<StmtList, Node>(items, cellPrefix);
    }
    InitializerList* inits(std::initializer_list<Node*> items, const char* cellPrefix = nullptr) {
        return list<InitializerList, Node>(items, cellPrefix);
    }
    UserTypeList* types(std::initializer_list<ReferenceType*> items) {
        return list<UserTypeList, ReferenceType>(items);
    }

    BlockStmt* block(std::initializer_list<Node*> statements) {
        return new BlockStmt(statements.size() == 0 ? nullptr : stmts(statements), at());
    }
    CompoundStmt* exprStmt(Node* expression) { return new CompoundStmt(expression, at()); }
    DeclStmt* declare(std::initializer_list<Node*> variables) {
        return new DeclStmt(nodes(variables), at());
    }

    IntConstant* num(int value) {
        std::u16string text;
        for (char c : std::to_string(value))
            text += char16_t(c);
        return named(std::to_string(value), new IntConstant(value, text.c_str()));
    }
    VarDecl* var(const char* name, Node* initializer = nullptr) {
        VarDecl* decl = named(name, new VarDecl(id(name), IntType::theInt, at()));
        decl->setInitializer(initializer);
        return decl;
    }
    FieldDecl* field(const char* name, Node* initializer = nullptr) {
        FieldDecl* decl = named(name, new FieldDecl(id(name), IntType::theInt, at()));
        decl->setInitializer(initializer);
        return decl;
    }
    ParmDecl* parm(const char* name) {
        return named(name, new ParmDecl(id(name), IntType::theInt, at()));
    }

    LocalClass* makeClass(const char* name) {
        return named(name, new LocalClass(nullptr, id(name), "T.java", 1));
    }
    // Gives the class its members.
    template <class Class>
    Class* withMembers(Class* type, std::initializer_list<Node*> members) {
        type->setMembers(members.size() == 0 ? nullptr : nodes(members));
        return type;
    }
    NamedFunctionDecl* method(const char* name, BlockStmt* body, NodeList* parameters = nullptr) {
        return named(name, new NamedFunctionDecl(nullptr, id(name), VoidType::theVoid, parameters,
                                                 body, nullptr, at()));
    }
    ExplicitCallExpr* call(Node* callee, std::initializer_list<Node*> arguments = {}) {
        return new ExplicitCallExpr(callee, arguments.size() == 0 ? nullptr : nodes(arguments));
    }

private:
    NodeNames names_;
};
