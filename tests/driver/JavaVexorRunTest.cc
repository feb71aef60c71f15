// The main loop in the library's own process, with test rules in the table
// of built-in rules: the order and life of the rules, the rules-off file,
// "-Zoff", the file filter, the report levels and the summary's counters.
#include "driver/BuiltinRules.h"
#include "driver/ErrorMessages.h"
#include "driver/JavaVexor.h"
#include "driver/MessageFormat.h"
#include "driver/NamingRegexps.h"
#include "driver/RulesOff.h"
#include "rules/Rule08Visitor.h"
#include "rules/RuleVisitor.h"
#include "semantic/UserType.h"
#include "support/Pathname.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the test rules did, in order: "made 5", "walked 5", "gone 5".
std::vector<std::string> journal;

// Writes one journal line when the object is made, one at each class it visits and one when it is
// destroyed. The tests read from these lines how long a rule lives: "gone 5" comes before "made
// 18", so one rule is finished before the next row of the table is made.
class ReportingRule : public RuleVisitor {
public:
    ReportingRule(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity)
        : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
        description("Report every class");
        ruleNumber("5");
        severity("PV");
        journal.push_back("made 5");
    }
    ~ReportingRule() override { journal.push_back("gone 5"); }
    void visitLocalClass(LocalClass* type) override {
        journal.push_back("walked 5");
        // The expected report holds both the class name ("in class A") and the line (":1"), so the
        // name is pushed and the position set before warning(). The pop pairs with the push before
        // the walk goes on into the base class.
        pushClassName(type);
        setSourceInfo(type->sourceInfo());
        warning("class here");
        popClassName();
        RuleVisitor::visitLocalClass(type);
    }
};

// Shows that the naming patterns reach the constructor of a rule. It overrides no visit method and
// has no destructor entry, so "made 18" is its sole trace in the journal.
class NamingProbe : public RuleVisitor {
public:
    NamingProbe(std::string fileName, JavaMessageStrategy& channel,
                const SuppressList& suppressions, bool numericSeverity, const NamingRegexps& naming)
        : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
        ruleNumber("18");
        std::string patterns;
        // A space goes before each pattern, so an empty list leaves plain "made 18", while one
        // pattern gives "made 18 ^[A-Z] public".
        for (const std::string& p : naming.classNameRegexp)
            patterns += " " + p;
        journal.push_back("made 18" + patterns);
    }
};

// The getters multiply by walked_, which stays 0 until a node list is visited. A rule that was
// made but not walked therefore adds 0 to the totals.
class MethodCounter : public RuleVisitor {
public:
    MethodCounter(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity)
        : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
        ruleNumber("40");
    }
    void visitNodeList(NodeList* list) override {
        // Set, not incremented, so a second node list in the same walk leaves the values as they
        // are.
        walked_ = 1;
        SearchVisitor::visitNodeList(list);
    }
    // Distinct values, so that a counter read into the wrong total shows.
    int numMethods() const { return 1 * walked_; }
    int numFinalMethods() const { return 2 * walked_; }
    int numStaticMethods() const { return 3 * walked_; }
    int numStaticFinalMethods() const { return 4 * walked_; }
    int numFields() const { return 5 * walked_; }
    int numFinals() const { return 6 * walked_; }
    int numStaticVar() const { return 7 * walked_; }
    int numStaticFinalVar() const { return 8 * walked_; }

private:
    int walked_ = 0;
};

// Works like MethodCounter, but in multiples of ten, so that its values cannot be taken for the 1
// to 8 of the method counters.
class ClassCounter : public RuleVisitor {
public:
    ClassCounter(std::string fileName, JavaMessageStrategy& channel,
                 const SuppressList& suppressions, bool numericSeverity)
        : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
        ruleNumber("41");
    }
    void visitNodeList(NodeList* list) override {
        walked_ = 1;
        SearchVisitor::visitNodeList(list);
    }
    int numClasses() const { return 10 * walked_; }
    int numFinalClasses() const { return 20 * walked_; }
    int numInterfaces() const { return 30 * walked_; }

