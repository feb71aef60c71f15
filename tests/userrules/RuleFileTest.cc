// Reading ".rule" files: the hand-assembled fixture against the writer, the
// primitives, and what makes a load fail. A failed load keeps nothing of
// the rule; the reason is kept with the stream.
#include "tests/userrules/UserRuleHarness.h"
#include "userrules/RuleComponent.h"
#include "userrules/RuleStream.h"
#include "userrules/VexRule.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace rulewriter;
using namespace std::string_literals;

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(LINTARA_SOURCE_DIR "/tests/data/userrules/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string noIfsByWriter() {
    return rule(RuleSpec{{{"id", "NOIF"}, {"Hdr", "Avoid if statements"}, {"Sev", "Violation"}},
                         node({.kinds = {"if"}, .action = output("Line $line in $filename")})});
}

// The reason the bytes fail with; empty when they read cleanly.
std::string failure(const std::string& bytes) {
    JavaRuleEnforcer enforcer;
    RuleStream in(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    VexRule rule;
    rule.read(in);
    return in.failed() ? (in.reason().empty() ? "(no reason)" : in.reason()) : "";
}

TEST(RuleFile, HandAssembledFixtureIsWhatTheWriterWrites) {
    const std::string bytes = fixture("noifs.rule");
    ASSERT_EQ(bytes.size(), 171u);
    EXPECT_EQ(bytes, noIfsByWriter());
    JavaRuleEnforcer enforcer;
    EXPECT_TRUE(loadRuleBytes(enforcer, bytes));
    ASSERT_EQ(enforcer.rules().size(), 1u);
    EXPECT_EQ(enforcer.rules()[0]->header("ID"), "NOIF");
    EXPECT_EQ(enforcer.rules()[0]->header("hdr"), "Avoid if statements");
    EXPECT_EQ(enforcer.rules()[0]->header("sev"), "Violation");
    EXPECT_EQ(enforcer.rules()[0]->header("Severity"), std::nullopt);
}

TEST(RuleFile, EveryTruncationOfTheFixtureFails) {
    const std::string bytes = fixture("noifs.rule");
    JavaRuleEnforcer enforcer;
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(
            enforcer.loadRuleData(reinterpret_cast<const unsigned char*>(bytes.data()), size))
            << "cut at " << size;
        const std::string reason = failure(bytes.substr(0, size));
        EXPECT_TRUE(reason == "end of the rule file" ||
                    reason == "a count larger than the rule file")
            << "cut at " << size << ": " << reason;
    }
    EXPECT_TRUE(enforcer.rules().empty());
}

TEST(RuleFile, LoadsFromAFileAndRefusesWhatIsNotARegularFile) {
    TempDir dir;
    JavaRuleEnforcer enforcer;
    EXPECT_TRUE(enforcer.loadRule(LINTARA_SOURCE_DIR "/tests/data/userrules/noifs.rule"));
    EXPECT_FALSE(enforcer.loadRule(dir.file("missing.rule")));
    EXPECT_FALSE(enforcer.loadRule(dir.path()));
    EXPECT_FALSE(enforcer.loadRule("/dev/null"));
    // Nothing writes to the pipe: a reader that opened it would wait.
    const std::string pipe = dir.file("pipe.rule");
    ASSERT_EQ(std::system(("mkfifo '" + pipe + "'").c_str()), 0);
    EXPECT_FALSE(enforcer.loadRule(pipe));
    EXPECT_EQ(enforcer.rules().size(), 1u);
}

// A rule file is read as far as the rule goes: the bytes after it are never
// read, so a huge file (here a sparse one of a terabyte) costs nothing.
TEST(RuleFile, ReadsOnlyWhatTheRuleHoldsOfAHugeFile) {
    TempDir dir;
    const std::string huge = dir.file("huge.rule");
    const std::string unversioned = dir.file("unversioned.rule");
    std::ofstream(huge, std::ios::binary) << fixture("noifs.rule");
    std::ofstream(unversioned, std::ios::binary) << version(3);
    std::error_code error;
    for (const std::string& path : {huge, unversioned})
        std::filesystem::resize_file(path, (std::uintmax_t(1) << 40) + 171, error);
    if (error)
        GTEST_SKIP() << "no sparse files here: " << error.message();
    JavaRuleEnforcer enforcer;
    EXPECT_TRUE(enforcer.loadRule(huge));
    EXPECT_TRUE(enforcer.loadRule(unversioned));
    ASSERT_EQ(enforcer.rules().size(), 2u);
    EXPECT_NE(enforcer.rules()[0]->root(), nullptr);
    EXPECT_EQ(enforcer.rules()[1]->root(), nullptr);
}

