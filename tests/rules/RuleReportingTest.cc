// What warning does with a report: the suppression list first, then the
// report level (TREVIK_VERBOSE) chooses standard output or the channel, and
// the results file (TREVIK_RESULTS_PATH) gets every unsuppressed report.
#include "RuleTestSupport.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RuleReportingTest : public RuleReportTest {
protected:
    // One report of rule 1 inside class Foo, with what came out on standard
    // output.
    std::string reportInFoo(const std::string& text) {
        ProbeRule rule("T.java", channel, suppressions);
        rule.pushClassName(makeClass("Foo"));
        testing::internal::CaptureStdout();
        rule.reportAt("/src/T.java", 12, text);
        return testing::internal::GetCapturedStdout();
    }

    TempDir dir;
};

TEST_F(RuleReportingTest, ReportLevels) {
    struct Row {
        const char* verbose; // null: unset
        int level;
        bool toChannel;
        bool printed;
    };
    const Row rows[] = {
        {nullptr, 0, false, false}, {"", 0, false, false},  {"1", 1, true, false},
        {"yes", 1, true, false},    {"3", 1, true, false},  {"2", 2, false, true},
        {" 2", 1, true, false},     {"2 ", 1, true, false}, {"0", 1, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.verbose == nullptr ? "unset" : std::string("'") + row.verbose + "'");
        setEnv("TREVIK_VERBOSE", row.verbose);
        resetRuleReporting();
        sink.kept.clear();
        channel.clearCounts();
        EXPECT_EQ(verboseMode(), row.level);
        std::string out = reportInFoo("violation");
        EXPECT_EQ(sink.kept.size(), row.toChannel ? 1u : 0u);
        EXPECT_EQ(channel.warningCount(), row.toChannel ? 1 : 0);
        EXPECT_EQ(out.empty(), !row.printed);
    }
}

TEST_F(RuleReportingTest, TheLevelIsReadOnce) {
    setEnv("TREVIK_VERBOSE", "2");
    EXPECT_EQ(verboseMode(), 2);
    setEnv("TREVIK_VERBOSE", "1");
    EXPECT_EQ(verboseMode(), 2);
    reportInFoo("still level 2");
    EXPECT_TRUE(sink.kept.empty());
    resetRuleReporting();
    EXPECT_EQ(verboseMode(), 1);
}

TEST_F(RuleReportingTest, LevelTwoPrintsTheFields) {
    setEnv("TREVIK_VERBOSE", "2");
    EXPECT_EQ(reportInFoo("Unused variable \"x\""), "message = [Unused variable \"x\"]\n"
                                                    "file = [/src/T.java]\n"
                                                    "line = [12]\n"
                                                    "cl = [Foo]\n"
                                                    "item = [1]\n"
                                                    "ed = []\n"
                                                    "sev = []\n");
    // Before any position is set, and outside every class.
    ProbeRule rule("T.java", channel, suppressions, false, "66", "SV");
    testing::internal::CaptureStdout();
    rule.warning("early");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "message = [early]\n"
                                                      "file = [UNKNOWN FILE]\n"
                                                      "line = [unknown]\n"
                                                      "cl = []\n"
                                                      "item = [66]\n"
                                                      "ed = []\n"
                                                      "sev = []\n");
}

// The results file gets six lines per report at every level, is emptied
// once per process, and is written through at each report.
TEST_F(RuleReportingTest, ResultsFileRecords) {
    for (const char* verbose : {static_cast<const char*>(nullptr), "1", "2"}) {
        SCOPED_TRACE(verbose == nullptr ? "unset" : verbose);
        const std::string path = dir.write("results.txt", "old contents\n");
        setEnv("TREVIK_VERBOSE", verbose);
        setEnv("TREVIK_RESULTS_PATH", path.c_str());
        resetRuleReporting();

        ProbeRule first("A.java", channel, suppressions, false, "1", "PV");
        first.pushClassName(makeClass("Foo"));
        testing::internal::CaptureStdout();
        first.reportAt("/src/A.java", 4, "one");
        // Nothing is held back while the stream stays open.
        EXPECT_EQ(readFile(path), "I:1\nM:one\nC:Foo\nF:/src/A.java\nL:4\nD:F\n");

        // A second file of the same process: appended, not emptied again.
        ProbeRule second("B.java", channel, suppressions, false, "27", "V");
        second.warning("two");
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(readFile(path), "I:1\nM:one\nC:Foo\nF:/src/A.java\nL:4\nD:F\n"
                                  "I:27\nM:two\nC:\nF:UNKNOWN FILE\nL:unknown\nD:F\n");
    }
}

