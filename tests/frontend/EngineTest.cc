// The parse engine: the source list, the class-path order, the source
// search on the class path, progress lines and the parse-then-resolve run.
#include "../semantic/ResolveTestSupport.h"
#include "support/Files.h"

#include <chrono>
#include <iostream>

namespace {

using namespace resolvetest;

using Lines = std::vector<std::string>;

// Writes the text of every message on standard error, as the driver's
// parser channel does.
class StderrStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        std::string text;
        message->getField("message", &text);
        std::cerr << text;
    }
};

void setWriteTime(const std::string& file, std::chrono::seconds ago) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - ago);
}

TEST_F(EngineTest, ListsEachSourceOnce) {
    write("T.java", "class T {}\n");
    write("t.java", "class t {}\n");
    JavaParseEngine& e = newEngine();
    e.addSourceFile(path("T.java"));
    e.addSourceFile(dir.path() + "/./T.java");
    e.addSourceFile(dir.path() + "/sub/../T.java");
    // Names differing in letter case are different files here.
    e.addSourceFile(path("t.java"));
    ASSERT_EQ(e.numFiles(), 2);
    EXPECT_EQ(e.fileName(0), path("T.java"));
    EXPECT_EQ(e.fileName(1), path("t.java"));
    EXPECT_TRUE(e.isSourceFile(path("T.java")));
    EXPECT_FALSE(e.isSourceFile(dir.path() + "/./T.java"));
}

// -classpath a;b, then -Xbootclasspath:c;d, then the option classpath e;f:
// the boot lists are put in front entry by entry, the option appended.
TEST_F(EngineTest, BootClassPathGoesInFront) {
    JavaParseEngine& e = newEngine();
    e.addBootClassPath("a;b");
    e.addBootClassPath("c;d");
    e.addClassPath("e;f");
    EXPECT_EQ(e.classPath(), (Lines{"d", "c", "b", "a", "e", "f"}));
    e.addBootClassPath("");
    e.addClassPath(";;g:h;");
    EXPECT_EQ(e.classPath(), (Lines{"d", "c", "b", "a", "e", "f", "g", "h"}));
}

TEST_F(EngineTest, RunPrintsTheClassPathAndEveryFileAtVerbosityTwo) {
    write("T.java", "class T { void f() { int i = 1; } }\n");
    write("U.java", "class U {}\n");
    ScopedEnv classPath("CLASSPATH", path("first").c_str());
    JavaParseEngine& e = newEngine();
    e.addBootClassPath(path("boot"));
    e.addClassPath(testClassLibrary());
    e.addSourceFile(path("T.java"));
    e.addSourceFile(path("U.java"));
    e.setVerbosity(2);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(e.run());
    std::string output = testing::internal::GetCapturedStderr();
    std::string expectedStart = "Classpath directories:\n  " + path("first") + "\n  " +
                                path("boot") + "\n  " + testClassLibrary() + "\n";
    EXPECT_EQ(output.substr(0, expectedStart.size()), expectedStart);
    size_t parsing = output.find("parsing " + path("T.java") + "\n");
    size_t parsingU = output.find("parsing " + path("U.java") + "\n");
    size_t resolving = output.find("resolving " + path("T.java") + "\n");
    size_t resolvingU = output.find("resolving " + path("U.java") + "\n");
    ASSERT_NE(parsing, std::string::npos) << output;
    ASSERT_NE(resolvingU, std::string::npos) << output;
    EXPECT_LT(parsing, parsingU);
    EXPECT_LT(parsingU, resolving);
    EXPECT_LT(resolving, resolvingU);
}

