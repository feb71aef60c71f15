// What the walker visits, in which order, with which parent stack, and how
// it tells declarations from uses (expression depth) and bodies from callees
// (inside-function flag).
#include "TreeBuilder.h"

#include <functional>
#include <string>

namespace {

// Builds small syntax trees by hand, walks each with a fresh WalkRecorder and compares the
// recorded visits with an expected string. The table of rows looks only at which nodes are reached
// and in what sequence; the later tests add depth, flag or parent stack to the same record. Since
// whole strings are compared, a node left out of the expected text is a claim that the walker does
// not go there. Every tree passes through walk(), so each one also tests that the walker's state
// is balanced.
class SearchVisitorWalkTest : public TreeBuilder {
protected:
    // Walks the tree from its root with a recorder and checks that the walk
    // left the walker as it found it.
    void walk(Node* root, WalkRecorder& recorder) {
        root->accept(recorder);
        // A fresh recorder starts at zero, so a nonzero value here means that a push, a flag or a
        // depth change was not undone and would leak into whatever is walked next.
        EXPECT_EQ(recorder.parentCount(), 0);
        EXPECT_EQ(recorder.insideFunction(), 0);
        EXPECT_EQ(recorder.expressionDepth(), 0);
    }
    std::string order(Node* root) {
        WalkRecorder recorder(names());
        walk(root, recorder);
        return recorder.order();
    }
    // In this form ^n after a name is the expression depth, left out at 0, and * means the
    // inside-function flag was set: f^1* is f visited one level deep inside a method body.
    std::string orderWithState(Node* root) {
        WalkRecorder recorder(names());
        walk(root, recorder);
        return recorder.orderWithState();
    }
    // Each entry is name@parents with the outermost parent first: b@C/m2 is b in list cell m2 of
    // C, and nothing after the @ marks the root.
    std::string orderWithStacks(Node* root) {
        WalkRecorder recorder(names());
        walk(root, recorder);
        return recorder.orderWithStacks();
    }

