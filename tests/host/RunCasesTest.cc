// Whole runs over Java sources: parser and resolver messages, files without
// a tree, the summary, the report levels and devices, the results file,
// suppression and the user library, whose rule reports through the rule
// base as built-in rules do.
#include "tests/host/EndToEnd.h"

namespace {

std::string levelTwo(const std::string& file, int line, const std::string& className) {
    return "message = [a class of " + file + "]\nfile = [{dir}/" + file + "]\nline = [" +
           std::to_string(line) + "]\ncl = [" + className + "]\nitem = [90]\ned = []\nsev = []\n";
}

// One report as ResultsFile expects it in the results file: six lines, each a letter, a colon and
// a value. The order differs from levelTwo, with the item first and the class before the file.
// Records follow one another with no separator, so the final newline is needed to keep the "D:F"
// of one apart from the "I:90" of the next. They are joined in the order in which the files are
// checked.
std::string results(const std::string& file, int line, const std::string& className) {
    return "I:90\nM:a class of " + file + "\nC:" + className + "\nF:{dir}/" + file +
           "\nL:" + std::to_string(line) + "\nD:F\n";
}

const E2EFile fileA{"A.java", "@A.java"};
const E2EFile fileBC{"BC.java", "@BC.java"};
// What the counting rules find in BC.java (two classes) and in A.java and
// BC.java together.
const MetricTotals inBC{.numClasses = 2};
// The members not named keep their defaults. A.java adds one class and the only field to the two
// classes of BC.java. These totals fit only runs that check both files: SuppressFile still expects
// 10 lines and 2 files but takes inA, because an excluded file is missing from the metrics and not
// from the line and file counts.
const MetricTotals inAandBC{.numClasses = 3, .numFields = 1};

// Builds the table of runs. The values of a case go by position: name, arguments, files to set up,
// environment variables, expected standard output, expected standard error and exit status. Some
// cases add the expected contents of files after the run, and SuppressEverything also lists a file
// that must not be there. The two output texts have the same type, so swapping them still
// compiles; ReportOnStandardOutput shows which is which, as its report moves from the second to
// the first. {dir}, {classlib} and {bin} stay in the strings as placeholders.
std::vector<E2ECase> runCases() {
    // Assigned to an array element: the built-in rules walk it and find
    // nothing to report.
    std::string deepExpression = "class Deep {\n    void f(int[] a) {\n        a[0] = ";
    // Java's + groups to the left, so each further operand puts the whole sum so far one level
    // deeper: 1 + 1 + 1 is (1 + 1) + 1. The 300000 rounds give as many nested additions, all on
    // the third line of the source. A much smaller count would still pass, but would no longer
    // need the large stack.
    for (int i = 0; i < 300000; ++i)
        deepExpression += "1 + ";
    deepExpression += "1;\n    }\n}\n";
    // The message for a source that cannot be opened, the same for a missing file and for a
    // directory. There is no position to give, so line and source line are the UNKNOWN marks. The
    // "Unable to parse" lines are not part of it: each case adds them for the failed source and
    // for those parsed after it. MissingSourceFailsTheRun names A.java twice and still expects one
    // such line for it.
    auto unableToOpen = [](const std::string& path) {
        return "\":<UNKNOWN:line>\" Unable to open: " + path + "\n>>  <UNKNOWN:sourceline>\n\n";
    };
    // The field of type Bad makes the resolver look up the imported class, which the class path
    // "lib" leads to as lib/pkg/Bad.class. Both cases that use this text put a plain text file
    // there.
    const std::string badUser = "import pkg.Bad;\nclass BadUser {\n    Bad b;\n}\n";
    // The version numbers are characters of the text file read as 16-bit values with the high byte
    // first: 24947 is 0x6173, "as", and 29472 is 0x7320, "s ", which follow each other in "class
    // ". Changing the text of Bad.class can therefore change this message. It is expected once per
    // run, whether BadUser.java comes first or last, and the run ends with status 1.
    const std::string noClassFile =
        "\":<UNKNOWN:line>\" Unsupported version of .class file: 29472.24947 "
        "(expected 45.3)\n>>  <UNKNOWN:sourceline>\n\n"
        "\":<UNKNOWN:line>\" Unable to read .class file: {dir}/lib/pkg/Bad.class\n"
        ">>  <UNKNOWN:sourceline>\n\n";
    const std::string funnyMessage = "\"Funny.java:2\" Funny character: \\u0023 '#'\n"
                                     ">>      int # x;\n\n";
    // What a single failed read of Old.class prints; FileWithoutTree expects it twice in a row,
    // ahead of the report for A.java. In contrast to noClassFile, no "Unable to parse" line
    // follows and the status stays 0. OldUser.java still counts as parsed, which makes 10 lines
    // and 2 files, but adds nothing to the metrics, so these remain inA.
    const std::string oldClass = "\":<UNKNOWN:line>\" Unsupported version of .class file: 50.0 "
                                 "(expected 45.3)\n>>  <UNKNOWN:sourceline>\n\n"
                                 "\":<UNKNOWN:line>\" Unable to read .class file: "
                                 "{dir}/lib/Old.class\n>>  <UNKNOWN:sourceline>\n\n";
    // Status 1 is expected when a source cannot be opened or parsed, when package java is not
    // found and when the results file cannot be opened. Reports, a plain syntax error and a rule
    // file that does not load leave it at 0. In RuleFileThatDoesNotLoad, Y.RULE is taken as a Java
    // source: its two newlines count as 3 lines, which with the 4 of A.java give 7. In
    // SuppressAndUnsuppressWithPatterns, "item 9?" first covers all three reports, "class ?" lets
    // them through again, and the last entry removes only class B.
    return {
        {"CleanFileGivesTheSummary",
         withClasses({"A.java"}),
         {fileA},
         {},
         "",
         summaryText(4, 1, inA),
         0},
        // A source that does not exist, or that is a directory, cannot be
        // opened: the run fails, and so does every file parsed after it.
        {"MissingSourceFailsTheRun",
         withClasses({"Missing.java", "A.java", "A.java"}),
         {fileA},
         {},
         "",
         unableToOpen("{dir}/Missing.java") +
             "Unable to parse \"{dir}/Missing.java\"\nUnable to parse \"{dir}/A.java\"\n",
         1},
        {"MissingSourceAfterAGoodOne",
         withClasses({"A.java", "Missing.java"}),
         {fileA},
         {},
         "",
         unableToOpen("{dir}/Missing.java") + "Unable to parse \"{dir}/Missing.java\"\n",
         1},
        {"DirectoryAsSource",
         withClasses({"lib", "A.java"}),
         {fileA, {"lib/.keep", ""}},
         {},
         "",
         unableToOpen("{dir}/lib") +
             "Unable to parse \"{dir}/lib\"\nUnable to parse \"{dir}/A.java\"\n",
         1},
        {"SummaryReportOff",
         withClasses({"-Zoi", "summaryreport off", "A.java"}),
         {fileA},
         {},
         "",
         "",
         0},
        {"NoSummaryAtLevelTwo",
         withClasses({"A.java"}),
         {fileA},
         {{"TREVIK_VERBOSE", "2"}},
         "",
         "",
         0},
        {"NoSummaryUnderZoff", withClasses({"-Zoff", "A.java"}), {fileA}, {}, "", "", 0},
        {"LexicalErrorFailsTheRun",
         withClasses({"Funny.java"}),
         {{"Funny.java", "@Funny.java"}},
         {},
         "",
         funnyMessage + "Unable to parse \"{dir}/Funny.java\"\n",
         1},
        // The error count lasts the run: the next file fails as well.
        {"EveryFileAfterAnErrorFails",
         withClasses({"Funny.java", "A.java"}),
         {{"Funny.java", "@Funny.java"}, fileA},
         {},
         "",
         funnyMessage + "Unable to parse \"{dir}/Funny.java\"\nUnable to parse \"{dir}/A.java\"\n",
         1},
        {"SyntaxErrorLeavesAFileWithoutRoot",
         withClasses({"Syntax.java"}),
         {{"Syntax.java", "@Syntax.java"}},
         {userLibrary},
         "",
         "syntax error\n" + summaryText(2, 1),
         0},
        // The class file is read only while the file is resolved; a failed
        // read is tried again at the next use (the member lookup, then the
        // lookup through its interfaces), and reported again. The file loses
        // its tree, the run goes on.
        {"FileWithoutTree",
         withClasses({"-classpath", "lib", "A.java", "OldUser.java"}),
         {fileA, {"OldUser.java", "@OldUser.java"}, {"lib/Old.class", "@Old.class"}},
         {userLibrary},
         "user library: A.java\n",
         oldClass + oldClass + userReport("A.java", 1, "A") + "** No parse tree **\n" +
             summaryText(10, 2, inA),
         0},
        // A class file in a class-path directory that is no class file is
        // reported, naming it, when a source first uses it; that source
        // fails as with any class file that cannot be read.
        {"NoClassFileInADirectory",
         withClasses({"-classpath", "lib", "BadUser.java", "A.java"}),
         {{"BadUser.java", badUser}, fileA, {"lib/pkg/Bad.class", "not a class file\n"}},
         {},
         "",
         noClassFile + "Unable to parse \"{dir}/BadUser.java\"\nUnable to parse \"{dir}/A.java\"\n",
         1},
        {"NoClassFileInADirectoryUsedLast",
         withClasses({"-classpath", "lib", "A.java", "BadUser.java"}),
         {{"BadUser.java", badUser}, fileA, {"lib/pkg/Bad.class", "not a class file\n"}},
         {},
         "",
         noClassFile + "Unable to parse \"{dir}/BadUser.java\"\n",
         1},
        {"ClassPathWithoutJava",
         {"-classpath", "lib", "A.java"},
         {fileA, {"lib/.keep", ""}},
         {},
         "",
         "Failed to find package java, check classpath\n",
         1},
        {"ClassPathFromTheEnvironment",
         {"A.java"},
         {fileA},
         {{"CLASSPATH", "{classlib}"}},
         "",
         summaryText(4, 1, inA),
         0},
        {"ClassPathFromTheOption",
         {"-Zoi", "classpath {classlib}", "A.java"},
         {fileA},
         {},
         "",
         summaryText(4, 1, inA),
         0},
        {"BootClassPathArgument",
         {"-Xbootclasspath:{classlib}", "A.java"},
         {fileA},
         {},
         "",
         summaryText(4, 1, inA),
         0},
        {"RuleFileThatDoesNotLoad",
         withClasses({"x.rule", "A.java", "Y.RULE"}),
         {{"x.rule", "\x02"}, fileA, {"Y.RULE", "class Y {\n}\n"}},
         {},
         "",
         "Error loading rule: x.rule\n" + summaryText(7, 2, {.numClasses = 2, .numFields = 1}),
         0},
        {"UserLibraryOncePerCheckedFile",
         withClasses({"A.java", "BC.java"}),
         {fileA, fileBC},
         {userLibrary},
         "user library: A.java\nuser library: BC.java\n",
         userReport("A.java", 1, "A") + userReport("BC.java", 1, "B") +
             userReport("BC.java", 4, "C") + summaryText(10, 2, inAandBC),
         0},
        {"UserLibraryAlsoUnderZoff",
         withClasses({"-Zoff", "A.java"}),
         {fileA},
         {userLibrary},
         "user library: A.java\n",
         userReport("A.java", 1, "A"),
         0},
        {"UserLibraryWithoutEntry",
         withClasses({"-Zoi", "summaryreport off", "A.java"}),
         {fileA, {"lib/libuserVisitors.so", "", false, "{bin}/libtevo.so"}},
         {{"LD_LIBRARY_PATH", "{dir}/lib"}},
         "",
         "{bin}/libtevo.so: undefined symbol: runUserVisitors\n",
         0},
        {"ReportOnStandardOutput",
         withClasses({"-Zoi", "reportfile stdout", "A.java"}),
         {fileA},
         {userLibrary},
         "user library: A.java\n" + userReport("A.java", 1, "A"),
         summaryText(4, 1, inA),
         0},
        // No viewer to be found or started: its reports go nowhere, silently.
        {"ReportForAViewerThatIsNotThere",
         withClasses({"-Zoi", "reportfile ostrel", "A.java"}),
         {fileA},
         {userLibrary, {"XDG_RUNTIME_DIR", "{dir}/run"}},
         "user library: A.java\n",
         summaryText(4, 1, inA),
         0},
        {"ReportInAFile",
         withClasses({"-Zoi", "reportfile out.txt", "-Zoi", "reportbanner off", "A.java"}),
         {fileA, {"out.txt", "old\n"}},
         {userLibrary},
         "user library: A.java\n",
         summaryText(4, 1, inA),
         0,
         {{"out.txt", userReport("A.java", 1, "A")}}},
        {"ReportAppendedToAFile",
         withClasses({"-Zoi", "reportfile out.txt", "-Zoi", "reportoverwrite off", "A.java"}),
         {fileA, {"out.txt", "old\n"}},
         {userLibrary},
         "user library: A.java\n",
         "** LintaraJava messages will be written to out.txt **\n" + summaryText(4, 1, inA),
         0,
         {{"out.txt", "old\n" + userReport("A.java", 1, "A")}}},
        {"IdeLayout",
         withClasses({"-Zoi", "usingide Visual_Studio", "A.java"}),
         {fileA},
         {userLibrary},
         "user library: A.java\n",
         "{dir}/A.java(1) : Classes seen by the user library\n"
         "   Possible Violation: Torvane item 90 in class A\n   a class of A.java\n\n" +
             summaryText(4, 1, inA),
         0},
        {"LevelTwoPrintsTheFields",
         withClasses({"BC.java"}),
         {fileBC},
         {userLibrary, {"TREVIK_VERBOSE", "2"}},
         "user library: BC.java\n" + levelTwo("BC.java", 1, "B") + levelTwo("BC.java", 4, "C"),
         "",
         0},
        {"ResultsFile",
         withClasses({"A.java", "BC.java"}),
         {fileA, fileBC},
         {userLibrary, {"TREVIK_RESULTS_PATH", "{dir}/results.txt"}},
         "user library: A.java\nuser library: BC.java\n",
         userReport("A.java", 1, "A") + userReport("BC.java", 1, "B") +
             userReport("BC.java", 4, "C") + summaryText(10, 2, inAandBC),
         0,
         {{"results.txt",
           results("A.java", 1, "A") + results("BC.java", 1, "B") + results("BC.java", 4, "C")}}},
        {"ResultsFileThatCannotBeOpened",
         withClasses({"-Zoi", "summaryreport off", "A.java"}),
         {fileA},
         {userLibrary, {"TREVIK_RESULTS_PATH", "{dir}/missing/results.txt"}},
         "user library: A.java\n",
         "cannot open {dir}/missing/results.txt: No such file or directory\n" +
             userReport("A.java", 1, "A"),
         1},
        // The last entry that matches decides.
        {"SuppressAndUnsuppressWithPatterns",
         withClasses({"-Zoi", "suppress item 9?", "-Zoi", "unsuppress class ?", "-Zoi",
                      "suppress class B file *BC.*", "A.java", "BC.java"}),
         {fileA, fileBC},
         {userLibrary},
         "user library: A.java\nuser library: BC.java\n",
         userReport("A.java", 1, "A") + userReport("BC.java", 4, "C") +
             summaryText(10, 2, inAandBC),
         0},
        {"SuppressEverything",
         withClasses({"-Zoi", "suppress all", "A.java"}),
         {fileA},
         {userLibrary, {"TREVIK_RESULTS_PATH", "{dir}/results.txt"}},
         "user library: A.java\n",
         summaryText(4, 1, inA),
         0,
         {},
         {"results.txt"}},
        {"GlobalSuppressionsFile",
         withClasses({"-Zoi", "globalsuppressions Supp_File.txt", "BC.java"}),
         {fileBC, {"Supp_File.txt", "1\nheader\nSuppress\n90\n*\nC\n*\n\n\n"}},
         {userLibrary},
         "user library: BC.java\n",
         userReport("BC.java", 1, "B") + summaryText(6, 1, inBC),
         0},
        // Excluded files are parsed and counted, but not checked.
        {"SuppressFile",
         withClasses({"-Zoi", "suppressfile *BC.java", "A.java", "BC.java"}),
         {fileA, fileBC},
         {userLibrary},
         "user library: A.java\n",
         userReport("A.java", 1, "A") + summaryText(10, 2, inA),
         0},
        {"SuppressPackage",
         withClasses({"-classpath", "src", "-Zoi", "suppresspackage com.acme.*", "A.java",
                      "src/com/acme/D.java"}),
         {fileA, {"src/com/acme/D.java", "@acme/com/acme/D.java"}},
         {userLibrary},
         "user library: A.java\n",
         userReport("A.java", 1, "A") + summaryText(9, 2, inA),
         0},
        {"ProgressAtVerbosityOne",
         withClasses({"-Zvm", "-Zoi", "summaryreport off", "A.java"}),
         {fileA},
         {},
         "",
         "LintaraJava parsing ... \nchecking for rule violations in {dir}/A.java\n",
         0},
        // A package of the sources below a package of the class path (org,
        // from lib/org/other) joins its tree: its files are checked, though
        // their root is not on the class path.
        {"SourcePackageBesideALibraryPackage",
         withClasses({"-classpath", "lib", "-Zvm", "-Zoi", "summaryreport off", "-Zoi",
                      "suppressparserwarnings off", "src/org/acme/A.java",
                      "src/org/acme/util/Helper.java"}),
         {{"lib/org/other/README", "not a class\n"},
          {"src/org/acme/A.java", "package org.acme;\n\nimport org.acme.util.Helper;\n\n"
                                  "public class A {\n    protected int count;\n\n"
                                  "    public int f() {\n        return Helper.twice(count);\n"
                                  "    }\n}\n"},
          {"src/org/acme/util/Helper.java", "package org.acme.util;\n\npublic class Helper {\n"
                                            "    public static int twice(int x) {\n"
                                            "        return 2 * x;\n    }\n}\n"}},
         {},
         "",
         "LintaraJava parsing ... \nchecking for rule violations in {dir}/src/org/acme/A.java\n"
         "[A.java:6] Constructor should explicitly initialize all member variables\n"
         "   Violation: Torvane item 7 in class A\n"
         "   Uninitialized variable \"count\" in implicit constructor \n\n"
         "[A.java:6] Use private instance variables\n"
         "   Informational: Torvane item 10 in class A\n"
         "   Make protected instance variable \"count\" private and available via public "
         "methods\n\n"
         "[A.java:8] List all public and package methods/data first\n"
         "   Informational: Torvane item 11 in class A\n"
         "   Public method \"f\" declared after private methods/data\n\n"
         "checking for rule violations in {dir}/src/org/acme/util/Helper.java\n",
         0},
        // Two -Zvm over the option's 1 give verbosity 2.
        {"ProgressAtVerbosityTwo",
         withClasses({"-Zvm", "-Zoi", "verbosity 1", "-Zvm", "-Zoi", "summaryreport off", "-Zoi",
                      "patchlevel a b c", "A.java"}),
         {fileA},
         {userLibrary},
         "user library: A.java\n",
         "Lintara for Java 1.2 (a b c) \nConstructing parser... \nLintaraJava parsing ... \n"
         "Classpath directories:\n  {classlib}\nparsing {dir}/A.java\nresolving {dir}/A.java\n"
         "loading java/lang/Object.class ({classlib})\n"
         "checking for rule violations in {dir}/A.java\n"
         "Calling user supplied shared library \"libuserVisitors.so\"\n" +
             userReport("A.java", 1, "A"),
         0},
        // 300 000 operands nest deeper than a default thread's stack holds.
        {"DeepExpressionOnTheLargeStack",
         withClasses({"-Zoi", "summaryreport off", "Deep.java"}),
         {{"Deep.java", deepExpression}},
         {userLibrary},
         "user library: Deep.java\n",
         userReport("Deep.java", 1, "Deep"),
         0},
        {"VerbosityBeyondRange",
         withClasses({"-Zoi", "verbosity 99999999999999999999", "-Zoi", "summaryreport off"}),
         {},
         {},
         "",
         "Lintara for Java 1.2 () \nConstructing parser... \nLintaraJava parsing ... \n"
         "Classpath directories:\n  {classlib}\n"
         "libuserVisitors.so: cannot open shared object file: No such file or directory\n",
         0},
    };
}

} // namespace

// Other files instantiate the same EndToEnd suite, and the prefix Run keeps these tests apart from
// theirs. GoogleTest requires the names made by e2eCaseName to be unique within the instantiation
// and to consist of letters, digits and underscores. ValuesIn copies the cases, so the temporary
// vector need not outlive the call.
INSTANTIATE_TEST_SUITE_P(Run, EndToEnd, testing::ValuesIn(runCases()), e2eCaseName);
