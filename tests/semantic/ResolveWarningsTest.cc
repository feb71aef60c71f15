// Small Java sources and the exact resolver warnings they give, against the
// test class library.
#include "ResolveTestSupport.h"

#include <algorithm>

namespace {

using namespace resolvetest;

// One row of the table that drives both parameterised tests below. A row's source is written out
// as T.java and resolved twice, once with warnings on and once with them off, so a new row needs
// no test code of its own.
struct WarningCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, or googletest refuses the suite.
    const char* name;
    const char* source;
    // Compared as a whole: order, repeats and exact text all count, and an empty list states that
    // the source must resolve without a warning.
    std::vector<std::string> expected;
};

// googletest prints a parameter through this operator when a test fails; without it the struct
// would be shown as raw bytes. It has to stay in the namespace of WarningCase to be found.
std::ostream& operator<<(std::ostream& out, const WarningCase& c) {
    return out << c.name;
}

// Rows mix legal and illegal statements, so that the list also proves the legal ones silent.
// ByteRange has five fields but two warnings: 127, -128 and 65535 are the limits of their types,
// while 128 is too big for a byte and -1 too small for a char. In ArrayInitializer 300 fits the
// int array and fails only in the byte array. One mistake can give several messages, as with Nope,
// where the failed lookup is followed by the bad declaration. When adding a statement, put its
// messages where the resolver reaches them.
const WarningCase warningCases[] = {
    {"UnresolvedType",
     "class T { void f() { Nope n; } }",
     {"Unable to resolve class or interface \"Nope\"", "Bad type for declaration"}},
    {"UnresolvedTypeWithInitializer",
     "class T { void f() { Nope n = null; } }",
     {"Unable to resolve class or interface \"Nope\"", "Bad type for declaration",
      "Illegal initialization type."}},
    {"ClassExtendsInterface",
     "interface I {}\nclass T extends I {}",
     {"Class T cannot extend *interface* I"}},
    {"ClassImplementsClass",
     "class C {}\nclass T implements C {}",
     {"Class T cannot implement *class* C"}},
    {"InterfaceExtendsClass",
     "class C {}\ninterface T extends C {}",
     {"Interface T cannot extend *class* C"}},
    {"FieldInitialisedWithString", "class T { int x = \"s\"; }", {"Illegal initialization type."}},
    {"ByteRange",
     "class T { byte a = 127; byte b = -128; byte c = 128; char d = -1; char e = 65535; }",
     {"Illegal initialization type.", "Illegal initialization type."}},
    {"ArrayInitializer",
     "class T { int[] a = {1, 2, 300}; byte[] b = {1, 2, 300}; int[][] c = {{1}, {2, 3}}; }",
     {"Illegal initialization type."}},
    {"Casts",
     "class T { void f(Object o, Vector v) { String s = (String) o; int i = (int) \"q\";"
     " s = (String) v; int n = (int) null; } }",
     {"Illegal cast.", "Illegal cast."}},
    {"CallDoesNotMatch",
     "class T { void f(int a) {} void f(long a) {} void g() { f(1); f(1L); f(true); } }",
     {"Call to f doesn't match available functions"}},
    {"AmbiguousCall",
     "class T { void g(int a, long b) {} void g(long a, int b) {} void h() { g(1, 2); } }",
     {"Call to function g is ambiguous.  Possible matches: \n\tvoid g(int, long)"
      "\n\tvoid g(long, int)"}},
    {"AmbiguousArrayArgument",
     "class T { void g(Object o) {} void g(Cloneable c) {} void h(int[] a) { g(a); } }",
     {"Call to function g is ambiguous.  Possible matches: \n\tvoid g(Object)"
      "\n\tvoid g(Cloneable)"}},
    {"NoMatchesForUnknownMember",
     "class T { void h(String s) { s.nothing(); } }",
     {"Unable to resolve function nothing", "CallExpr with bad lhs",
      "resolveOverloading: unable to identify call"}},
    {"UnknownSimpleCall",
     "class T { void h() { nothing(); } }",
     {"Unable to resolve function \"nothing\"", "Left hand side of call expression is bad"}},
    {"ThisAndSuperInStaticMethod",
     "class T { int x; static void s() { Object o = this; o = super.toString(); }"
     " void i() { Object o = this; o = super.toString(); } }",
     {"\"this\" keyword used in static member function.",
      "\"super\" keyword used in static member function."}},
    {"Operators",
     "class T { void f(boolean c, int i, String s) { int a = true + 1; int b = 1 << 2.0;"
     " boolean d = !i; int e = ~1.5; boolean g = c && i; c = 5 == null; c = s != 5;"
     " c = s == null; c = i < c; i = -c; c++; } }",
     {"Illegal type in '+' expression.", "Illegal type in '<<' expression.",
      "Illegal type in '!' expression.", "Illegal type in '~' expression.",
      "Illegal type in '&&' expression.", "Illegal type in '==' expression.",
      "Illegal type in '!=' expression.", "Illegal type in '<' expression.",
      "Illegal type in '-' expression.", "Illegal type in '++' expression."}},
    {"Assignments",
     "class T { void f(boolean c, int i, String s, double d) { i = s; s += 1; i += s;"
     " d -= c; c &= true; i &= 2; c &= i; i <<= d; } }",
     {"Illegal type in '=' expression.", "Illegal type in '+=' expression.",
      "Illegal type in '-=' expression.", "Illegal type in '&=' expression.",
      "Illegal type in '<<=' expression."}},
    {"Conditionals",
     "class T { void f(boolean c, int i) { Object a = c ? \"s\" : 1; String b = c ? \"s\" : null;"
     " int d = i ? 1 : 2; Object e = c ? new Vector() : \"s\"; } }",
     {"Incompatible types in conditional expression.", "Illegal initialization type.",
      "Condition must be boolean type.", "Operands should be assignment compatible.",
      "Illegal initialization type."}},
    {"ArrayIndex",
     "class T { void f(int[] arr, int i) { int a = arr[2L]; a = arr['c']; a = i[0]; } }",
     {"Array index must promote to integer type", "Array reference of non-array type",
      "Illegal type in '=' expression."}},
    {"InstanceOf",
     "class T { void f(int i, Object o, int[] a) { boolean b = i instanceof String;"
     " b = a instanceof Object; b = o instanceof int[]; } }",
     {"1st operand of instanceof must be class or interface.",
      "1st operand of instanceof must be class or interface."}},
    {"AbstractAllocation",
     "abstract class A { A(int i) {} }\nclass T { void f() { Object o = new A(1); } }",
     {"Allocation of abstract type \"A\" is illegal"}},
    {"NoValidConstructor",
     "class A { A(int i) {} }\nclass T { void f() { Object o = new A(true); } }",
     {"Call to A doesn't match available functions", "No valid constructor for type A found"}},
    {"MethodNameUsedAsAField",
     "class T { void m() {} void f() { Object o = m; } }",
     {"\"m\" is not a member field", "Illegal initialization type."}},
    {"SuperCallOfAClassExtendingAnInterface",
     "interface I {}\nclass T extends I { T() { super(); } }",
     {"Class T cannot extend *interface* I", "No matches for function I were found"}},
    {"OperandsWithoutAUsableType",
     "class T { void g() {} void f(boolean c, int x, Object o) { Object a = c ? g() : 1;"
     " x = (Nope) x; boolean b = o instanceof Nope; Object p = new int(); } }",
     {"Void type in conditional expression", "Illegal initialization type.",
      "Unable to resolve class or interface \"Nope\"", "Bad left-hand-side of cast",
      "Illegal type in '=' expression.", "Unable to resolve class or interface \"Nope\"",
      "Bad rhs of instanceof", "Invalid type in new expression", "Illegal initialization type."}},
    {"ArrayMembers", "class T { void f(int[] x) { int n = x.length; Object c = x.clone(); } }", {}},
    {"InterfaceReceiverFindsObjectMethods",
     "interface I { void m(); }\nclass T { void f(I s) { int h = s.hashCode(); String t ="
     " s.toString(); s.m(); } }",
     {}},
    // Names in an interface's body are its own and inherited members first,
    // then those of a class around it, also when a method elsewhere named
    // the interface first.
    {"InterfaceInAClassSeesInheritedConstants",
     "interface J { int A = 1; }\nclass T { static int K = 3; interface I extends J {"
     " int B = A + K; } }",
     {}},
    {"InterfaceNamedInAMethodKeepsItsOwnNames",
     "class T { String A = \"s\"; void f() { I i = null; } }\ninterface J { int A = 1; }\n"
     "interface I extends J { int B = A + 1; }",
     {}},
    {"MapEntryThroughImportOnDemand",
     "import java.util.*;\nclass T { void f(Map m) { Map.Entry e = null; } }",
     {}},
    // The member type is the class file Map$Entry of Map's package, whether
    // or not that package is imported.
    {"MapEntryWithMapImportedAlone",
     "import java.util.Map;\nclass T { void f() { Map.Entry e = null; java.util.Map.Entry g = e; } "
     "}",
     {}},
    // A member class is in scope inside its class and its subclasses only.
    {"MemberClassOutsideItsClass",
     "class O { class In {} }\nclass T { In x; }\nclass S extends O { In y; }",
     {"Unable to resolve class or interface \"In\"", "Bad type for declaration"}},
    {"StaticFieldOfLibraryClass",
     "class T { void f() { Object o = System.out; o = System.nothing; } }",
     {"Unable to resolve class or interface \"nothing\"",
      "Unable to resolve class or interface \"nothing\"",
      "Unable to resolve class or interface \"nothing\"",
      "Unable to resolve class or interface \"nothing\"",
      "Unable to resolve class or interface \"nothing\"",
      "Unable to resolve class or interface \"nothing\"", "Unable to resolve field nothing",
      "Illegal type in '=' expression."}},
};

