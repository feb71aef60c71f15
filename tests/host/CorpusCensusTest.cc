// The census of the shared corpus as a user runs it: lintara on each folder
// with resolver warnings on, at verbosity 1, its files in the listed order
// and in the reverse order. Every listed file is checked, nothing is
// dropped, and every resolver message shown is one of the checked-in list.
#include "platform/Spawn.h"
#include "tests/support/CorpusSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first line of each message of the list as the parser channel shows it
// on standard error: the file's base name and the line quoted, then the text.
std::set<std::string> listedMessages() {
    std::set<std::string> shown;
    for (const std::string& entry :
         readNonEmptyLines(LINTARA_SOURCE_DIR "/tests/data/resolver/corpus-warnings.txt")) {
        size_t line = entry.find(':');
        size_t text = line == std::string::npos ? line : entry.find(": ", line + 1);
        if (text == std::string::npos)
            continue;
        std::string first = entry.substr(text + 2);
        first = first.substr(0, first.find("\\n"));
        shown.insert("\"" + baseName(entry.substr(0, line)) + ":" +
                     entry.substr(line + 1, text - line - 1) + "\" " + first);
    }
    return shown;
}

class CorpusCensus : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (std::string why = corpusUnavailable(library_); !why.empty())
            GTEST_SKIP() << why;
    }

    std::string library_;
};

TEST_P(CorpusCensus, EveryListedFileIsChecked) {
    const bool reversed = GetParam();
    const std::set<std::string> listed = listedMessages();
    for (const char* folder : corpusFolders) {
        SCOPED_TRACE(folder);
        const std::string base = std::filesystem::canonical(corpusRoot + folder).string() + "/";
        std::string classPath = library_;
        // A root the folder lacks (jasmin names lib/jas/tests) would be an
        // "invalid classpath entry" at this verbosity.
        for (const std::string& root : readNonEmptyLines(base + "SOURCEROOTS")) {
            if (std::filesystem::is_directory(base + root))
                classPath += ";" + base + root;
        }
        std::vector<std::string> files = readNonEmptyLines(base + "FILES");
        if (reversed)
            std::reverse(files.begin(), files.end());

        TempDir captures;
        PlatformSpawn spawn;
        spawn.program = LINTARA_HOST_PROGRAM;
        spawn.arguments = {"lintara", "-classpath", classPath, "-Zoi", "suppressparserwarnings off",
                           "-Zoff",   "-Zvm"};
        spawn.arguments.insert(spawn.arguments.end(), files.begin(), files.end());
        spawn.environment = {"PATH=/usr/bin:/bin", "HOME=" + captures.path()};
        for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(sanitizer))
                spawn.environment.push_back(std::string(sanitizer) + "=" + value);
        spawn.directory = base;
        spawn.outputPath = captures.file("stdout");
        spawn.errorPath = captures.file("stderr");
        ASSERT_EQ(platformSpawnAndWait(spawn), 0);

        std::set<std::string> checked;
        const std::string checking = "checking for rule violations in ";
        std::ifstream err(spawn.errorPath);
        std::string line;
        while (std::getline(err, line)) {
            if (line.starts_with(checking))
                checked.insert(line.substr(checking.size()));
            else if (line.starts_with("\""))
                EXPECT_EQ(listed.count(line), 1u) << "a message not in the list: " << line;
            else if (!line.starts_with(">>  ") && !line.empty() &&
                     line != "LintaraJava parsing ... ")
                ADD_FAILURE() << "unexpected: " << line;
        }
        for (const std::string& file : files)
            EXPECT_EQ(checked.count(base + file), 1u) << "not checked: " << file;
        std::ifstream out(spawn.outputPath);
        std::stringstream printed;
        printed << out.rdbuf();
        EXPECT_EQ(printed.str(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, CorpusCensus, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Reversed" : "Listed");
                         });

} // namespace
