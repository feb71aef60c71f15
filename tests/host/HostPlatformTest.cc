// The platform pieces the host and the driver stand on: the large-stack
// thread and the loading of the user library.
#include "platform/SharedLibrary.h"
#include "platform/Spawn.h"
#include "platform/Thread.h"

#include "tests/host/EndToEnd.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// About 1 KiB of stack per level, kept alive by its use.
int deep(int levels) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(levels);
    if (levels == 0)
        return frame[0];
    return deep(levels - 1) + frame[0] - static_cast<char>(levels) + 1;
}

struct DeepRun {
    int levels;
    int result = -1;
    int runs = 0;
};

void runDeep(void* argument) {
    DeepRun& run = *static_cast<DeepRun*>(argument);
    ++run.runs;
    run.result = deep(run.levels);
}

} // namespace

// 100 000 levels need about 100 MB, far beyond a default thread's stack.
TEST(HostThreadTest, LargeStackTakesDeepRecursion) {
    DeepRun run{100000};
    ASSERT_TRUE(platformRunOnThread(std::size_t(512) << 20, runDeep, &run));
    EXPECT_EQ(run.runs, 1);
    EXPECT_EQ(run.result, 100000);
}

TEST(HostThreadTest, ThreadThatCannotBeMadeRunsNothing) {
    DeepRun run{1};
    EXPECT_FALSE(platformRunOnThread(~std::size_t(0) >> 1, runDeep, &run));
    EXPECT_EQ(run.runs, 0);
}

TEST(UserLibraryTest, LoadsAndFindsTheEntry) {
    const std::string path = std::string(LINTARA_USER_LIBRARY_DIR) + "/libuserVisitors.so";
    std::string error;
    void* library = platformOpenLibrary(path.c_str(), error);
    ASSERT_NE(library, nullptr) << error;
    EXPECT_NE(platformLibrarySymbol(library, "runUserVisitors", error), nullptr);
    EXPECT_EQ(platformLibrarySymbol(library, "noSuchEntry", error), nullptr);
    EXPECT_EQ(error, path + ": undefined symbol: noSuchEntry");
    platformCloseLibrary(library);
}

TEST(UserLibraryTest, MissingLibraryGivesTheLinkerText) {
    std::string error;
    EXPECT_EQ(platformOpenLibrary("libnoSuchVisitors.so", error), nullptr);
    EXPECT_EQ(error, "libnoSuchVisitors.so: cannot open shared object file: No such file or "
                     "directory");
}

// A user library installed beside libtevo.so is found without any search
// path from the environment: the program and the library are copied to a
// directory of their own, away from the build tree.
TEST(UserLibraryTest, FoundBesideTheLibrary) {
    namespace fs = std::filesystem;
    TempDir place;
    const fs::path program(LINTARA_HOST_PROGRAM);
    for (const fs::path& file : {program, program.parent_path() / "libtevo.so",
                                 fs::path(LINTARA_USER_LIBRARY_DIR) / "libuserVisitors.so"})
        fs::copy_file(file, place.file(file.filename().string()));
    place.write("A.java", "class A {\n}\n");

    PlatformSpawn spawn;
    spawn.program = place.file("lintara");
    spawn.arguments = {"lintara",
                       "-classpath",
                       std::string(LINTARA_SOURCE_DIR) + "/tests/data/classlib/classes.jar",
                       "-Zoi",
                       "summaryreport off",
                       "A.java"};
    spawn.environment = {"PATH=/usr/bin:/bin", "HOME=" + place.path()};
    for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(sanitizer))
            spawn.environment.push_back(std::string(sanitizer) + "=" + value);
    spawn.directory = place.path();
    spawn.outputPath = place.file("stdout");
    spawn.errorPath = place.file("stderr");
    ASSERT_EQ(platformSpawnAndWait(spawn), 0);
    std::ifstream out(spawn.outputPath);
    std::ostringstream text;
    text << out.rdbuf();
    EXPECT_EQ(text.str(), "user library: A.java\n");
}

// A shared object cut short (a copy that did not finish) is refused before
// the loader maps it, which would fault on the missing pages; the run goes
// on without it, as without any user library, and says why at verbosity 2.
TEST(UserLibraryTest, TruncatedLibraryIsAFailedLoad) {
    std::ifstream in(std::string(LINTARA_USER_LIBRARY_DIR) + "/libuserVisitors.so",
                     std::ios::binary);
    std::string library((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(library.size(), 16384u);
    E2ECase c{"TruncatedUserLibrary",
              {"-classpath", "{classlib}", "-Zoi", "summaryreport off", "A.java"},
              {{"A.java", "@A.java"}, {"lib/libuserVisitors.so", library.substr(0, 9000)}},
              {{"LD_LIBRARY_PATH", "{dir}/lib"}},
              "",
              "",
              0};
    expectCase(c);
    c.arguments.insert(c.arguments.begin(), {"-Zvm", "-Zvm"});
    c.err = "Lintara for Java 1.2 () \n"
            "Constructing parser... \n"
            "LintaraJava parsing ... \n"
            "Classpath directories:\n"
            "  {classlib}\n"
            "parsing {dir}/A.java\n"
            "resolving {dir}/A.java\n"
            "loading java/lang/Object.class ({classlib})\n"
            "{dir}/lib/libuserVisitors.so: segment past the end of the file\n"
            "checking for rule violations in {dir}/A.java\n";
    expectCase(c);
    // Too short for its header, or not a shared object at all.
    c.arguments.erase(c.arguments.begin(), c.arguments.begin() + 2);
    c.err = "";
    for (const char* content : {"\177EL", "#!/bin/sh\n"}) {
        c.files[1].content = content;
        expectCase(c);
    }
}