// Joins the engine fixture, which gives write, run, texts and the recorder, with the current row
// from GetParam. The tests at the end need no row and use EngineTest directly.
class ResolveWarnings : public EngineTest, public testing::WithParamInterface<WarningCase> {};

// Resolves one row with the default setting of run and checks the messages twice: their texts
// against the row, then the kind of each.
TEST_P(ResolveWarnings, GivesExactlyTheseWarnings) {
    const WarningCase& c = GetParam();
    write("T.java", std::string("import java.util.Vector;\n") + c.source + "\n");
    // Warnings don't make a run fail: it must return true even for rows that expect a list of
    // them.
    ASSERT_TRUE(run({"T.java"}));
    EXPECT_EQ(texts(), c.expected);
    // The texts alone would not show a warning that was raised as an error or came from another
    // message class. The text is streamed so that a failure tells which message it was.
    for (const SeenMessage& m : recorder.messages) {
        EXPECT_FALSE(m.error) << m.text;
        EXPECT_EQ(m.className, "JavaResolverMessage") << m.text;
    }
}

// Runs the same rows with the second argument of run false. Nothing may be reported, whatever the
// row expects otherwise.
TEST_P(ResolveWarnings, GivesNothingWithWarningsOff) {
    const WarningCase& c = GetParam();
    write("T.java", std::string("import java.util.Vector;\n") + c.source + "\n");
    ASSERT_TRUE(run({"T.java"}, false));
    EXPECT_EQ(texts(), std::vector<std::string>());
    // An empty message list would also come from a run that did nothing, so the file's parse tree
    // must be there.
    ASSERT_NE(engine->parseTree(0), nullptr);
}

