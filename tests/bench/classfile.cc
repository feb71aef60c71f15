// Speed of reading the class library: every class entry read whole from its
// archive (the directory read and indexed once per round), and every class
// file's bytes loaded by the class-file dictionaries' reader and freed, in
// classes per second.
//
// The class library is build/classes.zip of the source tree when it is there
// (tools/make-classlib makes it), else the test library's small archive.
#include "driver/MessageStrategy.h"
#include "driver/Strategies.h"
#include "semantic/ClassFileDictionary.h"
#include "support/Zip.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class DropStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

std::string classLibrary() {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (std::filesystem::exists(library))
        return library;
    return LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar";
}

std::vector<std::string> classEntries(const std::string& archive) {
    std::vector<std::string> names;
    for (std::string_view name : zip_sorted_names(archive)->names) {
        if (name.ends_with(".class"))
            names.emplace_back(name);
    }
    return names;
}

void readArchiveEntries(benchmark::State& state) {
    const std::string archive = classLibrary();
    zip_init(100);
    const std::vector<std::string> names = classEntries(archive);
    int64_t classes = 0;
    for (auto _ : state) {
        zip_close_all();
        zip_init(100);
        for (const std::string& name : names) {
            long size = 0;
            char* bytes = zip_read_entry(archive, name, size);
            benchmark::DoNotOptimize(bytes);
            std::free(bytes);
        }
        classes += int64_t(names.size());
    }
    zip_close_all();
    state.counters["classes/s"] = benchmark::Counter(double(classes), benchmark::Counter::kIsRate);
}
BENCHMARK(readArchiveEntries)->Unit(benchmark::kMillisecond);

void loadClassFiles(benchmark::State& state) {
    const std::string archive = classLibrary();
    zip_init(100);
    std::vector<std::vector<unsigned char>> files;
    for (const std::string& name : classEntries(archive)) {
        long size = 0;
        char* bytes = zip_read_entry(archive, name, size);
        if (bytes != nullptr)
            files.emplace_back(bytes, bytes + size);
        std::free(bytes);
    }
    zip_close_all();
    DropStrategy drop;
    JavaMessageStrategy channel(&drop);
    int64_t classes = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<ClassFileDictionaryReader>> readers;
        readers.reserve(files.size());
        for (const std::vector<unsigned char>& file : files) {
            readers.push_back(std::make_unique<ClassFileDictionaryReader>(channel));
            benchmark::DoNotOptimize(readers.back()->load(file.data(), file.size()));
        }
        classes += int64_t(files.size());
    }
    state.counters["classes/s"] = benchmark::Counter(double(classes), benchmark::Counter::kIsRate);
}
BENCHMARK(loadClassFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
