// The exception and stream rules (28, 51, 52, 53, 65), the unused private
// member rules (29, 30), the static initialisation rule (31) and the javadoc
// rules (32, 33) over real Java 1.1 code by others: every file is walked to
// its end and the number of reports per rule is printed. Against the full
// class library the numbers are pinned, after two reports of each rule were
// read against the files.
#include "tests/rules/RuleHarness.h"

#include "rules/Rule31Visitor.h"
#include "rules/Rule32Visitor.h"
#include "rules/Rule33Visitor.h"
#include "rules/Rule34Visitor.h"
#include "rules/Rule40Visitor.h"
#include "rules/Rule41Visitor.h"
#include "rules/Rule72Visitor.h"
#include "rules/Rule73Visitor.h"
#include "rules/Rule74Visitor.h"
#include "rules/Rule86Visitor.h"

#include <filesystem>
#include <iostream>
#include <map>

namespace {

const std::string corpusRoot = std::string(LINTARA_SHARED_DIR) + "/corpus/";

class CorpusExceptionPrivateJavadoc : public RuleHarness {
protected:
    void SetUp() override {
        RuleHarness::SetUp();
        if (!std::filesystem::exists(corpusRoot))
            GTEST_SKIP() << "no corpus under " << corpusRoot;
    }

    // The number of reports per rule over every folder of the corpus.
    std::map<int, int> run(const std::string& library) {
        const std::vector<Constructor> rules = {
            &constructRule<Rule31Visitor, false>, &constructRule<Rule32Visitor, false>,
            &constructRule<Rule33Visitor, false>, &constructRule<Rule34Visitor, false>,
            &constructRule<Rule40Visitor, false>, &constructRule<Rule41Visitor, false>,
            &constructRule<Rule72Visitor, false>, &constructRule<Rule73Visitor, false>,
            &constructRule<Rule74Visitor, false>, &constructRule<Rule86Visitor, false>,
        };
        std::map<int, int> counts;
        for (Constructor rule : rules)
            counts[numberOf(rule)] = 0;
        for (const auto& entry : std::filesystem::directory_iterator(corpusRoot)) {
            const std::string base = entry.path().string() + "/";
            if (!std::filesystem::exists(base + "FILES"))
                continue;
            // A resolver error drops the trees of the files after it, so each
            // folder has an engine of its own.
            std::ostringstream parserOut;
            StreamStrategy parserStream(&parserOut, makeParserLayout());
            JavaMessageStrategy parserChannel(&parserStream);
            JavaParseEngine engine(parserChannel, true);
            addCorpusFolder(engine, library, base);
            engine.setParserWarnings(false);
            EXPECT_TRUE(engine.run()) << base << "\n" << parserOut.str();
            checkEachFile(engine, rules,
                          [&](JavaParseEngine&, int, const std::vector<RuleReport>& reports) {
                              for (const RuleReport& report : reports)
                                  ++counts[std::stoi(report.item)];
                          });
        }
        std::cout << "reports per rule:";
        for (const auto& [item, count] : counts) {
            std::cout << " " << item << "=" << count;
            RecordProperty("rule" + std::to_string(item), count);
        }
        std::cout << "\n";
        return counts;
    }
};

TEST_F(CorpusExceptionPrivateJavadoc, TestClassLibrary) {
    run(classLibrary());
}

TEST_F(CorpusExceptionPrivateJavadoc, FullClassLibrary) {
    if (!std::filesystem::exists(fullClassLibrary()))
        GTEST_SKIP() << "no full class library: tools/make-classlib build/classes.zip makes it";
    // Rule 28: junit's TestCaseClassLoader closes two streams in a try block.
    // Rule 29: jlex's BUFFER_SIZE is used only in array creations, which
    // count; three fonts and names of junit's test runners are unused. Rule
    // 30: jasmin's InsnInfo.addInfo is called from a static initializer, which
    // counts. Rule 31: no class of the corpus leaves a static field to a
    // static initializer block that does not name it. Rule 65: junit's tests
    // throw Error on purpose, jlex throws Error and InternalError.
    const std::map<int, int> expected = {{28, 2}, {29, 3}, {30, 3},  {31, 0},  {32, 140},
                                         {33, 3}, {51, 2}, {52, 44}, {53, 24}, {65, 12}};
    EXPECT_EQ(run(fullClassLibrary()), expected);
}

} // namespace
