/*
 * Runs one end-to-end case as a child process and compares what it leaves with what the case
 * expects. expectCase fills a temporary directory with the case's files, builds the argument list
 * and environment from scratch, spawns the program, waits for it, then checks both output streams,
 * the status and the files. Places expands the {…} markers on both sides, in inputs and in
 * expected texts, so cases can be written without knowing the directory. The remaining functions
 * build the expected texts that cases are put together from.
 */
#include "tests/host/EndToEnd.h"

#include "platform/Spawn.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The search resumes after the inserted text, so a replacement that contains the marker itself is
// not expanded again. The marker must not be empty: it would match at every position and the loop
// would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A file that cannot be opened reads as an empty string, so callers that expect empty content must
// test for existence themselves.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Places {
public:
    explicit Places(std::string dir) : dir_(std::move(dir)) {}
    // The markers are replaced one after another, so a value put in by an earlier step is scanned
    // by the later ones.
    std::string operator()(const std::string& text) const {
        std::string t = replaced(text, "{dir}", dir_);
        t = replaced(t, "{classlib}",
                     std::string(LINTARA_SOURCE_DIR) + "/tests/data/classlib/classes.jar");
        t = replaced(t, "{bin}",
                     std::filesystem::path(LINTARA_HOST_PROGRAM).parent_path().string());
        return replaced(t, "{userlib}", LINTARA_USER_LIBRARY_DIR);
    }

private:
    std::string dir_;
};

void writeCaseFile(const std::string& dir, const E2EFile& file, const Places& places) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(dir) / file.name;
    fs::create_directories(path.parent_path());
    // A link is made as it is: content and the permission flags have no effect on it.
    if (!file.linkTo.empty()) {
        fs::create_symlink(places(file.linkTo), path);
        return;
    }
    std::string content = file.content;
    if (content.starts_with("@"))
        content =
            readFile(std::string(LINTARA_SOURCE_DIR) + "/tests/data/e2e/" + content.substr(1));
    // The stream is a temporary, closed at the end of this statement, so the content is written
    // before the permissions change. Markers are expanded in "@name" files too.
    std::ofstream(path, std::ios::binary) << places(content);
    if (file.executable)
        fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
    // This sets the whole mode rather than adding to it, so it also takes away the executable bit
    // set above.
    if (file.readOnly)
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

} // namespace

std::string e2eCaseName(const testing::TestParamInfo<E2ECase>& info) {
    return info.param.name;
}

std::string bannerText(const std::string& patchLevel) {
    return "Lintara for Java 1.2 (" + patchLevel +
           ") \n"
           "Copyright (c) Torvane. All rights reserved.\n"
           "Technical support is available at:\n"
           "     E-mail:    support@torvane.example\n"
           "     Web:       http://www.torvane.example/support\n"
           "     Telephone: +1 800 555 0142\n"
           "     Fax:       +1 800 555 0143\n"
           "For more info, type \"lintara --\"\n";
}

std::string usageText() {
    return "Usage: lintara [options] ...\n"
           "    -classpath string    Paths to search in addition to CLASSPATH\n"
           "    -Zoi option          Use given option for customization\n"
           "    -Zop file            Use given file for customization\n"
           "    -Zvm                 Verbose mode\n";
}

std::string summaryText(int linesParsed, int filesParsed, const MetricTotals& counts) {
    // Right-aligns a count in six columns: 12 gets four spaces before it. A longer number is kept
    // whole, and the test keeps the unsigned subtraction from wrapping.
    auto six = [](int n) {
        std::string text = std::to_string(n);
        return std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') + text;
    };
    return "Summary metrics:\n    Number of Classes:            " + six(counts.numClasses) +
           "  ( Final Classes:         " + six(counts.numFinalClasses) +
           "  )\n    Number of Interfaces:         " + six(counts.numInterfaces) +
           "\n    Number of Methods:            " + six(counts.numMethods) +
           "  ( Final Methods:         " + six(counts.numFinalMethods) +
           "  )\n    Number of Static Methods:     " + six(counts.numStaticMethods) +
           "  ( Final Static Methods:  " + six(counts.numStaticFinalMethods) +
           "  )\n    Number of Instance Variables: " + six(counts.numFields) +
           "  ( Finals:                " + six(counts.numFinals) +
           "  )\n    Number of Static Variables:   " + six(counts.numStaticVar) +
           "  ( Final Static:          " + six(counts.numStaticFinalVar) +
           "  )\n    Number of Lines Parsed:       " + six(linesParsed) +
           "\n    Number of Files Parsed:       " + six(filesParsed) + "\n    \n";
}

std::string userReport(const std::string& file, int line, const std::string& className) {
    return "[" + file + ":" + std::to_string(line) +
           "] Classes seen by the user library\n"
           "   Possible Violation: Torvane item 90 in class " +
           className + "\n   a class of " + file + "\n\n";
}

// The marker stays unexpanded here; expectCase replaces it when it builds the command line.
std::vector<std::string> withClasses(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-classpath", "{classlib}"});
    return arguments;
}

TEST_P(EndToEnd, PrintsExactlyThis) {
    expectCase(GetParam());
}

// The checks do not stop at the first mismatch, so one run shows all differences. The captured
// streams go to a second directory, which keeps them out of the listing.
void expectCase(const E2ECase& c) {
    TempDir work;
    TempDir captures;
    const std::string dir = std::filesystem::canonical(work.path()).string();
    const Places places(dir);
    for (const E2EFile& file : c.files)
        writeCaseFile(dir, file, places);

    PlatformSpawn spawn;
    spawn.program = LINTARA_HOST_PROGRAM;
    spawn.arguments.push_back("lintara");
    // The launcher takes over as program and first argument, and the path of lintara follows its
    // own arguments. With {"/bin/sh", "-c", script} the shell thus sees that path as $0 and the
    // case's arguments as "$@". The launcher's strings are not expanded.
    if (!c.launcher.empty()) {
        spawn.program = c.launcher.front();
        spawn.arguments = c.launcher;
        spawn.arguments.push_back(LINTARA_HOST_PROGRAM);
    }
    for (const std::string& argument : c.arguments)
        spawn.arguments.push_back(places(argument));
    // Made after the case's files, which may already have put something in it; an existing
    // directory is accepted.
    std::filesystem::create_directories(dir + "/.home");
    spawn.environment = {"PATH=/usr/bin:/bin", "HOME=" + dir + "/.home"};
    // The child inherits nothing, so sanitizer settings of the test run have to be handed on by
    // name.
    for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(sanitizer))
            spawn.environment.push_back(std::string(sanitizer) + "=" + value);
    for (const auto& [name, value] : c.environment)
        spawn.environment.push_back(name + "=" + places(value));
    spawn.directory = dir;
    spawn.outputPath = captures.file("stdout");
    spawn.errorPath = captures.file("stderr");

    const int status = platformSpawnAndWait(spawn);
    EXPECT_EQ(readFile(spawn.outputPath), places(c.out)) << "standard output";
    EXPECT_EQ(readFile(spawn.errorPath), places(c.err)) << "standard error";
    EXPECT_EQ(status, c.status);
    for (const auto& [name, content] : c.resultFiles) {
        // Needed besides the comparison, since a missing file would pass as one expected to be
        // empty.
        EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;
        EXPECT_EQ(readFile(dir + "/" + name), places(content)) << name;
    }
    for (const std::string& name : c.absentFiles)
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + name)) << name;
    if (!c.listing.empty()) {
        EXPECT_EQ(namesIn(dir), c.listing);
    }
}
