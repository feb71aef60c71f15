// Speed of the parse engine, parse and resolve together, over the shared
// corpus against the full class library (each folder with its source roots
// on the class path, as the analyser is run on it), in source lines per
// second. Without the corpus, the project's own Java fixtures are used.
//
// The class library is build/classes.zip of the source tree; it is made
// with tools/make-classlib (a JDK is needed) when it is missing.
#include "driver/MessageStrategy.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "tests/support/CorpusSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

class DropStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

struct Folder {
    std::string name;
    std::vector<std::string> files;
    std::vector<std::string> roots;
};

std::vector<Folder> folders() {
    std::vector<Folder> found;
    const std::string root = std::string(LINTARA_SHARED_DIR) + "/corpus/";
    for (const char* name : {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"}) {
        Folder folder{name, {}, {}};
        for (const std::string& file : readNonEmptyLines(root + name + "/FILES"))
            folder.files.push_back(root + name + "/" + file);
        for (const std::string& dir : readNonEmptyLines(root + name + "/SOURCEROOTS"))
            folder.roots.push_back(root + name + "/" + dir);
        if (!folder.files.empty())
            found.push_back(folder);
    }
    if (found.empty()) {
        Folder fixtures{"fixtures", {}, {}};
        const std::string dir = LINTARA_SOURCE_DIR "/tests/data";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() == ".java")
                fixtures.files.push_back(entry.path().string());
        }
        found.push_back(fixtures);
    }
    return found;
}

std::string classLibrary() {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (!std::filesystem::exists(library)) {
        std::cerr << "making " << library << std::endl;
        const std::string command = LINTARA_SOURCE_DIR "/tools/make-classlib '" + library + "'";
        if (std::system(command.c_str()) != 0)
            return LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar";
    }
    return library;
}

// One engine per folder: construction (class path scan included), parse,
// resolve, destruction (every tree and the pools freed).
int runFolder(const Folder& folder, const std::string& library) {
    DropStrategy drop;
    JavaMessageStrategy channel(&drop);
    JavaParseEngine engine(channel, true);
    engine.addClassPath(library);
    for (const std::string& root : folder.roots)
        engine.addClassPath(root);
    for (const std::string& file : folder.files)
        engine.addSourceFile(file);
    if (!engine.run())
        std::cerr << folder.name << ": a file failed to parse" << std::endl;
    return engine.linesParsed();
}

void parseAndResolveCorpus(benchmark::State& state) {
    const std::vector<Folder> all = folders();
    const std::string library = classLibrary();
    int64_t lines = 0;
    for (auto _ : state) {
        for (const Folder& folder : all)
            lines += runFolder(folder, library);
    }
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(parseAndResolveCorpus)->Unit(benchmark::kMillisecond);

void parseAndResolveFolder(benchmark::State& state) {
    const std::vector<Folder> all = folders();
    const Folder& folder = all[size_t(state.range(0)) % all.size()];
    state.SetLabel(folder.name);
    const std::string library = classLibrary();
    int64_t lines = 0;
    for (auto _ : state)
        lines += runFolder(folder, library);
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(parseAndResolveFolder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
