/*
 * Drives the option reader, the suppression list, the file filter and the rules-off table with
 * fixed inputs and compares the results as text. Most tests walk a table of cases: each case
 * starts from a fresh record or a reset table, feeds in one option or file, and then checks the
 * stored values and, for the options, what went to stderr. Options travel from the reader into the
 * record it was built on, so the tests call the reader and look at the record. The rules-off table
 * is process-wide state instead, so its tests must reset it and set the environment variable
 * before the first query.
 */
#include "driver/JavaVexorOptionReader.h"
#include "driver/JavaVexorOptions.h"
#include "driver/RulesOff.h"
#include "support/Files.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// The expected text for a refused setting. It is compared with the whole captured stderr, so the
// message has to appear exactly once, line end included.
const std::string badSetting =
    "error in suppressions, check the lintara for java registry settings\n";

// A std::set iterates in sorted order, so the result does not depend on the order of insertion:
// B.java then A.java gives "A.java|B.java". An empty set and a set holding one empty string both
// give "".
std::string joinedSet(const std::set<std::string>& values) {
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : "|") + value;
    return text;
}

// Unlike the set version, this keeps the order in which the values were stored, so a test can
// check that order too.
std::string joinedList(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : "|") + value;
    return text;
}

// Turns a bool into the wording of the tables, so that flags and strings fit in one expected-value
// column.
std::string flag(bool on) {
    return on ? "on" : "off";
}

// The value of one member of the record, as text.
std::string member(const JavaVexorOptions& o, const std::string& name) {
    // The names are matched exactly, in lower case. A new member of the record needs its own
    // branch here before a table can look at it.
    if (name == "analyzeonly")
        return flag(o.analyzeOnly);
    if (name == "compiler")
        return o.compiler;
    if (name == "compileracronym")
        return o.compilerAcronym;
    if (name == "compilerflags")
        return o.compilerFlags;
    if (name == "errorformat")
        return o.errorFormat;
    if (name == "loadclassfiles")
        return flag(o.loadClassFiles);
    if (name == "reportbanner")
        return flag(o.reportBanner);
    if (name == "reportfile")
        return o.reportFile;
    if (name == "reportoverwrite")
        return flag(o.reportOverwrite);
    // Set members come out sorted and joined by "|", so an expected value with several entries
    // must list them in sorted order.
    if (name == "suppressfile")
        return joinedSet(o.suppressFile);
    if (name == "suppresspackage")
        return joinedSet(o.suppressPackage);
    if (name == "suppresswarning")
        return joinedSet(o.suppressWarning);
    if (name == "suppressparserwarnings")
        return flag(o.suppressParserWarnings);
    if (name == "tempdirectory")
        return o.tempDirectory;
    if (name == "usingide")
        return o.usingIde;
    if (name == "classpath")
        return o.classPath;
    // The number goes back to text, which lets a row expect "12" for the input "12abc".
    if (name == "verbosity")
        return std::to_string(o.verbosity);
    if (name == "patchlevel")
        return o.patchLevel;
    if (name == "javadoc")
        return flag(o.javadoc);
    if (name == "summaryreport")
        return flag(o.summaryReport);
    // The three name-format lists sit in the nested naming record and keep their stored order.
    if (name == "classnameregexp")
        return joinedList(o.naming.classNameRegexp);
    if (name == "exceptionregexp")
        return joinedList(o.naming.exceptionRegexp);
    if (name == "classmethodregexp")
        return joinedList(o.naming.classMethodRegexp);
    // ADD_FAILURE marks the test as failed but does not leave the function. Without it, a misspelt
    // name in a table would return "" and match the rows that expect an empty value.
    ADD_FAILURE() << "no member " << name;
    return "";
}

// Every suppression entry as "item,S|U,file,class,type", one per line.
std::string entries(const SuppressList& list) {
    // The field order here differs from the order in a suppression file, where the type comes
    // before the class and the file. An empty list gives "".
    std::string text;
    for (const SuppressRecord& e : list.entries())
        text += e.item() + "," + (e.unsuppress() ? "U" : "S") + "," + e.file() + "," +
                e.className() + "," + e.type() + "\n";
    return text;
}

} // namespace

