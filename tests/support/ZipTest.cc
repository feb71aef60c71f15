/*
 * Checks the zip reader against two committed archives and against small ones that buildZip makes
 * in memory and the tests write to a temporary directory. Reads go through readEntry and listings
 * through entryNames, which turn the reader's answers into plain values to compare. The reader
 * keeps state between calls: a cache of opened archives, and one current archive, which
 * zip_entry_name relies on because it takes an index and no path. A test therefore names an
 * archive first and asks for its entry names afterwards, and the fixture sets the cache up before
 * each test and closes it after.
 */
#include "support/Zip.h"

#include "TestSupport.h"
#include "ZipTestArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string classLib = std::string(LINTARA_SOURCE_DIR) + "/tests/data/classlib";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What zip_read_entry answers, with the buffer released.
struct Entry {
    bool found = false;
    long size = -1;
    std::string bytes;
};

Entry readEntry(const std::string& archive, const std::string& name) {
    Entry e;
    // A value no test expects: a miss must report size 0, and only a write by zip_read_entry can
    // turn 12345 into 0.
    e.size = 12345;
    char* data = zip_read_entry(archive, name, e.size);
    e.found = data != nullptr;
    // An empty entry has a buffer and size 0, a missing one has no buffer, so found is what tells
    // them apart.
    if (data != nullptr)
        e.bytes.assign(data, size_t(e.size));
    // The caller owns the buffer and releases it with free, which also accepts the null of a miss.
    std::free(data);
    return e;
}

std::vector<std::string> entryNames(const std::string& archive) {
    std::vector<std::string> names;
    // The count must come first: it makes this archive the current one, and the zip_entry_name
    // calls below read from whichever archive is current.
    int count = zip_entry_count(archive);
    for (int i = 0; i < count; ++i)
        names.push_back(zip_entry_name(i));
    return names;
}

// Counts this process's open descriptors through Linux's /proc. The directory being walked holds a
// descriptor of its own, which is counted in each call, so only differences between two calls mean
// anything.
int openDescriptors() {
    return int(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Text of no particular pattern that deflate still shrinks.
std::string sampleText(size_t length, unsigned seed) {
    std::string s;
    for (size_t i = 0; i < length; ++i) {
        // A linear congruential step with unsigned wraparound, so a given seed yields the same
        // text on every run.
        seed = seed * 1103515245u + 12345u;
        // The literal has 14 characters, counting the NUL and \xff but not its terminator, and so
        // the remainder by 14 reaches each of them. The upper bits are used because the low bits
        // of such a generator repeat quickly. Seed 1 becomes 1103527590, shifted 16838, remainder
        // 10, which picks 'j'.
        s += "abcdefgh ij\n\0\xff"[(seed >> 16) % 14];
    }
    return s;
}

class ZipTest : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running against a reader without a cache.
    void SetUp() override { ASSERT_TRUE(zip_init(100)); }
    // Runs before the members are destroyed, so the archives are closed while dir still exists,
    // and nothing cached reaches the next test in the same process.
    void TearDown() override { zip_close_all(); }
    std::string write(const std::string& name, const ZipTestArchive& zip) {
        return dir.write(name, zip.bytes);
    }
    TempDir dir;
};

} // namespace

// The committed class library, against the files it was made from.
class ZipClassLibTest : public ZipTest, public testing::WithParamInterface<const char*> {};