private:
    int walked_ = 0;
};

// The order of the rows is the order the journal is checked against: 5, then 18, with 40 and 41
// leaving no entries. It has namespace scope, so the pointer that SetUp hands over stays valid
// through the whole test.
const std::vector<BuiltinRule> testRules = {
    rule<ReportingRule>(),
    namingRule<NamingProbe>(),
    methodCountingRule<MethodCounter>(),
    classCountingRule<ClassCounter>(),
};

class ScopedDirectory {
public:
    // old_ is initialised before the body runs, so it holds the directory from before the change.
    // Copying is deleted because a second destructor would change the directory once more.
    explicit ScopedDirectory(const std::string& path) : old_(Pathname::currentDirectory()) {
        Pathname::setCurrentDirectory(Pathname(path));
    }
    ~ScopedDirectory() { Pathname::setCurrentDirectory(old_); }
    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;

private:
    Pathname old_;
};

// Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
// empty string, so it shows up as a failed comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The summary for a run in which the counting rules walked "times" files. The files and lines are
// separate, because an excluded file still counts there: summary(2, 6, 1) has two files but the
// counters of one. The message takes the lines before the files, the reverse of the parameters
// here.
std::string summary(int files, int lines, int times) {
    CountedRef<Message> metrics(
        new JavaMetricMessage(10 * times, 20 * times, 30 * times, times, 2 * times, 3 * times,
                              4 * times, 5 * times, 6 * times, 7 * times, 8 * times, lines, files));
    // The layout ends with four spaces and no line end, so the line end that follows it in the
    // output is added here.
    return makeSummaryLayout()->format(metrics) + "\n";
}

// The text of one ReportingRule warning: severity code "PV" comes out as "Possible Violation". The
// rule layout itself ends with a single line end; the second one makes the blank line between
// reports.
std::string report(const std::string& file, int line, const std::string& className) {
    return "[" + file + ":" + std::to_string(line) + "] Report every class\n" +
           "   Possible Violation: Torvane item 5 in class " + className + "\n   class here\n\n";
}

struct Outcome {
    bool result;
    std::string out;
    std::string err;
};

} // namespace

// Each test has a directory of its own as the current directory, a fresh
// process-wide state and the test rules as the built-in rules.
class JavaVexorRunTest : public testing::Test {
protected:
    // The switches and the table belong to the process, not to a JavaVexor, so they are reset
    // before and after a test. Without this the "-Zoff" of one test would silence the next.
    void SetUp() override {
        journal.clear();
        resetRuleReporting();
        resetRulesOff();
        resetBuiltinRulesOff();
        replaceBuiltinRules(&testRules);
    }
    void TearDown() override {
        // RuleEightReportsAClassOncePerRun installs a table that is local to the test body and is
        // gone by now, so the pointer to it must be replaced before anything reads the table
        // again.
        replaceBuiltinRules(nullptr);
        resetRuleReporting();
        resetRulesOff();
        resetBuiltinRulesOff();
    }