// Texts that cross the reader's windows of a file read as from the bytes.
TEST(RuleFile, ALargeRuleReadsFromAFileAsFromItsBytes) {
    std::vector<std::pair<std::string, std::string>> headers;
    for (int i = 0; i < 9; ++i)
        headers.emplace_back("key" + std::to_string(i), std::string(40000 + i, char('a' + i)));
    const std::string bytes =
        rule(RuleSpec{headers, node({.kinds = {"if"}, .action = output(std::string(60000, 'x'))})});
    ASSERT_GT(bytes.size(), 400000u);
    TempDir dir;
    const std::string path = dir.file("large.rule");
    std::ofstream(path, std::ios::binary) << bytes;
    JavaRuleEnforcer enforcer;
    ASSERT_TRUE(enforcer.loadRule(path));
    const VexRule& read = *enforcer.rules()[0];
    for (const auto& [key, value] : headers)
        EXPECT_EQ(read.header(key), value) << key;
    const auto* action =
        static_cast<const OutputComponent*>(static_cast<NodeComponent*>(read.root())->action());
    EXPECT_EQ(action->messageTemplate(), std::string(60000, 'x'));
    // Cut anywhere, the file fails as the bytes do.
    for (std::size_t size :
         {std::size_t(65535), std::size_t(65536), std::size_t(131073), bytes.size() - 1}) {
        std::ofstream(path, std::ios::binary) << bytes.substr(0, size);
        EXPECT_FALSE(enforcer.loadRule(path)) << size;
    }
    EXPECT_EQ(enforcer.rules().size(), 1u);
}

// ---------------------------------------------------------------- primitives

TEST(RuleStreamPrimitives, ReadAsTheGrammarSays) {
    auto stream = [](const std::string& bytes) {
        return RuleStream(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    };
    std::string bytes = "\x80\x00\x00\x01\xFF\xFE\x07"s + "\x00\x00\x01\x00"s;
    RuleStream in = stream(bytes);
    EXPECT_EQ(in.readInt(), -2147483647);
    EXPECT_EQ(in.readShort(), 65534);
    EXPECT_EQ(in.readVersion(), 7);
    EXPECT_EQ(in.readVersion(), 256);
    EXPECT_FALSE(in.failed());

    // Doubles stand least significant byte first.
    bytes = "\x00\x00\x00\x00\x00\x00\xF8\x3F"s;
    EXPECT_EQ(stream(bytes).readDouble(), 1.5);

    // Two- and three-byte forms keep their low eight bits.
    bytes = "\x00\x03\xC3\xA9\x41\x00\x03\xE2\x82\xAC"s;
    in = stream(bytes);
    EXPECT_EQ(in.readUTF(), "\xE9"
                            "A");
    EXPECT_EQ(in.readUTF(), "\xAC");
    // A byte of no known form ends the text; the next item starts after
    // the count.
    bytes = "\x00\x04\x41\x85\x42\x43\x00\x01\x44"s;
    in = stream(bytes);
    EXPECT_EQ(in.readUTF(), "A");
    EXPECT_EQ(in.readUTF(), "D");
    // So does a sequence that would cross the count.
    bytes = "\x00\x02\x41\xC3\x00\x01\x42"s;
    in = stream(bytes);
    EXPECT_EQ(in.readUTF(), "A");
    EXPECT_EQ(in.readLowerUTF(), "b");
    EXPECT_FALSE(in.failed());

    // Reads past the end answer 0 or nothing and fail the stream.
    bytes = "\x00\x05\x41\x42"s;
    in = stream(bytes);
    EXPECT_EQ(in.readUTF(), "");
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.readInt(), 0);
    bytes = "\x01\x02"s;
    in = stream(bytes);
    EXPECT_EQ(in.readInt(), 0);
    EXPECT_EQ(in.reason(), "end of the rule file");
    EXPECT_EQ(in.readByte(), 0);

    // A count larger than the bytes left ends the reading at once.
    bytes = integer(1000) + "abc";
    in = stream(bytes);
    EXPECT_EQ(in.readCount(), 0);
    EXPECT_EQ(in.reason(), "a count larger than the rule file");
    EXPECT_EQ(in.readByte(), 0);
}

