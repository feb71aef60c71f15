// Speed of the rule phase: every built-in rule of the driver's list walking
// every file of the shared corpus (each folder parsed and resolved once,
// against the full class library, before the timing), as the driver runs
// them, in source lines per second; each rule alone over the corpus, to
// show which rules cost most; and the whole road (parse, resolve, every
// rule) over one generated class of 10,000 lines and one of 100,000, whose
// cost per line should be alike. Without the corpus, the project's own Java
// fixtures stand in for it. Reports go nowhere (report level 0, no results
// file), so what is timed is the rules' own work.
#include "driver/BuiltinRules.h"
#include "driver/MessageStrategy.h"
#include "driver/NamingRegexps.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/Node.h"
#include "frontend/ParseTree.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"
#include "tests/support/CorpusSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class DropStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

std::string classLibrary() {
    std::string library = fullClassLibrary();
    return library.empty() ? LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar" : library;
}

NamingRegexps namingPatterns() {
    NamingRegexps naming;
    naming.classNameRegexp = {"^[A-Z][A-Za-z0-9]*$"};
    naming.instanceVariableRegexp = {"^[a-z][A-Za-z0-9]*$"};
    naming.methodRegexp = {"^[a-z][A-Za-z0-9]*$"};
    naming.localVariableRegexp = {"^[a-z][A-Za-z0-9]*$"};
    naming.interfaceRegexp = {"^[A-Z][A-Za-z0-9]*$"};
    naming.methodParameterRegexp = {"^[a-z][A-Za-z0-9]*$"};
    naming.exceptionRegexp = {"Exception$"};
    naming.classVariableRegexp = {"^[A-Z][A-Z0-9_]*$", "final"};
    naming.classMethodRegexp = {"^[a-z][A-Za-z0-9]*$"};
    return naming;
}

// One folder's files parsed and resolved, kept for the rules to walk.
class Checked {
public:
    Checked(const std::vector<std::string>& files, const std::vector<std::string>& roots)
        : channel_(&drop_), engine_(channel_, true) {
        engine_.addClassPath(classLibrary());
        for (const std::string& root : roots)
            engine_.addClassPath(root);
        for (const std::string& file : files)
            engine_.addSourceFile(file);
        if (!engine_.run())
            std::cerr << "a file failed to parse" << std::endl;
    }

    int lines() const { return engine_.linesParsed(); }

    // Every file with a tree, as the driver checks it: each rule of the
    // rows made for the file, walking it, and destroyed.
    [[gnu::noinline]] void check(const std::vector<BuiltinRule>& rows, RuleRunState& run) {
        for (int i = 0; i < engine_.numFiles(); ++i) {
            ParseTree* tree = engine_.parseTree(i);
            Node* root = tree != nullptr ? tree->root() : nullptr;
            if (root == nullptr)
                continue;
            RuleArguments arguments{engine_.fileName(i), channel_, suppressions_, false, naming_};
            arguments.run = &run;
            for (const BuiltinRule& row : rows) {
                std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
                root->accept(*rule);
            }
        }
    }

private:
    DropStrategy drop_;
    JavaMessageStrategy channel_;
    JavaParseEngine engine_;
    SuppressList suppressions_;
    NamingRegexps naming_ = namingPatterns();
};

std::vector<std::unique_ptr<Checked>>& corpus() {
    static std::vector<std::unique_ptr<Checked>> folders = [] {
        std::vector<std::unique_ptr<Checked>> made;
        for (const char* name : corpusFolders) {
            std::vector<std::string> files, roots;
            for (const std::string& file : readNonEmptyLines(corpusRoot + name + "/FILES"))
                files.push_back(corpusRoot + name + "/" + file);
            for (const std::string& dir : readNonEmptyLines(corpusRoot + name + "/SOURCEROOTS"))
                roots.push_back(corpusRoot + name + "/" + dir);
            if (!files.empty())
                made.push_back(std::make_unique<Checked>(files, roots));
        }
        if (made.empty()) {
            std::vector<std::string> files;
            const std::string dir = LINTARA_SOURCE_DIR "/tests/data";
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
                if (entry.path().extension() == ".java")
                    files.push_back(entry.path().string());
            }
            made.push_back(std::make_unique<Checked>(files, std::vector<std::string>{}));
        }
        return made;
    }();
    return folders;
}

void runRules(benchmark::State& state, const std::vector<BuiltinRule>& rows) {
    int64_t lines = 0;
    for (auto _ : state) {
        RuleRunState run;
        for (auto& folder : corpus()) {
            folder->check(rows, run);
            lines += folder->lines();
        }
    }
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}