TEST_F(EngineTest, RunPrintsNothingAtVerbosityOne) {
    write("T.java", "class T {}\n");
    JavaParseEngine& e = newEngine();
    e.addClassPath(testClassLibrary());
    e.addSourceFile(path("T.java"));
    e.setVerbosity(1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(e.run());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(e.linesParsed(), 2);
}

struct NewerCase {
    const char* name;
    bool loadClassFiles;
    bool source;
    int classAge; // seconds before the source's time; 0: no class file
    bool listed;
};

std::ostream& operator<<(std::ostream& out, const NewerCase& c) {
    return out << c.name;
}

const NewerCase newerCases[] = {
    {"NoSource", true, false, 0, false},
    {"NoClassFile", true, true, 0, true},
    {"OlderClassFile", true, true, 100, true},
    {"NewerClassFile", true, true, -100, false},
    {"ClassFileAsNew", true, true, -1000000, false},
    {"ClassFilesOff", false, true, -100, true},
};

class AddSourceIfNewer : public EngineTest, public testing::WithParamInterface<NewerCase> {};

TEST_P(AddSourceIfNewer, ListsTheSourceWhenNoClassFileIsAsNew) {
    const NewerCase& c = GetParam();
    if (c.source) {
        write("lib/Foo.java", "class Foo {}\n");
        setWriteTime(path("lib/Foo.java"), std::chrono::seconds(1000));
    }
    if (c.classAge != 0) {
        write("lib/Foo.class", "\xca\xfe\xba\xbe");
        if (c.classAge == -1000000)
            std::filesystem::last_write_time(
                path("lib/Foo.class"), std::filesystem::last_write_time(path("lib/Foo.java")));
        else
            setWriteTime(path("lib/Foo.class"), std::chrono::seconds(1000 + c.classAge));
    }
    JavaParseEngine& e = newEngine(c.loadClassFiles);
    EXPECT_EQ(e.addSourceIfNewer(path("lib"), "Foo"), c.listed);
    EXPECT_EQ(e.numFiles(), c.listed ? 1 : 0);
    if (c.listed) {
        EXPECT_EQ(e.fileName(0), path("lib/Foo.java"));
    }
}

INSTANTIATE_TEST_SUITE_P(Times, AddSourceIfNewer, testing::ValuesIn(newerCases),
                         [](const testing::TestParamInfo<NewerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EngineTest, AddClassSourceNeedsANameWithText) {
    write("lib/Foo.java", "class Foo {}\n");
    JavaParseEngine& e = newEngine();
    EXPECT_FALSE(e.addClassSource(path("lib"), Identifier::intern("")));
    EXPECT_FALSE(e.addClassSource(path("lib"), nullptr));
    EXPECT_TRUE(e.addClassSource(path("lib"), Identifier::intern("Foo")));
}

// The entries of the class path in order, then the java/lang directory of
// each part of the package java.
TEST_F(EngineTest, FindSourceSearchesTheEntriesThenJavaLang) {
    write("one/java/lang/Inner.java", "package java.lang; class Inner {}\n");
    write("two/Both.java", "class Both {}\n");
    write("three/Both.java", "class Both {}\n");
    std::string entries =
        path("one") + ":" + path("two") + ":" + path("three") + ":" + testClassLibrary();
    ScopedEnv classPath("CLASSPATH", entries.c_str());
    JavaParseEngine& e = newEngine();
    e.scanClassPath();
    EXPECT_TRUE(e.findSource(Identifier::intern("Both")));
    EXPECT_TRUE(e.findSource(Identifier::intern("Inner")));
    EXPECT_FALSE(e.findSource(Identifier::intern("Nowhere")));
    EXPECT_EQ(e.numFiles(), 2);
    EXPECT_EQ(e.fileName(0), path("two/Both.java"));
    EXPECT_EQ(e.fileName(1), path("one/java/lang/Inner.java"));
}

// The search reads each directory once: what it finds there and what it
// does not are the same as asking for each file, however often it asks.
TEST_F(EngineTest, SourceSearchAnswersFromEachDirectoryAsTheFilesAre) {
    write("lib/Foo.java", "class Foo {}\n");
    write("lib/lower.java", "class lower {}\n");
    write("lib/Dir.java/Inner.java", "class Inner {}\n");
    write("lib/Both.java", "class Both {}\n");
    write("lib/Both.class", "\xca\xfe\xba\xbe");
    setWriteTime(path("lib/Both.java"), std::chrono::seconds(1000));
    write("archive.zip", "not a directory");
    JavaParseEngine& e = newEngine();
    struct Case {
        std::string dir;
        const char* name;
        bool listed;
    } cases[] = {
        {path("lib"), "Foo", true},
        {path("lib"), "foo", false},
        {path("lib"), "Lower", false},
        {path("lib"), "Dir", false},
        {path("lib"), "Both", false},
        {path("lib"), "Missing", false},
        {path("archive.zip"), "Foo", false},
        {path("nowhere"), "Foo", false},
        {path("lib/Dir.java"), "Inner", true},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            EXPECT_EQ(e.addClassSource(c.dir, Identifier::intern(c.name)), c.listed)
                << c.dir << " " << c.name << ", round " << round;
        }
    }
    ASSERT_EQ(e.numFiles(), 2);
    EXPECT_EQ(e.fileName(0), path("lib/Foo.java"));
    EXPECT_EQ(e.fileName(1), path("lib/Dir.java/Inner.java"));
}

class FindSourceDeathTest : public EngineTest {
protected:
    void findWithout(const std::string& entries) {
        ScopedEnv classPath("CLASSPATH", entries.c_str());
        StderrStrategy printer;
        JavaMessageStrategy messages(&printer);
        JavaParseEngine e(messages, true);
        e.findSource(Identifier::intern("Missing"));
    }
};

TEST_F(FindSourceDeathTest, NamesTheClassesZipEntryWithoutPackageJava) {
    std::string entries = path("a/classes.zip") + ":" + path("b") + ":" + path("c/classes.zip");
    EXPECT_EXIT(findWithout(entries), testing::ExitedWithCode(1),
                "^Could not find package \"java\" in \"" + path("c/classes.zip") + "\"\n$");
}

TEST_F(FindSourceDeathTest, AsksForClassesZipWhenNoEntryIsOne) {
    EXPECT_EXIT(findWithout(path("b") + ":" + path("classes.jar")), testing::ExitedWithCode(1),
                "^Could not find package: java\nPlease find the file \"classes.zip\" in your java "
                "distribution and add it to your CLASSPATH variable\n$");
}

// The channel's error count covers the run: once one file had an error,
// every later file fails too, and nothing is resolved.
TEST_F(EngineTest, UnableToParseEveryFileAfterTheFirstError) {
    write("Bad.java", "class Bad { String s = \"open\n; }\n");
    write("Good.java", "class Good { int x = \"s\"; }\n");
    JavaParseEngine& e = newEngine();
    e.addClassPath(testClassLibrary());
    e.addSourceFile(path("Bad.java"));
    e.addSourceFile(path("Good.java"));
    e.addSourceFile(path("Missing.java"));
    e.setParserWarnings(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(e.run());
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("Unable to parse \"" + path("Bad.java") + "\"\n"), std::string::npos);
    EXPECT_NE(output.find("Unable to parse \"" + path("Good.java") + "\"\n"), std::string::npos);
    EXPECT_NE(output.find("Unable to parse \"" + path("Missing.java") + "\"\n"), std::string::npos);
    for (int i = 0; i < e.numFiles(); ++i)
        EXPECT_EQ(e.parseTree(i), nullptr) << e.fileName(i);
    // No resolver warning: resolution never started.
    for (const SeenMessage& m : recorder.messages)
        EXPECT_NE(m.className, "JavaResolverMessage") << m.text;
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_TRUE(recorder.messages[0].error);
    EXPECT_EQ(recorder.messages.back().text, "Unable to open: " + path("Missing.java"));
}

TEST_F(EngineTest, SyntaxErrorLeavesATreeWithoutRoot) {
    write("S.java", "class S { void f( }\n");
    write("T.java", "class T {}\n");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(run({"S.java", "T.java"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "syntax error\n");
    ASSERT_NE(engine->parseTree(0), nullptr);
    EXPECT_EQ(engine->parseTree(0)->root(), nullptr);
    ASSERT_NE(engine->parseTree(1), nullptr);
    EXPECT_NE(engine->parseTree(1)->root(), nullptr);
}

// A source of a referenced class found on the class path joins the list, is
// parsed in the same loop and resolved with the others.
TEST_F(EngineTest, SourcesFoundOnTheClassPathJoinTheRun) {
    write("A.java", "class A { void f() { Helper h = new Helper(); h.g(); } }\n");
    write("lib/Helper.java", "class Helper { void g() { int x = \"s\"; } }\n");
    ASSERT_TRUE(run({"A.java"}, true, path("lib")));
    ASSERT_EQ(engine->numFiles(), 2);
    EXPECT_EQ(engine->fileName(1), path("lib/Helper.java"));
    ASSERT_NE(engine->parseTree(1), nullptr);
    EXPECT_EQ(texts(), Lines{"Illegal initialization type."});
    VarDecl* h = findVariable(root("A.java"), "h");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->type()->kind(), NodeKind::LocalClass);
}

// A source that only resolution finds (here the class Object, first asked
// for when a call on an interface-typed value looks for Object's methods)
// is parsed as well, so that it has a tree like every other listed file.
TEST_F(EngineTest, SourcesFoundWhileResolvingAreParsed) {
    write("lib/java/lang/Object.java",
          "package java.lang;\npublic class Object { public int hashCode() { return 0; } }\n");
    write("J.java", "interface I {}\ninterface J { I i = null; int h = i.hashCode(); }\n");
    JavaParseEngine& e = newEngine();
    e.addClassPath(path("lib"));
    e.addSourceFile(path("J.java"));
    e.setVerbosity(2);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(e.run());
    std::string output = testing::internal::GetCapturedStderr();
    size_t resolvingJ = output.find("resolving " + path("J.java"));
    size_t parsingObject = output.find("parsing " + path("lib/java/lang/Object.java"));
    ASSERT_NE(parsingObject, std::string::npos) << output;
    EXPECT_LT(resolvingJ, parsingObject) << output;
    EXPECT_NE(output.find("resolving " + path("lib/java/lang/Object.java")), std::string::npos);
    ASSERT_EQ(e.numFiles(), 2);
    EXPECT_EQ(e.fileName(1), path("lib/java/lang/Object.java"));
    ASSERT_NE(e.parseTree(1), nullptr);
    EXPECT_NE(e.parseTree(1)->root(), nullptr);
    EXPECT_EQ(e.linesParsed(), 6);
}

// A file that fails to resolve (an error was counted while it was resolved)
// loses its tree; the run still succeeds.
TEST_F(EngineTest, ResolutionErrorDropsTheTree) {
    // A class file of an unsupported version, read first when resolution
    // looks for a member of the class.
    write("lib/java/lang/System.class", std::string("\xca\xfe\xba\xbe\0\0\0\x2e", 8));
    write("T.java", "class T { void f() { Object o = System.out; } }\n");
    JavaParseEngine& e = newEngine();
    e.addClassPath(path("lib"));
    e.addClassPath(testClassLibrary());
    e.addSourceFile(path("T.java"));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(e.run());
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(e.numFiles(), 1);
    EXPECT_EQ(e.parseTree(0), nullptr);
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_TRUE(recorder.messages.back().error);
}

} // namespace