// Each row sends one option to a fresh record and reads one member back. Rows whose option is
// ignored or refused expect the default, which is how the defaults "jvc" and "stderr" come into
// the table.
TEST(DriverOptionTest, HandlerStoresEachKey) {
    struct Case {
        // The tool an option is addressed to. With "ostrel" even reportfile is ignored and stays
        // "stderr", while the empty tool may set it.
        const char* tool;
        const char* name;
        // The words of the value, already split. Single-valued options keep the first word, so
        // {"-g", "-O"} gives "-g" but the one word "-g -O" is kept whole. The patchlevel option
        // wants exactly three words and otherwise stays empty.
        Words words;
        const char* member; // the member to look at after the option
        // The text that member() must return. For a flag it is "on" or "off": "maybe" leaves
        // analyzeonly "on" and also prints the error.
        const char* value;
        // Left out in most rows, and then the option must print nothing at all.
        std::string err = "";
    } cases[] = {
        {"lintarajava", "analyzeonly", {"Off"}, "analyzeonly", "off"},
        {"lintarajava", "analyzeonly", {"no"}, "analyzeonly", "off"},
        {"lintarajava", "analyzeonly", {}, "analyzeonly", "on"},
        {"lintarajava", "analyzeonly", {"maybe"}, "analyzeonly", "on", badSetting},
        {"lintarajava", "summaryreport", {"of"}, "summaryreport", "on", badSetting},
        {"lintarajava", "loadclassfiles", {"FALSE", "x"}, "loadclassfiles", "off"},
        {"lintarajava", "javadoc", {"no"}, "javadoc", "off"},
        {"lintarajava", "suppressparserwarnings", {"off"}, "suppressparserwarnings", "off"},
        {"lintarajava", "reportoverwrite", {"off"}, "reportoverwrite", "off"},
        // Without a tool only the three report options count.
        {"", "analyzeonly", {"off"}, "analyzeonly", "on"},
        {"", "compiler", {"javac"}, "compiler", "jvc"},
        {"", "reportfile", {"Ostrel"}, "reportfile", "Ostrel"},
        {"", "reportbanner", {"off"}, "reportbanner", "off"},
        {"ostrel", "reportfile", {"x.txt"}, "reportfile", "stderr"},
        {"ostrel", "analyzeonly", {"off"}, "analyzeonly", "on"},
        {"lintarajava", "reportfile", {}, "reportfile", ""},
        {"lintarajava", "reportfile", {"a.txt", "b.txt"}, "reportfile", "a.txt"},
        {"lintarajava", "compiler", {}, "compiler", "jvc"},
        {"lintarajava", "compiler", {"javac"}, "compiler", "javac"},
        {"lintarajava", "compileracronym", {"jc"}, "compileracronym", "jc"},
        {"lintarajava", "compilerflags", {"-g", "-O"}, "compilerflags", "-g"},
        {"lintarajava", "compilerflags", {"-g -O"}, "compilerflags", "-g -O"},
        {"lintarajava", "errorformat", {"e"}, "errorformat", "e"},
        {"lintarajava", "tempdirectory", {"/t"}, "tempdirectory", "/t"},
        {"lintarajava", "classpath", {"a;b", "c;d"}, "classpath", "a;b"},
        {"lintarajava", "classpath", {}, "classpath", ""},
        {"lintarajava", "usingide", {}, "usingide", ""},
        {"lintarajava", "usingide", {"visualstudio"}, "usingide", "visualstudio"},
        {"lintarajava", "verbosity", {"2"}, "verbosity", "2"},
        {"lintarajava", "verbosity", {"abc"}, "verbosity", "0"},
        {"lintarajava", "verbosity", {"12abc"}, "verbosity", "12"},
        {"lintarajava", "verbosity", {"99999999999999999999"}, "verbosity", "2147483647"},
        {"lintarajava", "verbosity", {"-99999999999999999999"}, "verbosity", "-2147483648"},
        {"lintarajava", "patchlevel", {"1", "2"}, "patchlevel", ""},
        {"lintarajava", "patchlevel", {"1", "2", "3"}, "patchlevel", "1 2 3"},
        {"lintarajava", "patchlevel", {"1", "2", "3", "4"}, "patchlevel", ""},
        {"lintarajava", "suppressfile", {"A.java", "B.java"}, "suppressfile", "A.java"},
        {"lintarajava", "suppressfile", {}, "suppressfile", ""},
        {"lintarajava", "suppresspackage", {"com.acme.*"}, "suppresspackage", "com\\acme\\*"},
        {"lintarajava", "suppresswarning", {"w"}, "suppresswarning", "w"},
        {"lintarajava",
         "classnameregexp",
         {"^[A-Z]", "public"},
         "classnameregexp",
         "^[A-Z]|public"},
        {"lintarajava", "exceptionregexp", {"Exception$"}, "exceptionregexp", "Exception$"},
        {"lintarajava", "classmethodregexp", {}, "classmethodregexp", ""},
        {"lintarajava", "ide", {"anything"}, "usingide", "ms_visual_studio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + "." + c.name);
        // A new record per row keeps one row's setting from hiding the default that another row
        // expects.
        JavaVexorOptions options;
        JavaVexorOptionReader reader(options);
        // The capture has to begin before the call and is ended by GetCapturedStderr, so each row
        // sees its own output alone.
        testing::internal::CaptureStderr();
        reader.option(c.tool, c.name, c.words);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
        EXPECT_EQ(member(options, c.member), c.value);
    }
}

// Shows the two ways of storing a repeated option. Single values and the name-format lists are
// replaced as a whole, while the file names gather in a set.
TEST(DriverOptionTest, LaterValuesReplaceAndSetsCollect) {
    JavaVexorOptions options;
    JavaVexorOptionReader reader(options);
    reader.option("lintarajava", "compiler", {"a"});
    reader.option("lintarajava", "compiler", {"b"});
    reader.option("lintarajava", "suppressfile", {"B.java"});
    reader.option("lintarajava", "suppressfile", {"A.java"});
    reader.option("lintarajava", "suppressfile", {"B.java"});
    // The second call drops both "x" and "y", so the list ends as "z" and not as "x|y|z".
    reader.option("lintarajava", "classnameregexp", {"x", "y"});
    reader.option("lintarajava", "classnameregexp", {"z"});
    EXPECT_EQ(options.compiler, "b");
    EXPECT_EQ(joinedSet(options.suppressFile), "A.java|B.java");
    EXPECT_EQ(joinedList(options.naming.classNameRegexp), "z");
    // The empty call before each default file changes nothing.
    JavaVexorOptions fresh;
    JavaVexorOptionReader freshReader(fresh);
    freshReader.option("", "", {});
    EXPECT_EQ(fresh.reportFile, "stderr");
    EXPECT_TRUE(fresh.globalSuppressions.empty());
}

// The words form key and value pairs, and a key that is not given leaves "*" in its field. No
// words, or "all" in front, give an entry of stars only. A key without its value prints the error
// and adds no entry.
TEST(DriverOptionTest, SuppressionEntries) {
    struct Case {
        const char* name;
        Words words;
        // The expected list in the form of entries(). For an unknown key the rows expect the pairs
        // read before it to be lost and the entry to be of kind U, with later pairs still filled
        // in: item 12 before "foo" ends as "*", after it as "12".
        std::string entries;
        std::string err = "";
    } cases[] = {
        {"suppress", {}, "*,S,*,*,*\n"},
        {"suppress", {"all"}, "*,S,*,*,*\n"},
        {"unsuppress", {"all", "item"}, "*,U,*,*,*\n"},
        {"suppress", {"item", "12", "file", "*Foo.java"}, "12,S,*Foo.java,*,*\n"},
        {"suppress", {"class", "A*", "type", "PV"}, "*,S,*,A*,PV\n"},
        {"unsuppress", {"item", "3"}, "3,U,*,*,*\n"},
        {"suppress", {"item", "12", "foo", "bar"}, "*,U,*,*,*\n", badSetting},
        {"suppress", {"foo", "bar", "item", "12"}, "12,U,*,*,*\n", badSetting},
        {"suppress", {"item", "12", "file"}, "", badSetting},
        {"suppress", {"item"}, "", badSetting},
    };
    for (const Case& c : cases) {
        // Several rows share a label such as "suppress 4", so the compared entries are needed to
        // tell them apart.
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.words.size()));
        JavaVexorOptions options;
        JavaVexorOptionReader reader(options);
        testing::internal::CaptureStderr();
        reader.option("lintarajava", c.name, c.words);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
        EXPECT_EQ(entries(options.globalSuppressions), c.entries);
    }
}

