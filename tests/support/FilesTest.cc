/*
 * Exercises the file, directory, environment and process helpers against a real file system and
 * the real process state. The fixture gives each of its tests its own directory, and several
 * checks ask the free functions and the Pathname methods about the same path so that the two
 * cannot drift apart. The current directory and the environment belong to the whole process, so
 * tests change them through a ScopedEnv or put the directory back by hand. Calls that end the
 * process run inside EXPECT_EXIT, whose child process keeps the exit and its side effects away
 * from other tests.
 */
#include "support/Files.h"
#include "support/Diagnostics.h"
#include "support/Pathname.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Takes seconds since the Unix epoch. The file clock may count from another epoch, so the value is
// converted with from_sys; storing the raw count could set a different time.
void setWriteTime(const std::string& path, long long seconds) {
    auto when = std::chrono::sys_seconds(std::chrono::seconds(seconds));
    fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
}

// Serves both as a plain expected text and as part of a regular expression, which works because it
// holds no expression syntax.
const char notFound[] = "No such file or directory";

// The file-and-line report of a failed path call, as the sink writes it.
std::string ioFailure(int line, const char* call) {
    // The result is a regular expression, so the literal dots, parentheses and dollar signs are
    // escaped. The caret ties it to the start of the error output, while the end stays open after
    // "contact ". The line is matched exactly: when the reporting call moves, the number in the
    // test must follow.
    return std::string("^PathnameBase\\.cc\\(") + std::to_string(line) + "\\): " + call + ": " +
           notFound + "\n@\\(#\\)\\$RCSfile: PathnameBase\\.cc,v \\$ .*\\$\nPlease contact ";
}

// Leaves the process in a directory that no longer exists.
void enterRemovedDirectory() {
    // The process id keeps concurrent runs from entering and removing the same directory.
    fs::path gone = fs::temp_directory_path() / ("lintara-gone-" + std::to_string(processId()));
    fs::create_directories(gone);
    // The directory must be entered before it is removed, since afterwards its name leads nowhere.
    // Linux allows an empty directory to be removed while a process is in it.
    Pathname::setCurrentDirectory(Pathname(gone.string()));
    fs::remove(gone);
}
} // namespace

class FilesTest : public testing::Test {
protected:
    TempDir dir;
};

