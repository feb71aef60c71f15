// The statements the grammar actions build, their positions, and the label
// chains of labelled and switch-labelled statements.
#include "ParserTestEngine.h"

namespace {

// Parses short pieces of Java and checks the tree that comes out: which node kind stands for each
// form, which line it carries, and how lists and label chains are ordered. Except in the
// constructor test, the statement text goes to body(), which wraps it in a method, runs the
// fixture's parse() and returns the statement nodes in source order. labelCodes() and caseValue()
// then reduce label chains to plain numbers that can be compared. The nodes come from pools that
// the fixture holds until TearDown, so they stay usable for the whole test.
class ParserStatements : public ParserTest {
protected:
    // Parses the statements as the body of a method and answers them.
    std::vector<Node*> body(const std::string& statements) {
        bool ok = parse("class A {\nvoid f() {\n" + statements + "\n}\n}\n");
        // EXPECT is used because ASSERT can only return from a void function. After a failure the
        // empty vector returned below makes the caller's size check stop the test.
        EXPECT_TRUE(ok);
        EXPECT_EQ(syntaxOutput, "") << statements;
        ClassOrInterfaceType* a = firstType();
        if (a == nullptr)
            return {};
        NamedFunctionDecl* f = asNamedFunctionDecl(a->members()->item());
        return f && f->body() ? items(f->body()->statements()) : std::vector<Node*>();
    }

    // Lists the codes in chain order, which is not source order. In the tests below a case label
    // gives 3, a default label 5 and a name label 31.
    static std::vector<int> labelCodes(NodeLink* chain) {
        std::vector<int> codes;
        for (; chain != nullptr; chain = chain->next)
            codes.push_back(chain->label()->code());
        return codes;
    }
    // Answers -1 for a label that is no case label or whose value is no int constant. The cases
    // looked up here are 1 and 2, so -1 cannot pass for a real value.
    static int caseValue(Label* label) {
        CaseLabel* c = asCaseLabel(label);
        IntConstant* value = c ? asIntConstant(c->value()) : nullptr;
        return value ? value->value() : -1;
    }
};

TEST_F(ParserStatements, SwitchLabelsChainLastFirstAndTrailingLabelsStandAlone) {
    std::vector<Node*> s = body("switch (x) {\n case 1: case 2: a(); b();\n case 3: default:\n}");
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(s[0]->kind(), NodeKind::SwitchStmt);
    auto* sw = static_cast<SwitchStmt*>(s[0]);
    EXPECT_EQ(sw->line(), 3);
    ASSERT_EQ(sw->body()->kind(), NodeKind::BlockStmt);
    std::vector<Node*> groups = items(static_cast<BlockStmt*>(sw->body())->statements());
    ASSERT_EQ(groups.size(), 2u);
    auto* first = static_cast<SwitchLabelStmt*>(groups[0]);
    auto* last = static_cast<SwitchLabelStmt*>(groups[1]);
    ASSERT_EQ(first->kind(), NodeKind::SwitchLabelStmt);
    ASSERT_EQ(last->kind(), NodeKind::SwitchLabelStmt);
    // Each new label goes to the front of the chain: case 1 then case 2 leaves 2 at the head and 1
    // behind it.
    EXPECT_EQ(labelCodes(first->labels()), (std::vector<int>{3, 3}));
    EXPECT_EQ(caseValue(first->labels()->label()), 2);
    EXPECT_EQ(caseValue(first->labels()->next->label()), 1);
    // The two calls after the labels, a() and b(), hang from the label statement as a StmtList and
    // not as a NodeList.
    EXPECT_EQ(NodeList::length(asNodeList(first->statement())), 0);
    EXPECT_EQ(StmtList::length(asStmtList(first->statement())), 2);
    // The default label was read after case 3, so its 5 comes before the 3.
    EXPECT_EQ(labelCodes(last->labels()), (std::vector<int>{5, 3}));
    // Labels just before the closing brace have nothing to label, yet they still form a group of
    // their own, with a null statement.
    EXPECT_EQ(last->statement(), nullptr);
}

TEST_F(ParserStatements, ASwitchBodyWithoutLabels) {
    std::vector<Node*> s = body("switch (x) { a(); }\nswitch (y) { }");
    ASSERT_EQ(s.size(), 2u);
    auto* plain = static_cast<BlockStmt*>(static_cast<SwitchStmt*>(s[0])->body());
    // With no label in front, the call stands directly in the block's list, without a
    // SwitchLabelStmt around it.
    EXPECT_EQ(StmtList::length(plain->statements()), 1);
    auto* empty = static_cast<BlockStmt*>(static_cast<SwitchStmt*>(s[1])->body());
    // An empty body is still a BlockStmt; only its list is null.
    EXPECT_EQ(empty->statements(), nullptr);
}

TEST_F(ParserStatements, LabelsBeforeOneStatementShareOneLabelStatement) {
    std::vector<Node*> s = body("a: b: x();");
    ASSERT_EQ(s.size(), 1u);
    LabelStmt* labeled = asLabelStmt(s[0]);
    ASSERT_NE(labeled, nullptr);
    EXPECT_TRUE(labeled->hasLabel(id("a")));
    EXPECT_TRUE(labeled->hasLabel(id("b")));
    EXPECT_FALSE(labeled->hasLabel(id("c")));
    // Equal codes cannot show the order of the two names; the hasLabel() checks above show that
    // both are present.
    EXPECT_EQ(labelCodes(labeled->labels()), (std::vector<int>{31, 31}));
    // The labelled statement is x() itself, not a second LabelStmt nested in the first.
    EXPECT_EQ(labeled->statement()->kind(), NodeKind::CompoundStmt);
}

TEST_F(ParserStatements, StatementsAroundLabelsKeepTheirOwnLines) {
    std::vector<Node*> s = body("if (c)\n  a:\n  b:\n  x();\nwhile (d)\n  y();");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0]->kind(), NodeKind::IfStmt);
    EXPECT_EQ(s[0]->line(), 3);
    EXPECT_EQ(static_cast<IfStmt*>(s[0])->thenStmt()->line(), 5);
    EXPECT_EQ(s[1]->line(), 7);
}