// An entry is compared with the last one stored, not with the whole list. The second "item 1" is
// dropped, but the final one stays because the unsuppress entry for class K stands between them.
// Item 7 is missing from the result because it was sent without a tool.
TEST(DriverOptionTest, SuppressionsComeInOrderAndRepeatsOfTheLastAreDropped) {
    JavaVexorOptions options;
    JavaVexorOptionReader reader(options);
    reader.option("lintarajava", "suppress", {"item", "1"});
    reader.option("lintarajava", "suppress", {"item", "1"});
    reader.option("", "suppress", {"item", "7"});
    reader.option("lintarajava", "unsuppress", {"item", "1", "class", "K"});
    reader.option("lintarajava", "suppress", {"item", "1"});
    EXPECT_EQ(entries(options.globalSuppressions), "1,S,*,*,*\n1,U,*,K,*\n1,S,*,*,*\n");
}

// Leading blanks and a sign are accepted, reading stops at the first character that is not a
// digit, and text without a number gives 0. Values outside the range of int end at its nearest
// limit, so 2147483648 becomes 2147483647.
TEST(DriverOptionTest, LeadingDecimalNumber) {
    struct Case {
        const char* text;
        // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an
        // int, and the minus sign is applied only after the literal has its type.
        int value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"42abc", 42},
        {"  7", 7},
        {"+5", 5},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"123456789012345678901234567890", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingDecimalNumber(c.text), c.value) << c.text;
}

