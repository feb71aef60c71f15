// The printer on the trees the parser really makes: shared declaration
// nodes, parts that are missing, and very long or very deep input.
#include "PrinterTrees.h"

#include <string>
#include <vector>

namespace {

using ReconSharedTreeTest = PrinterTest;

// class A { static int n; { A.n++; } }: the initializer names its own class.
TEST_F(ReconSharedTreeTest, AClassUsedInsideItsOwnBodyIsWrittenByName) {
    LocalClass* a = cls("A");
    FieldDecl* n = field("n", IntType::theInt, JavaModifiers::Static);
    auto* init =
        new InitializerDecl(a, block({exprStmt(new PostIncrementExpr(new ComponentRef(a, n)))}));
    // The members come last because init already points at a. This closes the loop from the class
    // through its initializer back to the class, which the printer must not follow into the body
    // again.
    a->setMembers(list({n, init}));
    // The initializer's layout ("static " and then the block at its own
    // indentation) is the printer's.
    EXPECT_EQ(full(a), "class A {\n"
                       "    static int n;\n"
                       "    static     {\n"
                       "        A.n++;\n"
                       "    }\n"
                       "}\n");
}

TEST_F(ReconSharedTreeTest, AClassMetInsideAnExpressionIsWrittenByNameInFullMode) {
    // The body holds the field inside, so the text "inside;" appears if the class is written out
    // instead of named.
    LocalClass* k = classWithBody("K");
    VarDecl* x = var("x", k);
    // Each row puts K, or a type built from it, in a different place where an expression can hold
    // a type. The variable x also has type K, but as an operand it shows only its own name.
    std::vector<std::pair<const char*, Node*>> uses = {
        {"static access qualifier", new ComponentRef(k, field("inside", IntType::theInt))},
        {"class literal", new ClassObjectDecl(k, nullptr, at())},
        {"class literal of an array", new ClassObjectDecl(new ArrayType(k), nullptr, at())},
        {"instanceof", new InstanceOfExpr(x, k)},
        {"cast type", new CastExpr(x, k)},
        {"cast to an array", new CastExpr(x, new ArrayType(k))},
        {"created type", new NewExpr(nullptr, k, nullptr)},
        {"bare operand", new ModifyExpr(x, k)},
        {"argument", new ExplicitCallExpr(new UnresolvedFunctionDecl(id("f")), list({k}))},
        {"qualified type", new CastExpr(x, new ScopedType(k, k))},
    };
    for (auto& [what, node] : uses) {
        SCOPED_TRACE(what);
        std::string text = full(node);
        EXPECT_NE(text.find('K'), std::string::npos) << text;
        // The semicolon matters: the static access row rightly writes the name inside, but only a
        // declaration in a written body would end it with a semicolon.
        EXPECT_EQ(text.find("inside;"), std::string::npos) << text;
        // The trailing space lets the class literals through, since K.class has no space after the
        // word, while a class heading does.
        EXPECT_EQ(text.find("class "), std::string::npos) << text;
    }
}

TEST_F(ReconSharedTreeTest, TypesInAForHeaderAndAClassLiteralAreWrittenByName) {
    LocalClass* k = classWithBody("K");
    auto* loop = new ForStmt(
        new DeclStmt(list({var("it", k, NullConstant::theNull), var("all", new ArrayType(k))}),
                     at()),
        nullptr, nullptr, exprStmt(new ModifyExpr(var("c"), new ClassObjectDecl(k, nullptr, at()))),
        at());
    // The type is written once, for the first variable. The second has an array of K as its type,
    // so only its brackets are added, after its name.
    EXPECT_EQ(full(loop), "for (K it = null, all[]; ; )\n    c = K.class;\n");
}

// A class written again where it is being written (here through a class
// declaration statement that names it) stops at its name.
TEST_F(ReconSharedTreeTest, AClassReachedAgainFromItsOwnBodyStopsAtItsName) {
    LocalClass* a = cls("A");
    auto* method = new NamedFunctionDecl(a, id("m"), VoidType::theVoid, nullptr,
                                         block({new ClassDeclStmt(a, at())}), nullptr, at());
    // The class now contains itself twice, as a member and through the statement in m(). Without a
    // stop at the name the printer would never finish.
    a->setMembers(list({method, a}));
    // The repeated name is written bare, with no indentation and no line end, so the closing brace
    // follows on the same line.
    EXPECT_EQ(full(a), "class A {\n"
                       "    void m()\n"
                       "    {\n"
                       "A    }\n"
                       "A}\n");

    LocalInterface* i = iface("I");
    // The interface is its own only member, the shortest such loop.
    i->setMembers(list({i}));
    EXPECT_EQ(full(i), "interface I{\nI}\n");
}

TEST_F(ReconSharedTreeTest, ALocalClassStatementWritesTheClassInFull) {
    LocalClass* owner = cls("A");
    LocalClass* local = classWithBody("L");
    // Both statements hold the same class node. The declaration statement writes its body, and the
    // variable after it writes just the name L.
    auto* method = new NamedFunctionDecl(
        owner, id("m"), VoidType::theVoid, nullptr,
        block({new ClassDeclStmt(local, at()), new DeclStmt(list({var("l", local)}), at())}),
        nullptr, at());
    // nodeToString otherwise writes names only, so this also shows that a class declaration
    // statement gets its body in that mode.
    EXPECT_EQ(nodeToString(method), "void m()\n"
                                    "{\n"
                                    "    class L {\n"
                                    "        int inside;\n"
                                    "    }\n"
                                    "    L l;\n"
                                    "}\n");
}

TEST_F(ReconSharedTreeTest, ADeclarationUsedInItsOwnInitializerIsWrittenByName) {
    VarDecl* x = var("x");
    // The variable has to exist before the sum can name it, so the initializer is set afterwards.
    // Writing x as a declaration again inside the sum would recurse without end.
    x->setInitializer(new PlusExpr(x, new IntConstant(1, u"1")));
    auto* callee =
        new NamedFunctionDecl(nullptr, id("f"), IntType::theInt, nullptr, nullptr, nullptr, at());
    // The same loop for a function: it is made without a body, which is then set to a call of the
    // function itself.
    callee->setBody(block({new ReturnStmt(new ExplicitCallExpr(callee, nullptr), at())}));
    EXPECT_EQ(full(x), "int x = x + 1;\n");
    EXPECT_EQ(full(callee), "int f()\n{\n    return f();\n}\n");
}

TEST_F(ReconSharedTreeTest, MissingPartsAreLeftOut) {
    VarDecl* a = var("a");
    VarDecl* b = var("b");
    auto* e = parm("e", new UnresolvedUserType(id("E")));
    LocalClass* k = cls("K");
    // Null cells stand first and in the middle, so the commas must depend on the names already
    // written and not on the position in the list.
    k->setInterfaces(types({nullptr, iface("I"), nullptr, iface("J")}));
    // Each row is a tree with a null or unsuitable part, and the exact text expected for it.
    // Separators go only between written parts: {a, null, b, null} gives "f(a, b)". A variable
    // without a type still writes the space before its name, and a for header whose list starts
    // with a type drops its whole first clause, even the variable after it.
    struct Row {
        const char* what;
        Node* node;
        const char* expected;
    } rows[] = {
        {"catch clause written with ';'", new CatchStmt(e, nullptr, at()), "catch (E e);\n"},
        {"try whose catch has no body",
         new TryBlockStmt(block({}), stmts({new CatchStmt(e, nullptr, at())}), nullptr, at()),
         "try\n    {\n    }\n    catch (E e);\n"},
        {"arguments that are none",
         new ExplicitCallExpr(new UnresolvedFunctionDecl(id("f")), list({a, nullptr, b, nullptr})),
         "f(a, b)"},
        {"statements that are none", block({nullptr, exprStmt(new PostIncrementExpr(a)), nullptr}),
         "{\n    a++;\n}\n"},
        {"members that are none", list({nullptr, field("f", IntType::theInt), nullptr}),
         "int f;\n"},
        {"interfaces that are none", k, "class K implements I, J {\n}\n"},
        {"empty initializer", inits({nullptr}), "{}"},
        {"for clauses that are none",
         new ForStmt(list({nullptr, exprStmt(nullptr), exprStmt(new PostIncrementExpr(a))}),
                     nullptr, list({exprStmt(new PostIncrementExpr(b)), nullptr}),
                     exprStmt(nullptr), at()),
         "for (a++; ; b++)\n    ;\n"},
        {"labels that are none",
         new LabelStmt(labels({nullptr, new NameLabel(id("l"))}),
                       exprStmt(new PostIncrementExpr(a)), at()),
         "l:\na++;\n"},
        {"variables with no type", var("v", nullptr), " v;\n"},
        {"a for header whose first item is no variable",
         new ForStmt(new DeclStmt(list({a->type(), a}), at()), nullptr, nullptr, exprStmt(nullptr),
                     at()),
         "for (; ; )\n    ;\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(full(row.node), row.expected);
    }
}

TEST_F(ReconSharedTreeTest, AHundredThousandElementInitializerIsWrittenWhole) {
    const int count = 100000;
    // All the cells share this one constant, so only the list grows.
    IntConstant* seven = num(7);
    InitializerList* head = nullptr;
    for (int i = 0; i < count; ++i)
        head = new InitializerList(seven, head);
    // The first 7 has no comma, so the loop starts at 1 and adds the other 99,999.
    std::string expected = "int[] big = {7";
    for (int i = 1; i < count; ++i)
        expected += ", 7";
    expected += "};\n";
    EXPECT_EQ(full(field("big", new ArrayType(IntType::theInt), 0, head)), expected);
}

TEST_F(ReconSharedTreeTest, AHundredThousandStatementsAndMembersAreWrittenWhole) {
    const int count = 100000;
    VarDecl* a = var("a");
    // One statement and one field serve all the cells; the printer has to write them again for
    // each cell.
    CompoundStmt* statement = exprStmt(new PostIncrementExpr(a));
    StmtList* statements = nullptr;
    NodeList* members = nullptr;
    FieldDecl* f = field("f", IntType::theInt);
    for (int i = 0; i < count; ++i) {
        statements = new StmtList(statement, statements);
        members = new NodeList(f, members);
    }
    std::string text = full(new BlockStmt(statements, at()));
    // The 4 stands for the braces and their line ends. Each statement adds 9 characters with its
    // indentation, 900,004 in all.
    EXPECT_EQ(text.size(), 4 + count * std::string("    a++;\n").size());
    LocalClass* k = cls("K");
    k->setMembers(members);
    EXPECT_EQ(full(k).size(),
              std::string("class K {\n}\n").size() + count * std::string("    int f;\n").size());
}

// The parser makes a + b + c + ... left-nested; each term is one level of
// the printer's recursion.
TEST_F(ReconSharedTreeTest, ATenThousandTermSumIsWrittenWithoutParentheses) {
    const int terms = 10000;
    VarDecl* a = var("a");
    Node* sum = a;
    // Starting from a single a, 9,999 additions make 10,000 terms, with the deepest nesting on the
    // left.
    for (int i = 1; i < terms; ++i)
        sum = new PlusExpr(sum, a);
    std::string expected = "a";
    for (int i = 1; i < terms; ++i)
        expected += " + a";
    EXPECT_EQ(full(new ReturnStmt(sum, at())), "return " + expected + ";\n");

    // Nested the other way, every right operand but the last is
    // parenthesized.
    Node* right = a;
    for (int i = 1; i < terms; ++i)
        right = new PlusExpr(a, right);
    std::string nested;
    // With 4 terms the loop would run twice and give "a + (a + (a + a))": terms - 2 opening
    // parentheses, then the innermost pair, then as many closing ones.
    for (int i = 2; i < terms; ++i)
        nested += "a + (";
    nested += "a + a" + std::string(terms - 2, ')');
    EXPECT_EQ(nodeToString(right), nested);
}

} // namespace