TEST_P(ZipClassLibTest, EveryEntryMatchesItsFile) {
    std::string archive = classLib + "/" + GetParam();
    fs::path root = classLib + "/classes";
    std::vector<std::string> expected;
    for (const auto& f : fs::recursive_directory_iterator(root)) {
        if (f.is_regular_file())
            expected.push_back(f.path().lexically_relative(root).generic_string());
    }
    // Directory iteration has no defined order, while the comparison below is by position: the
    // archives must list their entries in byte order.
    std::sort(expected.begin(), expected.end());
    // Stops the test if the tree is incomplete; an empty list would otherwise make the loops below
    // pass without checking anything.
    ASSERT_EQ(expected.size(), 50u);

    EXPECT_EQ(entryNames(archive), expected);
    for (const std::string& name : expected) {
        Entry e = readEntry(archive, name);
        std::string file = readFile(root / name);
        ASSERT_TRUE(e.found) << name;
        EXPECT_EQ(e.size, long(file.size())) << name;
        EXPECT_TRUE(e.bytes == file) << name;
    }
    // Walking the names backwards starts the cursor again each time.
    for (int i = int(expected.size()) - 1; i >= 0; --i)
        EXPECT_EQ(zip_entry_name(i), expected[size_t(i)]);
    // An index one past the last entry, like a negative one, answers an empty name.
    EXPECT_EQ(zip_entry_name(int(expected.size())), "");
    EXPECT_EQ(zip_entry_name(-1), "");

    // Names match exactly: letter case and separators count.
    for (const char* missing :
         {"java/lang/object.class", "java\\lang\\Object.class", "/java/lang/Object.class",
          "java/lang/", "Object.class", "java/lang/Object.clas", "java/lang/Object.class/", ""}) {
        // The size must have been set to 0 although readEntry starts it at 12345.
        Entry e = readEntry(archive, missing);
        EXPECT_FALSE(e.found) << missing;
        EXPECT_EQ(e.size, 0) << missing;
    }
}

// Both archives face the same expectations, so they must hold the same names in the same order
// with the same contents.
INSTANTIATE_TEST_SUITE_P(Archives, ZipClassLibTest,
                         testing::Values("classes.jar", "classes-stored.zip"));

TEST_F(ZipTest, BuiltEntriesComeBackWhole) {
    // The names from x to abcdefg are one to seven bytes long and carry extra fields and comments
    // of differing lengths, so directory records start at varied offsets and a wrong length in one
    // record would upset those after it. The local-extra entries need the data position taken from
    // the local header, since the directory gives no extra field for them.
    std::vector<ZipTestEntry> entries = {
        {"empty-deflated", "", 8, "", ""},
        {"empty-stored", "", 0, "", ""},
        {"big", sampleText(300000, 1), 8, "", ""},
        {"big-stored", sampleText(70000, 2), 0, "", ""},
        {"dir/", "", 0, "", ""},
        {"x", "1", 8, "extra", "a comment"},
        {"ab", "22", 0, "", "c"},
        {"abc", std::string("\0\0\0", 3), 8, "ee", ""},
        {"abcd", "4444", 0, "", ""},
        {"abcde", "hello, hello, hello", 8, "e", "cc"},
        {"abcdef", "six", 0, "", ""},
        {"abcdefg", "seven", 8, "", ""},
        {"a\\b/C.class", sampleText(1000, 3), 8, "", ""},
        // A local header may carry an extra field the directory does not.
        {"local-extra", sampleText(2000, 5), 8, "", "", std::string(300, 'L')},
        {"local-extra-stored", sampleText(2000, 6), 0, "", "", "UT\5\0abcde"},
    };
    std::string archive = write("built.zip", buildZip(entries));
    std::vector<std::string> names;
    for (const ZipTestEntry& e : entries)
        names.push_back(e.name);
    // Unlike the sorted listing, this one keeps the order of the directory and leaves the
    // backslash in a\b/C.class alone.
    EXPECT_EQ(entryNames(archive), names);
    for (const ZipTestEntry& expected : entries) {
        Entry e = readEntry(archive, expected.name);
        EXPECT_TRUE(e.found) << expected.name;
        EXPECT_EQ(e.size, long(expected.data.size())) << expected.name;
        EXPECT_TRUE(e.bytes == expected.data) << expected.name;
    }
}