TEST_F(RuleReportingTest, ResultsFileOpensAtTheFirstUnsuppressedReport) {
    const std::string path = dir.write("results.txt", "kept\n");
    setEnv("TREVIK_RESULTS_PATH", path.c_str());
    suppressions.add("1", false, "*", "*", "*");

    ProbeRule silenced("A.java", channel, suppressions, false, "1");
    silenced.reportAt("/src/A.java", 1, "suppressed");
    EXPECT_EQ(readFile(path), "kept\n");

    ProbeRule heard("A.java", channel, suppressions, false, "2");
    heard.reportAt("/src/A.java", 2, "heard");
    EXPECT_EQ(readFile(path), "I:2\nM:heard\nC:\nF:/src/A.java\nL:2\nD:F\n");
}

// A path that cannot be opened costs one line on standard error per report,
// and reporting goes on.
TEST_F(RuleReportingTest, UnopenableResultsPath) {
    const std::string missing = dir.file("no/such/dir/results.txt");
    struct Case {
        std::string path;
        const char* reason;
    };
    for (const Case& c :
         {Case{missing, "No such file or directory"}, Case{dir.path(), "Is a directory"}}) {
        const std::string& path = c.path;
        SCOPED_TRACE(path);
        setEnv("TREVIK_VERBOSE", "1");
        setEnv("TREVIK_RESULTS_PATH", path.c_str());
        resetRuleReporting();
        sink.kept.clear();
        ProbeRule rule("A.java", channel, suppressions);
        testing::internal::CaptureStderr();
        rule.reportAt("/src/A.java", 1, "one");
        rule.reportAt("/src/A.java", 2, "two");
        // Told once, with the reason; the run learns that reports were lost.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "cannot open " + path + ": " + c.reason + "\n");
        EXPECT_EQ(sink.kept.size(), 2u);
        EXPECT_FALSE(resultsFileWritten());
    }
    EXPECT_FALSE(fileExists(missing));

    // A device that takes nothing: told once when the first record is lost.
    setEnv("TREVIK_RESULTS_PATH", "/dev/full");
    resetRuleReporting();
    ProbeRule rule("A.java", channel, suppressions);
    testing::internal::CaptureStderr();
    rule.reportAt("/src/A.java", 1, "one");
    rule.reportAt("/src/A.java", 2, "two");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cannot write /dev/full: No space left on device\n");
    EXPECT_FALSE(resultsFileWritten());
    resetRuleReporting();
    EXPECT_TRUE(resultsFileWritten());
}

// The path is read at the first unsuppressed report and kept: naming one
// later, or another one, changes nothing; a failed open is not tried again
// once the path could be opened.
TEST_F(RuleReportingTest, ResultsPathIsReadOnceAndOpenedOnce) {
    ProbeRule rule("A.java", channel, suppressions);
    const std::string later = dir.file("later.txt");
    rule.reportAt("/src/A.java", 1, "no path yet");
    setEnv("TREVIK_RESULTS_PATH", later.c_str());
    rule.reportAt("/src/A.java", 2, "path named too late");
    EXPECT_FALSE(fileExists(later));

    resetRuleReporting();
    const std::string first = dir.file("first.txt");
    setEnv("TREVIK_RESULTS_PATH", first.c_str());
    rule.reportAt("/src/A.java", 3, "one");
    setEnv("TREVIK_RESULTS_PATH", later.c_str());
    rule.reportAt("/src/A.java", 4, "two");
    EXPECT_FALSE(fileExists(later));
    EXPECT_EQ(readFile(first), "I:1\nM:one\nC:\nF:/src/A.java\nL:3\nD:F\n"
                               "I:1\nM:two\nC:\nF:/src/A.java\nL:4\nD:F\n");

    resetRuleReporting();
    const std::string inMissingDir = dir.file("made/results.txt");
    setEnv("TREVIK_RESULTS_PATH", inMissingDir.c_str());
    testing::internal::CaptureStderr();
    rule.reportAt("/src/A.java", 5, "cannot be written");
    ASSERT_TRUE(createDirectory(dir.file("made")));
    rule.reportAt("/src/A.java", 6, "still not written");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cannot open " + inMissingDir + ": No such file or directory\n");
    EXPECT_FALSE(fileExists(inMissingDir));
}