TEST_F(ParserStatements, KeywordStatementsTakeTheLineOfTheirKeyword) {
    std::vector<Node*> s = body("if (a)\n x();\nelse\n y();\n"
                                "while (b)\n z();\n"
                                "do\n w();\nwhile (c);\n"
                                "for (;;)\n ;\n"
                                "try {\n} catch (E e) {\n} finally {\n}");
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0]->line(), 3);
    EXPECT_NE(static_cast<IfStmt*>(s[0])->elseStmt(), nullptr);
    EXPECT_EQ(s[1]->line(), 7);
    EXPECT_EQ(s[2]->kind(), NodeKind::DoWhileStmt);
    EXPECT_EQ(s[2]->line(), 9);
    EXPECT_EQ(s[3]->line(), 12);
    auto* tryStmt = static_cast<TryBlockStmt*>(s[4]);
    ASSERT_EQ(tryStmt->kind(), NodeKind::TryBlockStmt);
    EXPECT_EQ(tryStmt->catches()->item()->line(), 15);
    EXPECT_EQ(tryStmt->finallyClause()->line(), 16);
}

TEST_F(ParserStatements, ForStatementForms) {
    std::vector<Node*> s = body("for (;;) ;\n"
                                "for (int i = 0, j; i < 3; i++, j++) ;\n"
                                "for (i = 0, j = 1; ; ) ;\n"
                                "for (final int k = 0; ; k++) ;");
    ASSERT_EQ(s.size(), 4u);
    auto* bare = static_cast<ForStmt*>(s[0]);
    ASSERT_EQ(bare->kind(), NodeKind::ForStmt);
    // An empty first clause still gives a node, a CompoundStmt without an expression, whereas an
    // empty condition or update is a null pointer.
    EXPECT_EQ(bare->initialisation()->kind(), NodeKind::CompoundStmt);
    EXPECT_EQ(asCompoundStmt(bare->initialisation())->expression(), nullptr);
    EXPECT_EQ(bare->condition(), nullptr);
    EXPECT_EQ(bare->update(), nullptr);
    EXPECT_EQ(bare->body()->kind(), NodeKind::CompoundStmt);

    auto* declared = static_cast<ForStmt*>(s[1]);
    DeclStmt* init = asDeclStmt(declared->initialisation());
    ASSERT_NE(init, nullptr);
    // Both variables, i and j, share one DeclStmt, even though only i has an initializer.
    EXPECT_EQ(NodeList::length(init->declarations()), 2);
    EXPECT_EQ(declared->condition()->kind(), NodeKind::LTExpr);
    NodeList* update = asNodeList(declared->update());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(NodeList::length(update), 2);
    // The items of the update list are expressions wrapped in statements, here i++ and j++.
    EXPECT_EQ(update->item()->kind(), NodeKind::CompoundStmt);

    auto* listed = static_cast<ForStmt*>(s[2]);
    // Several expressions in the first clause make a NodeList, unlike the single CompoundStmt of
    // the empty clause.
    EXPECT_EQ(NodeList::length(asNodeList(listed->initialisation())), 2);
    DeclStmt* final = asDeclStmt(static_cast<ForStmt*>(s[3])->initialisation());
    ASSERT_NE(final, nullptr);
    // The final of a for header leaves no bit on the variable, unlike that of a local declaration,
    // which JumpsSynchronizedAndEmptyStatements finds as Final.
    EXPECT_EQ(asVarDecl(final->declarations()->item())->modifiers().word(), 0u);
}