    // lintara with the test class library, then the arguments.
    Outcome run(std::vector<std::string> arguments) {
        std::vector<std::string> words = {"lintara", "-classpath",
                                          std::string(LINTARA_SOURCE_DIR) +
                                              "/tests/data/classlib/classes.jar"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers are taken only after words has its final size, because an insert may move
        // the strings.
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        // Not const: JavaVexor changes the caller's count when it takes options out, as
        // ArgumentsReplacedForTheCompiler shows.
        int argc = static_cast<int>(words.size());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        bool result;
        {
            // The inner scope ends before the captured text is fetched, so output from the
            // destructor is caught too.
            JavaVexor vexor(argc, argv.data(), false);
            vexor.readOptions();
            vexor.setOutputDevice();
            result = vexor.run();
        }
        std::string err = testing::internal::GetCapturedStderr();
        return Outcome{result, testing::internal::GetCapturedStdout(), err};
    }

    TempDir dir;
    ScopedEnv tvrc{"TREVIK_TVRC", nullptr};
    ScopedEnv registry{"TREVIK_REGISTRY", nullptr};
    ScopedEnv classPath{"CLASSPATH", nullptr};
    ScopedEnv rulesOff{"TREVIK_RULESOFF_PATH", nullptr};
    ScopedEnv results{"TREVIK_RESULTS_PATH", nullptr};
    // Level 1 gives the reports on stderr that the tests compare;
    // ReportLevelZeroWritesOnlyTheResultsFile overrides it and expects none.
    ScopedEnv verbose{"TREVIK_VERBOSE", "1"};
    // Must be declared after dir: it needs the path at construction, and being destroyed first it
    // leaves the directory before dir goes.
    ScopedDirectory cwd{dir.path()};
};

// The whole table runs over A.java before B.java is begun, with new rule objects for the second
// file, hence the same four entries twice.
TEST_F(JavaVexorRunTest, RulesRunInTableOrderOncePerFile) {
    dir.write("A.java", "class A {\n}\n");
    dir.write("B.java", "class B {\n}\n");
    const Outcome r = run({"-Zoi", "classnameregexp ^[A-Z] public", "A.java", "B.java"});
    EXPECT_TRUE(r.result);
    const std::vector<std::string> perFile = {"made 5", "walked 5", "gone 5",
                                              "made 18 ^[A-Z] public"};
    std::vector<std::string> both = perFile;
    both.insert(both.end(), perFile.begin(), perFile.end());
    EXPECT_EQ(journal, both);
    // A source of two lines with a final line end counts as 3 parsed lines, so two files give 6.
    // Both were walked, so the counters double: 20 classes, 2 methods and so on.
    EXPECT_EQ(r.err, report("A.java", 1, "A") + report("B.java", 1, "B") + summary(2, 6, 2));
    EXPECT_EQ(r.out, "");
}

TEST_F(JavaVexorRunTest, RulesOffFileSkipsTheWalkNotTheCounters) {
    dir.write("A.java", "class A {\n}\n");
    // "040" does not switch off rule 40, whose counters 1 to 8 still reach the summary. The
    // entries "5" and "41" do match: both rules are made, but neither walks the tree.
    ScopedEnv off("TREVIK_RULESOFF_PATH", dir.write("rulesoff", "5\n040\n41\n").c_str());
    const Outcome r = run({"A.java"});
    EXPECT_TRUE(r.result);
    EXPECT_EQ(journal, (std::vector<std::string>{"made 5", "gone 5", "made 18"}));
    // Rule 40 walked; rule 41 was made and read, and adds 0.
    CountedRef<Message> metrics(new JavaMetricMessage(0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 1));
    EXPECT_EQ(r.err, makeSummaryLayout()->format(metrics) + "\n");
}

TEST_F(JavaVexorRunTest, ReportLevelZeroWritesOnlyTheResultsFile) {
    dir.write("A.java", "class A {\n}\n");
    ScopedEnv level("TREVIK_VERBOSE", nullptr);
    ScopedEnv path("TREVIK_RESULTS_PATH", dir.file("results.txt").c_str());
    const Outcome r = run({"A.java"});
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
    // Comes before the read, so that the comparison does not depend on output the reporting state
    // may still hold.
    resetRuleReporting();
    // The record has the absolute path although the argument was relative, unlike the report on
    // stderr, which shows the base name.
    EXPECT_EQ(readFile(dir.file("results.txt")),
              "I:5\nM:class here\nC:A\nF:" + absolutePath("A.java") + "\nL:1\nD:F\n");
}

TEST_F(JavaVexorRunTest, ZoffHoldsForLaterRuns) {
    dir.write("A.java", "class A {\n}\n");
    Outcome r = run({"-Zoff", "A.java"});
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.err, "");
    // This run has no "-Zoff", yet no rule is made and no summary is written: the switch outlives
    // the JavaVexor that read it, until resetBuiltinRulesOff().
    r = run({"A.java"});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(r.err, "");
}