// The listing writes backslashes as slashes and sorts by bytes; a read
// compares names exactly, and a name held twice reads its first entry.
TEST_F(ZipTest, SortedNamesAndNamesHeldTwice) {
    std::string archive = write("twice.zip", buildZip({{"z\\Y.class", "1"},
                                                       {"a/B.class", "2"},
                                                       {"M", "3"},
                                                       {"a/B.class", "4", 0},
                                                       {"a/", "", 0}}));
    std::shared_ptr<const ZipListing> listing = zip_sorted_names(archive);
    ASSERT_NE(listing, nullptr);
    // Byte order puts the capital M before the lower-case names, and a/ before the longer names it
    // begins. Both a/B.class entries stay in the list.
    EXPECT_EQ(std::vector<std::string>(listing->names.begin(), listing->names.end()),
              (std::vector<std::string>{"M", "a/", "a/B.class", "a/B.class", "z/Y.class"}));
    EXPECT_EQ(zip_sorted_names(archive), listing); // made once
    EXPECT_EQ(zip_entry_name(0), "z\\Y.class");    // the archive became the current one
    EXPECT_EQ(readEntry(archive, "a/B.class").bytes, "2");
    EXPECT_EQ(readEntry(archive, "z\\Y.class").bytes, "1");
    EXPECT_FALSE(readEntry(archive, "z/Y.class").found);
    // Held past the close, the listing stays whole.
    zip_close_all();
    // The listing is shared, so it outlives the cache, and its names must not rest on storage that
    // zip_close_all releases.
    EXPECT_EQ(listing->names.front(), "M");
    EXPECT_EQ(listing->names.back(), "z/Y.class");
}

TEST_F(ZipTest, EmptyArchiveHasNoEntries) {
    std::string archive = write("empty.zip", buildZip({}));
    // Just the end record: 22 bytes with no entries and no comment.
    ASSERT_EQ(fs::file_size(archive), 22u);
    EXPECT_EQ(zip_entry_count(archive), 0);
    EXPECT_EQ(zip_entry_name(0), "");
    EXPECT_FALSE(readEntry(archive, "x").found);
}

TEST_F(ZipTest, ChecksumIsNotChecked) {
    // The reader takes no checksum into account: the bytes come back as stored.
    ZipTestArchive zip = buildZip({{"s", "stored", 0, "", ""}, {"d", "deflated", 8, "", ""}});
    // The checksum sits at offset 16 of a directory record, after the 4-byte signature and six
    // 16-bit fields. The local header keeps the correct one.
    zip.put32(zip.central[0] + 16, 0x12345678);
    zip.put32(zip.central[1] + 16, 0x12345678);
    std::string archive = write("crc.zip", zip);
    EXPECT_EQ(readEntry(archive, "s").bytes, "stored");
    EXPECT_EQ(readEntry(archive, "d").bytes, "deflated");
}

// A damaged entry answers none, and only that entry: the one beside it is read.
TEST_F(ZipTest, DamagedEntriesAnswerNone) {
    const std::string text = sampleText(5000, 4);
    // Each case changes one built archive through damage. output is what the reader must print
    // while refusing the entry; the empty default demands silence.
    struct Case {
        const char* what;
        int method;
        std::function<void(ZipTestArchive&)> damage;
        const char* output = "";
    } cases[] = {
        {"compressed size cut to half", 8,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 20, z.get32(z.central[0] + 20) / 2); }},
        {"uncompressed size one more", 8,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 24, z.get32(z.central[0] + 24) + 1); }},
        {"uncompressed size one less", 8,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 24, z.get32(z.central[0] + 24) - 1); }},
        {"deflate data garbled", 8,
         [](ZipTestArchive& z) {
             // The data follows the 30 fixed bytes of the local header and the name, as this entry
             // has no local extra field. With the header at 0 and a nine-byte name, that is offset
             // 39.
             size_t data = z.local[0] + 30 + z.get16(z.local[0] + 26);
             // A first byte of 0xff announces deflate block type 3, which the format reserves, so
             // inflating fails at once.
             for (size_t i = 0; i < 8; ++i)
                 z.bytes[data + i] = '\xff';
         }},
        {"uncompressed size past what deflate can give", 8,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 24, 0xffffffffu); }},
        {"compressed size past the end of the file", 8,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 20, 0x7fffffffu); }},
        {"stored size past the end of the file", 0,
         [](ZipTestArchive& z) {
             // Both sizes are changed alike, so that the length itself is tested and not a
             // difference between the two, which is the next case.
             z.put32(z.central[0] + 20, 0xfffffff0u);
             z.put32(z.central[0] + 24, 0xfffffff0u);
         }},
        {"stored sizes that differ", 0,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 24, z.get32(z.central[0] + 24) - 1); }},
        {"local header past the end of the file", 8,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 42, 0xffffff00u); }},
        {"local header cut by the end of the file", 0,
         [](ZipTestArchive& z) { z.put32(z.central[0] + 42, std::uint32_t(z.bytes.size() - 20)); }},
        {"local name running past the end of the file", 0,
         [](ZipTestArchive& z) { z.put16(z.local[0] + 26, 0xffff); }},
        {"method 12", 12, [](ZipTestArchive&) {},
         "compression method not equal to 8 ... unsupported\n"},
        {"method 8 in the local header only", 12,
         [](ZipTestArchive& z) { z.put16(z.local[0] + 8, 8); },
         "compression method not equal to 8 ... unsupported\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The second entry is left undamaged, to show that a refusal does not spread. For method
        // 12 buildZip writes the bytes uncompressed and only labels them.
        ZipTestArchive zip =
            buildZip({{"a/B.class", text, c.method, "", ""}, {"a/C.class", text, 8, "", ""}});
        c.damage(zip);
        // A fresh name for each case, because the cache would answer a repeated path with the
        // archive read before.
        std::string archive = write("damaged" + std::to_string(n++) + ".zip", zip);
        testing::internal::CaptureStdout();
        Entry damaged = readEntry(archive, "a/B.class");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << c.what;
        EXPECT_FALSE(damaged.found) << c.what;
        EXPECT_EQ(damaged.size, 0) << c.what;
        EXPECT_TRUE(readEntry(archive, "a/C.class").bytes == text) << c.what;
    }
}