// The report's type is the code as stored: digits when numeric severity is
// on, so entries must name the digit then.
TEST_F(RuleReportingTest, SuppressionSeesTheStoredCode) {
    setEnv("TREVIK_VERBOSE", "1");
    struct Row {
        bool numeric;
        const char* code;
        const char* typePattern;
        bool heard;
    };
    const Row rows[] = {
        {false, "V", "V", false}, {false, "V", "3", true},   {true, "V", "3", false},
        {true, "V", "V", true},   {true, "PSV", "?", false}, {false, "PSV", "?", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.numeric ? "numeric " : "") + row.code + " against " +
                     row.typePattern);
        SuppressList list;
        list.add("*", false, "*", "*", row.typePattern);
        sink.kept.clear();
        ProbeRule rule("A.java", channel, list, row.numeric, "3", row.code);
        rule.reportAt("/src/A.java", 1, "text");
        EXPECT_EQ(sink.kept.size(), row.heard ? 1u : 0u);
    }
}

// A suppressed report leaves no trace: no channel, no count, no output.
TEST_F(RuleReportingTest, SuppressedReportsLeaveNoTrace) {
    const std::string path = dir.file("results.txt");
    setEnv("TREVIK_RESULTS_PATH", path.c_str());
    suppressions.add("1", false, "*", "*", "*");
    suppressions.add("1", true, "*", "Foo", "*");
    struct Row {
        const char* verbose;
        const char* className; // null: outside every class
        bool heard;
    };
    const Row rows[] = {
        {"1", "Foo", true},  {"1", "Bar", false},    {"1", nullptr, false},   {"2", "Foo", true},
        {"2", "Bar", false}, {nullptr, "Foo", true}, {nullptr, "Bar", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.verbose ? row.verbose : "unset") + " in " +
                     (row.className ? row.className : "no class"));
        setEnv("TREVIK_VERBOSE", row.verbose);
        resetRuleReporting();
        deleteFile(path);
        sink.kept.clear();
        channel.clearCounts();
        ProbeRule rule("A.java", channel, suppressions);
        if (row.className != nullptr)
            rule.pushClassName(makeClass(row.className));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        rule.reportAt("/src/A.java", 5, "text");
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(err, "");
        EXPECT_EQ(fileExists(path), row.heard);
        EXPECT_EQ(channel.warningCount(), row.heard && row.verbose && *row.verbose == '1');
        if (!row.heard) {
            EXPECT_EQ(out, "");
        }
    }
}

// The report's record carries the rule's severity code and its file as the
// position gives it, made absolute for the file patterns.
TEST_F(RuleReportingTest, SuppressionSeesSeverityAndFile) {
    setEnv("TREVIK_VERBOSE", "1");
    const std::string here = currentDirectory();
    suppressions.add("*", false, "*", "*", "P*");
    suppressions.add("*", false, (here + "/gen/*").c_str(), "*", "*");
    ProbeRule possible("A.java", channel, suppressions, false, "3", "PSV");
    possible.reportAt("/src/A.java", 1, "possible");
    ProbeRule plain("A.java", channel, suppressions, false, "3", "V");
    plain.reportAt("/src/A.java", 1, "plain");
    plain.reportAt("gen/B.java", 1, "generated");
    plain.reportAt("/src/gen/C.java", 1, "elsewhere");
    ASSERT_EQ(sink.kept.size(), 2u);
    EXPECT_EQ(sink.fieldOf(0, "message"), "plain");
    EXPECT_EQ(sink.fieldOf(1, "message"), "elsewhere");
}

} // namespace