    SwitchLabelStmt* caseGroup(Node* value, Node* statements) {
        auto* group = new SwitchLabelStmt(nullptr, statements, at());
        if (value != nullptr)
            group->addLabel(new CaseLabel(value));
        else
            group->addLabel(new DefaultLabel);
        return group;
    }
};

TEST_F(SearchVisitorWalkTest, ChildrenAndTheirOrder) {
    struct Row {
        const char* what;
        std::function<Node*()> build;
        const char* expected;
    };
    // The trees are built by lambdas, so a row's nodes are created only when the loop reaches it.
    // Nodes that were given no name are recorded by class name, and a list cell is recorded before
    // its item.
    const Row rows[] = {
        {"if with else",
         [&] {
             return new IfStmt(new GTExpr(var("x"), num(1)), new ReturnStmt(nullptr, at()),
                               exprStmt(nullptr), at());
         },
         "IfStmt GTExpr x 1 ReturnStmt CompoundStmt"},
        {"if without else",
         [&] { return new IfStmt(var("b"), new BreakStmt(nullptr, at()), nullptr, at()); },
         "IfStmt b BreakStmt"},
        {"while: condition, body",
         [&] { return new WhileStmt(var("c"), new ContinueStmt(nullptr, at()), at()); },
         "WhileStmt c ContinueStmt"},
        {"do-while: body, condition", [&] { return new DoWhileStmt(block({}), var("c"), at()); },
         "DoWhileStmt BlockStmt c"},
        // i++ is a unary operand at depth 0: the variable walks its
        // initializer again there; inside i < 10 it does not.
        {"for with every part",
         [&] {
             VarDecl* i = var("i", num(0));
             return new ForStmt(declare({i}), new LTExpr(i, num(10)),
                                exprStmt(new PostIncrementExpr(i)), block({}), at());
         },
         "ForStmt DeclStmt NodeList i 0 LTExpr i 10 CompoundStmt PostIncrementExpr i 0 BlockStmt"},
        {"for with only a body",
         [&] { return new ForStmt(nullptr, nullptr, nullptr, block({}), at()); },
         "ForStmt BlockStmt"},
        {"for with statement lists",
         [&] {
             // The parts are walked as init, condition, update, body. The missing condition
             // records nothing, so the update's NodeList follows y 2 directly. This x has no
             // initializer, so its visit under the increment adds no value, unlike i above.
             VarDecl* x = var("x");
             return new ForStmt(nodes({exprStmt(new ModifyExpr(x, num(1))),
                                       exprStmt(new ModifyExpr(var("y"), num(2)))}),
                                nullptr, nodes({exprStmt(new PreIncrementExpr(x))}),
                                exprStmt(nullptr), at());
         },
         "ForStmt NodeList CompoundStmt ModifyExpr x 1 NodeList CompoundStmt ModifyExpr y 2 "
         "NodeList CompoundStmt PreIncrementExpr x CompoundStmt"},
        {"switch: labels are not walked",
         [&] {
             // The case value 1 is absent from the expected text. The second group is the default
             // one and has no statements, so its SwitchLabelStmt ends the record.
             return new SwitchStmt(var("k"),
                                   block({caseGroup(num(1), stmts({new BreakStmt(nullptr, at())})),
                                          caseGroup(nullptr, nullptr)}),
                                   at());
         },
         "SwitchStmt k BlockStmt StmtList SwitchLabelStmt StmtList BreakStmt StmtList "
         "SwitchLabelStmt"},
        {"labelled statement",
         [&] {
             auto* stmt = new LabelStmt(
                 nullptr, new WhileStmt(var("c"), new BreakStmt(id("out"), at()), at()), at());
             stmt->addLabel(new NameLabel(id("out")));
             return stmt;
         },
         "LabelStmt WhileStmt c BreakStmt"},
        {"synchronized", [&] { return new SynchronizedStmt(var("o"), block({}), at()); },
         "SynchronizedStmt o BlockStmt"},
        {"try with catch and finally",
         [&] {
             return new TryBlockStmt(block({}), stmts({new CatchStmt(parm("e"), block({}), at())}),
                                     new FinallyStmt(block({}), at()), at());
         },
         "TryBlockStmt BlockStmt StmtList CatchStmt e BlockStmt FinallyStmt BlockStmt"},
        {"try with only a block",
         [&] { return new TryBlockStmt(block({}), nullptr, nullptr, at()); },
         "TryBlockStmt BlockStmt"},
        {"catch written with ';'", [&] { return new CatchStmt(parm("e"), nullptr, at()); },
         "CatchStmt e"},
        {"return and throw: the created class is not walked",
         [&] {
             LocalClass* error = withMembers(makeClass("E"), {field("f")});
             return block({new ReturnStmt(num(1), at()),
                           new ThrowStmt(new NewExpr(nodes({num(2)}), error, nullptr), at())});
         },
         "BlockStmt StmtList ReturnStmt 1 StmtList ThrowStmt NewExpr NodeList 2"},
        {"array creation",
         [&] {
             // Two InitializerList entries in a row are not a repeat: the first is the outer
             // list's second cell, whose item is the inner list, and the second is that inner
             // list's own cell.
             return new NewExpr(new ArrayType(IntType::theInt), inits({num(1), inits({num(2)})}));
         },
         "NewExpr InitializerList 1 InitializerList InitializerList 2"},
        {"empty array initializer", [&] { return new InitializerList(nullptr); },
         "InitializerList"},
        {"anonymous class body of a new expression",
         [&] { return new NewExpr(nullptr, makeClass("K"), nodes({field("f")})); }, "NewExpr"},
        {"conditional", [&] { return new CondExpr(var("c"), num(1), num(2)); }, "CondExpr c 1 2"},
        {"unary operators: a cast's type is not walked",
         [&] {
             // One variable serves as the operand throughout. It has no initializer, which matters
             // because these operators leave the depth at 0, where an initializer would be walked
             // again at each use.
             VarDecl* x = var("x");
             return nodes({new UnaryPlusExpr(x), new NegateExpr(x), new BitNotExpr(x),
                           new TruthNotExpr(x), new CastExpr(x, LongType::theLong),
                           new PreDecrementExpr(x), new PostDecrementExpr(x),
                           new PreIncrementExpr(x), new PostIncrementExpr(x)});
         },
         "NodeList UnaryPlusExpr x NodeList NegateExpr x NodeList BitNotExpr x NodeList "
         "TruthNotExpr x NodeList CastExpr x NodeList PreDecrementExpr x NodeList "
         "PostDecrementExpr x NodeList PreIncrementExpr x NodeList PostIncrementExpr x"},
        {"call without arguments",
         [&] { return call(named("f", new UnresolvedFunctionDecl(id("f")))); },
         "ExplicitCallExpr f"},
        {"member access",
         [&] { return new ComponentRef(var("o"), named("n", new UnresolvedFieldDecl(id("n")))); },
         "ComponentRef o n"},
        {"leaves: field initializers, initializer blocks, parameters, types, javadoc",
         [&] {
             // Several of these own something that could be walked: f has a 1, InitializerDecl a
             // block with a 2, ArrayType a dimension of 3. None of it is recorded. A block placed
             // directly in a member list behaves differently, as
             // InstanceInitializerBlockIsWalkedAsAMember shows.
             return nodes(
                 {field("f", num(1)), new InitializerDecl(nullptr, block({exprStmt(num(2))})),
                  parm("p"), new ImplicitConstructorDecl(nullptr), new ImportDecl(id("a.b"), at()),
                  new ThisDecl(nullptr), new SuperDecl(nullptr), new BuiltinFieldDecl(id("length")),
                  new ArrayType(IntType::theInt, num(3)), new UnresolvedUserType(id("U")),
                  new DocNode(new DocStringNode("text"), nullptr, false, at()), new NullConstant,
                  new BreakStmt(nullptr, at())});
         },
         "NodeList f NodeList InitializerDecl NodeList p NodeList ImplicitConstructorDecl "
         "NodeList ImportDecl NodeList ThisDecl NodeList SuperDecl NodeList BuiltinFieldDecl "
         "NodeList ArrayType NodeList UnresolvedUserType NodeList DocNode NodeList NullConstant "
         "NodeList BreakStmt"},
        {"class: members, not superclass or interfaces",
         [&] {
             // The fields f, g and h sit in different types, so the record tells whose members
             // were reached: only C's own f.
             LocalClass* c = withMembers(makeClass("C"), {field("f")});
             LocalClass* d = withMembers(makeClass("D"), {field("g")});
             LocalInterface* i = new LocalInterface(nullptr, id("I"), "T.java", 1);
             i->setMembers(nodes({field("h")}));
             c->setSuperclass(d);
             c->setInterfaces(types({i}));
             return c;
         },
         "C NodeList f"},
        {"class without members", [&] { return makeClass("C"); }, "C"},
        {"interface",
         [&] {
             auto* i = named("I", new LocalInterface(nullptr, id("I"), "T.java", 1));
             return withMembers(i, {field("K")});
         },
         "I NodeList K"},
        {"anonymous type",
         [&] {
             return withMembers(new AnonymousType(nullptr, id("1"), "T.java", 1), {field("f")});
         },
         "AnonymousType NodeList f"},
        {"method: parameters are not walked",
         [&] { return method("m", block({exprStmt(num(1))}), nodes({parm("p")})); },
         "m BlockStmt StmtList CompoundStmt 1"},
        {"method without body", [&] { return method("m", nullptr); }, "m"},
        {"constructor: parameters, then body",
         [&] {
             // Unlike a method, a constructor has its parameter list walked, so p is recorded here
             // but not under m above.
             return new ExplicitConstructorDecl(nullptr, nodes({parm("p")}), block({}), nullptr,
                                                at());
         },
         "ExplicitConstructorDecl NodeList p BlockStmt"},
        {"variable with initializer", [&] { return var("x", new PlusExpr(num(1), num(2))); },
         "x PlusExpr 1 2"},
        {"class literal",
         [&] {
             // The class node is entered here and its field recorded, unlike the type of a cast or
             // of a creation expression.
             return new ClassObjectDecl(withMembers(makeClass("C"), {field("f")}), nullptr, at());
         },
         "ClassObjectDecl C NodeList f"},
        {"instanceof: the type is the class itself",
         [&] { return new InstanceOfExpr(var("o"), withMembers(makeClass("C"), {field("f")})); },
         "InstanceOfExpr o C NodeList f"},
        {"class declaration statement",
         [&] { return new ClassDeclStmt(withMembers(makeClass("L"), {field("f")}), at()); },
         "ClassDeclStmt L NodeList f"},
        {"node list item that is none",
         [&] {
             // A null item does not end the list: its cell is still visited, then the walk goes on
             // to the next one.
             return nodes({nullptr, num(1)});
         },
         "NodeList NodeList 1"},
        {"statement list item that is none",
         [&] {
             return stmts({nullptr, num(2)});
         },
         "StmtList StmtList 2"},
        {"type list",
         [&] {
             return types(
                 {new UnresolvedUserType(id("U")), withMembers(makeClass("C"), {field("f")})});
         },
         "UserTypeList UnresolvedUserType UserTypeList C NodeList f"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(order(row.build()), row.expected);
    }
}

// Every binary operation reaches visitBinaryExpr, which walks both operands
// one level deeper.
TEST_F(SearchVisitorWalkTest, BinaryOperationsWalkBothOperandsInsideTheExpression) {
    // The initializer 9 is a telltale: operands are visited at depth 1, where a variable does not
    // walk its initializer, so no 9 may appear in the record.
    VarDecl* x = var("x", num(9));
    std::string expected;
    std::vector<Node*> operations;
// Adds the operation and its expected text together, so the two stay in step. ArrayRef gives
// "NodeList ArrayRef x^1 1^1", and the next NodeList, without ^1, shows that the depth is back at
// 0.
#define LINTARA_BINARY(Class)                                                                      \
    operations.push_back(new Class(x, num(1)));                                                    \
    expected += std::string(expected.empty() ? "" : " ") + "NodeList " #Class " x^1 1^1";
    LINTARA_BINARY(ArrayRef)
    LINTARA_BINARY(ComponentRef)
    LINTARA_BINARY(CompoundExpr)
    LINTARA_BINARY(ModifyExpr)
    LINTARA_BINARY(PlusModifyExpr)
    LINTARA_BINARY(MinusModifyExpr)
    LINTARA_BINARY(MultModifyExpr)
    LINTARA_BINARY(DivModifyExpr)
    LINTARA_BINARY(ModModifyExpr)
    LINTARA_BINARY(AndModifyExpr)
    LINTARA_BINARY(XorModifyExpr)
    LINTARA_BINARY(IorModifyExpr)
    LINTARA_BINARY(LShiftModifyExpr)
    LINTARA_BINARY(RShiftModifyExpr)
    LINTARA_BINARY(ZeroRShiftModifyExpr)
    LINTARA_BINARY(ExplicitCallExpr)
    LINTARA_BINARY(ThisCallExpr)
    LINTARA_BINARY(SuperCallExpr)
    LINTARA_BINARY(PlusExpr)
    LINTARA_BINARY(MinusExpr)
    LINTARA_BINARY(MultExpr)
    LINTARA_BINARY(DivExpr)
    LINTARA_BINARY(ModExpr)
    LINTARA_BINARY(LShiftExpr)
    LINTARA_BINARY(RShiftExpr)
    LINTARA_BINARY(ZeroRShiftExpr)
    LINTARA_BINARY(InstanceOfExpr)
    LINTARA_BINARY(BitIorExpr)
    LINTARA_BINARY(BitXorExpr)
    LINTARA_BINARY(BitAndExpr)
    LINTARA_BINARY(TruthAndExpr)
    LINTARA_BINARY(TruthOrExpr)
    LINTARA_BINARY(LTExpr)
    LINTARA_BINARY(LEExpr)
    LINTARA_BINARY(GTExpr)
    LINTARA_BINARY(GEExpr)
    LINTARA_BINARY(EQExpr)
    LINTARA_BINARY(NEExpr)
#undef LINTARA_BINARY
    NodeList* list = nullptr;
    // A cell takes its successor when constructed, so the list is built from the last operation to
    // the first. Testing i before the decrement keeps the body from seeing a wrapped unsigned
    // index.
    for (size_t i = operations.size(); i-- > 0;)
        list = new NodeList(operations[i], list);
    EXPECT_EQ(orderWithState(list), expected);
}

// A cell of a node, statement or type list is popped before the next one is
// walked; an initializer list keeps its cells pushed.
TEST_F(SearchVisitorWalkTest, ParentStacks) {
    LocalClass* c = makeClass("C");
    // The prefix names the cells m1 and m2. The entry m2@C, rather than m2@C/m1, shows that the
    // first cell was popped before the second was entered.
    c->setMembers(nodes({field("a"), field("b")}, "m"));
    EXPECT_EQ(orderWithStacks(c), "C@ m1@C a@C/m1 m2@C b@C/m2");

    EXPECT_EQ(orderWithStacks(new BlockStmt(stmts({num(1), num(2)}, "s"), at())),
              "BlockStmt@ s1@BlockStmt 1@BlockStmt/s1 s2@BlockStmt 2@BlockStmt/s2");

    // Cells pile up here: above the third value parentAt(0) is i3 and x is only at index 3, while
    // above the first value x is at index 1. A rule that looks for the owner of an initializer
    // must climb past as many cells as the element's position.
    EXPECT_EQ(orderWithStacks(var("x", inits({num(1), num(2), num(3)}, "i"))),
              "x@ i1@x 1@x/i1 i2@x/i1 2@x/i1/i2 i3@x/i1/i2 3@x/i1/i2/i3");

    EXPECT_EQ(orderWithStacks(new PlusExpr(new NegateExpr(var("y")), num(4))),
              "PlusExpr@ NegateExpr@PlusExpr y@PlusExpr/NegateExpr 4@PlusExpr");
}

// A method body that calls methods of its class walks the call and its
// arguments, not the callee's body; each method's body is walked once, as a
// member.
TEST_F(SearchVisitorWalkTest, CalleeBodiesAreNotWalked) {
    LocalClass* c = makeClass("C");
    NamedFunctionDecl* g = method("g", block({new ReturnStmt(nullptr, at())}));
    NamedFunctionDecl* f = method("f", block({exprStmt(call(g))}), nodes({parm("p")}));
    NamedFunctionDecl* m = method("m", block({exprStmt(call(f, {num(1)}))}));
    withMembers(c, {m, f, g});
    // The flag is set only around a method's body: m, f and g carry no star as members, while f^1*
    // and g^1* as callees do, and that is why their bodies are not entered there. The argument
    // list shares the callee's depth, as NodeList^1* 1^1* shows.
    EXPECT_EQ(orderWithState(c),
              "C NodeList m BlockStmt* StmtList* CompoundStmt* ExplicitCallExpr* f^1* "
              "NodeList^1* 1^1* NodeList f BlockStmt* StmtList* CompoundStmt* "
              "ExplicitCallExpr* g^1* NodeList g BlockStmt* StmtList* ReturnStmt*");
}

// The initializer is walked once, where the variable is declared; the
// variable used in an addition is visited one level deep without it.
TEST_F(SearchVisitorWalkTest, VariableUsedAsOperandIsNotWalkedAgain) {
    NamedFunctionDecl* h = method("h", block({exprStmt(num(7))}));
    VarDecl* x = var("x", call(h));
    VarDecl* y = var("y", new PlusExpr(x, num(1)));
    // The entry x* is the declaration at depth 0, followed by its call; x^1* is the use, followed
    // at once by 1^1*. The 7 in h's body is missing because h is reached with the flag set.
    EXPECT_EQ(orderWithState(method("m", block({declare({x}), declare({y})}))),
              "m BlockStmt* StmtList* DeclStmt* NodeList* x* ExplicitCallExpr* h^1* StmtList* "
              "DeclStmt* NodeList* y* PlusExpr* x^1* 1^1*");
}

// A class declared in a method body: its fields are visited, its methods are
// not walked because the flag is still set.
TEST_F(SearchVisitorWalkTest, MethodsOfAClassInAMethodBodyAreSkipped) {
    LocalClass* local =
        withMembers(makeClass("L"), {field("f"), method("k", block({exprStmt(num(1))}))});
    // Nothing follows k*, where the body with its 1 would have come next. Entering a class does
    // not clear the flag for its members.
    EXPECT_EQ(orderWithState(method("m", block({new ClassDeclStmt(local, at())}))),
              "m BlockStmt* StmtList* ClassDeclStmt* L* NodeList* f* NodeList* k*");
}

// An anonymous class stands in its enclosing class's member list, and the
// creation expression names it only as its type: its methods are walked as
// members, with the flag clear.
TEST_F(SearchVisitorWalkTest, AnonymousClassIsWalkedAsAMember) {
    LocalClass* anonymous = named("anon", new LocalClass(nullptr, id("1"), "T.java", 1));
    withMembers(anonymous, {method("run", block({new ReturnStmt(nullptr, at())}))});
    LocalClass* c = makeClass("C");
    withMembers(c, {method("m", block({exprStmt(new NewExpr(anonymous, nullptr))})), anonymous});
    // Nothing of anon follows NewExpr*. Had the creation entered it, run would have been reached
    // with the flag set and its body skipped, as for a class declared in the body. Through the
    // member list run carries no star, so its statements are walked.
    EXPECT_EQ(orderWithState(c), "C NodeList m BlockStmt* StmtList* CompoundStmt* NewExpr* "
                                 "NodeList anon NodeList run BlockStmt* StmtList* ReturnStmt*");
}

// An instance initializer block is a member of its own: it is walked with the
// flag clear, so a method it calls has its body walked at the call.
TEST_F(SearchVisitorWalkTest, InstanceInitializerBlockIsWalkedAsAMember) {
    NamedFunctionDecl* f = method("f", block({new ReturnStmt(nullptr, at())}));
    LocalClass* c = withMembers(makeClass("C"), {block({exprStmt(call(f))}), f});
    // The body of f is recorded twice, at the call and again as a member. At the call it inherits
    // the callee's depth, so its statements read BlockStmt^1* and a rule that asks inExpression()
    // gets true for them; in the second pass the depth is 0.
    EXPECT_EQ(orderWithState(c),
              "C NodeList BlockStmt StmtList CompoundStmt ExplicitCallExpr f^1 BlockStmt^1* "
              "StmtList^1* ReturnStmt^1* NodeList f BlockStmt* StmtList* ReturnStmt*");
}

} // namespace
