/*
 * Checks the scanners that pass names to an overridden visit(): one lists a real directory, the
 * other the direct children of a prefix in a zip archive. Recording subclasses keep what they are
 * given, and the tests compare names, order and the count scan() answers. The directory tests run
 * with and without changing the current directory, and expect it back however the scan ends. The
 * archive tests need zip_init before scanning, and close all archives afterwards because open ones
 * are shared state.
 */
#include "support/DirScanner.h"
#include "support/Zip.h"
#include "support/ZipDirScanner.h"

#include "TestSupport.h"
#include "ZipTestArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string classLib = std::string(LINTARA_SOURCE_DIR) + "/tests/data/classlib";

// Keeps every name it is given and the current directory at that moment.
class RecordingScanner : public DirScanner {
public:
    // With stopAt left at 0 the scan is never stopped, since visit() compares it with a count that
    // is at least 1.
    explicit RecordingScanner(bool change, int stopAt = 0) : stopAt_(stopAt) {
        setChangeDirectory(change);
    }
    bool visit(const std::string& name) override {
        names.push_back(name);
        directories.push_back(fs::current_path().string());
        // The name is stored before the comparison, so the one that stops the scan is in the list
        // as well.
        return int(names.size()) != stopAt_;
    }
    std::vector<std::string> names;
    std::vector<std::string> directories;

private:
    int stopAt_;
};

// Leaves the scan by an exception at the first name.
class ThrowingScanner : public DirScanner {
public:
    bool visit(const std::string&) override { throw std::runtime_error("visit"); }
};

class RecordingZipScanner : public ZipDirScanner {
public:
    explicit RecordingZipScanner(const std::string& archive) : ZipDirScanner(archive) {}
    bool visit(const std::string& name) override {
        names.push_back(name);
        return true;
    }
    std::vector<std::string> names;
};

// Runs every test from a directory of its own, which it must get back.
class DirScannerTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        original = fs::current_path();
        fs::create_directory(dir.file("start"));
        // Resolved through canonical() because fs::current_path() reports a path without symbolic
        // links and the tests compare plain strings. A temporary directory reached through a link
        // would otherwise never match.
        start = fs::canonical(dir.file("start")).string();
        fs::current_path(start);
        listed = fs::canonical(dir.path()).string() + "/listed";
        fs::create_directory(listed);
        // The names are picked so that byte order differs from dictionary order: '-' sorts before
        // '.', and "B" before "_x" before "a".
        for (const char* name : {"b", "a", "B", "_x", "a.class", "-first"})
            dir.write(std::string("listed/") + name, name);
        fs::create_directory(listed + "/sub");
    }
    // Leaves the temporary directory before the dir member is destroyed and removes it. The tests
    // after this one would otherwise start in a directory that is gone.
    void TearDown() override { fs::current_path(original); }
    fs::path original;
    TempDir dir;
    std::string start;
    std::string listed;
};

} // namespace

TEST_P(DirScannerTest, VisitsEveryNameInByteOrder) {
    RecordingScanner scanner(GetParam());
    EXPECT_EQ(scanner.changeDirectory(), GetParam());
    // Six files, the directory "sub", "." and "..": the scan does not hide the two dot entries.
    // "sub" comes as a bare name and is not entered.
    EXPECT_EQ(scanner.scan(listed), 9);
    EXPECT_EQ(scanner.names, (std::vector<std::string>{"-first", ".", "..", "B", "_x", "a",
                                                       "a.class", "b", "sub"}));
    for (const std::string& d : scanner.directories)
        EXPECT_EQ(d, GetParam() ? listed : start);
    EXPECT_EQ(fs::current_path().string(), start);
}

TEST_P(DirScannerTest, StopsWhenVisitSaysSo) {
    RecordingScanner scanner(GetParam(), 3);
    // The count includes the visit that answered false.
    EXPECT_EQ(scanner.scan(listed), 3);
    EXPECT_EQ(scanner.names, (std::vector<std::string>{"-first", ".", ".."}));
    EXPECT_EQ(fs::current_path().string(), start);
}