// An archive whose directory cannot be read ends the process.
TEST_F(ZipTest, BadArchivesEndTheProcess) {
    ZipTestArchive one = buildZip({{"a/B.class", "x", 8, "", ""}});
    // Works on a copy, so each case starts from the same good archive and carries one kind of
    // damage.
    auto damaged = [&](std::function<void(ZipTestArchive&)> damage) {
        ZipTestArchive z = one;
        damage(z);
        return z.bytes;
    };
    // Status 254 goes with a directory size the file cannot hold, 255 with the other cases: too
    // short a file, or records that do not match the entry count or run past the directory.
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"ten bytes", std::string(10, 'P'), 255},
        {"no bytes", "", 255},
        {"21 bytes of an end record", buildZip({}).bytes.substr(1), 255},
        {"directory larger than the file",
         damaged([](ZipTestArchive& z) { z.put32(z.end + 12, std::uint32_t(z.bytes.size())); }),
         254},
        {"directory size past 4 GB", damaged([](ZipTestArchive& z) { z.put32(z.end + 12, ~0u); }),
         254},
        {"one entry more than the directory holds",
         damaged([](ZipTestArchive& z) { z.put16(z.end + 10, 2); }), 255},
        {"65535 entries", damaged([](ZipTestArchive& z) { z.put16(z.end + 10, 0xffff); }), 255},
        {"name running past the directory",
         damaged([](ZipTestArchive& z) { z.put16(z.central[0] + 28, 10); }), 255},
        {"comment running past the directory",
         damaged([](ZipTestArchive& z) { z.put16(z.central[0] + 32, 1); }), 255},
        {"directory shorter than one record", damaged([](ZipTestArchive& z) {
             // The record shrinks from 55 bytes (46 fixed, 9 of name) to 45, one less than the
             // fixed part. The end offset and the directory size are lowered by the same 10, so
             // only the record itself is wrong.
             z.bytes.erase(z.central[0], 10);
             z.end -= 10;
             z.put32(z.end + 12, z.get32(z.end + 12) - 10);
         }),
         255},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string archive = dir.write("bad" + std::to_string(n++) + ".zip", c.bytes);
        // The statement runs in a child process, so its exit does not end the test run, and the
        // pattern is matched against the child's standard error.
        EXPECT_EXIT(zip_entry_count(archive), testing::ExitedWithCode(c.status),
                    "^Bad zip file\\.\n$")
            << c.what;
        // Reading an entry must fail just as counting does, since either call may be the first to
        // open an archive.
        EXPECT_EXIT(readEntry(archive, "a/B.class"), testing::ExitedWithCode(c.status),
                    "^Bad zip file\\.\n$")
            << c.what;
    }
}

