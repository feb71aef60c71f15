// Speed of the rules over member classes nested inside one another, each
// level with a private static field and a private method that reads it:
//     class C0 { private static int f0; private void m0() { int k = f0; }
//       class C1 { ... } }
// The argument is the number of levels. Shown for a plain walk of the tree,
// for rules 29 and 30 alone and for all the built-in rules together; a rule
// whose cost grows faster than the file stands out against the plain walk.
#include "driver/BuiltinRules.h"
#include "driver/MessageStrategy.h"
#include "driver/NamingRegexps.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/ParseTree.h"
#include "frontend/SearchVisitor.h"
#include "frontend/javanode.h"
#include "rules/Rule32Visitor.h"
#include "rules/Rule33Visitor.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

class DropStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

std::string nestedSource(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        const std::string n = std::to_string(i);
        text += "class C" + n + " { private static int f" + n + "; private void m" + n +
                "() { int k = f" + n + "; }\n";
    }
    text += std::string(size_t(levels), '}') + "\n";
    return text;
}

// One parsed and resolved file of the given depth, kept while the
// benchmark runs.
class NestedFile {
public:
    explicit NestedFile(int levels) : channel_(&drop_), engine_(channel_, true) {
        dir_ = std::filesystem::temp_directory_path() /
               ("lintara-bench-nested-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "C0.java").string();
        std::ofstream(path_) << nestedSource(levels);
        engine_.addClassPath(LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar");
        engine_.addSourceFile(path_);
        ran_ = engine_.run();
    }
    ~NestedFile() { std::filesystem::remove_all(dir_); }

    Node* root() {
        ParseTree* tree = ran_ ? engine_.parseTree(0) : nullptr;
        return tree == nullptr ? nullptr : tree->root();
    }
    const std::string& path() const { return path_; }
    JavaMessageStrategy& channel() { return channel_; }

private:
    DropStrategy drop_;
    JavaMessageStrategy channel_;
    JavaParseEngine engine_;
    std::filesystem::path dir_;
    std::string path_;
    bool ran_ = false;
};

// Reports are built but go nowhere.
void quiet() {
    unsetenv("TREVIK_VERBOSE");
    unsetenv("TREVIK_RESULTS_PATH");
    resetRuleReporting();
}

template <class Rule>
void rule(benchmark::State& state) {
    quiet();
    NestedFile file(int(state.range(0)));
    if (file.root() == nullptr) {
        state.SkipWithError("the file did not parse");
        return;
    }
    SuppressList suppressions;
    for (auto _ : state) {
        Rule visitor(file.path(), file.channel(), suppressions, false);
        file.root()->accept(visitor);
    }
}

void plainWalk(benchmark::State& state) {
    NestedFile file(int(state.range(0)));
    if (file.root() == nullptr) {
        state.SkipWithError("the file did not parse");
        return;
    }
    for (auto _ : state) {
        SearchVisitor walker;
        file.root()->accept(walker);
    }
}

void allRules(benchmark::State& state) {
    quiet();
    NestedFile file(int(state.range(0)));
    if (file.root() == nullptr) {
        state.SkipWithError("the file did not parse");
        return;
    }
    SuppressList suppressions;
    NamingRegexps naming;
    RuleArguments arguments{file.path(), file.channel(), suppressions, false, naming};
    for (auto _ : state) {
        for (const BuiltinRule& row : builtinRules()) {
            std::unique_ptr<RuleVisitor> visitor = row.construct(arguments);
            file.root()->accept(*visitor);
        }
    }
}

void depths(benchmark::internal::Benchmark* b) {
    for (int levels : {100, 400, 1000, 3000})
        b->Arg(levels);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(plainWalk)->Apply(depths);
BENCHMARK(rule<Rule32Visitor>)->Name("rule29")->Apply(depths);
BENCHMARK(rule<Rule33Visitor>)->Name("rule30")->Apply(depths);
BENCHMARK(allRules)->Apply(depths);

} // namespace

BENCHMARK_MAIN();
