// Fuzzes the option library: option lines, option files and registry text.
// Input: pieces separated by zero bytes. Piece 0 becomes ".tvrc" and piece 1
// "caldrix.ini" in the current directory (so both are default files, and
// lines may include them by name), piece 2 the registry file; every further
// piece is an argument of the scan and then one "-Zoi" text of its own.
//
// Checks: every delivered name and tool is normalised; the argument scan
// leaves a null-terminated vector with no "-Zoi" or "-Zop" that could have
// taken a value; a registry that took a write reads back what was written.
#include "driver/options.h"
#include "platform/Process.h"
#include "support/Exception.h"
#include "support/Files.h"
#include "support/RegistryKey.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fuzz_options: %s\n", what);
    std::abort();
}

bool normalised(const std::string& text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || c == '-' || c == '_')
            return false;
    return true;
}

class CheckingReader : public OptionReader {
public:
    CheckingReader() : OptionReader("LintaraJava") {}
    void option(const std::string& tool, const std::string& name,
                const std::vector<std::string>& words) override {
        if (tool != "" && tool != "lintarajava" && tool != "ostrel")
            fault("unknown tool delivered");
        if (!normalised(name) || name.find('.') != std::string::npos)
            fault("name not normalised");
        if (tool.empty() && name.empty() && !words.empty())
            fault("words without a name");
    }
};

struct Setup {
    fs::path dir;
    Setup() {
        dir = fs::temp_directory_path() / ("lintara-fuzz-options-" + std::to_string(processId()));
        fs::create_directories(dir);
        fs::current_path(dir);
        ::unsetenv("TREVIK_TVRC");
        ::setenv("TREVIK_REGISTRY", (dir / "registry").c_str(), 1);
        for (const char* name : {"analyzeonly", "javadoc", "verbosity"})
            registerOption(name, 1);
        for (const char* name : {"classpath", "suppressfile"})
            registerOption(name, 0);
        addToolAlias("ostrel");
        registerOstrelOptions();
        setOptionCompilerName("javac");
    }
};

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string printed() {
    std::ostringstream out;
    for (unsigned root = 0; root < 4; ++root)
        RegistryKey::predefinedKey(static_cast<RegistryKey::PredefinedKey>(root)).print(out);
    return out.str();
}

void checkRegistryRoundTrip(const Setup& setup, const std::string& value) {
    if (setUserEnvironmentVariable("FUZZ", value, true) != 0)
        return;
    std::string text;
    if (!RegistryKey(RegistryKey::CurrentUser, "Environment").queryValue("FUZZ", text) ||
        text != std::string(value.c_str()))
        fault("written value does not read back");
    // The rewritten file, read afresh under another name, holds the same.
    std::string before = printed();
    fs::copy_file(setup.dir / "registry", setup.dir / "copy", fs::copy_options::overwrite_existing);
    ::setenv("TREVIK_REGISTRY", (setup.dir / "copy").c_str(), 1);
    std::string after = printed();
    ::setenv("TREVIK_REGISTRY", (setup.dir / "registry").c_str(), 1);
    if (before != after)
        fault("rewritten registry reads differently");
}

void run(const Setup& setup, const std::vector<std::string>& pieces) {
    write(setup.dir / ".tvrc", pieces.size() > 0 ? pieces[0] : "");
    write(setup.dir / "caldrix.ini", pieces.size() > 1 ? pieces[1] : "");
    write(setup.dir / "registry", pieces.size() > 2 ? pieces[2] : "");

    std::vector<std::string> storage = {"prog"};
    for (size_t i = 3; i < pieces.size(); ++i)
        storage.push_back(pieces[i]);
    std::vector<char*> argv;
    for (std::string& arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());

    CheckingReader reader;
    reader.read(argc, argv.data());
    if (argc < 1 || argc > static_cast<int>(storage.size()) || argv[size_t(argc)] != nullptr)
        fault("argument vector damaged");
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[size_t(i)];
        bool option = arg.compare(0, 4, "-Zoi") == 0 || arg.compare(0, 4, "-Zop") == 0;
        if (option && (i != argc - 1 || arg.size() != 4))
            fault("a -Zoi or -Zop with a value was left");
    }
    for (size_t i = 3; i < pieces.size(); ++i)
        reader.readString(pieces[i]);
    checkRegistryRoundTrip(setup, pieces.size() > 0 ? pieces[0] : "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t cut = input.find('\0', start);
        pieces.push_back(input.substr(start, cut == std::string::npos ? cut : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    try {
        run(setup, pieces);
    } catch (const FuzzExit&) {
        // An unknown registry root ends the process in normal builds.
    } catch (const Exception&) {
        // Exhausted memory reaches the host as the support library's error.
    }
    return 0;
}