TEST_F(FilesTest, ExistenceAndKind) {
    std::string file = dir.write("a.txt", "hello");
    std::string sub = dir.file("sub");
    ASSERT_TRUE(createDirectory(sub));
    // A directory that is already there answers false, so the result means "created now", not
    // "exists".
    EXPECT_FALSE(createDirectory(sub));
    struct Case {
        std::string path;
        bool exists, directory;
    } cases[] = {{file, true, false}, {sub, true, true}, {dir.file("missing"), false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(fileExists(c.path), c.exists) << c.path;
        EXPECT_EQ(isDirectory(c.path), c.directory) << c.path;
        PathStatus status = pathStatus(c.path);
        EXPECT_EQ(status.exists, c.exists) << c.path;
        EXPECT_EQ(status.isDirectory, c.directory) << c.path;
        Pathname p(c.path);
        EXPECT_EQ(p.exists(), c.exists) << c.path;
        EXPECT_EQ(p.isDirectory(), c.directory) << c.path;
        // A missing path is neither a file nor a directory, so isFile cannot be just the negation
        // of isDirectory.
        EXPECT_EQ(p.isFile(), c.exists && !c.directory) << c.path;
    }
}

TEST_F(FilesTest, SizeAndLastWriteTime) {
    std::string five = dir.write("five", "12345");
    std::string empty = dir.write("empty", "");
    setWriteTime(five, 1000000000);
    setWriteTime(empty, 1700000000);
    EXPECT_EQ(fileSize(five), 5);
    EXPECT_EQ(fileSize(empty), 0);
    // The answer for a missing file is -1 because 0 is a valid size, as the empty file shows.
    EXPECT_EQ(fileSize(dir.file("missing")), -1);
    EXPECT_EQ(lastWriteTime(five), 1000000000);
    EXPECT_EQ(lastWriteTime(empty), 1700000000);
    EXPECT_EQ(lastWriteTime(dir.file("missing")), -1);
    EXPECT_LT(lastWriteTime(five), lastWriteTime(empty));
    EXPECT_EQ(pathStatus(five).lastWrite, 1000000000);
    EXPECT_EQ(pathStatus(dir.file("missing")).lastWrite, -1);
}

TEST_F(FilesTest, WritableModeDeleteRename) {
    std::string file = dir.write("f", "x");
    EXPECT_TRUE(isWritable(file));
    EXPECT_TRUE(setFileMode(file, 0));
    EXPECT_FALSE(isWritable(file));
    // 0x80 is octal 0200, the owner's write bit, so this undoes the mode 0 set above.
    EXPECT_TRUE(setFileMode(file, 0x80));
    EXPECT_TRUE(isWritable(file));
    EXPECT_FALSE(setFileMode(dir.file("missing"), 0x80));
    EXPECT_FALSE(isWritable(dir.file("missing")));

    std::string moved = dir.file("g");
    EXPECT_TRUE(renameFile(file, moved));
    EXPECT_FALSE(fileExists(file));
    EXPECT_TRUE(deleteFile(moved));
    // The file is already gone, and deleting a missing file is reported as false.
    EXPECT_FALSE(deleteFile(moved));
    dir.write("h", "");
    EXPECT_TRUE(deleteFileRetrying(dir.file("h"), 10));
    EXPECT_FALSE(deleteFileRetrying(dir.file("h"), 10));
}

TEST_F(FilesTest, TemporaryFilesAreNewPrivateAndDistinct) {
    ScopedEnv tmp("TMPDIR", dir.path().c_str());
    std::string a = tempFileName("torvane");
    std::string b = tempFileName("torvane");
    EXPECT_NE(a, b);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "begins with".
    EXPECT_EQ(a.rfind(dir.file("torvane"), 0), 0u) << a;
    // A size of 0 instead of -1 shows that the call has created the file and not merely made up a
    // name.
    EXPECT_EQ(fileSize(a), 0);
    EXPECT_EQ(fs::status(a).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    Pathname t = Pathname::tempFile();
    EXPECT_EQ(t.string().rfind(dir.file("Torvane"), 0), 0u) << t;
    EXPECT_TRUE(t.isFile());
}

TEST_F(FilesTest, TextFilesLoseOneReturnBeforeTheLineEnd) {
    std::string longLine(5000, 'L');
    // Only one return directly before a newline is dropped: "\r\r\n" yields a line holding one
    // "\r", and "last\r" keeps its return because no newline follows. The 5000-character line
    // checks that a long line comes back whole and not in pieces.
    std::string name = dir.write("t", "one\r\ntwo\n\r\r\n" + longLine + "\r\nlast\r");
    std::FILE* file = openFileForReading(name);
    ASSERT_NE(file, nullptr);
    std::vector<std::string> lines;
    std::string line;
    while (readTextLine(file, line))
        lines.push_back(line);
    std::fclose(file);
    EXPECT_EQ(lines, std::vector<std::string>({"one", "two", "\r", longLine, "last\r"}));

    std::ostringstream out;
    copyFileToStream(name, out);
    // The copy applies the same rule and adds no newline after an unfinished last line.
    EXPECT_EQ(out.str(), "one\ntwo\n\r\n" + longLine + "\nlast\r");
}

TEST_F(FilesTest, DirectoryFailsToOpenLikeAMissingFile) {
    // On Linux a plain fopen for reading can succeed on a directory and fail only at the first
    // read, so the kind has to be checked for this to give null.
    EXPECT_EQ(openFileForReading(dir.path()), nullptr);
    EXPECT_EQ(openFileForReading(dir.file("missing")), nullptr);
    std::ostringstream out;
    copyFileToStream(dir.path(), out);
    copyFileToStream(dir.file("missing"), out);
    EXPECT_EQ(out.str(), "");
}

TEST_F(FilesTest, CurrentDirectoryRoundTrip) {
    Pathname before = Pathname::currentDirectory();
    Pathname::setCurrentDirectory(Pathname(dir.path()));
    // The system reports the directory with symbolic links resolved, so the temporary path must be
    // made canonical before the two are compared.
    EXPECT_EQ(Pathname::currentDirectory().string(), fs::canonical(dir.path()).string());
    EXPECT_EQ(currentDirectory(), Pathname::currentDirectory().string());
    // No "x" exists here; the parent step is resolved in the text alone.
    EXPECT_EQ(absolutePath("x/../y"), currentDirectory() + "/y");
    Pathname::setCurrentDirectory(before);
    EXPECT_EQ(Pathname::currentDirectory(), before);
}

// The query functions fall back instead of failing.
TEST_F(FilesTest, QueriesWithoutACurrentDirectoryFallBack) {
    // Must be read while the directory still exists, because Pathname::currentDirectory ends the
    // process once it is gone.
    Pathname before = Pathname::currentDirectory();
    Pathname::setCurrentDirectory(Pathname(dir.path()));
    fs::create_directories(dir.file("gone"));
    Pathname::setCurrentDirectory(Pathname(dir.file("gone")));
    fs::remove(dir.file("gone"));
    EXPECT_EQ(currentDirectory(), ".");
    EXPECT_EQ(absolutePath("rel/x"), "rel/x");
    // An absolute path needs no current directory, so it is still cleaned up as usual.
    EXPECT_EQ(absolutePath("/abs/./x"), "/abs/x");
    Pathname::setCurrentDirectory(before);
}

TEST(FilesDeathTest, PathCallFailuresAreFatal) {
    EXPECT_EXIT(Pathname::setCurrentDirectory(Pathname("/no/such/directory")),
                testing::ExitedWithCode(1), ioFailure(79, "SetCurrentDirectoryA"));
    EXPECT_EXIT(
        {
            enterRemovedDirectory();
            Pathname::currentDirectory();
        },
        testing::ExitedWithCode(1), ioFailure(67, "GetCurrentDirectoryA"));
    // A relative path has to ask for the current directory, which makes the lookup fail here.
    EXPECT_EXIT(
        {
            enterRemovedDirectory();
            Pathname("relative").absolute();
        },
        testing::ExitedWithCode(1), ioFailure(212, "GetFullPathNameA"));
}

TEST(FilesDeathTest, TemporaryFileFailuresAreFatal) {
    ScopedEnv tmp("TMPDIR", "/no/such/directory");
    // The free function prints one fixed line, matched here from start to end, whereas
    // Pathname::tempFile gives the file-and-line report.
    EXPECT_EXIT(tempFileName("torvane"), testing::ExitedWithCode(1),
                "^Cannot get temporary file name\\.\n$");
    EXPECT_EXIT(Pathname::tempFile(), testing::ExitedWithCode(1),
                ioFailure(140, "GetTempFileNameA"));
}

// An empty value is unset here, so the old "Error 42." for it cannot occur.
TEST(Environment, EmptyValueIsUnset) {
    {
        ScopedEnv set("LINTARA_TEST_VAR", "abc");
        EXPECT_EQ(environmentVariable("LINTARA_TEST_VAR"), "abc");
        EXPECT_TRUE(environmentVariableSet("LINTARA_TEST_VAR"));
    }
    {
        ScopedEnv empty("LINTARA_TEST_VAR", "");
        EXPECT_EQ(environmentVariable("LINTARA_TEST_VAR"), "");
        EXPECT_FALSE(environmentVariableSet("LINTARA_TEST_VAR"));
    }
    ScopedEnv unset("LINTARA_TEST_VAR", nullptr);
    EXPECT_EQ(environmentVariable("LINTARA_TEST_VAR"), "");
    EXPECT_FALSE(environmentVariableSet("LINTARA_TEST_VAR"));
}

TEST(EnvironmentDeathTest, VectorIsTakenOnceAndEndsWithNull) {
    // The child sets "before" ahead of its first environmentVector call, because that call fixes
    // the contents. Exit status 2 means an entry without "=", and 3 means a lost old value, a
    // different pointer or an empty vector.
    EXPECT_EXIT(
        {
            ::setenv("LINTARA_SNAPSHOT", "before", 1);
            char** first = environmentVector();
            ::setenv("LINTARA_SNAPSHOT", "after", 1);
            bool sawBefore = false;
            size_t n = 0;
            for (; first[n] != nullptr; ++n) {
                if (std::strchr(first[n], '=') == nullptr)
                    std::exit(2);
                sawBefore |= std::strcmp(first[n], "LINTARA_SNAPSHOT=before") == 0;
            }
            std::exit(sawBefore && environmentVector() == first && n > 0 ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Process, IdShellAndErrorText) {
    EXPECT_GT(processId(), 0u);
    EXPECT_EQ(processId(), processId());
    // The answer is the command's own exit status, not the raw wait status, which would be 768 on
    // Linux.
    EXPECT_EQ(runShell("exit 3"), 3);
    EXPECT_EQ(runShell("true"), 0);
    errno = ENOENT;
    EXPECT_EQ(lastErrorText(), notFound);
    // A number without a system message is shown as eight hexadecimal digits: 99999 is 0x1869f,
    // padded on the left with zeros.
    errno = 99999;
    EXPECT_EQ(lastErrorText(), "0x0001869f");
}
