// The printer's texts for expressions, literals, statements and
// declarations, one table each.
#include "PrinterTrees.h"

#include <vector>

namespace {

// One row of a table. The expected text is compared whole, so spaces, indentation and the closing
// newline of a statement or declaration are part of what a row checks.
struct Case {
    // Names the row in a failure message. A plain pointer is enough because the rows pass string
    // literals, which live as long as the program.
    const char* what;
    // Root of the tree to print. Nothing here deletes it, and rows may share nodes, so copying a
    // row copies just the pointer.
    Node* node;
    std::string expected;
};

// Prints each row's tree with the given function and compares the text. The parameter is a plain
// function pointer, so it accepts a free function such as nodeToString or a static member such as
// PrinterTest::full, but not a lambda with captures. EXPECT_EQ does not stop the loop, so one run
// reports every row that differs.
void expectTexts(const std::vector<Case>& cases, std::string (*render)(Node*)) {
    for (const Case& c : cases) {
        // Every row fails on the same source line below, so the label is what tells them apart.
        // The trace ends with the loop body and does not leak into the next row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(render(c.node), c.expected);
    }
}

// Supplies four variables as leaves for the trees. The same node is used in many rows and
// sometimes twice in one tree, as in "a ? b ? c : d : a", so a printer that changed the nodes it
// visits could make one row disturb another.
class ReconTest : public PrinterTest {
protected:
    // The test framework builds a new fixture for each test, so these variables are fresh every
    // time. An override here replaces the base version, which is why the base set-up has to be
    // called explicitly, before the variables are made.
    void SetUp() override {
        PrinterTest::SetUp();
        a = var("a");
        b = var("b");
        c = var("c");
        d = var("d");
    }
    VarDecl* a = nullptr;
    VarDecl* b = nullptr;
    VarDecl* c = nullptr;
    VarDecl* d = nullptr;
};

// The trees hold no parentheses, just nesting, so each pair in the expected text is the printer's
// own decision. Dropping a needed pair changes the meaning: with a=5, b=3, c=1, "a - (b - c)" is 3
// but "a - b - c" is 1. Assignment groups to the right, so "a = b = c" needs none, while equality
// groups to the left and "a == (b == c)" does.
TEST_F(ReconTest, ExpressionsGetParenthesesOnlyWherePrecedenceAndAssociativityNeedThem) {
    // Has neither owner nor body, because the rows use it just as a callee, where its name is all
    // that is expected. It appears both called directly, "m()", and through a member access,
    // "a.m(b, c)".
    auto* method =
        new NamedFunctionDecl(nullptr, id("m"), VoidType::theVoid, nullptr, nullptr, nullptr, at());
    // The class has a member on purpose: if the printer wrote out a class met inside an
    // expression, the body would show up as extra text after "K".
    LocalClass* k = classWithBody("K");
    // Rows are built from the inside out, so the innermost constructor call is the tightest group.
    // In "-(-a)" the parentheses also keep the two signs apart, since "--a" would read as a
    // decrement. The long assignment rows nest on the right and put five operators into a single
    // text each, which needs no parentheses at any level.
    std::vector<Case> cases = {
        {"right operand of '-' is a subtraction", new MinusExpr(a, new MinusExpr(b, c)),
         "a - (b - c)"},
        {"left operand of '-' is a subtraction", new MinusExpr(new MinusExpr(a, b), c),
         "a - b - c"},
        {"sum minus", new MinusExpr(new PlusExpr(a, b), c), "a + b - c"},
        {"minus a sum", new MinusExpr(a, new PlusExpr(b, c)), "a - (b + c)"},
        {"chained assignment", new ModifyExpr(a, new ModifyExpr(b, c)), "a = b = c"},
        {"assignment as an operand", new PlusExpr(new ModifyExpr(a, b), c), "(a = b) + c"},
        {"sum times a value", new MultExpr(new PlusExpr(a, b), c), "(a + b) * c"},
        {"sum of a product", new PlusExpr(a, new MultExpr(b, c)), "a + b * c"},
        {"value times a sum", new MultExpr(a, new PlusExpr(b, c)), "a * (b + c)"},
        {"compound assignment of a sum", new PlusModifyExpr(a, new PlusExpr(b, c)), "a += b + c"},
        {"or of an and", new TruthOrExpr(a, new TruthAndExpr(b, c)), "a || b && c"},
        {"and of an or", new TruthAndExpr(new TruthOrExpr(a, b), c), "(a || b) && c"},
        {"comparison compared", new EQExpr(new LTExpr(a, b), c), "a < b == c"},
        {"equality on the right", new EQExpr(a, new EQExpr(b, c)), "a == (b == c)"},
        {"shift of a sum", new LShiftExpr(new PlusExpr(a, b), c), "a + b << c"},
        {"and of an xor of an or", new BitAndExpr(new BitXorExpr(new BitIorExpr(a, b), c), d),
         "((a | b) ^ c) & d"},
        {"cast of a sum", new CastExpr(new PlusExpr(a, b), IntType::theInt), "(int) (a + b)"},
        {"cast of a cast", new CastExpr(new CastExpr(a, LongType::theLong), IntType::theInt),
         "(int) (long) a"},
        {"cast of a name", new CastExpr(a, DoubleType::theDouble), "(double) a"},
        {"negation of a negation", new NegateExpr(new NegateExpr(a)), "-(-a)"},
        {"negation of a sum", new NegateExpr(new PlusExpr(a, b)), "-(a + b)"},
        {"not of an and", new TruthNotExpr(new TruthAndExpr(a, b)), "!(a && b)"},
        {"unary operators", new PlusExpr(new UnaryPlusExpr(a), new BitNotExpr(b)), "+a + ~b"},
        {"increments", new PlusExpr(new PostIncrementExpr(a), new PreDecrementExpr(b)),
         "a++ + --b"},
        {"post decrement and pre increment",
         new MinusExpr(new PostDecrementExpr(a), new PreIncrementExpr(b)), "a-- - ++b"},
        {"conditional in a sum", new PlusExpr(a, new CondExpr(b, c, d)), "a + (b ? c : d)"},
        {"conditional of conditionals", new CondExpr(a, new CondExpr(b, c, d), a),
         "a ? b ? c : d : a"},
        {"member access chain", new ComponentRef(new ComponentRef(a, b), c), "a.b.c"},
        {"call with arguments", new ExplicitCallExpr(new ComponentRef(a, method), list({b, c})),
         "a.m(b, c)"},
        {"call without arguments", new ExplicitCallExpr(method, nullptr), "m()"},
        {"call with one argument that is not a list", new ExplicitCallExpr(method, a), "m(a)"},
        {"call of a call's result",
         new ExplicitCallExpr(new ComponentRef(new ExplicitCallExpr(method, nullptr), method),
                              nullptr),
         "m().m()"},
        {"this and super calls",
         new PlusExpr(new ThisCallExpr(nullptr, list({a})), new SuperCallExpr(nullptr, nullptr)),
         "this(a) + super()"},
        {"array element", new ArrayRef(a, new PlusExpr(b, c)), "a[b + c]"},
        {"element of an element", new ArrayRef(new ArrayRef(a, b), c), "(a[b])[c]"},
        {"field of this", new ComponentRef(new ThisDecl(k), a), "this.a"},
        {"field of super", new ComponentRef(new SuperDecl(k), a), "super.a"},
        {"length of an array", new ComponentRef(a, new BuiltinFieldDecl(id("length"))), "a.length"},
        {"unresolved member and callee",
         new ExplicitCallExpr(
             new ComponentRef(new ComponentRef(a, new UnresolvedFieldDecl(id("f"))),
                              new UnresolvedFunctionDecl(id("g"))),
             nullptr),
         "a.f.g()"},
        {"shifts", new ZeroRShiftExpr(new RShiftExpr(a, b), c), "a >> b >>> c"},
        {"comparisons", new TruthAndExpr(new LEExpr(a, b), new GEExpr(c, d)), "a <= b && c >= d"},
        {"greater and not equal", new NEExpr(new GTExpr(a, b), c), "a > b != c"},
        {"division and remainder", new ModExpr(new DivExpr(a, b), c), "a / b % c"},
        {"compound assignments",
         new MinusModifyExpr(
             a, new MultModifyExpr(
                    b, new DivModifyExpr(c, new ModModifyExpr(d, new AndModifyExpr(a, b))))),
         "a -= b *= c /= d %= a &= b"},
        {"more compound assignments",
         new XorModifyExpr(a, new IorModifyExpr(b, new LShiftModifyExpr(
                                                       c, new RShiftModifyExpr(
                                                              d, new ZeroRShiftModifyExpr(a, b))))),
         "a ^= b |= c <<= d >>= a >>>= b"},
        {"comma operator", new CompoundExpr(a, new ModifyExpr(b, c)), "a, b = c"},
        {"instanceof a class", new InstanceOfExpr(a, k), "a instanceof K"},
        {"creation with arguments", new NewExpr(list({a, b}), k, nullptr), "new K(a, b)"},
        {"creation without arguments", new NewExpr(nullptr, k, nullptr), "new K()"},
        {"array creation", new NewExpr(nullptr, new ArrayType(IntType::theInt, num(5)), nullptr),
         "new int[5]"},
        {"array creation with an initializer",
         new NewExpr(new ArrayType(IntType::theInt), inits({num(1), num(2)})), "new int[]{1, 2}"},
        {"class literal", new ClassObjectDecl(k, nullptr, at()), "K.class"},
        {"never-built operators", new PlusExpr(new DeleteExpr(a), new TypeofExpr(new VoidExpr(b))),
         "delete a + typeof void b"},
    };
    // Full mode: names inside expressions come from the expression nesting.
    expectTexts(cases, PrinterTest::full);
}

TEST_F(ReconTest, LiteralsAreWrittenAsTheyStandWithCharactersOutsidePrintableAsciiEscaped) {
    // Mind the two levels of escaping. In C++ "\\t" is a backslash followed by a t, both
    // printable, so it passes through unchanged; "\t" is one tab character, which has to be
    // escaped. The quotes are part of the stored text, so a printer that added its own would
    // double them.
    std::vector<Case> cases = {
        {"int with its text", new IntConstant(31, u"0x1F"), "0x1F"},
        {"int without text", new IntConstant(42, nullptr), "42"},
        {"negative int without text", new IntConstant(-7, nullptr), "-7"},
        {"long", new LongConstant(u"10L"), "10L"},
        {"float", new FloatConstant(u"1.5f"), "1.5f"},
        {"double", new DoubleConstant(u"2.0e3"), "2.0e3"},
        {"char escape as written", new CharacterConstant(u'\n', u"'\\n'"), "'\\n'"},
        {"char beyond ASCII", new CharacterConstant(0xe9, u"'\u00e9'"), "'\\u00e9'"},
        {"string escapes as written", new StringConstant(u"\"a\\tb\\\"\"", nullptr),
         "\"a\\tb\\\"\""},
        {"raw control character in a string", new StringConstant(u"\"a\tb\"", nullptr),
         "\"a\\u0009b\""},
        {"16-bit character in a string", new StringConstant(u"\"\u4e2d\"", nullptr), "\"\\u4e2d\""},
        {"unicode escape stays as written", new StringConstant(u"\"\\u0041\"", nullptr),
         "\"\\u0041\""},
        {"true", BooleanConstant::theTrue, "true"},
        {"false", BooleanConstant::theFalse, "false"},
        {"null", NullConstant::theNull, "null"},
    };
    expectTexts(cases, PrinterTest::full);
}

// These rows are rendered by nodeToString, which writes a class by name. In full mode the last
// row, a class standing alone, would be written out with its body.
TEST_F(ReconTest, TypesAreWrittenByTheirJavaNames) {
    LocalClass* k = classWithBody("K");
    // Nesting casts lets one row cover seven primitive types. The outermost cast is written first,
    // so the expected text lists the types in the reverse of the order in which they were wrapped
    // around a. Types without a text still leave the cast's parentheses and space, hence "() () ()
    // a".
    std::vector<Case> cases = {
        {"void", VoidType::theVoid, "void"},
        {"primitive types",
         new CastExpr(
             new CastExpr(
                 new CastExpr(
                     new CastExpr(new CastExpr(new CastExpr(new CastExpr(a, CharType::theChar),
                                                            DoubleType::theDouble),
                                               FloatType::theFloat),
                                  LongType::theLong),
                     ShortType::theShort),
                 ByteType::theByte),
             BooleanType::theBoolean),
         "(boolean) (byte) (short) (long) (float) (double) (char) a"},
        {"unknown", UnknownType::theUnknown, "unknown"},
        {"types that write nothing",
         new CastExpr(new CastExpr(new CastExpr(a, StringType::theString), NullType::theNullType),
                      NumberType::theNumber),
         "() () () a"},
        {"unresolved", new UnresolvedUserType(id("Vector")), "Vector"},
        {"class from a class file", new RemoteUserType(nullptr, id("String"), id("String.class")),
         "String"},
        {"array of arrays", new ArrayType(new ArrayType(IntType::theInt)), "int[][]"},
        {"array of a class", new ArrayType(k), "K[]"},
        {"qualified type", new ScopedType(k, new UnresolvedUserType(id("Inner"))), "K.Inner"},
        {"a class by itself", k, "K"},
    };
    expectTexts(cases, nodeToString);
}

// Each tree is printed from column 0. A block used as a sub-statement is indented as a whole: in
// the try row its braces stand at column 4 and its contents at 8, and a catch clause stands at 4
// with its own block at 8. A block that is itself the root keeps its braces at column 0.
TEST_F(ReconTest, StatementsAreWrittenOnePerLineWithSubStatementsIndentedByFour) {
    // The catch parameter. Its type is unresolved, so the header "catch (E e)" has to come from
    // the identifier alone.
    auto* e = new ParmDecl(id("e"), new UnresolvedUserType(id("E")), at());
    auto* outer = id("outer");
    // In a for header the type is written once, so array brackets move to the name: "int x[], y =
    // 2". Written as "int[] x, y = 2", y would become an array too. A DeclStmt outside a header
    // repeats the type on a line per variable. Labels go four columns left of the statements
    // around them: in the switch row the block's contents are at 8, so "case 1:" is at 4 and
    // "break;" at 8.
    std::vector<Case> cases = {
        {"if without else", new IfStmt(a, exprStmt(new ModifyExpr(b, c)), nullptr, at()),
         "if (a)\n    b = c;\n"},
        {"if with else",
         new IfStmt(a, exprStmt(new ModifyExpr(b, c)), new ReturnStmt(nullptr, at()), at()),
         "if (a)\n    b = c;\nelse\n    return;\n"},
        {"while", new WhileStmt(new LTExpr(a, b), exprStmt(new PostIncrementExpr(a)), at()),
         "while (a < b)\n    a++;\n"},
        {"do while", new DoWhileStmt(exprStmt(new PostIncrementExpr(a)), new LTExpr(a, b), at()),
         "do\n    a++;\nwhile(a < b);\n"},
        {"for with declarations: type once, array levels on the name",
         new ForStmt(new DeclStmt(list({var("x", new ArrayType(IntType::theInt)),
                                        var("y", IntType::theInt, num(2))}),
                                  at()),
                     new LTExpr(a, b), exprStmt(new PostIncrementExpr(a)), exprStmt(nullptr), at()),
         "for (int x[], y = 2; a < b; a++)\n    ;\n"},
        {"for with expression lists",
         new ForStmt(
             list({exprStmt(new ModifyExpr(a, num(0))), exprStmt(new ModifyExpr(b, num(1)))}),
             nullptr,
             list({exprStmt(new PostIncrementExpr(a)), exprStmt(new PostDecrementExpr(b))}),
             exprStmt(nullptr), at()),
         "for (a = 0, b = 1; ; a++, b--)\n    ;\n"},
        {"for with nothing but a body", new ForStmt(nullptr, nullptr, nullptr, block({}), at()),
         "for (; ; )\n    {\n    }\n"},
        {"switch with case and default labels",
         new SwitchStmt(
             a,
             block(
                 {new SwitchLabelStmt(labels({new CaseLabel(num(1)), new DefaultLabel}),
                                      stmts({new BreakStmt(nullptr, at())}), at()),
                  new SwitchLabelStmt(labels({new CaseLabel(new PlusExpr(b, c))}), nullptr, at())}),
             at()),
         "switch(a)\n    {\n    case 1:\n    default:\n        break;\n    case b + c:\n    }\n"},
        {"synchronized keeps its two spaces", new SynchronizedStmt(a, block({}), at()),
         "synchronized  (a)\n    {\n    }\n"},
        {"try, catch and finally",
         new TryBlockStmt(block({exprStmt(new PostIncrementExpr(a))}),
                          stmts({new CatchStmt(e, block({}), at())}),
                          new FinallyStmt(block({}), at()), at()),
         "try\n    {\n        a++;\n    }\n    catch (E e)\n        {\n        }\n"
         "    finally\n        {\n        }\n"},
        {"try and finally only",
         new TryBlockStmt(block({}), nullptr, new FinallyStmt(block({}), at()), at()),
         "try\n    {\n    }\n    finally\n        {\n        }\n"},
        {"throw",
         new ThrowStmt(new NewExpr(nullptr, new UnresolvedUserType(id("E")), nullptr), at()),
         "throw new E();\n"},
        {"return a value", new ReturnStmt(new PlusExpr(a, b), at()), "return a + b;\n"},
        {"empty statement", exprStmt(nullptr), ";\n"},
        {"block", block({exprStmt(new PostIncrementExpr(a)), exprStmt(new PostIncrementExpr(b))}),
         "{\n    a++;\n    b++;\n}\n"},
        {"empty block", block({}), "{\n}\n"},
        {"break and continue with and without labels",
         block({new BreakStmt(outer, at()), new BreakStmt(nullptr, at()),
                new ContinueStmt(outer, at()), new ContinueStmt(nullptr, at())}),
         "{\n    break outer;\n    break;\n    continue outer;\n    continue;\n}\n"},
        {"declarations one per line",
         new DeclStmt(list({var("x", IntType::theInt, num(1)), var("y", BooleanType::theBoolean)}),
                      at()),
         "int x = 1;\nboolean y;\n"},
        {"a label four columns left of its statement",
         block({new LabelStmt(labels({new NameLabel(outer)}),
                              new WhileStmt(a, new BreakStmt(outer, at()), at()), at())}),
         "{\nouter:\n    while (a)\n        break outer;\n}\n"},
        {"javadoc in a statement list writes nothing",
         block({new DocNode(new DocStringNode("text"), nullptr, false, at()),
                exprStmt(new PostIncrementExpr(a))}),
         "{\n    a++;\n}\n"},
        {"the javadoc nodes write nothing",
         block({new DocTagNode("@see", new DocStringNode("x"), at()),
                new DocTagList(new DocTagNode("@see", nullptr, at())), new DocStringNode("y")}),
         "{\n}\n"},
    };
    expectTexts(cases, PrinterTest::full);
}

// The indentation is 0 at the start: a label there cannot go further left,
// and the statements after it stay at the margin.
TEST_F(ReconTest, LabelsAtTheLeftMarginKeepTheIndentationAtZero) {
    // A bare statement list, with no block around it, so printing starts at column 0 with a label
    // as the first thing written. Two names on one label statement give a line each.
    StmtList* top = stmts({new LabelStmt(labels({new NameLabel(id("l1")), new NameLabel(id("l2"))}),
                                         exprStmt(new PostIncrementExpr(a)), at()),
                           new SwitchLabelStmt(labels({new DefaultLabel}), nullptr, at()),
                           exprStmt(new PostIncrementExpr(b)), block({})});
    // Moving left by four, stopping at 0 and then adding four back would put "a++;" at column 4.
    // The statements after both kinds of label, and the braces of the final block, show that the
    // earlier indentation is restored instead.
    EXPECT_EQ(full(top), "l1:\nl2:\na++;\ndefault:\nb++;\n{\n}\n");

    // Inside a label at the margin, what is indented further starts from 0.
    auto* creation = new NewExpr(nullptr, cls("K"), block({}));
    // A creation with a body is used as the case expression because it makes the label itself span
    // several lines. The outer braces are the creation's body and the inner pair is the empty
    // block in it, at 0 + 4 columns. The closing brace returns to column 0, and the label's colon
    // follows it directly.
    EXPECT_EQ(full(new SwitchLabelStmt(labels({new CaseLabel(creation)}), nullptr, at())),
              "case new K() {\n    {\n    }\n}:\n");
}

// Unlike the block of an if or while, a method's body keeps its braces in the column of its header
// and indents just its contents.
TEST_F(ReconTest, DeclarationsAreWrittenInFullWithModifiersInTheirFixedOrder) {
    // The constructors below are given no name, so the "A" in their expected texts can come just
    // from this owner.
    LocalClass* owner = classWithBody("A");
    // Used as a type in fields and parameters. It has a body, so a row would fail if a declaration
    // wrote the class out instead of naming it.
    LocalClass* other = classWithBody("B");
    // The same node is the parameter and the operand of the return in the method below. It has to
    // print as "int x" in the parameter list and as plain "x" in the body.
    auto* x = parm("x", IntType::theInt);
    auto* y = parm("y", other);
    // It is given a throws list so that the row can show the list leaves no trace in the text. The
    // method is also the callee of the local variable row, where just "m" is expected.
    auto* method = new NamedFunctionDecl(owner, id("m"), VoidType::theVoid, list({x, y}),
                                         block({new ReturnStmt(x, at())}),
                                         types({new UnresolvedUserType(id("IOException"))}), at());
    // Modifiers are bits combined with "|", so the order in which they are named here carries no
    // information. The order of the words in the text is the printer's.
    method->setModifiers(JavaModifiers(JavaModifiers::Public | JavaModifiers::Synchronized));
    // Null stands for an absent part: no parameter list still prints "()", and no body prints ";"
    // in place of the braces.
    auto* abstractMethod = new NamedFunctionDecl(owner, id("f"), new ArrayType(IntType::theInt),
                                                 nullptr, nullptr, nullptr, at());
    abstractMethod->setModifiers(JavaModifiers(JavaModifiers::Abstract));
    auto* constructor = new ExplicitConstructorDecl(owner, list({parm("n", IntType::theInt)}),
                                                    block({}), nullptr, at());
    constructor->setModifiers(JavaModifiers(JavaModifiers::Protected));
    // Printed as a root, a parameter has no semicolon and no newline, unlike a field or a local
    // variable.
    auto* finalParm = parm("z", IntType::theInt);
    finalParm->setModifiers(JavaModifiers(JavaModifiers::Final));

    // 0x7ff sets the lowest eleven bits. Ten of them give the ten words expected in that row, and
    // the eleventh is the interface bit. Fields keep array brackets on the type, "int[] v", in
    // contrast to the for header. An implicit constructor has to give an empty string, without
    // even a newline, or it would leave a blank line in its class.
    std::vector<Case> cases = {
        {"field with modifiers and initializer",
         field("MAX", IntType::theInt,
               JavaModifiers::Private | JavaModifiers::Static | JavaModifiers::Final, num(10)),
         "private static final int MAX = 10;\n"},
        {"every modifier in order; the interface bit writes nothing",
         field("all", IntType::theInt, 0x7ff),
         "public private protected static final "
         "synchronized volatile transient native "
         "abstract int all;\n"},
        {"field of a class type names the class", field("b", other, 0, NullConstant::theNull),
         "B b = null;\n"},
        {"field of an array of a class", field("bs", new ArrayType(other)), "B[] bs;\n"},
        {"field initialised with an array initializer",
         field("v", new ArrayType(IntType::theInt), 0, inits({num(1), inits({num(2), num(3)})})),
         "int[] v = {1, {2, 3}};\n"},
        {"local variable initialised with a call",
         var("r", IntType::theInt, new ExplicitCallExpr(method, list({a, num(2)}))),
         "int r = m(a, 2);\n"},
        {"method: no throws clause is written", method,
         "public synchronized void m(int x, B y)\n{\n    return x;\n}\n"},
        {"method without a body", abstractMethod, "abstract int[] f();\n"},
        {"constructor is named after its class", constructor, "protected A(int n)\n{\n}\n"},
        {"constructor without a body",
         new ExplicitConstructorDecl(owner, nullptr, nullptr, nullptr, at()), "A();\n"},
        {"implicit constructor writes nothing", new ImplicitConstructorDecl(owner), ""},
        {"parameter with a modifier", finalParm, "final int z"},
        {"initializer block",
         new InitializerDecl(owner, block({exprStmt(new PostIncrementExpr(a))})),
         "static {\n    a++;\n}\n"},
        {"import", new ImportDecl(id("java.util.Vector"), at()), "import java.util.Vector;\n"},
        {"package in full mode", new PackageDecl(nullptr, id("p")), "package p;\n"},
        {"this and super", new PlusExpr(new ThisDecl(owner), new SuperDecl(other)), "this + super"},
    };
    expectTexts(cases, PrinterTest::full);
}

// Where a class stands in the tree decides how much of it is written: superclass and interfaces by
// name, a class nested in a class whole, and a class nested in an interface by name.
TEST_F(ReconTest, ClassesAndInterfacesAreWrittenWithTheirHeadersAndMembers) {
    LocalClass* base = classWithBody("B");
    LocalInterface* i = iface("I");
    // Gives the interface a body, so that writing it out in an "implements" or "extends" list
    // would be noticed.
    i->setMembers(list({field("inside", IntType::theInt)}));
    LocalInterface* j = iface("J");
    LocalClass* k = cls("A", JavaModifiers::Public | JavaModifiers::Final);
    k->setSuperclass(base);
    k->setInterfaces(types({i, j}));
    LocalClass* nested = cls("N", JavaModifiers::Static);
    nested->setMembers(list({field("x", IntType::theInt)}));
    // The method needs its class as owner and the class needs the method as a member, so the class
    // is created first and its members are set afterwards. The same holds for the interface below.
    auto* run =
        new NamedFunctionDecl(k, id("run"), VoidType::theVoid, nullptr, block({}), nullptr, at());
    // Members are written in list order. The implicit constructor comes last to check that it adds
    // no line before the closing brace.
    k->setMembers(list({field("n", IntType::theInt), run, nested, new ImplicitConstructorDecl(k)}));

    // The Interface bit is set here, yet the word "interface" is expected once: the header writes
    // it, and the modifier bit itself adds nothing.
    LocalInterface* face = iface("F", JavaModifiers::Public | JavaModifiers::Interface);
    face->setInterfaces(types({i, j}));
    // Expected as a bare "M", with no indentation and no newline, so the interface's closing brace
    // follows it on the same line. Compare the nested class N, which is written whole at four
    // columns with its field at eight.
    LocalClass* memberClass = classWithBody("M");
    face->setMembers(list(
        {new NamedFunctionDecl(face, id("f"), IntType::theInt, nullptr, nullptr, nullptr, at()),
         memberClass}));

    // Its members are left unset, and the braces are still expected, on two lines with nothing
    // between them.
    LocalClass* plain = cls("P");
    std::vector<Case> cases = {
        {"class with superclass, interfaces, members and a nested class", k,
         "public final class A extends B implements I, J {\n"
         "    int n;\n"
         "    void run()\n"
         "    {\n"
         "    }\n"
         "    static class N {\n"
         "        int x;\n"
         "    }\n"
         "}\n"},
        {"interface: its members see every class by name", face,
         "public interface F extends I, J{\n"
         "    int f();\n"
         "M}\n"},
        {"class without members", plain, "class P {\n}\n"},
    };
    expectTexts(cases, PrinterTest::full);
}

TEST_F(ReconTest, NamesOnlyModeWritesClassesAndPackagesByName) {
    LocalClass* k = classWithBody("K");
    auto* java = new PackageDecl(nullptr, id("java"));
    // Although java is its parent, the package alone prints as "util". In the row for
    // "java.util.Vector" the dots come from the nested ComponentRef nodes, not from this link.
    auto* util = new PackageDecl(java, id("util"));
    // Names-only mode shortens classes and packages but not other declarations: a field keeps its
    // initializer, semicolon and newline, and a method without a body still ends in ";".
    std::vector<Case> cases = {
        {"a class is only its name", k, "K"},
        {"an interface is only its name", iface("I"), "I"},
        {"a package is only its name", util, "util"},
        {"a qualified name",
         new ComponentRef(new ComponentRef(java, util), new UnresolvedUserType(id("Vector"))),
         "java.util.Vector"},
        {"a field is written whole, its class type by name",
         field("k", k, 0, NullConstant::theNull), "K k = null;\n"},
        {"a method signature",
         new NamedFunctionDecl(k, id("f"), k, list({parm("x", k), parm("n", IntType::theInt)}),
                               nullptr, nullptr, at()),
         "K f(K x, int n);\n"},
        {"a type list", types({k, new UnresolvedUserType(id("U"))}), "K, U"},
    };
    expectTexts(cases, nodeToString);
    // Null is accepted and gives an empty string, so a caller can pass an absent node without
    // checking first.
    EXPECT_EQ(nodeToString(nullptr), "");
}

// Both prints go through the same printer object, so this checks that the mode can be changed
// between two walks and that the first walk leaves nothing behind that affects the second.
TEST_F(ReconTest, NamesOnlyCanBeSwitchedOffAgain) {
    LocalClass* k = classWithBody("K");
    // The printer keeps a pointer to this stream, so the stream is declared first and outlives it.
    std::ostringstream text;
    Recon printer(&text);
    printer.setNamesOnly(true);
    k->accept(printer);
    // Written straight to the shared stream to separate the two outputs. It lands between them
    // just because the printer has already written its first text by the time accept returns.
    text << '|';
    printer.setNamesOnly(false);
    k->accept(printer);
    EXPECT_EQ(text.str(), "K|class K {\n    int inside;\n}\n");
}

} // namespace
