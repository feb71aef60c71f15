// Quoting one line of a source file again: line ends of every kind, lines
// past the end, files that cannot be read and lines of any length.
#include "frontend/SourceLine.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Checks fetchSourceLine against real files: a test writes exact bytes into a directory of its
// own, asks for a line by number and compares the answer. The fetch helper folds the bool and the
// output string into one optional, so a refused line and an empty line stay distinct. Line ends
// are covered by one table, while unreadable paths and a very long line have tests of their own.
// SetUp must have made the directory before a test writes, and TearDown removes it with its files.
class SourceLineTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs that run at once and the counter separates tests
        // within one process, so they do not write into each other's files.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("lintara-sourceline-" + std::to_string(processId()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code the removal reports failure instead of throwing, so leftovers that
        // cannot be deleted do not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Writes the bytes as they stand and answers the file's name.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(dir_ / name, std::ios::binary);
        out << bytes;
        return (dir_ / name).string();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // The line, or nothing when the fetch answers false; a false answer must
    // leave the text as it was.
    static std::optional<std::string> fetch(const std::string& file, int line) {
        // The marker shows whether a refused fetch touched its output: even clearing the string
        // would fail the check below.
        std::string text = "untouched";
        if (!fetchSourceLine(text, SourceInfo(file, line))) {
            EXPECT_EQ(text, "untouched");
            return std::nullopt;
        }
        return text;
    }

    std::filesystem::path dir_;
};

struct LineCase {
    const char* what;
    // Points into a string of the test, which must outlive the table.
    const char* file;
    int line;
    std::optional<std::string> expected;
};

TEST_F(SourceLineTest, EveryKindOfLineEndEndsOneLine) {
    std::string lf = write("lf.java", "one\ntwo\nthree");
    std::string lfEnd = write("lfend.java", "one\ntwo\n");
    std::string crlf = write("crlf.java", "one\r\ntwo\r\nthree\r\n");
    std::string cr = write("cr.java", "one\rtwo\rthree");
    std::string mixed = write("mixed.java", "a\r\nb\rc\nd\r\r\ne");
    std::string blank = write("blank.java", "a\n\nb");
    std::string empty = write("empty.java", "");
    std::string bytes = write("bytes.java", std::string("x\0\xff\x80y\nz", 7));
    LineCase cases[] = {
        {"first line", lf.c_str(), 1, "one"},
        {"line 0 is the first line", lf.c_str(), 0, "one"},
        {"negative lines are the first line", lf.c_str(), -5, "one"},
        {"middle line", lf.c_str(), 2, "two"},
        {"last line without a line end", lf.c_str(), 3, "three"},
        {"past the end", lf.c_str(), 4, std::nullopt},
        {"far past the end", lf.c_str(), INT_MAX, std::nullopt},
        {"last line with a line end", lfEnd.c_str(), 2, "two"},
        {"after the final line end", lfEnd.c_str(), 3, std::nullopt},
        {"CR LF keeps its CR", crlf.c_str(), 1, "one\r"},
        {"CR LF third line", crlf.c_str(), 3, "three\r"},
        {"CR LF past the end", crlf.c_str(), 4, std::nullopt},
        {"CR alone ends a line", cr.c_str(), 1, "one"},
        {"CR second line", cr.c_str(), 2, "two"},
        {"CR last line", cr.c_str(), 3, "three"},
        {"CR past the end", cr.c_str(), 4, std::nullopt},
        {"mixed: CR LF", mixed.c_str(), 1, "a\r"},
        {"mixed: after CR LF, ended by CR", mixed.c_str(), 2, "b"},
        {"mixed: ended by LF", mixed.c_str(), 3, "c"},
        {"mixed: CR then CR LF", mixed.c_str(), 4, "d"},
        {"mixed: the empty line of CR LF", mixed.c_str(), 5, "\r"},
        {"mixed: last", mixed.c_str(), 6, "e"},
        {"an empty line", blank.c_str(), 2, ""},
        {"an empty file has no first line", empty.c_str(), 1, std::nullopt},
        {"bytes are kept as they are", bytes.c_str(), 1, std::string("x\0\xff\x80y", 5)},
        {"after odd bytes", bytes.c_str(), 2, "z"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fetch(c.file, c.line), c.expected);
    }
}

TEST_F(SourceLineTest, AFileThatCannotBeReadAnswersFalse) {
    EXPECT_EQ(fetch(path("missing.java"), 1), std::nullopt);
    // A directory exists under its name but has no text to read, so finding the path must not
    // count as success.
    std::filesystem::create_directories(dir_ / "folder.java");
    EXPECT_EQ(fetch(path("folder.java"), 1), std::nullopt);
    EXPECT_EQ(fetch("", 1), std::nullopt);
}

TEST_F(SourceLineTest, ALineOfAnyLengthIsAnsweredWhole) {
    std::string longLine(3'000'000, 'x');
    std::string file = write("long.java", "a\n" + longLine + "\r\nb");
    EXPECT_EQ(fetch(file, 2), longLine + "\r");
    EXPECT_EQ(fetch(file, 3), "b");
}

} // namespace