// ---------------------------------------------------------------- failures

struct Broken {
    std::string name;
    std::string bytes;
    std::string reason;
};

void PrintTo(const Broken& c, std::ostream* out) {
    *out << c.name;
}

std::string ifRoot(const NodeSpec& spec) {
    NodeSpec withIf = spec;
    withIf.kinds.insert(withIf.kinds.begin(), "if");
    return node(withIf);
}

// A NodeComponent of some version with no sub-components.
std::string nodeOfVersion(int v) {
    return node({.kinds = {"if"}, .version = v});
}

// A NodeComponent written part by part: version 5, the Parent part as
// given, no third component and no property, the kind count and names, no
// queries.
std::string bareNode(const std::string& parentPart, int kindCount, const std::string& kinds) {
    return component("NodeComponent") + version(5) + parentPart + boolean(false) + utf("") +
           integer(kindCount) + kinds + integer(0);
}

// A Parent part with no sub-components.
std::string emptyParent(int v = 1, int ruleVersion = 2) {
    return version(v) + rulePart(ruleVersion) + boolean(false) + boolean(false);
}

std::string nested(int depth) {
    std::string inner = node({.property = "then"});
    for (int i = 0; i < depth; ++i)
        inner = node({.kinds = {"block", "if"}, .property = "then", .queries = {{inner, "then"}}});
    return rule(ifRoot({.queries = {{inner, "then"}}}));
}

// Queries over every node of a sequence, each inside the one before, the
// outermost first: "context" (the enclosing nodes), "reporting" (the
// enclosing nodes, each level with an output), "extends" (the super
// classes).
std::string nestedAll(const std::vector<std::string>& levels) {
    std::string inner;
    std::string innerProperty;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        const bool overClasses = *level == "extends";
        NodeSpec spec{.kinds = overClasses ? std::vector<std::string>{"class", "zzz"}
                                           : std::vector<std::string>{"statements", "class"},
                      .property = overClasses ? "extends" : "context",
                      .all = true};
        if (*level == "reporting")
            spec.action = output("x");
        if (!inner.empty())
            spec.queries = {{inner, innerProperty}};
        inner = node(spec);
        innerProperty = spec.property;
    }
    return rule(node({.kinds = {"if", "class"}, .queries = {{inner, innerProperty}}}));
}

std::vector<std::string> repeated(const std::string& level, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), level);
}

std::string deepExpression(int depth) {
    std::string value = variable("x");
    for (int i = 0; i < depth; ++i)
        value = binary("Sum", value, constant(1));
    return rule(ifRoot({.queries = {{number("line", expression(value)), "line"}}}));
}