TEST_F(JavaVexorRunTest, ExcludedFilesAreCountedButNotChecked) {
    dir.write("A.java", "class A {\n}\n");
    dir.write("B.java", "class B {\n}\n");
    // The word after "-Zoi" is an option line of its own. B.java matches the pattern, so it is
    // parsed and adds to the files and lines, but no rule is made for it.
    const Outcome r = run({"-Zoi", "suppressfile *B.java", "A.java", "B.java"});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "made 5"), 1);
    EXPECT_EQ(r.err, report("A.java", 1, "A") + summary(2, 6, 1));
}

TEST_F(JavaVexorRunTest, ParseFailureChecksNothing) {
    dir.write("A.java", "class A {\n}\n");
    dir.write("B.java", "class B {\n    int # x;\n}\n");
    const Outcome r = run({"A.java", "B.java"});
    EXPECT_FALSE(r.result);
    // A.java is sound and comes first, yet no rule ran on it either, so checking starts only after
    // the files have been parsed.
    EXPECT_TRUE(journal.empty());
    // The line after ">>" has six spaces: two from the layout and four from the source line
    // itself. The parser message shows the base name, the final one the absolute path.
    EXPECT_EQ(r.err, "\"B.java:2\" Funny character: \\u0023 '#'\n>>      int # x;\n\n"
                     "Unable to parse \"" +
                         absolutePath("B.java") + "\"\n");
}

// Rule 8 reports a class once in a run, in the check of the first file that
// creates it, whatever the order of the files; a second run reports it again.
TEST_F(JavaVexorRunTest, RuleEightReportsAClassOncePerRun) {
    const std::vector<BuiltinRule> rows = {runRule<Rule08Visitor>()};
    replaceBuiltinRules(&rows);
    dir.write("A.java", "class A {\n}\n");
    dir.write("B.java", "class B {\n    Object a = new A();\n}\n");
    dir.write("C.java", "class C {\n    Object a = new A();\n    Object b = new B();\n}\n");
    auto finalReport = [](const std::string& file, const std::string& className) {
        return "[" + file +
               ":1] Instantiated classes should be made final\n"
               "   Informational: Torvane item 8 in class " +
               className + "\n   Class " + className + " should be final\n\n";
    };
    // Rule 8 is the only row and adds no counters, so they stay 0. The lines are 3 + 4 + 5 = 12.
    CountedRef<Message> metrics(new JavaMetricMessage(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 3));
    const std::string expected = finalReport("A.java", "A") + finalReport("B.java", "B") +
                                 makeSummaryLayout()->format(metrics) + "\n";
    // In the first order B.java creates A and C.java creates B; in the second C.java creates both,
    // A first. The text is the same either way, and C, which is never created, is not reported.
    for (const std::vector<std::string>& files :
         {std::vector<std::string>{"A.java", "B.java", "C.java"},
          std::vector<std::string>{"C.java", "B.java", "A.java"}}) {
        // The second round in the same process fails if the record of reported classes is kept
        // beyond a run.
        for (int round = 0; round < 2; ++round) {
            const Outcome r = run(files);
            EXPECT_TRUE(r.result);
            EXPECT_EQ(r.err, expected) << files[0] << " first, round " << round;
        }
    }
}

// Builds the vector by hand instead of using run(), because the count and the pointers are
// examined after the run. Of six words four are left: "-Zoi" goes together with its value.
TEST_F(JavaVexorRunTest, ArgumentsReplacedForTheCompiler) {
    std::vector<std::string> words = {"lintara",           "-Zvm", "-Zoi",
                                      "summaryreport off", "-Zdb", "-Zoff"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    testing::internal::CaptureStderr();
    JavaVexor vexor(argc, argv.data(), false);
    vexor.readOptions();
    vexor.setOutputDevice();
    EXPECT_TRUE(vexor.run());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "LintaraJava parsing ... \n");
    ASSERT_EQ(argc, 4);
    // Both "-Zvm" and "-Zdb" become "-verbose", while "-Zoff" stays as it is. This happens after
    // readOptions(), which leaves "-Zvm" in place in JavaVexorTest.
    EXPECT_STREQ(argv[1], "-verbose");
    EXPECT_STREQ(argv[2], "-verbose");
    EXPECT_STREQ(argv[3], "-Zoff");
}