// Each row gives one test per TEST_P, named for instance
// Sources/ResolveWarnings.GivesExactlyTheseWarnings/ByteRange, which can be used as a filter to
// run a single row.
INSTANTIATE_TEST_SUITE_P(Sources, ResolveWarnings, testing::ValuesIn(warningCases),
                         [](const testing::TestParamInfo<WarningCase>& info) {
                             return std::string(info.param.name);
                         });

// A warning carries the file and the line of the statement or declaration
// around the expression it is about.
TEST_F(EngineTest, WarningsCarryTheLineOfTheirStatement) {
    write("T.java", "class T {\n"
                    "    int x = \"s\";\n"
                    "    void f() {\n"
                    "        int y =\n"
                    "            true + 1;\n"
                    "        y = (int) \"q\";\n"
                    "    }\n"
                    "}\n");
    ASSERT_TRUE(run({"T.java"}));
    // Has to be an ASSERT, since the checks after it index three messages. The extra parentheses
    // keep the commas of the braced list from being read as macro arguments.
    ASSERT_EQ(texts(),
              (std::vector<std::string>{"Illegal initialization type.",
                                        "Illegal type in '+' expression.", "Illegal cast."}));
    EXPECT_EQ(recorder.messages[0].line, "2");
    EXPECT_EQ(recorder.messages[1].line, "4");
    EXPECT_EQ(recorder.messages[2].line, "6");
    for (const SeenMessage& m : recorder.messages)
        EXPECT_EQ(m.file, path("T.java"));
}

