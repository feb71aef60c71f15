// User rules given as ".rule" arguments: their reports in both layouts
// after the built-in ones, rule files that are missing or broken, the
// banner of failed property lookups, and reports that neither suppression
// nor the rules-off file filters, limited as errors by the report channel.
#include "tests/host/EndToEnd.h"
#include "tests/userrules/RuleWriter.h"

using namespace rulewriter;

namespace {

const std::string foo = "public class Foo {\n"            // 1
                        "    private int size = 0;\n"     // 2
                        "\n"                              // 3
                        "    public int grow(int by) {\n" // 4
                        "        if (by > 0) {\n"         // 5
                        "            size += by;\n"       // 6
                        "        }\n"                     // 7
                        "        if (size > 10) {\n"      // 8
                        "            size = 10;\n"        // 9
                        "        }\n"                     // 10
                        "        return size;\n"          // 11
                        "    }\n"                         // 12
                        "}\n";                            // 13

const E2EFile fooFile{"Foo.java", foo};
// The stored rule lies outside the usual data directory, but is set up under its plain name, so
// the arguments can say just "noifs.rule".
const E2EFile noIfs{"noifs.rule", "@../userrules/noifs.rule"};

std::vector<std::string> withClasses(std::vector<std::string> arguments) {
    // The option and its value go in together at the front, so they stay next to each other
    // whatever a case passes.
    arguments.insert(arguments.begin(), {"-classpath", "{classlib}"});
    return arguments;
}

// Expected before the reports of the user rule even where the rule file is named ahead of
// Foo.java. It holds for the default layout only; the IDE case spells out its own text.
const std::string rule11 = "[Foo.java:4] List all public and package methods/data first\n"
                           "   Informational: Torvane item 11 in class Foo\n"
                           "   Public method \"grow\" declared after private methods/data\n\n";

// The class name is the file name up to its first dot, "Many.java" giving Many, so the file must
// be a bare name that matches its class.
std::string noIf(int line, const std::string& file = "Foo.java") {
    return "[" + file + ":" + std::to_string(line) +
           "] Avoid if statements\n   Violation: RuleVexor item NOIF in class " +
           file.substr(0, file.find('.')) + "\n   Line " + std::to_string(line) + " in {dir}/" +
           file + "\n\n";
}

// Foo.java declares one class, one method and one field.
std::string fooSummary() {
    // The 13 newlines of foo count as 14 lines. Rule files do not add to the one file, and
    // "suppress all" leaves these counts as they are.
    return summaryText(14, 1, {.numClasses = 1, .numMethods = 1, .numFields = 1});
}

// A class with n if statements, one a line from line 3 on.
std::string manyIfs(int n) {
    std::string text = "class Many {\n    void f(boolean b) {\n";
    for (int i = 0; i < n; ++i)
        text += "        if (b) { }\n";
    return text + "    }\n}\n";
}

std::vector<E2ECase> userRuleCases() {
    // A rule that asks each if for a property that does not exist. Loading it prints one error,
    // yet the banner comes once for each of the two sources, with the count staying at 1.
    const std::string lookupFailure =
        rule(node({.kinds = {"if"}, .queries = {{text("nosuchproperty", "x"), "nosuchproperty"}}}));
    // One more than the channel lets through, so that the limit shows.
    const std::string tenIfs = manyIfs(10);
    // The report channel refuses errors from the tenth on.
    std::string nineReports;
    for (int line = 3; line < 12; ++line)
        nineReports += noIf(line, "Many.java");
    // At report level 2 the two kinds of report part: the built-in one goes to standard output as
    // fields, while those of the user rule keep their usual layout on standard error.
    return {
        {"ReportsEachIfAfterTheBuiltInRules",
         withClasses({"Foo.java", "noifs.rule"}),
         {fooFile, noIfs},
         {},
         "",
         rule11 + noIf(5) + noIf(8) + fooSummary(),
         0},
        {"ReportsInTheIdeLayout",
         withClasses({"-Zoi", "usingide visualstudio", "noifs.rule", "Foo.java"}),
         {fooFile, noIfs},
         {},
         "",
         "{dir}/Foo.java(4) : List all public and package methods/data first\n"
         "   Informational: Torvane item 11 in class Foo\n"
         "   Public method \"grow\" declared after private methods/data\n\n"
         "{dir}/Foo.java(5) : Avoid if statements\n"
         "   Violation: RuleVexor item NOIF in class Foo\n   Line 5 in {dir}/Foo.java\n\n"
         "{dir}/Foo.java(8) : Avoid if statements\n"
         "   Violation: RuleVexor item NOIF in class Foo\n   Line 8 in {dir}/Foo.java\n\n" +
             fooSummary(),
         0},
        {"MissingRuleFileIsSkipped",
         withClasses({"missing.rule", "Foo.java", "noifs.rule"}),
         {fooFile, noIfs},
         {},
         "",
         rule11 + noIf(5) + noIf(8) + fooSummary(),
         0},
        {"BrokenRuleFileIsReportedAndTheRunGoesOn",
         withClasses({"broken.rule", "Foo.java", "noifs.rule", "dir.rule"}),
         {fooFile, noIfs, {"broken.rule", "\x02"}, {"dir.rule/x", ""}},
         {},
         "",
         "Error loading rule: broken.rule\nError loading rule: dir.rule\n" + rule11 + noIf(5) +
             noIf(8) + fooSummary(),
         0},
        {"LookupFailuresPrintTheirBannerBeforeEachFile",
         withClasses({"-Zoff", "bad.rule", "Foo.java", "A.java"}),
         {fooFile, {"A.java", "@A.java"}, {"bad.rule", lookupFailure}},
         {},
         "***\n*** 1 lookup failure\n***\n***\n*** 1 lookup failure\n***\n",
         "Error loading rule: bad.rule\n",
         0},
        {"SuppressionAndRulesOffDoNotFilterUserReports",
         withClasses({"-Zoi", "suppress all", "noifs.rule", "Foo.java"}),
         {fooFile, noIfs, {"rulesoff", "11\n"}},
         {{"TREVIK_RULESOFF_PATH", "{dir}/rulesoff"}},
         "",
         noIf(5) + noIf(8) + fooSummary(),
         0},
        {"UserReportsAreErrorsOfWhichNinePass",
         withClasses({"-Zoff", "noifs.rule", "Many.java"}),
         {noIfs, {"Many.java", tenIfs}},
         {},
         "",
         nineReports,
         0},
        {"UserReportsAtReportLevelTwo",
         withClasses({"noifs.rule", "Foo.java"}),
         {fooFile, noIfs},
         {{"TREVIK_VERBOSE", "2"}},
         "message = [Public method \"grow\" declared after private methods/data]\n"
         "file = [{dir}/Foo.java]\nline = [4]\ncl = [Foo]\nitem = [11]\ned = []\nsev = []\n",
         noIf(5) + noIf(8),
         0},
    };
}

INSTANTIATE_TEST_SUITE_P(UserRules, EndToEnd, testing::ValuesIn(userRuleCases()), e2eCaseName);

} // namespace
