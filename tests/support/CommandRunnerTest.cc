#include "support/FileDescriptor.h"
#include "support/Files.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The test limits the descriptors a process may open.
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {
// A child that writes on both streams and ends with the status given.
Argv child(int status) {
    Argv argv;
    argv.push_back("sh");
    argv.push_back("-c");
    argv.push_back("echo OUT; echo ERR >&2; exit " + std::to_string(status));
    return argv;
}

// The file named by the printed argument "[@name]".
std::string responseFileNamed(const std::string& out) {
    const std::size_t start = out.find("[@");
    const std::size_t end = out.find(']', start);
    if (start == std::string::npos || end == std::string::npos)
        return std::string();
    return out.substr(start + 2, end - start - 2);
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

// Temporary files go to a directory of the test's own, so that what the
// runner leaves behind can be seen.
class CommandRunnerTest : public testing::Test {
protected:
    TempDir bin;
    TempDir temp;
    ScopedEnv tmpdir{"TMPDIR", temp.path().c_str()};

    // A script that prints each argument in brackets and, for "@file", the
    // file's content in braces.
    std::string argumentPrinter(const std::string& name = "args.sh") {
        const std::string path = bin.write(name, "#!/bin/sh\n"
                                                 "for a in \"$@\"; do\n"
                                                 "  printf '[%s]\\n' \"$a\"\n"
                                                 "  case $a in @*) printf '{%s}\\n' \"$(cat "
                                                 "\"${a#@}\")\";; esac\n"
                                                 "done\n");
        fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
        return path;
    }
};
} // namespace

TEST(CommandTextTest, FlagsAndCommandLines) {
    struct Case {
        unsigned flags;
        std::string text;
    } cases[] = {
        {0, "NONE"},
        {0x3, "RETURN_ERRORS TRAP_STDOUT"},
        {0x140, "OUTPUT_ON_ERROR VERBOSE"},
        {0x1ff, "RETURN_ERRORS TRAP_STDOUT TRAP_STDERR KILL_STDOUT KILL_STDERR KEEP_OUTPUT "
                "OUTPUT_ON_ERROR OUTPUT_ON_SUCCESS VERBOSE"},
        {0x600, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandFlagsText(c.flags), c.text) << c.flags;
    const char* list[] = {"a", "", "b c", "d\te", "f\"g", "h\fi", nullptr};
    EXPECT_EQ(commandLineText(Argv(list)), "a \"\" \"b c\" \"d\te\" f\"g \"h\fi\"");
}

// What the caller sees for each combination of flags, for a child that
// succeeds (0) and one that fails (3).
TEST_F(CommandRunnerTest, FlagMatrix) {
    struct Case {
        unsigned flags;
        int status;
        std::string out, err;
        std::string kept; // the output file's content when it is kept
        bool captured = true;
    } cases[] = {
        {RETURN_ERRORS, 0, "", "", ""},
        {RETURN_ERRORS, 3, "", "", ""},
        {RETURN_ERRORS | OUTPUT_ON_ERROR, 3, "", "OUT\nERR\n", ""},
        {RETURN_ERRORS | OUTPUT_ON_ERROR, 0, "", "", ""},
        {RETURN_ERRORS | OUTPUT_ON_SUCCESS, 0, "OUT\nERR\n", "", ""},
        {RETURN_ERRORS | OUTPUT_ON_SUCCESS, 3, "", "", ""},
        // Both copies asked for and nothing kept: the child uses our streams.
        {RETURN_ERRORS | OUTPUT_ON_ERROR | OUTPUT_ON_SUCCESS, 3, "OUT\n", "ERR\n", "", false},
        {RETURN_ERRORS | OUTPUT_ON_ERROR | OUTPUT_ON_SUCCESS | KEEP_OUTPUT, 0, "OUT\nERR\n", "",
         "OUT\nERR\n"},
        {RETURN_ERRORS | TRAP_STDOUT, 0, "", "ERR\n", ""},
        {RETURN_ERRORS | TRAP_STDERR | KEEP_OUTPUT, 3, "OUT\n", "", "ERR\n"},
        // Standard error goes to a file of its own, which is what is shown.
        {RETURN_ERRORS | TRAP_STDOUT | OUTPUT_ON_ERROR | KEEP_OUTPUT, 3, "", "ERR\n", "OUT\n"},
        {RETURN_ERRORS | KEEP_OUTPUT, 3, "", "", "OUT\nERR\n"},
        {RETURN_ERRORS | KILL_STDOUT | TRAP_STDERR | KEEP_OUTPUT, 0, "", "", "ERR\n"},
        {RETURN_ERRORS | KILL_STDOUT | KILL_STDERR | TRAP_STDOUT, 0, "", "", ""},
        {RETURN_ERRORS | VERBOSE | NO_CONSOLE_WINDOW, 0,
         "sh -c \"echo OUT; echo ERR >&2; exit 0\"\n", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(commandFlagsText(c.flags) + " exit " + std::to_string(c.status));
        std::string outputFile = "stale";
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool answer = runCommand(child(c.status), c.flags, outputFile);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.status == 0);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
        if (c.status != 0) {
            EXPECT_EQ(lastCommandExitCode(), 3u);
        }
        EXPECT_EQ(outputFile.empty(), !c.captured) << outputFile;
        if (c.flags & KEEP_OUTPUT) {
            EXPECT_EQ(filesIn(temp.path()).size(), 1u);
            EXPECT_EQ(fileContents(outputFile), c.kept);
            EXPECT_EQ(fs::status(outputFile).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write);
            killMyChildren();
        }
        // Nothing is left behind: kept files go at exit.
        EXPECT_TRUE(filesIn(temp.path()).empty());
    }
}

TEST_F(CommandRunnerTest, TheShortFormKeepsNothing) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(runCommand(child(0), RETURN_ERRORS | KEEP_OUTPUT | OUTPUT_ON_SUCCESS));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OUT\nERR\n");
    EXPECT_TRUE(filesIn(temp.path()).empty());
}

TEST_F(CommandRunnerTest, AFailureEndsTheProcessWithoutReturnErrors) {
    EXPECT_EXIT(runCommand(child(3), 0), testing::ExitedWithCode(1), "^sh: exit 3\n$");
    EXPECT_EXIT(runCommand(child(3), OUTPUT_ON_ERROR), testing::ExitedWithCode(1),
                "^OUT\nERR\nsh: exit 3\n$");
    EXPECT_TRUE(filesIn(temp.path()).empty());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(runCommand(child(0), 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(CommandRunnerTest, ProgramsThatCannotRun) {
    const std::string notExecutable = bin.write("plain.txt", "echo no\n");
    struct Case {
        std::string program, err;
    } cases[] = {
        {"no-such-program-anywhere", "Unable to find command: no-such-program-anywhere\n"},
        {notExecutable, "Unable to execute command: " + notExecutable +
                            " (failure code 13)\ncmd = \"" + notExecutable + "\" x\n"},
    };
    for (const Case& c : cases) {
        Argv argv;
        argv.push_back(c.program);
        argv.push_back("x");
        std::string outputFile;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(runCommand(argv, KEEP_OUTPUT, outputFile));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
        EXPECT_EQ(outputFile, "");
        EXPECT_TRUE(filesIn(temp.path()).empty());
    }
}

TEST_F(CommandRunnerTest, LongCommandLinesGoThroughAResponseFile) {
    const std::string program = argumentPrinter();
    struct Case {
        std::vector<std::string> arguments;
        unsigned flags;
        bool response;
    } cases[] = {
        // 128 characters of command line exactly: run as they are.
        {{"a", "b", std::string(128 - program.size() - 2 - 5, 'x')}, 0, false},
        {{"a", "b", std::string(128 - program.size() - 2 - 4, 'x')}, 0, true},
        {{"-lib", "two words", std::string(120, 'y'), "q\"uote"}, 0, true},
        {{"short"}, USE_RESPONSE_FILE, true},
    };
    for (const Case& c : cases) {
        Argv argv;
        argv.push_back(program);
        for (const std::string& argument : c.arguments)
            argv.push_back(argument);
        SCOPED_TRACE(argv.toCommandLine());
        testing::internal::CaptureStdout();
        EXPECT_TRUE(runCommand(argv, c.flags | RETURN_ERRORS | OUTPUT_ON_SUCCESS));
        const std::string out = testing::internal::GetCapturedStdout();
        std::string expected;
        if (c.response) {
            Argv written;
            std::size_t first = 0;
            if (c.arguments.front() == "-lib") {
                expected = "[-lib]\n";
                first = 1;
            }
            for (std::size_t i = first; i < c.arguments.size(); ++i)
                written.push_back(c.arguments[i]);
            const std::string name = responseFileNamed(out);
            EXPECT_EQ(fs::path(name).parent_path(), fs::path(temp.path()));
            expected += "[@" + name + "]\n{" + written.toString() + "}\n";
        } else {
            for (const std::string& argument : c.arguments)
                expected += "[" + argument + "]\n";
        }
        EXPECT_EQ(out, expected);
        // The response file and the output file are both gone.
        EXPECT_TRUE(filesIn(temp.path()).empty());
    }
}

// A program whose own name makes the line long runs through one response
// file, not a response file for the response file.
TEST_F(CommandRunnerTest, ALongProgramNameNeedsOneResponseFile) {
    const std::string program = argumentPrinter("p" + std::string(150, 'n') + ".sh");
    Argv argv;
    argv.push_back(program);
    argv.push_back("arg");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(runCommand(argv, RETURN_ERRORS | OUTPUT_ON_SUCCESS));
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string name = responseFileNamed(out);
    EXPECT_EQ(out, "[@" + name + "]\n{arg}\n");
    EXPECT_EQ(fs::path(name).parent_path(), fs::path(temp.path()));
    EXPECT_TRUE(filesIn(temp.path()).empty());
}

// A command that fails through a response file ends the process; the
// response file goes with it.
TEST_F(CommandRunnerTest, TheResponseFileGoesWhenTheProcessEnds) {
    const std::string program = bin.write("fail.sh", "#!/bin/sh\nexit 4\n");
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    Argv argv;
    argv.push_back(program);
    argv.push_back(std::string(200, 'z'));
    EXPECT_EXIT(runCommand(argv, 0), testing::ExitedWithCode(1), "^" + program + ": exit 4\n$");
    EXPECT_TRUE(filesIn(temp.path()).empty());
}

// A temporary file that cannot be made ends the process; the files made
// before it go too, also when no command has run yet.
TEST_F(CommandRunnerTest, FilesMadeBeforeAFailedOneGoWhenTheProcessEnds) {
    const std::string program = argumentPrinter();
    // Room for one more descriptor only: the first file takes it (a response
    // file gives it back), the separate error file finds none.
    static rlimit saved{};
    auto roomForOneFile = [] {
        // The sanitizers need descriptors of their own the first time a
        // stream is written and when the process ends.
        std::cerr << std::flush;
        getrlimit(RLIMIT_NOFILE, &saved);
        std::atexit([] { setrlimit(RLIMIT_NOFILE, &saved); });
        FileDescriptor probe = FileDescriptor::open("/dev/null", OpenArgs().setAccess(0));
        rlimit limit = saved;
        limit.rlim_cur = static_cast<rlim_t>(probe.handle()) + 1;
        probe.close();
        setrlimit(RLIMIT_NOFILE, &limit);
    };
    for (unsigned flags : {0u, USE_RESPONSE_FILE}) {
        SCOPED_TRACE(flags);
        Argv argv;
        argv.push_back(program);
        argv.push_back("x");
        EXPECT_EXIT(
            {
                roomForOneFile();
                runCommand(argv, flags | TRAP_STDOUT | OUTPUT_ON_ERROR);
            },
            testing::ExitedWithCode(1), "^Failed to open .*/torvane[^/]*\\.\n$");
        EXPECT_TRUE(filesIn(temp.path()).empty());
    }
}