std::vector<Broken> brokenCases() {
    return {
        {"NodeComponentVersion3", rule(nodeOfVersion(3)), "NodeComponent"},
        {"NodeComponentVersion4", rule(nodeOfVersion(4)), "NodeComponent"},
        {"NodeComponentVersion7", rule(nodeOfVersion(7)), "NodeComponent"},
        // Version 2 reads nothing more of the part, version 0 the Rule part.
        {"ParentPartVersion2", rule(bareNode(version(2), 1, utf("if"))),
         "ParentComponent::readExternal version"},
        {"ParentPartVersion0", rule(bareNode(version(0) + rulePart(), 1, utf("if"))),
         "ParentComponent::readExternal version"},
        {"RulePartVersion1", rule(bareNode(emptyParent(1, 1), 1, utf("if"))),
         "RuleComponent::readExternal version"},
        {"OutputVersion2", rule(ifRoot({.action = output("x", 2)})), "OutputComponent"},
        {"OutputVersion4", rule(ifRoot({.action = output("x", 4)})), "OutputComponent"},
        {"StringVersion2", rule(ifRoot({.queries = {{text("name", "", true, 2), "name"}}})),
         "StringComponent"},
        {"NumberVersion1",
         rule(ifRoot({.queries = {{number("line", expression(std::nullopt), 1), "line"}}})),
         "NumberComponent"},
        {"NumberWithoutItsFlag",
         rule(ifRoot({.queries = {{number("line", expression(std::nullopt), 2, false), "line"}}})),
         "NumberComponent"},
        {"BooleanVersion2",
         rule(node({.kinds = {"class"}, .queries = {{truth("isfinal", true, 2), "isfinal"}}})),
         "BooleanComponent"},
        {"ChoiceVersion2",
         rule(node({.kinds = {"member function"},
                    .queries = {{choice("permission", {"public"}, 2), "permission"}}})),
         "ChoiceComponent"},
        {"CollectorVersion2", rule(ifRoot({.third = collector({}, std::nullopt, std::nullopt, 2)})),
         "CollectorComponent"},
        {"UnknownComponent", rule(utf("vexor.rule.Nope") + version(1)),
         "Unknown component: vexor.rule.Nope"},
        {"UnknownKindName", rule(node({.kinds = {"if", "iff"}})), "NodeComponent"},
        {"UnknownOperator",
         rule(ifRoot({.queries = {{number("line", expression(value("Mod", ""))), "line"}}})),
         "Value::readFrom"},
        {"OperatorPrefixAlone",
         rule(ifRoot({.queries = {{number("line", expression(utf("vexor.expr.op."))), "line"}}})),
         "Value::readFrom"},
        {"ExpressionLeadingNumber2",
         rule(ifRoot({.queries = {{number("line", expression(constant(1), "", 2)), "line"}}})),
         "Expr::readExternal"},
        {"VariableLeadingNumber2",
         rule(ifRoot({.queries = {{number("line", expression(variable("x", 2))), "line"}}})),
         "Variable::readExternal"},
        {"PropertyNoKindHas", rule(ifRoot({.queries = {{text("name", ""), "name"}}})),
         "PropertyComponent"},
        {"QueryNamesAnUnknownProperty", rule(ifRoot({.queries = {{text("filename", ""), "nope"}}})),
         "Query::Unknown property"},
        {"RootWithAPropertyName", rule(node({.kinds = {"if"}, .property = "then"})),
         "NodeComponent"},
        // Components in places where they cannot work.
        {"RootThatIsNotANodeComponent", rule(output("x")), "VexRule::root is not a node component"},
        {"CollectorAsAQuery", rule(ifRoot({.queries = {{collector({}), "then"}}})),
         "Query::component cannot test the property"},
        {"OutputAsAQuery", rule(ifRoot({.queries = {{output("x"), "then"}}})),
         "Query::component cannot test the property"},
        {"StringOnANumberProperty", rule(ifRoot({.queries = {{text("line", "1"), "line"}}})),
         "Query::component cannot test the property"},
        {"BooleanOnPermission",
         rule(node({.kinds = {"member function"},
                    .queries = {{truth("permission", true), "permission"}}})),
         "Query::component cannot test the property"},
        {"NodeQueryOnATextProperty",
         rule(ifRoot(
             {.kinds = {"member function"}, .queries = {{node({.property = "name"}), "name"}}})),
         "Query::component cannot test the property"},
        {"NodeQueryWithoutAProperty", rule(ifRoot({.queries = {{node({}), "then"}}})),
         "Query::component cannot test the property"},
        {"ThirdThatIsNotACollector", rule(ifRoot({.third = output("x")})),
         "NodeComponent::third component is not a collector"},
        {"CollectorQueryThatIsNotANumber",
         rule(ifRoot({.third = collector({{text("count", ""), "count"}})})),
         "Query::component cannot test the property"},
        // Outside input the reading itself guards against.
        {"ComponentsNestedTooDeep", nested(300), "components or expressions nested too deep"},
        {"ExpressionNestedTooDeep", deepExpression(300),
         "components or expressions nested too deep"},
        // Each level multiplies the tests of a match by the number of nodes,
        // unless it keeps its answer through the offer.
        {"ReportingQueriesOverEveryNodeNestedFourDeep", nestedAll(repeated("reporting", 4)),
         "queries over every node nested too deep"},
        {"QueriesOverEverySuperClassNestedFourDeep", nestedAll(repeated("extends", 4)),
         "queries over every node nested too deep"},
        {"QueriesOverSuperClassesThreeDeepInAQueryOverEveryNode",
         nestedAll({"context", "extends", "extends", "extends"}),
         "queries over every node nested too deep"},
        {"HeaderCountPastTheEnd", version(2) + integer(0x7FFFFFFF) + utf("id"),
         "a count larger than the rule file"},
        {"KindCountPastTheEnd", rule(bareNode(emptyParent(), 1 << 30, "")),
         "a count larger than the rule file"},
        {"TextPastTheEnd",
         version(2) + integer(1) +
             "\x7F\xFF"
             "id",
         "end of the rule file"},
    };
}

class BrokenRuleFiles : public testing::TestWithParam<Broken> {};

