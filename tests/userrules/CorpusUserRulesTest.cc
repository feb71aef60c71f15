// Real Java 1.1 code by others, checked as the driver checks it: every
// built-in rule, then a few user rules that use every kind of component,
// query and template. Every walk ends, every report names the checked file,
// and the number of reports per user rule is printed and recorded.
#include "driver/BuiltinRules.h"
#include "driver/NamingRegexps.h"
#include "frontend/Node.h"
#include "rules/RuleVisitor.h"
#include "tests/userrules/UserRuleHarness.h"

#include <cstdio>
#include <filesystem>
#include <map>

using namespace rulewriter;

namespace {

const std::string corpusRoot = std::string(LINTARA_SHARED_DIR) + "/corpus/";
const char* const folders[] = {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"};

// A missing fixture gives an empty string here rather than an error; the load assertion in the
// test then stops on it, since empty bytes do not load as a rule.
std::string readFixture(const std::string& name) {
    std::ifstream in(LINTARA_SOURCE_DIR "/tests/data/userrules/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A loop inside two or more loops. With levels, each loop around it is
// tested further by that many queries over the enclosing nodes nested in
// one another, each holding for every node inside a class: the reports are
// those of the rule without them.
std::string nestedLoops(int levels) {
    // The same kinds serve for the loop that is reported and for the enclosing loops that are
    // counted, so the two sets must stay equal.
    const std::vector<std::string> loops = {"for", "while", "do while"};
    std::vector<Query> inClass;
    // Each pass wraps the queries built so far in one more node query over "context". The first
    // pass wraps an empty list, so the innermost query has no further test, and with levels 0 the
    // list stays empty.
    for (int i = 0; i < levels; ++i)
        inClass = {{node({.kinds = {"class", "interface"},
                          .property = "context",
                          .queries = inClass,
                          .all = true}),
                    "context"}};
    // The collector compares the number of enclosing loops with 2: a "for" in a "while" in a "for"
    // has n = 2 and is reported, while a loop with just one around it has n = 1 and is not. The id
    // appends levels + 1, so 0 gives "LOOP" and 5 gives "LOOP6", the keys that corpusRules uses.
    return rule(
        node({.kinds = loops,
              .queries = {{node({.kinds = loops,
                                 .property = "context",
                                 .queries = inClass,
                                 .third = collector(
                                     {{number("count",
                                              expression(binary("GE", variable("n"), constant(2)))),
                                       "count"}}),
                                 .all = true}),
                           "context"}},
              .action = output("loop in loops at $line")}),
        "LOOP" + std::string(levels > 0 ? std::to_string(levels + 1) : ""));
}

// The first text of each pair must equal the id written into the rule's bytes, because the test
// looks up the report counts by it. A mismatch would read as a rule with no reports and fail.
std::vector<std::pair<std::string, std::string>> corpusRules() {
    // The thresholds are strict where GT is used and inclusive where GE is used: BIG takes a
    // constant of 1001 but not 1000, and DEEP needs at least 4 enclosing loops or ifs. GET wants a
    // capital after "get", so getName matches and gettable does not.
    return {
        {"NOIF", readFixture("noifs.rule")},
        {"GET", rule(node({.kinds = {"member function"},
                           .queries = {{choice("permission", {"public"}), "permission"},
                                       {text("name", "^get[A-Z]"), "name"},
                                       {node({.property = "parameters"}), "parameters"}},
                           .action = output("getter $name returns $type.name")}),
                     "GET")},
        {"IMPL",
         rule(node({.kinds = {"class"},
                    .queries = {{node({.kinds = {"interface", "zzz"},
                                       .property = "implements",
                                       .third = collector(
                                           {{number("count", expression(binary("GT", variable("n"),
                                                                               constant(0)))),
                                             "count"}}),
                                       .all = true}),
                                 "implements"}},
                    .action = output("$name implements $implements.name")}),
              "IMPL")},
        {"DEEP",
         rule(node({.kinds = {"statements"},
                    .queries = {{node({.kinds = {"for", "while", "do while", "if"},
                                       .property = "context",
                                       .third = collector(
                                           {{number("count", expression(binary("GE", variable("n"),
                                                                               constant(4)))),
                                             "count"}}),
                                       .all = true}),
                                 "context"}},
                    .action = output("$$ nested deep at $line: $condition.type")}),
              "DEEP")},
        {"LOOP", nestedLoops(0)},
        {"LOOP6", nestedLoops(5)},
        {"BIG",
         rule(node({.kinds = {"int constant", "char constant"},
                    .queries = {{number("value",
                                        expression(binary("GT", variable("v"), constant(1000)))),
                                 "value"}},
                    .third = collector(
                        {{number("count", expression(binary("GT", variable("n"), constant(0)))),
                          "count"}},
                        output("$count large constants"))}),
              "BIG")},
    };
}

// Counts the reports per item and checks that each names the checked file.
class CheckingStrategy : public MessageStrategy {
public:
    // Built-in rules report through the same channel, so messages of other rulesets are dropped
    // before counting, and the file check covers user rules alone.
    void print(CountedRef<Message> message) override {
        std::string item, file, ruleset;
        message->getField("item", &item);
        message->getField("file", &file);
        message->getField("ruleset", &ruleset);
        if (ruleset != "RuleVexor")
            return;
        ++counts[item];
        EXPECT_EQ(file, checkedFile);
    }
    // Summed over all files and folders, as one checker serves the whole test.
    std::map<std::string, int> counts;
    // The test must set this before any rule runs on a file, or reports would be compared with the
    // previous file's name.
    std::string checkedFile;
};

class CorpusUserRules : public testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so a checkout without the corpus does not
    // fail on the file count at the end.
    void SetUp() override {
        if (!std::filesystem::exists(corpusRoot))
            GTEST_SKIP() << "no corpus under " << corpusRoot;
    }
    // As fixture members these are constructed before SetUp and destroyed after the test body, so
    // they cover the engine's whole run.
    ScopedEnv verbose{"TREVIK_VERBOSE", "1"};
    ScopedEnv noResults{"TREVIK_RESULTS_PATH", nullptr};
    ScopedEnv noClassPath{"CLASSPATH", nullptr};
};

TEST_F(CorpusUserRules, RunAfterEveryBuiltInRule) {
    const std::string fullLibrary = LINTARA_SOURCE_DIR "/build/classes.zip";
    // The full library is used if it has been built, otherwise the jar among the test data. The
    // choice is printed with the counts at the end.
    const std::string library = std::filesystem::exists(fullLibrary) ? fullLibrary
                                                                     : LINTARA_SOURCE_DIR
                                    "/tests/data/classlib/classes.jar";
    // The rules are loaded once and the same enforcer then walks every file of every folder, so
    // anything left over from one walk could affect the next.
    JavaRuleEnforcer enforcer;
    for (const auto& [item, bytes] : corpusRules())
        ASSERT_TRUE(loadRuleBytes(enforcer, bytes)) << item;

    CheckingStrategy checker;
    JavaMessageStrategy channel(&checker);
    // Parser messages go to a text buffer of their own and never reach the checker.
    std::ostringstream parserOut;
    StreamStrategy parserStream(&parserOut, makeParserLayout());
    JavaMessageStrategy parserChannel(&parserStream);
    const SuppressList suppressions;
    const NamingRegexps naming;
    int checked = 0;
    for (const char* folder : folders) {
        const std::string base = corpusRoot + folder + "/";
        // A new engine for each folder keeps the class path and sources of one project out of the
        // next.
        JavaParseEngine engine(parserChannel, true);
        engine.addClassPath(library);
        // One directory per line, relative to the project folder: a line "src" under junit-3.7
        // adds its "src" directory. Blank lines are skipped, since they would add the project
        // folder itself.
        std::ifstream roots(base + "SOURCEROOTS");
        for (std::string root; std::getline(roots, root);)
            if (!root.empty())
                engine.addClassPath(base + root);
        std::ifstream files(base + "FILES");
        for (std::string file; std::getline(files, file);)
            if (!file.empty())
                engine.addSourceFile(base + file);
        engine.setParserWarnings(false);
        engine.run();
        for (int i = 0; i < engine.numFiles(); ++i) {
            // A file without a usable tree is passed over and not counted, so many such files
            // would show up in the check on the total.
            ParseTree* tree = engine.parseTree(i);
            if (tree == nullptr || tree->root() == nullptr)
                continue;
            ++checked;
            checker.checkedFile = engine.fileName(i);
            const RuleArguments arguments{engine.fileName(i), channel, suppressions, false, naming};
            // The built-in rules walk the tree first, so the user rules are tested on a tree that
            // other visitors have already been through.
            for (const BuiltinRule& row : builtinRules())
                tree->root()->accept(*row.construct(arguments));
            enforcer.prepareRules();
            enforcer.enforce(engine.fileName(i), channel, suppressions, false, tree->root());
            // After a complete walk no parent may remain and no node may be current: every node
            // entered must have been left again.
            EXPECT_EQ(enforcer.parentCount(), 0) << engine.fileName(i);
            EXPECT_EQ(enforcer.currentNode(), nullptr) << engine.fileName(i);
        }
    }
    // Missing lists or failed parses would otherwise leave the loops with little to do and let the
    // equality at the end hold trivially.
    EXPECT_GT(checked, 100);
    std::printf("user-rule reports over %d files against %s:\n", checked, library.c_str());
    for (const auto& [item, bytes] : corpusRules()) {
        // Looking up an item that never reported inserts a 0, so a silent rule is still printed
        // and recorded before the check below fails it.
        std::printf("  %-4s %d\n", item.c_str(), checker.counts[item]);
        RecordProperty(item, checker.counts[item]);
        EXPECT_GT(checker.counts[item], 0) << item;
    }
    // The five extra levels of queries hold for every node inside a class, so they may cost time
    // but must not change the number of reports.
    EXPECT_EQ(checker.counts["LOOP6"], checker.counts["LOOP"]);
}

} // namespace