void everyRuleOverCorpus(benchmark::State& state) {
    std::span<const BuiltinRule> table = builtinRules();
    runRules(state, std::vector<BuiltinRule>(table.begin(), table.end()));
}
BENCHMARK(everyRuleOverCorpus)->Unit(benchmark::kMillisecond);

// Labelled with the rule's number.
void oneRuleOverCorpus(benchmark::State& state) {
    std::span<const BuiltinRule> table = builtinRules();
    const BuiltinRule& row = table[size_t(state.range(0)) % table.size()];
    DropStrategy drop;
    JavaMessageStrategy channel(&drop);
    SuppressList none;
    NamingRegexps naming;
    state.SetLabel("rule " + row.construct({"", channel, none, false, naming})->ruleNumber());
    runRules(state, {row});
}
BENCHMARK(oneRuleOverCorpus)
    ->DenseRange(0, int(builtinRules().size()) - 1)
    ->Unit(benchmark::kMillisecond);

// A class of ordinary methods, twelve lines each, that read fields and call
// one another (tools/bench-compare writes the same class).
std::string bigClass(const std::string& name, int methods) {
    const int fields = std::max(1, methods / 10);
    std::ostringstream out;
    out << "package synthetic;\n\nimport java.util.Vector;\n\n/** A large generated class. */\n"
        << "public class " << name << " {\n";
    for (int i = 0; i < fields; ++i)
        out << "    private int f" << i << " = " << i << ";\n";
    out << "    private Vector items = new Vector();\n\n";
    for (int i = 0; i < methods; ++i) {
        out << "    /** Returns a value for case " << i << ". */\n"
            << "    public int m" << i << "(int a, int b) {\n"
            << "        int s = a + f" << i % fields << " % 10;\n"
            << "        for (int i = 0; i < b; i++) {\n"
            << "            s += "
            << (i > 0 ? "m" + std::to_string(i - 1) + "(i, a)" : std::string("a + i")) << ";\n"
            << "        }\n"
            << "        if (s > 100 && items.size() > 0) {\n"
            << "            s = s - f" << (i * 7) % fields << ";\n"
            << "        }\n"
            << "        return s;\n"
            << "    }\n\n";
    }
    out << "}\n";
    return out.str();
}

// Parse, resolve and every rule over one generated class of range(0)
// methods.
void wholeRoadOverBigClass(benchmark::State& state) {
    const int methods = int(state.range(0));
    const std::string name = "Big" + std::to_string(methods);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lintara-bench-" + std::to_string(processId()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (name + ".java")).string();
    std::ofstream(file) << bigClass(name, methods);
    std::span<const BuiltinRule> table = builtinRules();
    const std::vector<BuiltinRule> rows(table.begin(), table.end());
    int64_t lines = 0;
    for (auto _ : state) {
        Checked checked({file}, {});
        RuleRunState run;
        checked.check(rows, run);
        lines += checked.lines();
    }
    std::filesystem::remove_all(dir);
    state.counters["s/line"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(wholeRoadOverBigClass)->Arg(833)->Arg(8333)->Unit(benchmark::kMillisecond);

// Each rule alone over the class of 8,333 methods, parsed and resolved once:
// a rule whose cost grows faster than the class shows here.
void oneRuleOverBigClass(benchmark::State& state) {
    static std::unique_ptr<Checked> big = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("lintara-bench-" + std::to_string(processId()));
        std::filesystem::create_directories(dir);
        const std::string file = (dir / "Big8333.java").string();
        std::ofstream(file) << bigClass("Big8333", 8333);
        auto checked =
            std::make_unique<Checked>(std::vector<std::string>{file}, std::vector<std::string>{});
        std::filesystem::remove_all(dir);
        return checked;
    }();
    std::span<const BuiltinRule> table = builtinRules();
    const BuiltinRule& row = table[size_t(state.range(0)) % table.size()];
    DropStrategy drop;
    JavaMessageStrategy channel(&drop);
    SuppressList none;
    NamingRegexps naming;
    state.SetLabel("rule " + row.construct({"", channel, none, false, naming})->ruleNumber());
    int64_t lines = 0;
    for (auto _ : state) {
        RuleRunState run;
        big->check({row}, run);
        lines += big->lines();
    }
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(oneRuleOverBigClass)
    ->DenseRange(0, int(builtinRules().size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