// Warnings about a class's header and members reached from another file's
// statement (a local variable's type, a call, a cast) are the same whichever
// file is resolved first (the order they come in follows the files), and
// never carry the other file's line.
TEST_F(EngineTest, WarningsOfAClassReachedFromAnotherFileDoNotDependOnOrder) {
    // Reaches B through a local variable's type, C through a cast and g through a call, the three
    // ways in which one file's statements can lead the resolver into another file's classes.
    write("A.java",
          "class A {\n  void f(Object o) {\n    B b = null;\n    o = (C) o;\n    b.g();\n  }\n}\n");
    // Every unknown name is different, so each warning can be traced to its place: Nope is a
    // superclass, Nope2 a return type, Nope3 a parameter type and Nope4 an interface.
    write("B.java", "class B extends Nope {\n  Nope2 g() { return null; }\n}\n"
                    "class C implements Nope4 { void h(Nope3 x) {} }\n");
    std::vector<std::string> seen[2];
    const std::vector<std::string> orders[2] = {{"A.java", "B.java"}, {"B.java", "A.java"}};
    for (int i = 0; i < 2; ++i) {
        // The recorder outlives a run; without clearing it the second list would hold the messages
        // of both orders.
        recorder.messages.clear();
        ASSERT_TRUE(run(orders[i]));
        for (const SeenMessage& m : recorder.messages)
            seen[i].push_back(m.file + ":" + m.line + ": " + m.text);
        // Sorting removes the one difference allowed between the two orders, the sequence of the
        // messages. Duplicates stay, so a warning given twice in one order still fails the test.
        std::sort(seen[i].begin(), seen[i].end());
    }
    EXPECT_EQ(seen[0], seen[1]);
    // Equal lists could still be equally wrong, so the content is fixed too. It must be written in
    // byte order to match the sorted list: the closing quote sorts before a digit, which puts Nope
    // ahead of Nope2.
    EXPECT_EQ(seen[0], (std::vector<std::string>{
                           "UNKNOWN FILE:-1: Bad interface for class C",
                           "UNKNOWN FILE:-1: Bad parent for class B",
                           "UNKNOWN FILE:-1: Function g has no type",
                           "UNKNOWN FILE:-1: Unable to resolve class or interface \"Nope\"",
                           "UNKNOWN FILE:-1: Unable to resolve class or interface \"Nope2\"",
                           "UNKNOWN FILE:-1: Unable to resolve class or interface \"Nope3\"",
                           "UNKNOWN FILE:-1: Unable to resolve class or interface \"Nope4\""}));
}

} // namespace