TEST_F(ZipTest, ArchiveThatCannotBeOpenedEndsTheProcess) {
    // Linux lets a directory be opened for reading, so the refusal cannot depend on the open call
    // failing.
    fs::create_directory(dir.file("folder.jar"));
    // A pipe is refused at once rather than waited on.
    ASSERT_TRUE(makeNamedPipe(dir.file("pipe.jar")));
    for (const std::string& path :
         {dir.file("missing.jar"), dir.file("folder.jar"), dir.file("pipe.jar")}) {
        EXPECT_EXIT(zip_entry_count(path), testing::ExitedWithCode(1),
                    "^Failed to open " + path + " for reading\\.\n$");
        EXPECT_EXIT(readEntry(path, "x"), testing::ExitedWithCode(1),
                    "^Failed to open " + path + " for reading\\.\n$");
    }
}

// An archive is read once: what the file becomes later is not seen until the
// cache is closed.
TEST_F(ZipTest, CacheKeepsWhatItFirstRead) {
    std::string archive = write("kept.zip", buildZip({{"v", "one", 8, "", ""}}));
    EXPECT_EQ(readEntry(archive, "v").bytes, "one");
    std::string replacement = write("new.zip", buildZip({{"v", "two", 8, "", ""}, {"w", "", 0}}));
    // The rename puts another file under the same path, with other contents and another count, so
    // any second opening would show below.
    fs::rename(replacement, archive);
    EXPECT_EQ(readEntry(archive, "v").bytes, "one");
    EXPECT_EQ(zip_entry_count(archive), 1);
    zip_close_all();
    EXPECT_EQ(readEntry(archive, "v").bytes, "two");
    EXPECT_EQ(zip_entry_count(archive), 2);
}

TEST_F(ZipTest, CloseAllClosesTheArchives) {
    std::vector<std::string> archives;
    for (int i = 0; i < 3; ++i)
        archives.push_back(write("f" + std::to_string(i) + ".zip", buildZip({{"e", "x", 0}})));
    // Taken after the archives are written, so that later differences come from the reader alone.
    int before = openDescriptors();
    for (const std::string& a : archives)
        zip_entry_count(a);
    // Each cached archive holds one descriptor open.
    EXPECT_EQ(openDescriptors(), before + 3);
    zip_entry_count(archives[0]); // found in the cache, not opened again
    EXPECT_EQ(openDescriptors(), before + 3);
    zip_close_all();
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(zip_entry_name(0), "");
}

// More archives than the room asked for still work; the current archive is
// the one named last, whichever call named it.
TEST_F(ZipTest, CurrentArchiveAndCapacity) {
    // Replaces the capacity of 100 from SetUp with 1, so the four archives below exceed it.
    ASSERT_TRUE(zip_init(1));
    std::vector<std::string> archives;
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        archives.push_back(write("c" + n + ".zip", buildZip({{"first" + n, n, 8, "", ""},
                                                             {"second" + n, n + n, 0, "", ""}})));
    }
    // Writing the files opened none of them, so no archive is current yet.
    EXPECT_EQ(zip_entry_name(0), "");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(zip_entry_count(archives[size_t(i)]), 2);
    // The counting loop ended on the fourth archive, so the index refers to that one.
    EXPECT_EQ(zip_entry_name(1), "second3");
    EXPECT_EQ(readEntry(archives[1], "second1").bytes, "11");
    EXPECT_EQ(zip_entry_name(0), "first1");
    EXPECT_EQ(zip_entry_name(1), "second1");
    // Even a read that finds nothing makes its archive the current one.
    EXPECT_EQ(readEntry(archives[2], "nothing").found, false);
    EXPECT_EQ(zip_entry_name(1), "second2");
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        EXPECT_EQ(readEntry(archives[size_t(i)], "first" + n).bytes, n);
    }
    // A negative capacity is refused, and it also leaves no current archive: otherwise the next
    // line would see first3, from the last read of the loop.
    EXPECT_FALSE(zip_init(-1));
    EXPECT_EQ(zip_entry_name(0), "");
}
