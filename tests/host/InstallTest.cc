// What `cmake --install` puts under a prefix: lintara, libtevo.so found
// through a RUNPATH relative to the program, and the class library when the
// build has made one. The installed program checks the sample project from
// a directory of its own. Neither the built nor the installed program looks
// for a library in the directory it runs in.
#include "tests/host/EndToEnd.h"

#include "platform/Spawn.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> sanitizerOptions() {
    std::vector<std::string> environment;
    for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(sanitizer))
            environment.push_back(std::string(sanitizer) + "=" + value);
    return environment;
}

// The library files the loader tried by a relative name, that is in the
// directory the program ran in, when it started there.
std::vector<std::string> librariesTriedInRunDirectory(const std::string& program) {
    TempDir run;
    TempDir logs;
    PlatformSpawn start;
    start.program = program;
    start.arguments = {"lintara"};
    start.environment = {"PATH=/usr/bin:/bin", "HOME=" + run.path(), "LD_DEBUG=libs"};
    for (const std::string& option : sanitizerOptions())
        start.environment.push_back(option);
    start.directory = run.path();
    start.outputPath = logs.file("out");
    start.errorPath = logs.file("err");
    platformSpawnAndWait(start);
    std::vector<std::string> relative;
    std::istringstream lines(readFile(start.errorPath));
    bool tried = false;
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type at = line.find("trying file=");
        if (at == std::string::npos)
            continue;
        tried = true;
        const std::string file = line.substr(at + 12);
        if (file.empty() || file[0] != '/')
            relative.push_back(file);
    }
    EXPECT_TRUE(tried) << "the loader told nothing: " << readFile(start.errorPath);
    return relative;
}

} // namespace

TEST(InstallTest, BuiltProgramLoadsNoLibraryFromTheDirectoryItRunsIn) {
    EXPECT_EQ(librariesTriedInRunDirectory(std::string(LINTARA_BINARY_DIR) + "/lintara"),
              std::vector<std::string>());
}

TEST(InstallTest, InstalledProgramChecksTheSampleFromAnotherDirectory) {
    namespace fs = std::filesystem;
    TempDir prefix;
    TempDir logs;
    PlatformSpawn install;
    install.program = LINTARA_CMAKE_COMMAND;
    install.arguments = {"cmake", "--install", LINTARA_BINARY_DIR, "--prefix", prefix.path()};
    install.environment = {"PATH=/usr/bin:/bin"};
    install.outputPath = logs.file("install.out");
    install.errorPath = logs.file("install.err");
    ASSERT_EQ(platformSpawnAndWait(install), 0) << readFile(install.errorPath);

    const std::string built = std::string(LINTARA_BINARY_DIR) + "/classes.zip";
    const std::string installed = prefix.file("share/lintara/classes.zip");
    EXPECT_TRUE(fs::exists(prefix.file("bin/lintara")));
    EXPECT_TRUE(fs::exists(prefix.file("lib/libtevo.so")));
    EXPECT_EQ(fs::exists(installed), fs::exists(built));
    EXPECT_EQ(librariesTriedInRunDirectory(prefix.file("bin/lintara")), std::vector<std::string>());
    // Without a class library of its own made, the test library stands in.
    const std::string classes = fs::exists(installed) ? installed
                                                      : std::string(LINTARA_SOURCE_DIR) +
                                                            "/tests/data/classlib/classes.jar";

    TempDir project;
    const std::string sample = std::string(LINTARA_SOURCE_DIR) + "/tests/data/sample/";
    for (const char* name : {"Shape.java", "Circle.java", "naming.tvrc"})
        fs::copy_file(sample + name, project.file(name));
    PlatformSpawn run;
    run.program = prefix.file("bin/lintara");
    run.arguments = {"lintara", "-Zop", "naming.tvrc", "Shape.java", "Circle.java"};
    run.environment = {"PATH=/usr/bin:/bin", "HOME=" + project.path(), "CLASSPATH=" + classes};
    for (const std::string& option : sanitizerOptions())
        run.environment.push_back(option);
    run.directory = project.path();
    run.outputPath = logs.file("lintara.out");
    run.errorPath = logs.file("lintara.err");
    EXPECT_EQ(platformSpawnAndWait(run), 0);
    EXPECT_EQ(readFile(run.outputPath), "");
    EXPECT_EQ(readFile(run.errorPath), readFile(sample + "expected-report.txt"));
}