TEST_P(BrokenRuleFiles, FailTheLoad) {
    const Broken& c = GetParam();
    EXPECT_EQ(failure(c.bytes), c.reason);
    JavaRuleEnforcer enforcer;
    EXPECT_FALSE(loadRuleBytes(enforcer, c.bytes));
    EXPECT_TRUE(enforcer.rules().empty());
}

INSTANTIATE_TEST_SUITE_P(, BrokenRuleFiles, testing::ValuesIn(brokenCases()),
                         [](const testing::TestParamInfo<Broken>& info) {
                             return info.param.name;
                         });

TEST(RuleSeeds, OfTheRulesThatFail) {
    for (const Broken& c : brokenCases())
        checkSeed("broken-" + c.name, c.bytes);
}

TEST(RuleFile, FailedLookupsAreCountedAndShownBeforeEachFile) {
    JavaRuleEnforcer enforcer;
    const int before = RuleEnforcer::lookupFailures();
    EXPECT_FALSE(loadRuleBytes(enforcer, rule(ifRoot({.queries = {{text("name", ""), "name"}}}))));
    const int failures = RuleEnforcer::lookupFailures();
    EXPECT_EQ(failures, before + 1);
    const std::string banner = "***\n*** " + std::to_string(failures) + " lookup failure" +
                               (failures == 1 ? "" : "s") + "\n***\n";
    testing::internal::CaptureStdout();
    enforcer.prepareRules();
    enforcer.prepareRules();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), banner + banner);
}

// A collector below a node query belongs to each kind the query stands for,
// so nesting such queries multiplies the collectors a rule builds: past the
// bound the load fails instead of exhausting memory.
TEST(RuleFile, CollectorsPerKindNestedTooDeepFailTheLoad) {
    const std::vector<std::string> everyKind = {"expressions",  "statements", "types",
                                                "declarations", "constants",  "zzz"};
    auto nestedCollectors = [&](int levels) {
        std::string inner = node(
            {.kinds = everyKind,
             .property = "context",
             .third = collector(
                 {{number("count", expression(binary("GT", variable("n"), constant(0)))), "count"}},
                 output("$count"))});
        for (int i = 1; i < levels; ++i)
            inner =
                node({.kinds = everyKind, .property = "context", .queries = {{inner, "context"}}});
        return rule(node({.kinds = everyKind, .queries = {{inner, "context"}}}));
    };
    JavaRuleEnforcer enforcer;
    EXPECT_TRUE(loadRuleBytes(enforcer, nestedCollectors(2)));
    for (int levels : {3, 4, 8}) {
        EXPECT_EQ(failure(nestedCollectors(levels)), "") << levels;
        EXPECT_FALSE(loadRuleBytes(enforcer, nestedCollectors(levels))) << levels;
    }
    EXPECT_EQ(enforcer.rules().size(), 1u);
}

TEST(RuleFile, ReadsCleanlyWhatTheGrammarAllows) {
    // Nesting up to the bound.
    EXPECT_EQ(failure(nested(200)), "");
    EXPECT_EQ(failure(deepExpression(200)), "");
    for (const std::vector<std::string>& levels :
         {repeated("reporting", 3), repeated("extends", 3), repeated("context", 4),
          repeated("context", 40), std::vector<std::string>{"reporting", "context", "reporting"},
          std::vector<std::string>{"extends", "extends", "context", "extends", "context"}})
        EXPECT_EQ(failure(nestedAll(levels)), "") << levels.size() << " from " << levels[0];
    // A version byte of 0 followed by 00 00 02 is version 2; other file
    // versions read nothing more.
    EXPECT_EQ(failure(version(0) + rule(RuleSpec{}).substr(1)), "");
    EXPECT_EQ(failure(version(3) + "anything"), "");
    EXPECT_EQ(failure("not a rule"), "");
    // Version 6 reads the "all" flag; 5 does not.
    EXPECT_EQ(failure(rule(node({.kinds = {"if"}, .version = 6}))), "");
    EXPECT_EQ(failure(rule(node({.kinds = {"if"}, .version = 5}))), "");
    // A property some selected kind has, a negative kind count.
    EXPECT_EQ(failure(rule(node(
                  {.kinds = {"if", "member function"}, .queries = {{text("name", "x"), "name"}}}))),
              "");
    EXPECT_EQ(failure(rule(bareNode(emptyParent(), -3, ""))), "");
}

} // namespace
