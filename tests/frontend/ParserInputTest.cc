// What the parser does with input it cannot take: syntax errors, lexical
// errors, files that cannot be opened, deep nesting, and the inputs that
// once found faults; and the fields of its messages.
#include "ParserTestEngine.h"
#include "support/StackLimit.h"

#include <filesystem>

namespace {

// Gives the parser input that it must refuse or survive, and reads the outcome from three places:
// the result of parse(), the text left in syntaxOutput, and the messages the engine recorded in
// seen(). A plain syntax error leaves the result true and shows in the output and the null root,
// while a lexical error or a file that cannot be opened makes the result false. The parse() helper
// takes source text and leaves the parser in parser_ for later checks; tests that need a path
// build a JavaParser themselves.
class ParserInput : public ParserTest {};

// Carries one source text per test as its parameter, and is kept apart from ParserInput so that
// the TEST_F tests there need no parameter.
class ParserRejects : public ParserInput, public testing::WithParamInterface<const char*> {};

TEST_P(ParserRejects, WithASyntaxErrorAndNoRoot) {
    EXPECT_TRUE(parse(GetParam())) << "a syntax error counts nothing";
    EXPECT_EQ(syntaxOutput, "syntax error\n");
    EXPECT_EQ(parser_->root(), nullptr);
    // A syntax error goes to the output alone, so the engine must not have received a message for
    // it.
    EXPECT_TRUE(engine_->seen().empty());
}

// The texts must be free of lexical errors, since one would add a message and turn the result
// false. They fail in the grammar: `int i = 0, int j = 0` repeats the type after the comma, and
// `new int[]` has neither a length nor an initializer.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ParserRejects,
    testing::Values(
        "class", "class A {", "class A { int }", "class A { int x = ; }", "class A extends {}", "}",
        "1;", "import ;", "import a.*.b;", "class A { void f() { x + ; } }",
        "class A { void f() { if x; } }", "class A { void f() { goto x; } }",
        "class A { void f() { int[] a = new int[]; } }", "class A { void f() { case 1: } }",
        "class A { A() { super(); super(); } }", "class A { void f() { a = (int) ; } }",
        "class A { const int x; }", "class A { void f() { for (int i = 0, int j = 0; ;) ; } }",
        "class A { void f() { x.new Y; } }", "class A { int x = y.(z); }", "class A { void f() } }",
        "class A { void f() { try { } } }", "class A { void f() { do x(); } }",
        "class A { void f() { switch (x) { default } } }", "class A { void f() { int; } }",
        "class A { Object o = (f() []) x; }"));

TEST_F(ParserInput, ALexicalErrorFailsThisParseAndEveryLaterOne) {
    EXPECT_FALSE(parse("class A {\n  int x = 09;\n  int y = 1; #\n}\n"));
    ASSERT_EQ(engine_->seen().size(), 2u);
    const SeenMessage& octal = engine_->seen()[0];
    EXPECT_EQ(octal.className, "JavaParserMessage");
    EXPECT_TRUE(octal.error);
    EXPECT_EQ(octal.text, "invalid octal number");
    EXPECT_EQ(octal.line, "2");
    EXPECT_EQ(octal.sourceLine, "  int x = 09;");
    EXPECT_EQ(octal.file, testPath("Test.java"));
    EXPECT_EQ(engine_->seen()[1].text, "Funny character: \\u0023 '#'");
    EXPECT_EQ(engine_->seen()[1].line, "3");
    EXPECT_NE(parser_->root(), nullptr) << "scanning goes on after a lexical error";

    // This source has no fault and adds no message, so the count stays at 2, yet the result is
    // false. After a lexical error a false result does not tell which file was at fault.
    EXPECT_FALSE(parse("class B {}", "Clean.java"));
    EXPECT_EQ(engine_->seen().size(), 2u);
}

TEST_F(ParserInput, AnUnclosedDocumentationCommentIsBothErrors) {
    // The class is complete before the comment starts. The end of the file inside the comment
    // gives the lexical message, which makes the result false, and then a syntax error as well.
    EXPECT_FALSE(parse("class A {} /** unclosed"));
    EXPECT_EQ(engine_->texts(), std::vector<std::string>{"eof in javadoc comment"});
    EXPECT_EQ(syntaxOutput, "syntax error\n");
}

TEST_F(ParserInput, AFileThatCannotBeOpened) {
    parser_ = std::make_unique<JavaParser>(*engine_);
    std::string missing = testPath("NoSuchFile.java");
    EXPECT_FALSE(parser_->parse(missing));
    std::string directory = testPath("ADirectory.java");
    // On POSIX systems a directory can often be opened for reading like a file, so a successful
    // open proves too little; it must be refused with the same message as a path that does not
    // exist.
    std::filesystem::create_directory(directory);
    parser_ = std::make_unique<JavaParser>(*engine_);
    EXPECT_FALSE(parser_->parse(directory));
    // Removed before the ASSERT below, which leaves the test when it fails and would leave the
    // directory behind.
    std::filesystem::remove(directory);
    ASSERT_EQ(engine_->seen().size(), 2u);
    EXPECT_EQ(engine_->seen()[0].className, "JavaMessage");
    EXPECT_TRUE(engine_->seen()[0].error);
    EXPECT_EQ(engine_->seen()[0].text, "Unable to open: " + missing);
    EXPECT_EQ(engine_->seen()[1].text, "Unable to open: " + directory);
    EXPECT_EQ(parser_->fileName(), "");
}