// Checks the reading of a suppression file: a line with the number of records, a header line that
// is skipped, then seven lines for each record.
TEST(GlobalSuppressionsTest, FileRecords) {
    struct Case {
        const char* name;
        // A record is the action, item, type, class and file, followed by two lines that leave no
        // trace in the entry. In the first case "x" and "y" are those two lines, and "Suppress"
        // after them opens the second record.
        std::string content;
        std::string entries;
    } cases[] = {
        {"two records",
         "2\nheader\nUnsuppress\n12\nV\nFoo\n*Foo.java\nx\ny\nSuppress\n13\n*\n*\n*\n\n\n",
         "12,U,*Foo.java,Foo,V\n13,S,*,*,*\n"},
        {"carriage returns", "1\r\nh\r\nUnsuppress\r\n12\r\nV\r\nK\r\nF\r\n\r\n\r\n",
         "12,U,F,K,V\n"},
        {"only the exact word unsuppresses", "1\nh\nunsuppress\n12\nV\nK\nF\n\n\n", "12,S,F,K,V\n"},
        {"count 0", "0\nh\nSuppress\n12\nV\nK\nF\n\n\n", ""},
        {"negative count", "-3\nh\nSuppress\n12\nV\nK\nF\n\n\n", ""},
        {"no count", "x\nh\nSuppress\n12\nV\nK\nF\n\n\n", ""},
        {"empty file", "", ""},
        // A record cut short reads empty lines, and the records after the
        // end are the same empty entry, kept once.
        {"count beyond the records", "4\nh\nSuppress\n12\nV\n", "12,S,,,V\n,S,,,\n"},
        {"huge count", "2000000000\nh\nSuppress\n12\nV\nK\nF\n\n\n", "12,S,F,K,V\n,S,,,\n"},
        {"empty record equal to the last", "3\nh\n\n\n\n\n\n\n\n", ",S,,,\n"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JavaVexorOptions options;
        // The steady clock cannot be set back or forward while the test runs, so the measured time
        // is reliable.
        const auto start = std::chrono::steady_clock::now();
        options.readGlobalSuppressions(dir.write("supp.txt", c.content));
        // Guards against looping for the full count: with 2000000000 announced and one record
        // present, reading has to stop soon after the end of the file.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(entries(options.globalSuppressions), c.entries);
    }
}

// Blanks, capitals, "_" and "-" in the file name must reach the file system unchanged.
TEST(GlobalSuppressionsTest, FileNamedByTheOptionAsGiven) {
    TempDir dir;
    const std::string name = dir.write("My Supp_File-1.txt", "1\nh\nSuppress\n12\nV\nK\nF\n\n\n");
    JavaVexorOptions options;
    JavaVexorOptionReader reader(options);
    // The words of the value are joined by single blanks.
    const std::string stem = dir.file("My");
    reader.option("lintarajava", "globalsuppressions", {stem, "Supp_File-1.txt"});
    EXPECT_EQ(entries(options.globalSuppressions), "12,S,F,K,V\n");

    // One capture covers both failing calls, so the two messages must come in the order of the
    // calls. The first name is the existing one in lower case without its blank and signs, and the
    // second is a directory.
    testing::internal::CaptureStderr();
    reader.option("lintarajava", "globalsuppressions", {dir.file("mysuppfile1.txt")});
    reader.option("lintarajava", "globalsuppressions", {dir.path()});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Unable to open \"" + dir.file("mysuppfile1.txt") + "\"!\nUnable to open \"" +
                  dir.path() + "\"!\n");
    // A file that cannot be opened leaves the entries read earlier in place.
    EXPECT_EQ(entries(options.globalSuppressions), "12,S,F,K,V\n");
}