TEST_P(DirScannerTest, UnlistableDirectoryAnswersMinusOne) {
    // A missing name, a regular file and an empty path. All must answer -1, which sets them apart
    // from a scan that found nothing, and must do so before any visit or lasting change of
    // directory.
    for (const std::string& path : {listed + "/missing", listed + "/a", std::string()}) {
        RecordingScanner scanner(GetParam());
        EXPECT_EQ(scanner.scan(path), -1) << path;
        EXPECT_TRUE(scanner.names.empty()) << path;
        EXPECT_EQ(fs::current_path().string(), start) << path;
    }
}

TEST_P(DirScannerTest, LongPaths) {
    std::string deep = listed;
    // Each round adds 51 characters, so the path ends up between 600 and 650 long. It is made
    // level by level because create_directory does not create missing parents.
    while (deep.size() < 600) {
        deep += "/" + std::string(50, 'd');
        fs::create_directory(deep);
    }
    dir.write(deep.substr(dir.path().size() + 1) + "/Long.class", "");
    RecordingScanner scanner(GetParam());
    EXPECT_EQ(scanner.scan(deep), 3);
    EXPECT_EQ(scanner.names, (std::vector<std::string>{".", "..", "Long.class"}));
    EXPECT_EQ(scanner.directories[0], GetParam() ? deep : start);
    EXPECT_EQ(fs::current_path().string(), start);
}

TEST_P(DirScannerTest, DirectoryIsRestoredWhenVisitThrows) {
    ThrowingScanner scanner;
    scanner.setChangeDirectory(GetParam());
    // The exception must reach the caller, so the directory has to be restored while the stack
    // unwinds, not just on the normal way out.
    EXPECT_THROW(scanner.scan(listed), std::runtime_error);
    EXPECT_EQ(fs::current_path().string(), start);
}

// Runs each TEST_P above twice, with the flag false ("Staying") and true ("Changing").
INSTANTIATE_TEST_SUITE_P(ChangeDirectory, DirScannerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Changing" : "Staying";
                         });

// Not part of the parameterized fixture, whose tests all set the flag themselves; here it must be
// true untouched.
TEST(DirScannerFlagTest, ChangesDirectoryByDefault) {
    class Plain : public DirScanner {
        bool visit(const std::string&) override { return true; }
    } plain;
    EXPECT_TRUE(plain.changeDirectory());
}

class ZipDirScannerTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no scan happens without a
    // working zip_init.
    void SetUp() override { ASSERT_TRUE(zip_init(100)); }
    void TearDown() override { zip_close_all(); }
    // Each call makes a new scanner, so the names belong to this prefix alone. The count comes
    // back separately so that it can be checked against the list.
    std::vector<std::string> scan(const std::string& archive, const std::string& prefix,
                                  int& count) {
        RecordingZipScanner scanner(archive);
        count = scanner.scan(prefix);
        return scanner.names;
    }
    TempDir dir;
};

TEST_F(ZipDirScannerTest, PrefixesOfTheClassLibrary) {
    // The expected list is read from the unpacked classes and sorted, as directory_iterator
    // promises no order. Names are joined without a trailing slash, so this works as long as that
    // directory holds plain files only.
    std::vector<std::string> lang;
    for (const auto& f : fs::directory_iterator(classLib + "/classes/java/lang"))
        lang.push_back("java/lang/" + f.path().filename().string());
    std::sort(lang.begin(), lang.end());
    // The prefix is compared as text and need not end at a slash: "j" finds "java/", and
    // "java/util/Map" finds both names that begin so. A name is cut after the first slash beyond
    // the prefix. An entry equal to the prefix is not listed, and case matters.
    struct Case {
        std::string prefix;
        std::vector<std::string> names;
    } cases[] = {
        {"", {"java/"}},
        {"j", {"java/"}},
        {"java", {"java/"}},
        {"java/", {"java/io/", "java/lang/", "java/util/"}},
        {"java/util/",
         {"java/util/Dictionary.class", "java/util/Enumeration.class", "java/util/Hashtable.class",
          "java/util/Map$Entry.class", "java/util/Map.class", "java/util/Vector.class"}},
        {"java/util/Map", {"java/util/Map$Entry.class", "java/util/Map.class"}},
        {"java/lang/", lang},
        {"java/util/Vector.class", {}},
        {"Java/", {}},
        {"java\\", {}},
        {"nothere/", {}},
    };
    for (const char* archive : {"classes.jar", "classes-stored.zip"}) {
        for (const Case& c : cases) {
            int count = -1;
            EXPECT_EQ(scan(classLib + "/" + archive, c.prefix, count), c.names)
                << archive << " " << c.prefix;
            EXPECT_EQ(count, int(c.names.size())) << archive << " " << c.prefix;
        }
    }
}

