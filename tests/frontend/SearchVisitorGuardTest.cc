// Walks that the shared tree could make endless or too deep: classes reached
// from their own bodies, variables reached from their own initializers, long
// lists and long expressions; and list walks seen through overrides.
#include "TreeBuilder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class SearchVisitorGuardTest : public TreeBuilder {
protected:
    std::string order(Node* root) {
        WalkRecorder recorder(names());
        root->accept(recorder);
        expectBalanced(recorder);
        return recorder.order();
    }
    static void expectBalanced(const SearchVisitor& walker) {
        EXPECT_EQ(walker.parentCount(), 0);
        EXPECT_EQ(walker.insideFunction(), 0);
        EXPECT_EQ(walker.expressionDepth(), 0);
    }
    // class A { static int n; <member> }
    LocalClass* classWith(const std::function<Node*(LocalClass*, FieldDecl*)>& member) {
        LocalClass* a = makeClass("A");
        FieldDecl* n = field("n");
        withMembers(a, {n, member(a, n)});
        return a;
    }
};

// A class reached from its own instance initializer is walked once more; on
// the third arrival it stands twice on the stack and is a leaf.
TEST_F(SearchVisitorGuardTest, ClassReachedFromItsOwnInitializerBlock) {
    struct Row {
        const char* what;
        std::function<Node*(LocalClass*, FieldDecl*)> member;
        const char* expected;
    };
    const Row rows[] = {
        {"{ A.n++; }",
         [&](LocalClass* a, FieldDecl* n) {
             return block({exprStmt(new PostIncrementExpr(new ComponentRef(a, n)))});
         },
         "A NodeList n NodeList BlockStmt StmtList CompoundStmt PostIncrementExpr ComponentRef "
         "A NodeList n NodeList BlockStmt StmtList CompoundStmt PostIncrementExpr ComponentRef "
         "A n n"},
        {"{ A.class; }",
         [&](LocalClass* a, FieldDecl*) {
             return block({exprStmt(new ClassObjectDecl(a, nullptr, at()))});
         },
         "A NodeList n NodeList BlockStmt StmtList CompoundStmt ClassObjectDecl A NodeList n "
         "NodeList BlockStmt StmtList CompoundStmt ClassObjectDecl A"},
        {"{ o instanceof A; }",
         [&](LocalClass* a, FieldDecl*) {
             return block({exprStmt(new InstanceOfExpr(var("o"), a))});
         },
         "A NodeList n NodeList BlockStmt StmtList CompoundStmt InstanceOfExpr o A NodeList n "
         "NodeList BlockStmt StmtList CompoundStmt InstanceOfExpr o A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(order(classWith(row.member)), row.expected);
    }
}

// The finite re-walks stay: a method reached from the
// initializer block has its body walked, and the class named in it is walked
// again from there and from the method's own walk as a member.
TEST_F(SearchVisitorGuardTest, FiniteRewalksStay) {
    LocalClass* a = makeClass("A");
    FieldDecl* n = field("n");
    NamedFunctionDecl* f =
        method("f", block({exprStmt(new PostIncrementExpr(new ComponentRef(a, n)))}));
    withMembers(a, {n, block({exprStmt(call(f))}), f});
    WalkRecorder recorder(names());
    a->accept(recorder);
    expectBalanced(recorder);
    EXPECT_EQ(recorder.orderWithState(),
              "A NodeList n NodeList BlockStmt StmtList CompoundStmt ExplicitCallExpr f^1 "
              "BlockStmt^1* StmtList^1* CompoundStmt^1* PostIncrementExpr^1* ComponentRef^1* "
              "A^2* NodeList^2* n^2* NodeList^2* BlockStmt^2* StmtList^2* CompoundStmt^2* "
              "ExplicitCallExpr^2* f^3* NodeList^2* f^2* n^2* NodeList f BlockStmt* StmtList* "
              "CompoundStmt* PostIncrementExpr* ComponentRef* A^1* NodeList^1* n^1* "
              "NodeList^1* BlockStmt^1* StmtList^1* CompoundStmt^1* ExplicitCallExpr^1* f^2* "
              "NodeList^1* f^1* n^1*");
}

// A rule that walks a class body itself, twice per class as the two-pass
// rules do, goes through walkClassBody and ends: the first visit walks two
// bodies, each second-level visit two more, the third level none.
TEST_F(SearchVisitorGuardTest, OverrideWalkingBodiesTwiceEnds) {
    struct TwoPassRule : SearchVisitor {
        void visitLocalClass(LocalClass* type) override {
            ++visits;
            walked += walkClassBody(type) ? 1 : 0;
            walked += walkClassBody(type) ? 1 : 0;
        }
        int visits = 0;
        int walked = 0;
    } rule;
    LocalClass* a = classWith([&](LocalClass* a, FieldDecl* n) {
        return block({exprStmt(new PostIncrementExpr(new ComponentRef(a, n)))});
    });
    a->accept(rule);
    expectBalanced(rule);
    EXPECT_EQ(rule.visits, 7);
    EXPECT_EQ(rule.walked, 6);
}

TEST_F(SearchVisitorGuardTest, VariableReachedFromItsOwnInitializer) {
    struct Row {
        const char* what;
        std::function<Node*()> build;
        const char* expected;
    };
    const Row rows[] = {
        {"int x = x;",
         [&] {
             VarDecl* x = var("x");
             x->setInitializer(x);
             return declare({x});
         },
         "DeclStmt NodeList x x"},
        {"boolean b = !b;",
         [&] {
             VarDecl* b = var("b");
             b->setInitializer(new TruthNotExpr(b));
             return declare({b});
         },
         "DeclStmt NodeList b TruthNotExpr b"},
        {"int a = -b, b = -a;",
         [&] {
             VarDecl* a = var("a");
             VarDecl* b = var("b", new NegateExpr(a));
             a->setInitializer(new NegateExpr(b));
             return declare({a, b});
         },
         "DeclStmt NodeList a NegateExpr b NegateExpr a NodeList b NegateExpr a NegateExpr b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(order(row.build()), row.expected);
    }
}

// A rule that walks field initializers itself goes through
// walkVariableInitializer: int a = a + 1; ends at the use.
TEST_F(SearchVisitorGuardTest, OverrideWalkingInitializersEnds) {
    struct FieldRule : WalkRecorder {
        using WalkRecorder::WalkRecorder;
        void visitFieldDecl(FieldDecl* decl) override {
            record("FieldDecl", decl);
            answers.push_back(walkVariableInitializer(decl));
        }
        std::vector<bool> answers;
    } rule(names());
    FieldDecl* a = field("a");
    a->setInitializer(new PlusExpr(a, num(1)));
    withMembers(makeClass("C"), {a})->accept(rule);
    expectBalanced(rule);
    EXPECT_EQ(rule.order(), "C NodeList a PlusExpr a 1");
    EXPECT_EQ(rule.answers, (std::vector<bool>{false, true}));
}

// Counts the literals a walk reaches, and the deepest stack and expression
// depth it saw at them.
struct LiteralCounter : SearchVisitor {
    void visitIntConstant(IntConstant*) override {
        ++literals;
        deepestStack = std::max(deepestStack, parentCount());
        deepestExpression = std::max(deepestExpression, expressionDepth());
    }
    void visitInitializerList(InitializerList* list) override {
        ++cells;
        SearchVisitor::visitInitializerList(list);
    }
    void visitStmtList(StmtList* list) override {
        ++cells;
        SearchVisitor::visitStmtList(list);
    }
    int literals = 0;
    int cells = 0;
    int deepestStack = 0;
    int deepestExpression = 0;
};

// A use at depth 0 (an operand of ?:) walks the variable's initializer
// again; within one initializer's walk each further initializer is walked
// once, so a chain of int v<i> = c ? v<i-1> : v<i-1>; takes time linear in
// its length, not exponential.
TEST_F(SearchVisitorGuardTest, InitializerReachedTwiceWithinOneWalk) {
    VarDecl* c = var("c");
    VarDecl* a = var("a", new NegateExpr(c));
    VarDecl* b = var("b", new CondExpr(c, a, a));
    EXPECT_EQ(order(declare({a, b})),
              "DeclStmt NodeList a NegateExpr c NodeList b CondExpr c a NegateExpr c a");

    constexpr int length = 60;
    VarDecl* last = var("v0", num(1));
    for (int i = 1; i <= length; ++i)
        last = var("v", new CondExpr(c, last, last));
    LiteralCounter walker;
    declare({last, last})->accept(walker);
    expectBalanced(walker);
    EXPECT_EQ(walker.literals, 2);
}

TEST_F(SearchVisitorGuardTest, HundredThousandElementArrayInitializer) {
    constexpr int elements = 100000;
    IntConstant* one = num(1);
    InitializerList* list = nullptr;
    for (int i = 0; i < elements; ++i)
        list = new InitializerList(one, list);
    VarDecl* a = var("a", list);

    LiteralCounter walker;
    a->accept(walker);
    expectBalanced(walker);
    EXPECT_EQ(walker.literals, elements);
    EXPECT_EQ(walker.cells, elements);
    // The variable and every cell stand on the stack at the last element.
    EXPECT_EQ(walker.deepestStack, elements + 1);
    EXPECT_EQ(walker.parentCapacity(), (elements + 1 + 255) / 256 * 256);
}

TEST_F(SearchVisitorGuardTest, HundredThousandStatementBlock) {
    constexpr int statements = 100000;
    IntConstant* one = num(1);
    StmtList* list = nullptr;
    for (int i = 0; i < statements; ++i)
        list = new StmtList(exprStmt(one), list);

    LiteralCounter walker;
    (new BlockStmt(list, at()))->accept(walker);
    expectBalanced(walker);
    EXPECT_EQ(walker.literals, statements);
    EXPECT_EQ(walker.cells, statements);
    EXPECT_EQ(walker.deepestStack, 3); // block, cell, statement
}

TEST_F(SearchVisitorGuardTest, PlusChainOfTenThousandTerms) {
    constexpr int terms = 10000;
    IntConstant* one = num(1);
    Node* sum = one;
    for (int i = 1; i < terms; ++i)
        sum = new PlusExpr(sum, one);

    LiteralCounter walker;
    sum->accept(walker);
    expectBalanced(walker);
    EXPECT_EQ(walker.literals, terms);
    EXPECT_EQ(walker.deepestExpression, terms - 1);
    EXPECT_EQ(walker.deepestStack, terms - 1);
}

// Counts how often each field is visited: a field no expression names is
// visited once per walk of its class's body.
struct FieldVisits : SearchVisitor {
    void visitFieldDecl(FieldDecl* field) override { ++visits[field]; }
    std::map<const Node*, int> visits;
};

// A body walked where its class is used is walked at every such use; inside
// that walk each further class it names is walked once, not once per use.
TEST_F(SearchVisitorGuardTest, ClassesMetAtUsesInsideAUseAreWalkedOnce) {
    // class C { static int n; int markC; }
    // class B { static int n; int markB; { C.n++; C.n++; } }
    // class A { void m1() { B.n++; } void m2() { B.n++; } }
    FieldDecl* nC = field("nC");
    FieldDecl* markC = field("markC");
    LocalClass* c = withMembers(makeClass("C"), {nC, markC});
    FieldDecl* nB = field("nB");
    FieldDecl* markB = field("markB");
    LocalClass* b = withMembers(
        makeClass("B"), {nB, markB,
                         block({exprStmt(new PostIncrementExpr(new ComponentRef(c, nC))),
                                exprStmt(new PostIncrementExpr(new ComponentRef(c, nC)))})});
    LocalClass* a = withMembers(
        makeClass("A"),
        {method("m1", block({exprStmt(new PostIncrementExpr(new ComponentRef(b, nB)))})),
         method("m2", block({exprStmt(new PostIncrementExpr(new ComponentRef(b, nB)))}))});
    FieldVisits walker;
    nodes({a, b, c})->accept(walker);
    expectBalanced(walker);
    // B: where declared, and at both uses in A.
    EXPECT_EQ(walker.visits[markB], 3);
    // C: where declared, at both uses in B's own walk, and once inside each
    // of the two walks of B at a use.
    EXPECT_EQ(walker.visits[markC], 5);
}

// Classes whose instance initializers all name one another: each walk at a
// use reaches every class once, so the walk grows with a power of the
// number of classes, not exponentially (walked on every path, 5 classes
// took 326,010 body walks, 6 took 21 million and 13 seconds, 7 hung).
TEST_F(SearchVisitorGuardTest, ClassesNamingOneAnotherStayPolynomial) {
    constexpr int count = 5;
    std::vector<LocalClass*> classes;
    std::vector<FieldDecl*> statics;
    for (int i = 0; i < count; ++i) {
        std::string name = "K" + std::to_string(i);
        classes.push_back(makeClass(name.c_str()));
        statics.push_back(field(("n" + name).c_str()));
    }
    NodeList* root = nullptr;
    for (int i = count; i-- > 0;) {
        StmtList* uses = nullptr;
        for (int j = count; j-- > 0;)
            uses = new StmtList(
                exprStmt(new PostIncrementExpr(new ComponentRef(classes[j], statics[j]))), uses);
        classes[i]->setMembers(
            new NodeList(statics[i], new NodeList(new BlockStmt(uses, at()), nullptr)));
        root = new NodeList(classes[i], root);
    }
    struct BodyWalks : SearchVisitor {
        void visitLocalClass(LocalClass* type) override { walks += walkClassBody(type) ? 1 : 0; }
        long walks = 0;
    } walker;
    root->accept(walker);
    expectBalanced(walker);
    // Each of the count * count uses met where the classes are declared
    // walks the used body, and from there every class about once.
    EXPECT_LE(walker.walks, 2 * count * count * count);
    EXPECT_GT(walker.walks, count * count);
}

// The walk as the list operations read literally: each cell walks the next
// one through its accept, recursively.
class RecursiveListRecorder : public WalkRecorder {
public:
    using WalkRecorder::WalkRecorder;

    void visitNodeList(NodeList* list) override { flat("NodeList", list); }
    void visitStmtList(StmtList* list) override { flat("StmtList", list); }
    void visitUserTypeList(UserTypeList* list) override { flat("UserTypeList", list); }
    void visitInitializerList(InitializerList* list) override {
        record("InitializerList", list);
        pushParent(list);
        if (list->item() != nullptr)
            list->item()->accept(*this);
        if (list->next() != nullptr)
            list->next()->accept(*this);
        popParent();
    }

private:
    template <class Cell>
    void flat(const char* className, Cell* list) {
        record(className, list);
        pushParent(list);
        if (list->item() != nullptr)
            list->item()->accept(*this);
        popParent();
        if (list->next() != nullptr)
            list->next()->accept(*this);
    }
};

// An override that replaces the walk of one list cell: the walk of that cell
// and of the rest of its list ends there.
template <class Base>
class StopAtCell : public Base {
public:
    StopAtCell(const NodeNames& names, const Node* stop) : Base(names), stop_(stop) {}

    void visitNodeList(NodeList* list) override {
        if (list == stop_)
            this->record("NodeList", list);
        else
            Base::visitNodeList(list);
    }
    void visitInitializerList(InitializerList* list) override {
        if (list == stop_)
            this->record("InitializerList", list);
        else
            Base::visitInitializerList(list);
    }

private:
    const Node* stop_;
};

void expectSameWalk(const WalkRecorder& looped, const WalkRecorder& recursive) {
    ASSERT_EQ(looped.events().size(), recursive.events().size());
    for (size_t i = 0; i < looped.events().size(); ++i) {
        const WalkEvent& a = looped.events()[i];
        const WalkEvent& b = recursive.events()[i];
        SCOPED_TRACE("visit " + std::to_string(i) + " " + a.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.stack, b.stack);
        EXPECT_EQ(a.depth, b.depth);
        EXPECT_EQ(a.insideFunction, b.insideFunction);
    }
}

// The lists are walked in loops, yet every cell is offered to the list
// operation with the same stack as the recursive walk, and an override that
// stops at a cell stops the walk of the rest of the list in both.
TEST_F(SearchVisitorGuardTest, LoopedListsWalkLikeRecursiveLists) {
    LocalClass* c = makeClass("C");
    InitializerList* inner = inits({num(2), num(3)}, "j");
    VarDecl* x = var("x", inits({num(1), inner, new InitializerList(nullptr), num(4)}, "i"));
    NodeList* declared = nodes({x, var("y", nodes({num(5), num(6)}, "k"))}, "d");
    NamedFunctionDecl* m = method(
        "m",
        block({new DeclStmt(declared, at()),
               new TryBlockStmt(block({}),
                                stmts({new CatchStmt(parm("e"), block({}), at()),
                                       new CatchStmt(parm("f"), nullptr, at())}),
                                nullptr, at()),
               nullptr, exprStmt(call(method("g", nullptr), {num(7), nodes({num(8), num(9)})}))}),
        nodes({parm("p")}));
    NodeList* members = nodes(
        {field("a"), m, types({new UnresolvedUserType(id("U")), makeClass("D")}), field("b")}, "c");
    c->setMembers(members);

    const Node* stops[] = {
        nullptr,          members,
        members->next(),  members->next()->next()->next(),
        declared->next(), x->initializer(),
        inner->next(),    static_cast<InitializerList*>(x->initializer())->next()->next()};
    for (const Node* stop : stops) {
        SCOPED_TRACE(stop == nullptr ? std::string("no stop") : names().at(stop));
        StopAtCell<WalkRecorder> looped(names(), stop);
        StopAtCell<RecursiveListRecorder> recursive(names(), stop);
        c->accept(looped);
        c->accept(recursive);
        expectBalanced(looped);
        expectSameWalk(looped, recursive);
    }
}

} // namespace
