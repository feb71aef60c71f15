// The built-in rules checked side by side: the threads run every task once,
// the trees and dictionaries refuse every change while they do, and a run
// over the corpus on several threads prints, reports and records exactly
// what a run on one thread does, at report levels 1 and 2, and with a user
// rule beside the built-in ones.
#include "driver/RuleThreads.h"
#include "driver/JavaVexor.h"
#include "driver/RulesOff.h"
#include "frontend/Identifier.h"
#include "frontend/NodePool.h"
#include "frontend/javanode.h"
#include "rules/RuleVisitor.h"
#include "support/SharedState.h"

#include "tests/support/CorpusSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(RuleThreads, EveryTaskRunsOnceOnEachRun) {
    for (int count : {1, 2, 8}) {
        RuleThreads threads(count);
        EXPECT_EQ(threads.count(), count);
        for (std::size_t tasks : {0u, 1u, 3u, 100u}) {
            std::vector<std::atomic<int>> runs(tasks);
            threads.run(tasks, [&](std::size_t i) { ++runs[i]; });
            for (std::size_t i = 0; i < tasks; ++i)
                EXPECT_EQ(runs[i].load(), 1) << count << " threads, task " << i << " of " << tasks;
        }
    }
}

// Reading goes on; making a name, a node or a text is refused, and allowed
// again once the phase is over.
TEST(RuleThreads, TheReadOnlyPhaseRefusesChanges) {
    NodePool::instance().addUser();
    IdentifierTable::instance().addUser();
    Identifier* known = Identifier::intern("knownBeforeThePhase");
    {
        ReadOnlySharedState readOnly;
        EXPECT_EQ(Identifier::intern("knownBeforeThePhase"), known);
        EXPECT_THROW(Identifier::intern("madeDuringThePhase"), SharedStateRefused);
        EXPECT_THROW(new NodeList(nullptr), SharedStateRefused);
        EXPECT_THROW(NodePool::copyText(u"text"), SharedStateRefused);
    }
    EXPECT_NE(Identifier::intern("madeDuringThePhase"), nullptr);
    IdentifierTable::instance().removeUser();
    NodePool::instance().removeUser();
}

struct Captured {
    bool result = false;
    std::string out;
    std::string err;
    std::string results;
};

class RuleThreadsOverCorpus : public testing::Test {
protected:
    void SetUp() override {
        if (std::string why = corpusUnavailable(library_); !why.empty())
            GTEST_SKIP() << why;
        naming_ = dir_.file("naming.tvrc");
        std::ofstream(naming_) << "LintaraJava.classnameregexp ^[A-Z][A-Za-z0-9]*$\n"
                                  "LintaraJava.instancevariableregexp ^[a-z][A-Za-z0-9]*$\n"
                                  "LintaraJava.methodregexp ^[a-z][A-Za-z0-9]*$\n"
                                  "LintaraJava.localvariableregexp ^[a-z][A-Za-z0-9]*$\n"
                                  "LintaraJava.interfaceregexp ^[A-Z][A-Za-z0-9]*$\n"
                                  "LintaraJava.methodparameterregexp ^[a-z][A-Za-z0-9]*$\n"
                                  "LintaraJava.exceptionregexp Exception$\n"
                                  "LintaraJava.classvariableregexp ^[A-Z][A-Z0-9_]*$ final\n"
                                  "LintaraJava.classmethodregexp ^[a-z][A-Za-z0-9]*$\n";
    }
    void TearDown() override {
        setRuleThreadCount(0);
        resetRuleReporting();
        resetRulesOff();
        resetBuiltinRulesOff();
        std::filesystem::current_path(LINTARA_SOURCE_DIR);
    }

    Captured check(const char* folder, int threads, const char* level,
                   const std::string& ruleFile = std::string()) {
        setRuleThreadCount(threads);
        resetRuleReporting();
        resetRulesOff();
        resetBuiltinRulesOff();
        const std::string results = dir_.file("results-" + std::to_string(threads));
        std::filesystem::remove(results);
        ScopedEnv verbose("TREVIK_VERBOSE", level);
        ScopedEnv resultsPath("TREVIK_RESULTS_PATH", results.c_str());
        const std::string base = corpusRoot + folder + "/";
        std::string classPath = library_;
        for (const std::string& root : readNonEmptyLines(base + "SOURCEROOTS"))
            classPath += ":" + base + root;
        std::vector<std::string> words = {"lintara", "-classpath", classPath, "-Zop", naming_};
        if (!ruleFile.empty())
            words.push_back(ruleFile);
        for (const std::string& file : readNonEmptyLines(base + "FILES"))
            words.push_back(base + file);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(words.size());
        std::filesystem::current_path(dir_.path());
        Captured captured;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        {
            JavaVexor vexor(argc, argv.data(), false);
            vexor.readOptions();
            vexor.setOutputDevice();
            captured.result = vexor.run();
        }
        captured.err = testing::internal::GetCapturedStderr();
        captured.out = testing::internal::GetCapturedStdout();
        resetRuleReporting();
        captured.results = fileContents(results);
        return captured;
    }

    std::string library_;
    TempDir dir_;
    std::string naming_;
    ScopedEnv tvrc_{"TREVIK_TVRC", nullptr};
    ScopedEnv classPath_{"CLASSPATH", nullptr};
    ScopedEnv rulesOff_{"TREVIK_RULESOFF_PATH", nullptr};
};

TEST_F(RuleThreadsOverCorpus, ManyThreadsReportWhatOneThreadReports) {
    for (const char* folder : corpusFolders) {
        for (const char* level : {"1", "2"}) {
            SCOPED_TRACE(std::string(folder) + " at level " + level);
            const Captured one = check(folder, 1, level);
            const Captured many = check(folder, 8, level);
            EXPECT_TRUE(one.result);
            EXPECT_EQ(many.result, one.result);
            EXPECT_EQ(many.err, one.err);
            EXPECT_EQ(many.out, one.out);
            EXPECT_EQ(many.results, one.results);
            // The comparison means something: the rules reported.
            EXPECT_NE(one.results, "");
        }
    }
}

// A user rule reports on every file after the file's built-in rules, so the
// reports of the rules checked side by side stop at each file's end until
// the user rule has run there.
TEST_F(RuleThreadsOverCorpus, WithAUserRuleManyThreadsReportWhatOneThreadReports) {
    const std::string rule = LINTARA_SOURCE_DIR "/tests/data/userrules/noifs.rule";
    const Captured one = check("junit-3.7", 1, "1", rule);
    const Captured many = check("junit-3.7", 8, "1", rule);
    EXPECT_TRUE(one.result);
    EXPECT_EQ(many.result, one.result);
    EXPECT_EQ(many.err, one.err);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.results, one.results);
    // The user rule reported between the built-in rules' reports.
    EXPECT_NE(one.err.find("Avoid if statements"), std::string::npos);
    EXPECT_NE(one.results, "");
}

} // namespace