TEST_F(ParserInput, MessageFieldsAreReadFromTheParserWhenAsked) {
    // B() has no result type and does not bear the name of class A, which draws one message but
    // does not fail the parse.
    ASSERT_TRUE(parse("class A {\n  B() {}\n}"));
    ASSERT_EQ(engine_->kept().size(), 1u);
    CountedRef<Message> message = engine_->kept()[0];
    std::vector<std::string> names;
    message->fieldNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"file", "line", "sourceline", "error", "message"}));
    // The engine read this field while the parse was running. The message keeps no copy, as the
    // same field asked for below shows.
    EXPECT_EQ(engine_->seen()[0].sourceLine, "  B() {}");
    std::string value;
    // The parse is over: no file, and so no source line.
    EXPECT_TRUE(message->getField("file", &value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(message->getField("sourceline", &value));
    // The result tells only that the field could be given; for this message its value is empty.
    EXPECT_TRUE(message->getField("error", &value));
    EXPECT_EQ(value, "");
}

// Plays the resolver's part with a file and a line that the test can change between two questions
// to a message.
struct FixedPosition : ResolverPosition {
    std::string currentFile() const override { return file; }
    long currentLine() const override { return line; }
    std::string file;
    long line = 0;
};

TEST_F(ParserInput, ResolverMessagesReadTheResolversPosition) {
    std::string path = testPath("Resolved.java");
    {
        // Binary mode keeps \r\n as written on every platform.
        std::ofstream out(path, std::ios::binary);
        out << "class A {\r\n  int x;\r\n}\r\n";
    }
    FixedPosition position;
    position.file = path;
    position.line = 2;
    // The message works through the pointer, and the change of line below is seen through it, so
    // position must outlive the message.
    JavaResolverMessage message(false, &position, "text");
    EXPECT_EQ(message.className(), "JavaResolverMessage");
    std::string value;
    ASSERT_TRUE(message.getField("line", &value));
    EXPECT_EQ(value, "2");
    ASSERT_TRUE(message.getField("sourceline", &value));
    // A line ends at \n alone, so the \r of the file's line ending stays in the text.
    EXPECT_EQ(value, "  int x;\r");
    ASSERT_TRUE(message.getField("message", &value));
    EXPECT_EQ(value, "text");
    position.line = 9;
    EXPECT_FALSE(message.getField("sourceline", &value));
    EXPECT_TRUE(message.getField("line", &value));
    EXPECT_EQ(value, "9");
    std::remove(path.c_str());
}

TEST_F(ParserInput, DeepNestingGrowsTheStacks) {
    const int depth = 20000;
    std::string source =
        "class A { int x = " + std::string(depth, '(') + "1" + std::string(depth, ')') + "; }";
    ASSERT_TRUE(parse(source));
    EXPECT_EQ(syntaxOutput, "");
    EXPECT_NE(parser_->root(), nullptr);
    // Each parser has stacks of its own.
    ASSERT_TRUE(parse(source));
    EXPECT_NE(parser_->root(), nullptr);
    // Braces nest statements where parentheses nest expressions, so other grammar rules have to
    // grow the stack.
    std::string blocks =
        "class A { void f() " + std::string(depth, '{') + std::string(depth, '}') + " }";
    ASSERT_TRUE(parse(blocks));
    EXPECT_NE(parser_->root(), nullptr);
}

// The parser's stack holds what the thread's stack lets the later walks
// take, at most 1,000,000 entries; a file nested deeper is abandoned as one
// with a syntax error, with a line that names it.
TEST_F(ParserInput, NestingBeyondTheStackLimitIsAbandoned) {
    EXPECT_GE(parserStackLimit(), 10000);
    EXPECT_LE(parserStackLimit(), 1000000);
    // 1,100,000 open parentheses pass even the highest limit of 1,000,000, so the parser gives up
    // on depth before it reaches the end of the text, where it would report a syntax error
    // instead.
    std::string source = "class A { int x = " + std::string(1100000, '(');
    EXPECT_TRUE(parse(source));
    EXPECT_EQ(syntaxOutput, "Nesting too deep, file skipped: " + testPath("Test.java") + "\n");
    EXPECT_EQ(parser_->root(), nullptr);
}

TEST_F(ParserInput, LongClassBodiesAndNames) {
    std::string body;
    for (int i = 0; i < 20000; ++i)
        body += "int f" + std::to_string(i) + "; void m" + std::to_string(i) + "() {}\n";
    ASSERT_TRUE(parse("class A {\n" + body + "}"));
    // 20,000 fields and 20,000 methods make 40,000 members; the implicit constructor is the one
    // more.
    EXPECT_EQ(NodeList::length(firstType()->members()), 40001);

    std::string name = "a";
    for (int i = 0; i < 20000; ++i)
        name += ".a";
    ASSERT_TRUE(parse("import " + name + ";\nimport " + name + ".*;\nclass A { " + name + " x; }"));
    EXPECT_EQ(syntaxOutput, "");
    EXPECT_EQ(text(rootItems()[0]->getID()), name);
}

// Inputs that once made the parser fail; each must give a result and no
// fault. Files: tests/data/parser/*.java.
TEST_F(ParserInput, RegressionInputs) {
    const std::filesystem::path folder =
        std::filesystem::path(LINTARA_SOURCE_DIR) / "tests/data/parser";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".java")
            continue;
        parser_ = std::make_unique<JavaParser>(*engine_);
        testing::internal::CaptureStderr();
        // The result is ignored, because these files may parse or fail. What counts is that the
        // call returns and that stderr holds nothing but the known lines.
        parser_->parse(entry.path().string());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(err.empty() || err == "syntax error\n" ||
                    err == "Nesting too deep, file skipped: " + entry.path().string() + "\n")
            << entry.path() << ": " << err;
        ++count;
    }
    // Without this, a folder with no Java files would pass with nothing tested.
    EXPECT_GT(count, 0);
}

} // namespace