TEST_F(ParserStatements, TryCatchAndFinallyForms) {
    std::vector<Node*> s = body("try { } finally { }\n"
                                "try { } catch (A a) ;\n"
                                "try { } catch (A a) { } catch (B b) { } finally { }");
    ASSERT_EQ(s.size(), 3u);
    auto* finallyOnly = static_cast<TryBlockStmt*>(s[0]);
    EXPECT_EQ(finallyOnly->catches(), nullptr);
    EXPECT_NE(finallyOnly->finallyClause(), nullptr);
    auto* semicolon = static_cast<TryBlockStmt*>(s[1]);
    ASSERT_EQ(StmtList::length(semicolon->catches()), 1);
    auto* clause = static_cast<CatchStmt*>(semicolon->catches()->item());
    // A catch closed by a semicolon has a null body, which tells it apart from one with an empty
    // block.
    EXPECT_EQ(clause->body(), nullptr);
    EXPECT_EQ(clause->parameter()->getID(), id("a"));
    EXPECT_EQ(clause->parameter()->type()->getID(), id("A"));
    auto* both = static_cast<TryBlockStmt*>(s[2]);
    EXPECT_EQ(StmtList::length(both->catches()), 2);
    EXPECT_NE(both->finallyClause(), nullptr);
}

TEST_F(ParserStatements, JumpsSynchronizedAndEmptyStatements) {
    std::vector<Node*> s = body("break;\nbreak out;\ncontinue;\ncontinue in;\nreturn;\nreturn 1;\n"
                                "throw e;\nsynchronized (this) x();\n;\nfinal int v = 1;\n{ }");
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(static_cast<BreakStmt*>(s[0])->label(), nullptr);
    // Names are interned, so comparing the pointers compares the names.
    EXPECT_EQ(static_cast<BreakStmt*>(s[1])->label(), id("out"));
    EXPECT_EQ(static_cast<ContinueStmt*>(s[3])->label(), id("in"));
    EXPECT_EQ(static_cast<ReturnStmt*>(s[4])->expression(), nullptr);
    EXPECT_EQ(static_cast<ReturnStmt*>(s[5])->expression()->kind(), NodeKind::IntConstant);
    EXPECT_EQ(s[6]->kind(), NodeKind::ThrowStmt);
    auto* sync = static_cast<SynchronizedStmt*>(s[7]);
    ASSERT_EQ(sync->kind(), NodeKind::SynchronizedStmt);
    EXPECT_EQ(sync->lock()->kind(), NodeKind::ThisDecl);
    EXPECT_EQ(sync->body()->kind(), NodeKind::CompoundStmt);
    // A lone semicolon is a CompoundStmt with no expression, not a missing item, so it keeps its
    // place in the list.
    EXPECT_EQ(asCompoundStmt(s[8])->expression(), nullptr);
    auto* v = asVarDecl(asDeclStmt(s[9])->declarations()->item());
    EXPECT_EQ(v->modifiers().word(), uint32_t(JavaModifiers::Final));
    EXPECT_EQ(s[10]->kind(), NodeKind::BlockStmt);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(s[i]->line(), i + 3) << i;
}

