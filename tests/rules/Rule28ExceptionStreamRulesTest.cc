// Rules 28, 51, 52, 53 and 65 (exceptions and streams) over small sources:
// the exact reports a user sees, against classes of the sources and of the
// class library, and close variants that must stay silent.
#include "tests/rules/RuleCaseTable.h"
#include "tests/rules/RuleTestSupport.h"

#include "rules/Rule31Visitor.h"
#include "rules/Rule72Visitor.h"
#include "rules/Rule73Visitor.h"
#include "rules/Rule74Visitor.h"
#include "rules/Rule86Visitor.h"

namespace {

// ---------------------------------------------------------------- rule 28

const RuleCase rule28Cases[] = {
    {"a close in the try block of a try statement that catches IOException",
     testJava("import java.io.*;\n"
              "class A {\n"
              "  void f() {\n"
              "    try {\n"
              "      FileInputStream in = new FileInputStream(\"x\");\n"
              "      in.read();\n"
              "      in.close(); // expect [A] Close stream in \"finally\" part of try statement\n"
              "    } catch (IOException e) { }\n"
              "  }\n"
              "}\n"),
     {}},
    {"without a catch clause for IOException the try block is not read",
     testJava("import java.io.*;\n"
              "class A {\n"
              "  void f() {\n"
              "    try {\n"
              "      FileInputStream in = new FileInputStream(\"x\");\n"
              "      in.close();\n"
              "    } catch (Exception e) { }\n"
              "  }\n"
              "}\n"),
     {}},
    {"closes in a finally part, in a catch body, or in the finally of an enclosing try",
     testJava("import java.io.*;\n"
              "class A {\n"
              "  void f(InputStream given) {\n"
              "    FileInputStream in = null;\n"
              "    try {\n"
              "      in = new FileInputStream(\"x\");\n"
              "      try { in.read(); } finally { in.close(); }\n"
              "    } catch (IOException e) {\n"
              "      in.close();\n"
              "    } finally {\n"
              "      in.close();\n"
              "    }\n"
              "    try {\n"
              "      OutputStream out = System.out;\n"
              "      try { out.write(1); } catch (IOException e) { }\n"
              "    } catch (IOException e) { } finally { }\n"
              "    given.close();\n"
              "  }\n"
              "}\n"),
     {}},
    {"a close outside every try statement, and a class of the sources that extends a stream",
     testJava("import java.io.*;\n"
              "class Sink extends OutputStream {\n"
              "  public void write(int b) { }\n"
              "}\n"
              "class Printer extends PrintStream {\n"
              "  Printer() { super(null); }\n"
              "}\n"
              "class A {\n"
              "  void f() throws IOException {\n"
              "    Sink sink = new Sink();\n"
              "    sink.write(1);\n"
              "    sink.close(); // expect [A] Close stream in \"finally\" part of try statement\n"
              "    java.io.FileInputStream in = new java.io.FileInputStream(\"x\");\n"
              "    in.close(); // expect [A] Close stream in \"finally\" part of try statement\n"
              "    Printer p = new Printer();\n"
              "    if (p != null)\n"
              "      p.close(); // expect [A] Close stream in \"finally\" part of try statement\n"
              "  }\n"
              "}\n"),
     {}},
    {"a try statement forgets the streams; an argument in its try block remembers one again",
     testJava("import java.io.*;\n"
              "class A {\n"
              "  void use(InputStream in) { }\n"
              "  void f(boolean again) throws IOException {\n"
              "    FileInputStream in = new FileInputStream(\"x\");\n"
              "    try {\n"
              "      in.read();\n"
              "      in.close();\n"
              "    } catch (IOException e) { }\n"
              "    try {\n"
              "      use(in);\n"
              "      in.close(); // expect [A] Close stream in \"finally\" part of try statement\n"
              "    } catch (IOException e) { }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a close before any expression statement stands at the statement that holds it",
     testJava("import java.io.*;\n"
              "class A {\n"
              "  void f() throws IOException {\n"
              "    for (FileInputStream in = new FileInputStream(\"x\"); ; in.close()) // expect "
              "[A] Close stream in \"finally\" part of try statement\n"
              "      break;\n"
              "    for (FileInputStream in = new FileInputStream(\"y\"); ; in.close()) // expect "
              "[A] Close stream in \"finally\" part of try statement\n"
              "      break;\n"
              "  }\n"
              "}\n"),
     {}},
    {"close of what is no stream, and classes whose chains are cycles",
     testJava("class Conn { void close() { } }\n"
              "class B extends C { void close() { } }\n"
              "class C extends B { }\n"
              "class D extends D { void close() { } }\n"
              "class A {\n"
              "  void f() {\n"
              "    Conn c = new Conn();\n"
              "    c.close();\n"
              "    B b = new B();\n"
              "    b.close();\n"
              "    D d = new D();\n"
              "    d.close();\n"
              "  }\n"
              "}\n"),
     {}},
    {"a variable of another type named like a remembered stream is no stream",
     testJava("import java.io.*;\n"
              "class Conn { void close() { } }\n"
              "class A {\n"
              "  void f() throws IOException {\n"
              "    FileInputStream in = new FileInputStream(\"x\");\n"
              "    in.read();\n"
              "  }\n"
              "  void g() throws IOException {\n"
              "    Conn in = new Conn();\n"
              "    in.close();\n"
              "    FileInputStream s = new FileInputStream(\"y\");\n"
              "    s.close(); // expect [A] Close stream in \"finally\" part of try statement\n"
              "  }\n"
              "}\n"),
     {}},
};

// The table fixes where a close counts. In a try block it is reported when a catch clause names
// IOException; the same close under catch (Exception e) stays silent. Closes in a finally part or
// a catch body are silent, and a close outside any try statement is reported. A class of the
// sources counts as a stream through its superclass, as Sink does through OutputStream, while
// Conn, B and D, which reach no stream class, do not.
TEST_F(RuleHarness, Rule28ReportsStreamsClosedOutsideAFinallyPart) {
    for (const RuleCase& c : rule28Cases) {
        // Cases share one test body, so the trace puts the case name into each failure message of
        // this iteration.
        SCOPED_TRACE(c.name);
        // The expected text comes from the markers inside the Java sources: "expect", the class in
        // brackets, then the message. They are Java comments, so the parser passes over them, and
        // each must stand on the line that the report names. Adding a line to a source therefore
        // needs no renumbering. The title, severity and rule number are the same for the whole
        // table and are passed here. The number in the visitor's class name is not the rule
        // number: Rule31Visitor reports rule 28.
        EXPECT_EQ(report<Rule31Visitor>(c.sources),
                  ruleReportText("Close stream in finally block", "Violation", "28", c));
        // Checked after report() has run the parser. A case without markers expects no reports,
        // and a source that failed to parse could meet that by accident; this check tells the two
        // apart.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// ---------------------------------------------------------------- rule 51

const RuleCase rule51Cases[] = {
    {"exception classes of the sources and of the class library",
     testJava("import java.io.*;\n"
              "class MyError extends Exception { } // expect [] Add to\"MyError\" the suffix "
              "\"Exception\"\n"
              "class FooException extends IOException { }\n"
              "class Foo extends RuntimeException { } // expect [] Add to\"Foo\" the suffix "
              "\"Exception\"\n"
              "class Plain { }\n"
              "class Base extends MyError { } // expect [] Add to\"Base\" the suffix "
              "\"Exception\"\n"
              "class Qualified extends java.lang.Exception { } // expect [] Add to\"Qualified\" "
              "the suffix \"Exception\"\n"
              "class Oops extends Error { }\n"
              "class After { }\n"),
     {}},
    {"the class Exception itself",
     {{"p/Exception.java", "package p;\npublic class Exception extends Throwable { }\n"},
      {"p/Bad.java", "package p;\n"
                     "class Bad extends Exception { } // expect [] Add to\"Bad\" the suffix "
                     "\"Exception\"\n"}},
     {}},
    {"nested, local and anonymous classes",
     testJava("class Outer {\n"
              "  static class Inner extends Exception { } // expect [] Add to\"Inner\" the "
              "suffix \"Exception\"\n"
              "  void f() {\n"
              "    class Local extends Exception { } // expect [] Add to\"Local\" the suffix "
              "\"Exception\"\n"
              "    Exception e = new Exception() { };\n"
              "  }\n"
              "}\n"),
     {}},
    {"a class named in another class's expressions is examined once",
     {{"MyError.java", "class MyError extends Exception { // expect [] Add to\"MyError\" the "
                       "suffix \"Exception\"\n"
                       "  static int n;\n"
                       "}\n"},
      {"B.java", "class B {\n"
                 "  int f() { return MyError.n; }\n"
                 "  Class k = MyError.class;\n"
                 "  B() { Object o = new MyError(); }\n"
                 "}\n"}},
     {}},
    {"chains that are cycles end",
     testJava("class Q extends R { }\nclass R extends Q { }\nclass S extends S { }\n"),
     {}},
};

// The superclass chain decides, not the direct superclass alone: Base extends MyError, which
// extends Exception, so both are reported. FooException is silent because its name already has the
// suffix, and Oops is silent because its chain goes through Error and never meets Exception. A
// class named Exception that the sources declare in package p counts as well, so Bad is reported
// while that class itself is not.
TEST_F(RuleHarness, Rule51ReportsExceptionClassesWithoutTheSuffix) {
    // B reaches MyError through a static field, a class literal and a constructor call, yet the
    // case has a single marker, in MyError.java. Since the whole text is compared, a second report
    // for the same class would fail the case.
    for (const RuleCase& c : rule51Cases) {
        SCOPED_TRACE(c.name);
        // The markers of this rule have empty brackets, even for Inner and Local, which are
        // declared inside Outer: the report carries no class name, and the class at fault appears
        // only in the message.
        EXPECT_EQ(report<Rule72Visitor>(c.sources),
                  ruleReportText(
                      "Names of classes which inherit from Exception should end with Exception",
                      "Informational", "51", c));
        // Java forbids a class to extend itself, directly or through others, but the parser is
        // expected to accept such sources. A rule that climbs superclass chains must then end on
        // Q, R and S without help from the parser.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// ---------------------------------------------------------------- rule 52

const RuleCase rule52Cases[] = {
    {"Exception in a throws clause, once per entry",
     testJava("import java.io.*;\n"
              "class A {\n"
              "  void f() throws Exception, IOException { } // expect [A] Only throw subclasses of "
              "\"Exception\"\n"
              "  void g() throws java.lang.Exception { } // expect [A] Only throw subclasses of "
              "\"Exception\"\n"
              "  void h() throws IOException, RuntimeException { }\n"
              "  void k() { }\n"
              "}\n"
              "interface I {\n"
              "  void run() throws Exception; // expect [] Only throw subclasses of "
              "\"Exception\"\n"
              "}\n"),
     {}},
    {"constructors are not examined, and a method they call is examined once",
     testJava("class A {\n"
              "  void f() throws Exception { } // expect [A] Only throw subclasses of "
              "\"Exception\"\n"
              "  A() throws Exception { f(); }\n"
              "  A(int n) throws Exception { this(); f(); B.g(); }\n"
              "}\n"
              "class B {\n"
              "  static void g() throws Exception { } // expect [B] Only throw subclasses of "
              "\"Exception\"\n"
              "}\n"),
     {}},
    {"the class Exception of the sources, and methods of an anonymous class",
     {{"p/Exception.java", "package p;\npublic class Exception extends Throwable { }\n"},
      {"p/A.java", "package p;\n"
                   "class A {\n"
                   "  void f() throws Exception { } // expect [A] Only throw subclasses of "
                   "\"Exception\"\n"
                   "  Object o = new Object() {\n"
                   "    void g() throws Exception { } // expect [1] Only throw subclasses of "
                   "\"Exception\"\n"
                   "  };\n"
                   "}\n"}},
     {}},
};

// Only the class Exception itself is reported in a throws clause; its subclasses IOException and
// RuntimeException are silent. So "throws Exception, IOException" gives one report, for its first
// entry. The brackets show the class that holds the method: [A] for a plain class, [1] for the
// anonymous class in A, and empty for a method of the interface I.
TEST_F(RuleHarness, Rule52ReportsExceptionInThrowsClauses) {
    // In the second case both constructors declare Exception and stay silent. Both also call f(),
    // which must still be reported once, and B.g(), called from A, is reported under its own class
    // B.
    for (const RuleCase& c : rule52Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule73Visitor>(c.sources),
                  ruleReportText("Never throw Class \"Exception\" directly", "Violation", "52", c));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// ---------------------------------------------------------------- rule 53

const RuleCase rule53Cases[] = {
    {"catch clauses for Exception and RuntimeException, from the class library",
     testJava("class A {\n"
              "  void f() {\n"
              "    try { g(); }\n"
              "    catch (RuntimeException e) { } // expect [A] Don't catch \"RuntimeException\" "
              "directly\n"
              "    catch (Exception e) { } // expect [A] Don't catch \"Exception\" directly\n"
              "  }\n"
              "  void g() throws Exception { }\n"
              "}\n"),
     {}},
    {"qualified names name their class",
     testJava("class A {\n"
              "  void f() {\n"
              "    try { } catch (java.lang.Exception e) { } // expect [A] Don't catch "
              "\"Exception\" directly\n"
              "    try { } catch (java.io.IOException e) { }\n"
              "  }\n"
              "}\n"),
     {}},
    {"narrower classes, and a try inside a catch body, are not reported",
     testJava("import java.io.*;\n"
              "class A {\n"
              "  void f() {\n"
              "    try { } catch (IOException e) {\n"
              "      try { } catch (Exception inner) { }\n"
              "    } catch (NullPointerException e) { } catch (Throwable t) { }\n"
              "    try {\n"
              "      try { } catch (Exception e) { } // expect [A] Don't catch \"Exception\" "
              "directly\n"
              "    } finally { }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a class of the sources named Exception",
     {{"p/Exception.java", "package p;\npublic class Exception extends Throwable { }\n"},
      {"p/A.java", "package p;\n"
                   "class A {\n"
                   "  void f() {\n"
                   "    try { } catch (Exception e) { } // expect [A] Don't catch \"Exception\" "
                   "directly\n"
                   "  }\n"
                   "}\n"}},
     {}},
    {"the catch clauses of an anonymous class",
     testJava("class A {\n"
              "  Runnable r = new Runnable() {\n"
              "    public void run() {\n"
              "      try { } catch (Exception e) { } // expect [1] Don't catch \"Exception\" "
              "directly\n"
              "    }\n"
              "  };\n"
              "}\n"),
     {}},
};

// The match is on the caught class itself: NullPointerException and IOException are narrower,
// Throwable is wider, and all three stay silent. Where a nested try stands matters too. Inside a
// try block its catch (Exception e) is reported, but the same clause inside a catch body is not,
// so a change to how the rule walks try statements can alter the reports without touching the
// class check.
TEST_F(RuleHarness, Rule53ReportsCatchClausesForExceptionAndRuntimeException) {
    for (const RuleCase& c : rule53Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule74Visitor>(c.sources),
                  ruleReportText("Never use Exception or RuntimeException in catch", "Violation",
                                 "53", c));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// ---------------------------------------------------------------- rule 65

const RuleCase rule65Cases[] = {
    {"Error and its subclasses from the class library",
     testJava("class A {\n"
              "  void f(int k) {\n"
              "    if (k == 0) throw new Error(); // expect [A] Never throw an \"Error\" directly\n"
              "    if (k == 1) throw new OutOfMemoryError(); // expect [A] Never throw a subclass "
              "of \"Error\" directly\n"
              "    if (k == 2) throw new NoClassDefFoundError(\"x\"); // expect [A] Never throw a "
              "subclass of \"Error\" directly\n"
              "    if (k == 3) throw new java.lang.Error(); // expect [A] Never throw an "
              "\"Error\" directly\n"
              "    if (k == 4) throw new RuntimeException();\n"
              "  }\n"
              "}\n"),
     {}},
    {"a thrown local variable is examined through its initializer",
     testJava("class A {\n"
              "  void f(boolean b) {\n"
              "    Error e = new Error();\n"
              "    Error again = b ? again : e;\n"
              "    if (b) throw e; // expect [A] Never throw an \"Error\" directly\n"
              "    throw again; // expect [A] Never throw an \"Error\" directly\n"
              "  }\n"
              "  void g() {\n"
              "    try { } catch (Error caught) { throw caught; }\n"
              "  }\n"
              "}\n"),
     {}},
    {"classes of the sources are not examined, even those that extend Error",
     testJava("class MyError extends Error {\n"
              "  { if (true) throw new Error(); } // expect [MyError] Never throw an \"Error\" "
              "directly\n"
              "}\n"
              "class A {\n"
              "  void f() { throw new MyError(); }\n"
              "}\n"),
     {}},
};

// There are two messages: "an Error" for the class Error, "a subclass of Error" for classes of the
// library below it, such as OutOfMemoryError. A class of the sources is silent even when it
// extends Error, so throw new MyError() gives no report, while the throw of a plain Error in
// MyError's own initializer block does, under [MyError].
TEST_F(RuleHarness, Rule65ReportsThrowsOfErrors) {
    // For a thrown variable the rule looks at the initializer. "throw again" leads to b ? again :
    // e, and from e to new Error(), which gives the report. The first branch names the variable
    // being declared, so following initializers must not loop on it. The catch parameter caught
    // has no initializer, and throwing it on is silent.
    for (const RuleCase& c : rule65Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            report<Rule86Visitor>(c.sources),
            ruleReportText("Never throw an \"Error\" directly", "Possible Violation", "65", c));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// The parser never leaves an entry of a throws clause empty; a tree built
// elsewhere may. The entries after it still count.
TEST_F(RuleReportTest, Rule52SkipsEmptyEntriesOfTheThrowsClause) {
    // The empty body leaves the throws clause as the only thing in f that the rule could report.
    NamedFunctionDecl* f = method("f", block({}));
    // The first argument is the entry and the second the rest of the list, so the clause reads:
    // empty entry, then Exception.
    f->setExceptions(new UserTypeList(nullptr, new UserTypeList(makeClass("Exception"))));
    Rule73Visitor rule("T.java", channel, suppressions, false);
    setEnv("TREVIK_VERBOSE", "1");
    nodes({withMembers(makeClass("C"), {f})})->accept(rule);
    // One report means the empty entry was neither reported itself nor taken for the end of the
    // list. This has to be an ASSERT, because the next line reads report 0.
    ASSERT_EQ(sink.kept.size(), 1u);
    EXPECT_EQ(sink.fieldOf(0, "message"), "Only throw subclasses of \"Exception\"");
}

// Longer chains through the platform's library: streams, errors and
// exceptions several classes deep, and classes that only look like them.
TEST_F(RuleHarness, ExceptionAndStreamRulesFollowChainsThroughTheFullClassLibrary) {
    // The full library is made by a separate tool and may be absent, so the test is skipped then
    // instead of failing.
    if (!std::filesystem::exists(fullClassLibrary()))
        GTEST_SKIP() << "no full class library: tools/make-classlib build/classes.zip makes it";
    // Must be set before checkEachFile() below, since the sources name classes such as
    // java.sql.SQLException whose superclass chains the rules have to follow.
    sourceLibrary = fullClassLibrary();
    // Each marker here starts with its rule number, because five rules share one source. Some
    // reports need several steps: GZIPInputStream reaches InputStream through InflaterInputStream
    // and FilterInputStream, and StackOverflowError reaches Error through VirtualMachineError. The
    // silent lines are near misses: FileReader is a Reader, RandomAccessFile extends Object, and
    // Broken extends an Error but is a class of the sources.
    const std::vector<JavaSource> sources = testJava(
        "import java.io.*;\n"
        "import java.util.zip.*;\n"
        "class Failure extends java.sql.SQLException { } // expect [] 51 Add to\"Failure\" the "
        "suffix \"Exception\"\n"
        "class Empty extends java.util.EmptyStackException { } // expect [] 51 Add to\"Empty\" "
        "the suffix \"Exception\"\n"
        "class Broken extends java.awt.AWTError { }\n"
        "class A {\n"
        "  void f(int k) throws Exception { // expect [A] 52 Only throw subclasses of "
        "\"Exception\"\n"
        "    GZIPInputStream zipped = new GZIPInputStream(new FileInputStream(\"x\"));\n"
        "    zipped.close(); // expect [A] 28 Close stream in \"finally\" part of try "
        "statement\n"
        "    ObjectOutputStream objects = new ObjectOutputStream(new ByteArrayOutputStream());\n"
        "    objects.close(); // expect [A] 28 Close stream in \"finally\" part of try "
        "statement\n"
        "    FileReader reader = new FileReader(\"x\");\n"
        "    reader.close();\n"
        "    RandomAccessFile file = new RandomAccessFile(\"x\", \"r\");\n"
        "    file.close();\n"
        "    try { } catch (java.sql.SQLException e) { }\n"
        "    try { } catch (RuntimeException e) { } // expect [A] 53 Don't catch "
        "\"RuntimeException\" directly\n"
        "    if (k == 0) throw new StackOverflowError(); // expect [A] 65 Never throw a subclass "
        "of \"Error\" directly\n"
        "    if (k == 1) throw new AssertionError(); // expect [A] 65 Never throw a subclass of "
        "\"Error\" directly\n"
        "    if (k == 2) throw new Broken();\n"
        "    throw new java.sql.SQLException();\n"
        "  }\n"
        "}\n");
    // In this order the visitors report rules 28, 51, 52, 53 and 65. The order does not affect the
    // comparison, as both lists are sorted first.
    const std::vector<Constructor> rules = {
        &constructRule<Rule31Visitor, false>, &constructRule<Rule72Visitor, false>,
        &constructRule<Rule73Visitor, false>, &constructRule<Rule74Visitor, false>,
        &constructRule<Rule86Visitor, false>};
    std::vector<std::string> seen;
    ASSERT_TRUE(checkEachFile(sources, rules,
                              [&](JavaParseEngine&, int, const std::vector<RuleReport>& reports) {
                                  // The item is the rule number, put before the message to match
                                  // the markers. The file name is fixed, so the sources must
                                  // remain the single file Test.java.
                                  for (const RuleReport& r : reports)
                                      seen.push_back("Test.java:" + r.line + " [" + r.className +
                                                     "] " + r.item + " " + r.message);
                              }))
        << parserOutput;
    std::vector<std::string> expected;
    for (const ExpectedReport& r : markedReports(sources))
        expected.push_back(r.at + " [" + r.className + "] " + r.message);
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
}

} // namespace