// Matches one file against the exclusions. File patterns are compared with the absolute path,
// package patterns below each class-path entry.
TEST(FileFilterTest, SuppressFileAndPackage) {
    // Relative patterns are taken from the current directory, so the expected results depend on
    // where the test runs. From "/" the pattern "*Foo.java" also covers "/elsewhere/Foo.java",
    // hence the condition cwd != "/" in that row.
    const std::string cwd = currentDirectory();
    struct Case {
        const char* name;
        std::vector<std::string> suppressFile;
        // The stored form has backslashes where the option has dots: com.acme.* is kept as
        // com\acme\*. The filter accepts either separator when it compares.
        std::vector<std::string> suppressPackage; // as the reader stores it
        std::vector<std::string> classPath;
        std::string file;
        // True when no pattern excludes the file, so an excluded file has false here.
        bool checked;
    } cases[] = {
        {"nothing excluded", {}, {}, {"/lib"}, "/src/A.java", true},
        {"the file by its absolute name", {"/src/A.java"}, {}, {}, "/src/A.java", false},
        {"another file", {"/src/A.java"}, {}, {}, "/src/B.java", true},
        {"a pattern", {"/src/*"}, {}, {}, "/src/a/B.java", false},
        {"a relative pattern, under the current directory",
         {"*Foo.java"},
         {},
         {},
         cwd + "/sub/Foo.java",
         false},
        {"a relative pattern elsewhere", {"*Foo.java"}, {}, {}, "/elsewhere/Foo.java", cwd != "/"},
        {"a relative file", {"sub/A.java"}, {}, {}, "sub/A.java", false},
        {"separators of either kind", {"\\src\\A.java"}, {}, {}, "/src/A.java", false},
        {"letter case counts", {"/src/a.java"}, {}, {}, "/src/A.java", true},
        {"a package below a class-path entry",
         {},
         {"com\\acme\\*"},
         {"/lib"},
         "/lib/com/acme/util/X.java",
         false},
        {"a package below the second entry",
         {},
         {"com\\acme\\*"},
         {"/other", "/lib"},
         "/lib/com/acme/X.java",
         false},
        {"another package", {}, {"com\\acme\\*"}, {"/lib"}, "/lib/com/other/X.java", true},
        {"the package outside the class path",
         {},
         {"com\\acme\\*"},
         {"/lib"},
         "/src/com/acme/X.java",
         true},
        {"a package without a pattern names one file",
         {},
         {"com\\acme\\X.java"},
         {"/lib"},
         "/lib/com/acme/X.java",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JavaVexorOptions options;
        // The sets are filled directly, without the reader, so a failure here points to the filter
        // and not to the parsing of options.
        options.suppressFile.insert(c.suppressFile.begin(), c.suppressFile.end());
        options.suppressPackage.insert(c.suppressPackage.begin(), c.suppressPackage.end());
        EXPECT_EQ(options.isFileChecked(c.file, c.classPath), c.checked);
    }
}

// Joins the two halves: the reader converts the package name and the filter applies it. The
// separator before the star has to match, so com/acmeX.java stays checked although its path begins
// with com/acme.
TEST(FileFilterTest, PackageOptionThroughTheReader) {
    JavaVexorOptions options;
    JavaVexorOptionReader reader(options);
    reader.option("lintarajava", "suppresspackage", {"com.acme.*"});
    EXPECT_FALSE(options.isFileChecked("/lib/com/acme/util/X.java", {"/lib"}));
    EXPECT_TRUE(options.isFileChecked("/lib/com/acmeX.java", {"/lib"}));
}

// The rules-off table is read once per process; each test starts afresh.
class RulesOffTest : public testing::Test {
protected:
    void SetUp() override { resetRulesOff(); }
    // Resetting afterwards as well keeps a table loaded from a temporary file from reaching tests
    // outside this fixture.
    void TearDown() override { resetRulesOff(); }
    TempDir dir;
};

// Entries are compared as text, not as numbers: "040" does not switch off "40", and "18" touches
// neither "1" nor "8". Blanks belong to the entry, while carriage returns and line ends do not.
TEST_F(RulesOffTest, EntriesNameRulesExactly) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> off;
        // Rules that must stay on. In the last case 999 empty lines take up 999 entries, so "5" is
        // the thousandth and "6" no longer fits.
        std::vector<std::string> on;
    } cases[] = {
        {"exact texts", "18\n040\n", {"18", "040"}, {"40", "1", "8"}},
        {"carriage returns", "18\r\n5\r\n", {"18", "5"}, {"1"}},
        {"no final line end", "7", {"7"}, {"77"}},
        {"blanks count", " 9\n10 \n", {" 9", "10 "}, {"9", "10"}},
        // Lines are read in pieces of 79 characters.
        {"a long line", std::string(79, 'x') + "33\n", {std::string(79, 'x'), "33"}, {}},
        {"a line of exactly the piece length",
         std::string(79, 'y') + "\n12\n",
         {std::string(79, 'y'), "12"},
         {}},
        // The table holds 1000 entries; the rest of the file is not needed.
        {"the thousandth entry", std::string(999, '\n') + "5\n6\n", {"5"}, {"6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so the loop has to reset the table itself, or every
        // case would see the file of the first.
        resetRulesOff();
        // The variable must be set before the first isRuleOn call, since that call reads the
        // table.
        ScopedEnv env("TREVIK_RULESOFF_PATH", dir.write("rulesoff", c.content).c_str());
        for (const std::string& number : c.off)
            EXPECT_FALSE(isRuleOn(number)) << number;
        for (const std::string& number : c.on)
            EXPECT_TRUE(isRuleOn(number)) << number;
    }
}

// The first query loads the file. Rewriting it under the same path afterwards has no effect, so
// "3" stays off and "4" stays on.
TEST_F(RulesOffTest, ReadOncePerProcess) {
    const std::string path = dir.write("rulesoff", "3\n");
    ScopedEnv env("TREVIK_RULESOFF_PATH", path.c_str());
    EXPECT_FALSE(isRuleOn("3"));
    dir.write("rulesoff", "4\n");
    EXPECT_FALSE(isRuleOn("3"));
    EXPECT_TRUE(isRuleOn("4"));
}

TEST_F(RulesOffTest, UnsetOrUnreadable) {
    {
        // Without the variable no file is wanted, so every rule is on and nothing is printed.
        ScopedEnv env("TREVIK_RULESOFF_PATH", nullptr);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(isRuleOn("1"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    // A missing file and a directory are treated alike: one message, and all rules stay on.
    for (const std::string& path : {dir.file("missing"), dir.path()}) {
        resetRulesOff();
        ScopedEnv env("TREVIK_RULESOFF_PATH", path.c_str());
        testing::internal::CaptureStderr();
        EXPECT_TRUE(isRuleOn("1"));
        // The second query must not print again. A failed read is remembered just like a
        // successful one, which is also why the loop resets the table each time.
        EXPECT_TRUE(isRuleOn("2"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot open " + path + "\n");
    }
}

// Outside input of any shape is read to its end without harm.
TEST_F(RulesOffTest, HostileFilesAreReadWithoutHarm) {
    std::string binary;
    // 7919 is odd, so its multiples pass through all 256 byte values before they repeat. The 4096
    // bytes therefore hold each value 16 times, zero bytes and line ends included.
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7919) & 0xff);
    // The length 7 is given because a plain C string would end at the first zero byte. It covers
    // the six written characters and the literal's own terminator.
    const std::string contents[] = {
        binary,
        std::string(1 << 20, 'z'),
        std::string("1\0\0\n\0\n", 7),
        std::string(100000, '\n'),
        "99999999999999999999\n\r\r\r\n" + std::string(5000, '\r'),
        "3\nh\n" + std::string(300000, 'q') + "\n",
    };
    for (const std::string& content : contents) {
        // The same file goes to both readers, first as a suppression file and then as a rules-off
        // file.
        const std::string path = dir.write("hostile", content);
        JavaVexorOptions options;
        options.readGlobalSuppressions(path);
        // Only an upper bound is checked, as the exact entries do not matter here. It fails if a
        // wild count or a long run of line ends fills the list.
        EXPECT_LE(options.globalSuppressions.size(), 3u);
        resetRulesOff();
        ScopedEnv env("TREVIK_RULESOFF_PATH", path.c_str());
        // None of the contents holds the text 12345, so that rule must still be on after each of
        // them.
        EXPECT_TRUE(isRuleOn("12345"));
    }
}