TEST_F(ZipDirScannerTest, DirectChildrenOnceEach) {
    // "a/c/" has no entry of its own and follows from two files, yet must appear once. The entry
    // "a/" is no child of itself. Backslashes in entry names count as slashes, so x\y\Z.class is
    // found under "x/y/". Answers are sorted: x/W.class comes first although it was added last.
    std::string archive = dir.write("a.zip", buildZip({{"a/B.class", "b"},
                                                       {"a/c/D.class", "d"},
                                                       {"a/c/E.class", "e"},
                                                       {"a/", "", 0},
                                                       {"x\\y\\Z.class", "z"},
                                                       {"x\\W.class", "w"}})
                                                 .bytes);
    struct Case {
        std::string prefix;
        std::vector<std::string> names;
    } cases[] = {
        {"a/", {"a/B.class", "a/c/"}},
        {"", {"a/", "x/"}},
        {"a/c/", {"a/c/D.class", "a/c/E.class"}},
        {"x/", {"x/W.class", "x/y/"}},
        {"x/y/", {"x/y/Z.class"}},
    };
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_EQ(scan(archive, c.prefix, count), c.names) << c.prefix;
        EXPECT_EQ(count, int(c.names.size())) << c.prefix;
    }
}

// A visit may close every archive and list another one: the scan goes on
// over what it listed.
TEST_F(ZipDirScannerTest, VisitsMayCloseAndOpenArchives) {
    std::string first = dir.write("first.zip", buildZip({{"p/A.class", "a"},
                                                         {"p/B.class", "b"},
                                                         {"p/q/C.class", "c"},
                                                         {"p/q/C.class", "again"}})
                                                   .bytes);
    std::string second = dir.write("second.zip", buildZip({{"p/D.class", "d"}}).bytes);
    class ClosingScanner : public RecordingZipScanner {
    public:
        ClosingScanner(const std::string& archive, const std::string& other)
            : RecordingZipScanner(archive), other_(other) {}
        // Closes the archive being scanned in the middle of its own scan, then lists another. The
        // inner scanner is of the base class, whose visit() just records, so this does not
        // recurse.
        bool visit(const std::string& name) override {
            RecordingZipScanner::visit(name);
            zip_close_all();
            RecordingZipScanner inner(other_);
            inner.scan("p/");
            nested.insert(nested.end(), inner.names.begin(), inner.names.end());
            return true;
        }
        std::vector<std::string> nested;

    private:
        std::string other_;
    } scanner(first, second);
    // The two equal p/q/C.class entries collapse into one "p/q/", which makes three visits. Each
    // of them lists the second archive once, hence three times p/D.class.
    EXPECT_EQ(scanner.scan("p/"), 3);
    EXPECT_EQ(scanner.names, (std::vector<std::string>{"p/A.class", "p/B.class", "p/q/"}));
    EXPECT_EQ(scanner.nested, std::vector<std::string>(3, "p/D.class"));
}

// Unlike a directory that cannot be listed, which answers -1, a missing archive counts as having
// no names.
TEST_F(ZipDirScannerTest, MissingArchiveAnswersZero) {
    int count = -1;
    EXPECT_TRUE(scan(dir.file("missing.jar"), "", count).empty());
    EXPECT_EQ(count, 0);
}

TEST_F(ZipDirScannerTest, BadArchiveEndsTheProcess) {
    std::string archive = dir.write("bad.jar", "0123456789");
    int count = 0;
    // The scan runs in a child process, so its exit does not end the test program. The pattern is
    // anchored at both ends: the message must be all that goes to stderr.
    EXPECT_EXIT(scan(archive, "", count), testing::ExitedWithCode(255), "^Bad zip file\\.\n$");
}
