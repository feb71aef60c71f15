// Speed of the lexer alone and of the whole parser (tree, names, symbol
// table) over the shared corpus, in source lines per second, and of
// interning names.
#include "driver/Strategies.h"
#include "frontend/JavaLexer.h"
#include "frontend/JavaParser.h"
#include "frontend/ParserEngine.h"
#include "frontend/javanode.h"
#include "semantic/Dictionary.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SourceFile {
    std::string path;
    std::string text;
};

// Reads the files on the first call and keeps them for the whole run. The benchmarks call it
// before their timed loops, so loading is not measured. A folder whose FILES list cannot be opened
// adds nothing.
const std::vector<SourceFile>& corpus() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> found;
        const std::string root = std::string(LINTARA_SHARED_DIR) + "/corpus/";
        for (const char* folder : {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"}) {
            std::ifstream list(root + folder + "/FILES");
            std::string line;
            while (std::getline(list, line)) {
                std::string path = root + folder + "/" + line;
                std::ifstream in(path, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                // A listed file that cannot be opened still gets an entry, with empty text.
                found.push_back({path, text.str()});
            }
        }
        return found;
    }();
    return files;
}

// Counts newline characters, so a last line without one is left out: "a\nb" counts as 1.
int64_t corpusLines() {
    int64_t lines = 0;
    for (const SourceFile& file : corpus())
        lines += std::count(file.text.begin(), file.text.end(), '\n');
    return lines;
}

// Discards each message, so that output does not add to the measured time.
class DropStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

class QuietOwner : public LexerOwner {
public:
    void error(const std::string&) override {}
    void warning(const std::string&) override {}
};

// An engine with an empty class path: every class name stays a placeholder.
class BenchEngine : public ParserEngine {
public:
    BenchEngine() : channel_(&drop_), global_(nullptr, Fileunit(), 256) {}
    JavaMessageStrategy& messages() const override { return channel_; }
    bool javadoc() const override { return true; }
    bool parserWarnings() const override { return false; }
    Identifier* lengthName() override { return Identifier::intern("length"); }
    bool findSource(Identifier*) override { return false; }
    bool addClassSource(const std::string&, Identifier*) override { return false; }
    UnresolvedUserType* packageSource(PackageDecl*, Identifier*) override { return nullptr; }
    // Makes a new placeholder on each call, even for a name asked for before; the three fixed
    // classes below go through here too.
    ReferenceType* classNamed(Identifier* name) override { return new UnresolvedUserType(name); }
    ReferenceType* objectClass() override { return classNamed(Identifier::intern("Object")); }
    ReferenceType* stringClass() override { return classNamed(Identifier::intern("String")); }
    ReferenceType* classClass() override { return classNamed(Identifier::intern("Class")); }
    bool lookup(Identifier* name, LookupClient& client) override {
        return global_.lookup(name, client);
    }
    ImportDictionary* newImportDictionary() override { return new ImportDictionary(nullptr); }
    void scanClassPath() override {}
    // Searches the same table as lookup, as this engine has no narrower scope of its own.
    bool lookupGlobal(Identifier* name, LookupClient& client) override {
        return global_.lookup(name, client);
    }
    PackageDecl* lookupPackage(const std::string&) override { return nullptr; }

private:
    // Declared before channel_, which is given its address, so that it is built first and
    // destroyed last.
    DropStrategy drop_;
    // Mutable because messages() is const but hands out a reference that can be modified.
    mutable JavaMessageStrategy channel_;
    Dictionary global_;
};

void BM_LexCorpus(benchmark::State& state) {
    if (corpus().empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    QuietOwner owner;
    for (auto _ : state) {
        int64_t tokens = 0;
        for (const SourceFile& file : corpus()) {
            std::istringstream in(file.text);
            // Each file gets a fresh lexer reading from memory, so disk access stays out of the
            // timing.
            JavaLexer lexer(&owner);
            lexer.setDocComments(true);
            lexer.init(&in);
            // A result of zero or below ends the file and is not counted as a token.
            while (lexer.next() > 0)
                ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    // The library multiplies this one-pass line count by the iterations and divides by the time:
    // 1,000 lines over 20 iterations in 2 seconds give 10,000 lines per second.
    state.counters["lines/s"] =
        benchmark::Counter(double(corpusLines()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LexCorpus)->Unit(benchmark::kMillisecond);

void BM_ParseCorpus(benchmark::State& state) {
    if (corpus().empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    // The corpus parses without syntax errors; anything the grammar writes
    // would only measure the terminal.
    std::streambuf* err = std::cerr.rdbuf(nullptr);
    for (auto _ : state) {
        // Both pools get a user before the engine exists and lose it after the inner block has
        // destroyed the engine, so the engine's whole life falls within their use. Doing this in
        // each iteration includes the set-up and release in the measured time.
        NodePool::instance().addUser();
        IdentifierTable::instance().addUser();
        {
            BenchEngine engine;
            for (const SourceFile& file : corpus()) {
                // One engine serves the whole corpus, but each file has its own parser. It is
                // given the path, not the text that corpus() holds.
                JavaParser parser(engine);
                benchmark::DoNotOptimize(parser.parse(file.path));
            }
        }
        NodePool::instance().removeUser();
        IdentifierTable::instance().removeUser();
    }
    // Must run before leaving, or cerr would stay silent for the rest of the program. Setting a
    // buffer also clears the error state that the null one caused.
    std::cerr.rdbuf(err);
    state.counters["lines/s"] =
        benchmark::Counter(double(corpusLines()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ParseCorpus)->Unit(benchmark::kMillisecond);

// Interning as class files and sources do it: each name made once, then met
// again many times; the last release empties the table each round.
void BM_InternNames(benchmark::State& state) {
    // Built ahead of the timed loop, so that only interning and the table's release are measured.
    std::vector<std::u16string> names;
    for (int i = 0; i < state.range(0); ++i) {
        std::string name = "pkg/Type" + std::to_string(i) + "$member";
        names.emplace_back(name.begin(), name.end());
    }
    for (auto _ : state) {
        IdentifierTable::instance().addUser();
        // The first round makes the names and the other three find them again.
        for (int round = 0; round < 4; ++round) {
            for (const std::u16string& name : names)
                benchmark::DoNotOptimize(Identifier::intern(name.c_str()));
        }
        IdentifierTable::instance().removeUser();
    }
    // With the argument 2000, one iteration counts as 4 * 2000 = 8,000 items.
    state.SetItemsProcessed(state.iterations() * 4 * state.range(0));
}
// The sizes are ten times apart, so a cost per name that grows with the table shows as a lower
// item rate.
BENCHMARK(BM_InternNames)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