TEST_F(ParserStatements, ALocalClassIsAClassStatement) {
    std::vector<Node*> s = body("class L { int x; }\nL l;");
    ASSERT_EQ(s.size(), 2u);
    ASSERT_EQ(s[0]->kind(), NodeKind::ClassDeclStmt);
    auto* local = asLocalClass(static_cast<ClassDeclStmt*>(s[0])->localClass());
    ASSERT_NE(local, nullptr);
    // The pointer must be the very node of class A, not another type of the same name.
    EXPECT_EQ(local->enclosingClass(), firstType());
    EXPECT_EQ(local->members()->item()->kind(), NodeKind::FieldDecl);
    // The second statement finds the class declared just before it, so l has that node as its type
    // and not an unresolved one.
    EXPECT_EQ(asVarDecl(asDeclStmt(s[1])->declarations()->item())->type(), local);
}

TEST_F(ParserStatements, ExplicitConstructorCallsComeFirst) {
    // Constructors are members, so this source goes straight to parse() instead of into the method
    // body that body() writes.
    ASSERT_TRUE(parse("class A extends B {\n"
                      "  A() { this(1); x(); }\n"
                      "  A(int i) { super(i, 2); }\n"
                      "  A(long l) { outer.super(); }\n"
                      "}\n"));
    std::vector<Node*> all = items(firstType()->members());
    ASSERT_EQ(all.size(), 3u);
    // Takes the first statement of constructor i, where an explicit this or super call has to
    // stand.
    auto stmt0 = [&](int i) {
        return asCompoundStmt(
            static_cast<ExplicitConstructorDecl*>(all[i])->body()->statements()->item());
    };
    ASSERT_NE(stmt0(0), nullptr);
    EXPECT_EQ(stmt0(0)->expression()->kind(), NodeKind::ThisCallExpr);
    auto* thisCall = static_cast<ThisCallExpr*>(stmt0(0)->expression());
    EXPECT_EQ(thisCall->callee()->kind(), NodeKind::ThisDecl);
    EXPECT_EQ(NodeList::length(asNodeList(thisCall->arguments())), 1);
    // The count covers this(1) and x(), so the explicit call is an ordinary item of the body's
    // list.
    EXPECT_EQ(StmtList::length(static_cast<ExplicitConstructorDecl*>(all[0])->body()->statements()),
              2);
    EXPECT_EQ(stmt0(1)->expression()->kind(), NodeKind::SuperCallExpr);
    // With an outer instance in front, the call becomes the member of a ComponentRef instead of
    // the statement's direct expression.
    ComponentRef* qualified = asComponentRef(stmt0(2)->expression());
    ASSERT_NE(qualified, nullptr);
    EXPECT_EQ(qualified->member()->kind(), NodeKind::SuperCallExpr);
}

TEST_F(ParserStatements, DocumentationCommentsStandInTheStatementList) {
    std::vector<Node*> s = body("x();\n/** note */\ny();");
    ASSERT_EQ(s.size(), 2u) << "a comment after a statement belongs to it";
    // This second call rewrites the same test file and replaces the parser. Here no statement
    // comes before the comment, so it becomes an item of its own ahead of x().
    s = body("/** first */\nx();");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0]->kind(), NodeKind::DocNode);
}

TEST_F(ParserStatements, StatementExpressions) {
    std::vector<Node*> s = body("a = 1; a += 1; ++a; --a; a++; a--; f(); new A(); this.g();");
    ASSERT_EQ(s.size(), 9u);
    std::vector<int> kinds;
    for (Node* n : s)
        kinds.push_back(asCompoundStmt(n)->expression()->kind());
    // The kinds are compared as one row in source order. Both f() and this.g() give
    // ExplicitCallExpr, so the qualifier does not change the kind.
    EXPECT_EQ(kinds, (std::vector<int>{NodeKind::ModifyExpr, NodeKind::PlusModifyExpr,
                                       NodeKind::PreIncrementExpr, NodeKind::PreDecrementExpr,
                                       NodeKind::PostIncrementExpr, NodeKind::PostDecrementExpr,
                                       NodeKind::ExplicitCallExpr, NodeKind::NewExpr,
                                       NodeKind::ExplicitCallExpr}));
}

} // namespace
