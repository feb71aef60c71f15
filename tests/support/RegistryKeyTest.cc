/*
 * Checks a tree of keys with typed values that is kept as text in the REGEDIT4 format.
 * TREVIK_REGISTRY names the file, so the tests point it at a temporary path; without it the tree
 * lives in memory. A test opens a key by root and path, changes or queries it, and often compares
 * the file byte for byte, since a write shows in the file at once and a query sees what the file
 * holds now. Invalid arguments end the process with a fixed report, which the death test compares
 * in full.
 */
#include "support/RegistryKey.h"
#include "support/Diagnostics.h"
#include "support/Files.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
// Fatal reports contain this text, so it must equal the reporting code's own string character for
// character.
const char moduleId[] =
    "@(#)$RCSfile: RegistryKey.cc,v $ $Revision: 1.21 $ $Date: 1999/02/23 16:08:44 $";

std::string contentOf(const std::string& path) {
    // Binary mode keeps line ends as they are in the file, which the exact comparisons need.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole text of a fatal file-and-line report, as a regular expression.
std::string fatalText(int line, const std::string& message) {
    std::string text = std::string("RegistryKey.cc(") + std::to_string(line) + "): " + message +
                       moduleId + "\n" + supportFooter;
    std::string pattern = "^";
    for (char c : text) {
        // The report holds characters that mean something in a regular expression, such as $ and
        // parentheses; escaped, they match themselves.
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one. A failed listing is reported together with the key's name.
std::vector<std::string> subkeysOf(const RegistryKey& key) {
    std::vector<std::string> names;
    EXPECT_TRUE(key.subkeyNames(names)) << key.name();
    return names;
}

std::vector<std::string> valuesOf(const RegistryKey& key) {
    std::vector<std::string> names;
    EXPECT_TRUE(key.valueNames(names)) << key.name();
    return names;
}

using Names = std::vector<std::string>;

// The sample mixes carriage returns, unsorted names and two spellings of the same key. The section
// in lower case must land under the key already made, and the dword is hexadecimal, so 0000000a
// reads as 10.
const char sampleRegistry[] = "REGEDIT4\r\n"
                              "\r\n"
                              "[HKEY_CURRENT_USER\\Software\\Torvane]\r\n"
                              "\"Zeta\"=\"last \\\"quoted\\\" \\\\ text\"\r\n"
                              "\"alpha\"=dword:0000000a\r\n"
                              "\"Blob\"=hex:01,ff,00\r\n"
                              "\"off\"=dword:00000000\r\n"
                              "\r\n"
                              "[HKEY_CURRENT_USER\\Software\\Torvane\\Second]\r\n"
                              "[hkey_current_user\\SOFTWARE\\torvane\\First]\r\n"
                              "\"x\"=\"1\"\r\n";
} // namespace

// The order of the members matters: file is built from dir, and registry takes its text from file.
// They end in reverse order, so the variable is put back before the directory object goes. The
// file itself does not exist until a test writes it.
class RegistryKeyTest : public testing::Test {
protected:
    TempDir dir;
    std::string file = dir.file("registry.txt");
    ScopedEnv registry{"TREVIK_REGISTRY", file.c_str()};
};

TEST_F(RegistryKeyTest, NamesFollowPathNormalisation) {
    // Both slashes separate components, while a backslash before '/' makes that slash part of the
    // name: the path a\/b is one key called "a/b". A backslash at the end stays in the printed
    // name but makes no further key.
    struct Case {
        const char* path;
        const char* name;
        Names subkeysOfRoot;
    } cases[] = {
        {"a/b", "HKEY_CURRENT_USER\\a\\b", {"a"}},
        {"a\\/b", "HKEY_CURRENT_USER\\a/b", {"a/b"}},
        {"x\\y\\", "HKEY_CURRENT_USER\\x\\y\\", {"x"}},
    };
    for (const Case& c : cases) {
        TempDir fresh;
        // A registry of its own for each row, so the root's subkeys come from that row alone. It
        // stands in for the fixture's file until the round ends.
        ScopedEnv env("TREVIK_REGISTRY", fresh.file("r").c_str());
        RegistryKey key(RegistryKey::CurrentUser, c.path, RegistryKey::OpenOrCreate);
        EXPECT_TRUE(key.isOpen()) << c.path;
        EXPECT_EQ(key.name(), c.name);
        EXPECT_EQ(subkeysOf(RegistryKey::currentUser()), c.subkeysOfRoot) << c.path;
    }
    // A key whose name holds '/' prints and reopens as one key.
    RegistryKey slash(RegistryKey::CurrentUser, "a\\/b", RegistryKey::OpenOrCreate);
    ASSERT_TRUE(slash.setValue("v", "1"));
    // Creating a key also writes its parents, here the root, as sections of their own.
    EXPECT_EQ(contentOf(file), "REGEDIT4\n\n[HKEY_CURRENT_USER]\n\n[HKEY_CURRENT_USER\\a/b]\n"
                               "\"v\"=\"1\"\n\n\n\n");
    std::ostringstream out;
    RegistryKey::currentUser().print(out);
    EXPECT_EQ(out.str(), "[HKEY_CURRENT_USER]\n\n[HKEY_CURRENT_USER\\a/b]\n\"v\"=\"1\"\n\n\n\n");
    EXPECT_EQ(RegistryKey::predefinedKey("HKEY_USERS").name(), "HKEY_USERS");
    EXPECT_EQ(RegistryKey::lastComponent("HKEY_USERS\\a\\b"), "b");
    // Without a backslash the whole text is the last component.
    EXPECT_EQ(RegistryKey::lastComponent("plain"), "plain");
}

TEST_F(RegistryKeyTest, ReadsValuesOfTheFileIgnoringCase) {
    // Writes to the path the fixture's variable already names.
    dir.write("registry.txt", sampleRegistry);
    RegistryKey key(RegistryKey::CurrentUser, "software/TORVANE", RegistryKey::OpenExisting,
                    RegistryKey::ReadAccess);
    ASSERT_TRUE(key.isOpen());
    // Names come back in the file's order and spelling, not sorted.
    EXPECT_EQ(valuesOf(key), (Names{"Zeta", "alpha", "Blob", "off"}));
    EXPECT_EQ(subkeysOf(key), (Names{"Second", "First"}));

    // type is 1 for a string, 2 for a dword and 0 for other data, the same as for a missing value.
    // bytes is the raw form: a string counts its terminating zero, so the 20 characters of "Zeta"
    // take 21 bytes, and a dword is stored low byte first, so 10 is 0a 00 00 00.
    struct Case {
        const char* name;
        int type;
        bool isString;
        const char* text;
        bool isNumber;
        std::uint32_t number;
        std::string bytes;
    } cases[] = {
        {"ZETA", 1, true, "last \"quoted\" \\ text", false, 0,
         std::string("last \"quoted\" \\ text\0", 21)},
        {"Alpha", 2, false, "", true, 10, std::string("\x0a\0\0\0", 4)},
        {"blob", 0, false, "", false, 0, std::string("\x01\xff\x00", 3)},
        {"off", 2, false, "", true, 0, std::string(4, '\0')},
    };
    for (const Case& c : cases) {
        // Starts empty, so the comparison with an empty text also shows that a query of the wrong
        // type leaves it alone.
        std::string text;
        std::uint32_t number = 99;
        EXPECT_EQ(key.valueType(c.name), c.type) << c.name;
        EXPECT_EQ(key.queryValue(c.name, text), c.isString) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(key.queryDword(c.name, number), c.isNumber) << c.name;
        if (c.isNumber) {
            EXPECT_EQ(number, c.number) << c.name;
        }
        bool flag = false;
        EXPECT_EQ(key.queryBool(c.name, flag), c.isNumber) << c.name;
        // For "off" the query succeeds and gives false; for a value that is no number it fails,
        // and flag keeps its starting value.
        EXPECT_EQ(flag, c.isNumber && c.number != 0) << c.name;
        char buffer[64];
        size_t size = sizeof buffer;
        ASSERT_TRUE(key.queryBinary(c.name, buffer, size)) << c.name;
        EXPECT_EQ(std::string(buffer, size), c.bytes) << c.name;
        // One byte is too small for each of the rows. The call fails but sets the size to what is
        // needed, so a caller can ask again with a larger buffer.
        size_t small = 1;
        EXPECT_FALSE(key.queryBinary(c.name, buffer, small)) << c.name;
        EXPECT_EQ(small, c.bytes.size()) << c.name;
    }
    std::string text;
    EXPECT_FALSE(key.queryValue("missing", text));
    EXPECT_FALSE(key.queryValue("", text));
    EXPECT_EQ(key.valueType("missing"), 0);
    RegistryKey first(key, "FIRST", RegistryKey::OpenExisting, RegistryKey::ReadAccess);
    ASSERT_TRUE(first.queryValue("X", text));
    EXPECT_EQ(text, "1");
    // With no mode given a missing key is not created; the object is simply closed.
    EXPECT_FALSE(RegistryKey(key, "Third").isOpen());
    EXPECT_FALSE(RegistryKey(RegistryKey::LocalMachine, "Software").isOpen());
}

TEST_F(RegistryKeyTest, WritesRewriteTheFile) {
    RegistryKey key(RegistryKey::CurrentUser, "Software\\Torvane", RegistryKey::OpenOrCreate);
    ASSERT_TRUE(key.isOpen());
    // Holds the characters that need escaping in the file: tab, quote, backslash and newline.
    EXPECT_TRUE(key.setValue("name", "tab\there \"q\" back\\slash\nline"));
    EXPECT_TRUE(key.setDword("count", 255));
    EXPECT_TRUE(key.setBool("flag", true));
    const unsigned char bytes[] = {0, 1, 0xab};
    EXPECT_TRUE(key.setBinary("raw", bytes, sizeof bytes));
    EXPECT_TRUE(key.setValue("gone", "x"));
    // Names are found whatever their case. The second deletion fails because the first has already
    // removed the value.
    EXPECT_TRUE(key.deleteValue("GONE"));
    EXPECT_FALSE(key.deleteValue("gone"));
    EXPECT_FALSE(key.setValue("", "x"));
    EXPECT_TRUE(key.setDword("Count", 256)); // same value, name compared ignoring case
    RegistryKey sub(key, "Sub", RegistryKey::OpenOrCreate);
    EXPECT_TRUE(sub.isOpen());

    // "Count" replaced the number but kept the place and spelling of "count"; 256 is 00000100 in
    // hexadecimal. A key's values are followed by an empty line, and one more newline comes when
    // the key and its subkeys are done. Sub therefore ends in six newlines: its own line, the
    // empty line, and one each for Sub, Torvane, Software and the root.
    const std::string expected = "REGEDIT4\n\n"
                                 "[HKEY_CURRENT_USER]\n\n"
                                 "[HKEY_CURRENT_USER\\Software]\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Torvane]\n"
                                 "\"name\"=\"tab\\there \\\"q\\\" back\\\\slash\\nline\"\n"
                                 "\"count\"=dword:00000100\n"
                                 "\"flag\"=dword:00000001\n"
                                 "\"raw\"=hex:00,01,ab\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\Software\\Torvane\\Sub]\n\n\n\n\n\n";
    EXPECT_EQ(contentOf(file), expected);

    // What was written reads back the same, through the file.
    std::string text;
    RegistryKey again(RegistryKey::CurrentUser, "Software\\Torvane");
    ASSERT_TRUE(again.queryValue("name", text));
    EXPECT_EQ(text, "tab\there \"q\" back\\slash\nline");
    std::ostringstream printed;
    RegistryKey::currentUser().print(printed);
    // print leaves out the header, so it is added here; the rest must equal the file.
    EXPECT_EQ("REGEDIT4\n\n" + printed.str(), expected);

    // A change made by someone else is seen at once.
    dir.write("registry.txt",
              "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Torvane]\n\"name\"=\"new\"\n");
    // The same object, not reopened, reads the new text. Values missing from the new file are gone
    // as well.
    ASSERT_TRUE(again.queryValue("name", text));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(again.valueType("count"), 0);
}

TEST_F(RegistryKeyTest, AccessDecidesWhatAKeyMayDo) {
    // The temporary key closes at once; reader and writer then open the same stored key with one
    // right each.
    RegistryKey(RegistryKey::CurrentUser, "k", RegistryKey::OpenOrCreate).setValue("v", "1");
    RegistryKey reader(RegistryKey::CurrentUser, "k", RegistryKey::OpenExisting,
                       RegistryKey::ReadAccess);
    RegistryKey writer(RegistryKey::CurrentUser, "k", RegistryKey::OpenExisting,
                       RegistryKey::WriteAccess);
    std::string text;
    std::vector<std::string> names;
    EXPECT_TRUE(reader.queryValue("v", text));
    EXPECT_FALSE(reader.setValue("v", "2"));
    EXPECT_FALSE(reader.deleteValue("v"));
    // Making a subkey needs write access to its parent, so a reader gets a closed key.
    EXPECT_FALSE(RegistryKey(reader, "new", RegistryKey::OpenOrCreate).isOpen());
    // Write access does not include reading: values and both listings are refused.
    EXPECT_FALSE(writer.queryValue("v", text));
    EXPECT_FALSE(writer.valueNames(names));
    EXPECT_FALSE(writer.subkeyNames(names));
    EXPECT_TRUE(writer.setValue("v", "2"));
    EXPECT_TRUE(RegistryKey(writer, "new", RegistryKey::OpenOrCreate).isOpen());
    // reader was opened before the change and still sees it.
    EXPECT_TRUE(reader.queryValue("v", text));
    EXPECT_EQ(text, "2");
    // The root keys read; building from the root's handle may create.
    EXPECT_FALSE(
        RegistryKey(RegistryKey::currentUser(), "other", RegistryKey::OpenOrCreate).isOpen());
    EXPECT_TRUE(RegistryKey(RegistryKey::CurrentUser, "other", RegistryKey::OpenOrCreate).isOpen());
}

TEST_F(RegistryKeyTest, CopiesOpenTheKeyAgain) {
    RegistryKey::PredefinedKey root = RegistryKey::Users;
    // A key made without arguments is closed and has an empty name.
    RegistryKey copy;
    EXPECT_FALSE(copy.isOpen());
    EXPECT_EQ(copy.name(), "");
    {
        // The block ends the first two keys while copy lives on, which shows that copy does not
        // depend on them.
        RegistryKey original(root, "a", RegistryKey::OpenOrCreate);
        RegistryKey second(original);
        copy = second;
        const RegistryKey& same = copy;
        copy = same;
        EXPECT_TRUE(original.close());
        // Closing works once; a second call reports that nothing was open.
        EXPECT_FALSE(original.close());
    }
    ASSERT_TRUE(copy.isOpen());
    EXPECT_EQ(copy.name(), "HKEY_USERS\\a");
    EXPECT_TRUE(copy.setValue("v", "1"));
    // Assigning a closed key closes this one.
    copy = RegistryKey();
    EXPECT_FALSE(copy.isOpen());
    // A key that could not be opened still knows its name, and so does its copy.
    RegistryKey closed(root, "missing");
    RegistryKey closedCopy(closed);
    EXPECT_FALSE(closedCopy.isOpen());
    EXPECT_EQ(closedCopy.name(), "HKEY_USERS\\missing");
}

TEST_F(RegistryKeyTest, TreesDeleteAndCopy) {
    RegistryKey top(RegistryKey::CurrentUser, "top", RegistryKey::OpenOrCreate);
    // One path makes several levels at once.
    RegistryKey(top, "a/b/c", RegistryKey::OpenOrCreate).setValue("deep", "1");
    RegistryKey(top, "a", RegistryKey::OpenExisting).setDword("n", 7);
    RegistryKey(top, "a", RegistryKey::OpenExisting).setBinary("raw", "x", 1);

    // Copied into its own subtree: the copy is of the tree as it was.
    RegistryKey inside(top, "a\\b\\c", RegistryKey::OpenExisting);
    // The source contains the target, so a copy that read the tree while writing it would keep
    // meeting its own output.
    ASSERT_TRUE(inside.copyFrom(RegistryKey(top, "a")));
    std::ostringstream out;
    RegistryKey(top, "a").print(out);
    // The inner c gains n and a new b\c. That copied c holds only "deep", as the original did
    // before the copy began. The byte 'x' shows as 78 under a; the binary value raw is not among
    // what arrived in the copy.
    EXPECT_EQ(out.str(),
              "[HKEY_CURRENT_USER\\top\\a]\n\"n\"=dword:00000007\n\"raw\"=hex:78\n\n"
              "[HKEY_CURRENT_USER\\top\\a\\b]\n\n"
              "[HKEY_CURRENT_USER\\top\\a\\b\\c]\n\"deep\"=\"1\"\n\"n\"=dword:00000007\n\n"
              "[HKEY_CURRENT_USER\\top\\a\\b\\c\\b]\n\n"
              "[HKEY_CURRENT_USER\\top\\a\\b\\c\\b\\c]\n\"deep\"=\"1\"\n\n"
              "\n\n\n\n\n");
    // Copying a key onto itself succeeds, while a source that is not open fails.
    EXPECT_TRUE(inside.copyFrom(inside));
    EXPECT_FALSE(inside.copyFrom(RegistryKey(top, "missing")));
    // The target needs write access, for the tree copy and for the values alone.
    RegistryKey readOnly(top, "a", RegistryKey::OpenExisting, RegistryKey::ReadAccess);
    EXPECT_FALSE(readOnly.copyFrom(RegistryKey(top, "a\\b")));
    EXPECT_FALSE(readOnly.copyValuesFrom(inside));

    EXPECT_FALSE(top.deleteSubkeyTree("missing"));
    EXPECT_FALSE(top.deleteSubkeyTree(""));
    // The path may lead several levels down: b goes together with what is under it, and a stays,
    // now without subkeys.
    EXPECT_TRUE(top.deleteSubkeyTree("a\\b"));
    EXPECT_EQ(subkeysOf(RegistryKey(top, "a")), Names{});
    EXPECT_TRUE(top.deleteSubkeyTree("a"));
    EXPECT_EQ(subkeysOf(top), Names{});
    EXPECT_FALSE(inside.setValue("v", "1")); // its key is gone
}

// Without TREVIK_REGISTRY the registry starts empty and lives in memory.
TEST(RegistryKeyMemoryTest, KeysLiveInThisProcessOnly) {
    ScopedEnv unset("TREVIK_REGISTRY", nullptr);
    EXPECT_FALSE(RegistryKey(RegistryKey::CurrentUser, "Software").isOpen());
    // The tree in memory is shared by the whole process, so other code running without the
    // variable would see this key too.
    RegistryKey key(RegistryKey::LocalMachine, "MemoryTest\\Key", RegistryKey::OpenOrCreate);
    ASSERT_TRUE(key.setValue("v", "kept"));
    std::string text;
    ASSERT_TRUE(RegistryKey(RegistryKey::LocalMachine, "memorytest\\KEY").queryValue("V", text));
    EXPECT_EQ(text, "kept");
    {
        // While the variable names a file, the tree in memory is out of sight but kept: the same
        // key is found again once the block has ended.
        TempDir other;
        ScopedEnv file("TREVIK_REGISTRY", other.file("r").c_str());
        EXPECT_FALSE(RegistryKey(RegistryKey::LocalMachine, "MemoryTest").isOpen());
    }
    EXPECT_TRUE(RegistryKey(RegistryKey::LocalMachine, "MemoryTest").isOpen());
}

// Registry text from outside: what reads, and whether the store keeps the
// file read-only rather than drop what it cannot represent.
TEST(RegistryKeyFileTest, DamagedFilesReadWhatTheyCanAndAreNotRewritten) {
    // A good key followed by a section 513 components below its root, which is deeper than the
    // store accepts.
    std::string deep = "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n[HKEY_CURRENT_USER";
    for (int i = 0; i < 513; ++i)
        deep += "\\d";
    deep += "]\n";
    // A file is writable only when it was understood in full, because a rewrite would drop the
    // rest. Even a comment makes it read-only, though its values still read. Without a known
    // header nothing is read, but an empty file counts as an empty registry. In the last row "V"
    // replaces "v", since names ignore case.
    struct Case {
        const char* what;
        std::string text;
        const char* value; // of HKEY_CURRENT_USER\k, "v"; null when unreadable
        bool writable;
    } cases[] = {
        {"plain", "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n", "ok", true},
        {"version 5 header",
         "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"", "ok", true},
        {"empty file", "", nullptr, true},
        {"no header", "[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n", nullptr, false},
        {"not a registry", "hello\n", nullptr, false},
        {"comment", "REGEDIT4\n; note\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n", "ok", false},
        {"bad value", "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"w\"=bogus\n\"v\"=\"ok\"\n", "ok", false},
        {"unterminated", "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n\"w=\"x\n", "ok", false},
        {"long number", "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n\"n\"=dword:123456789\n",
         "ok", false},
        {"other type", "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n\"n\"=hex(2):41,00\n", "ok",
         false},
        {"wrapped bytes", "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"\n\"n\"=hex:41,\\\n 42\n",
         "ok", false},
        {"unknown root",
         "REGEDIT4\n[HKEY_NOPE\\k]\n\"v\"=\"no\"\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"", "ok",
         false},
        {"value before a section", "REGEDIT4\n\"v\"=\"no\"\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"",
         "ok", false},
        {"deletion", "REGEDIT4\n[-HKEY_CURRENT_USER\\x]\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"",
         "ok", false},
        {"empty component",
         "REGEDIT4\n[HKEY_CURRENT_USER\\\\x]\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"ok\"", "ok", false},
        {"too deep", deep, "ok", false},
        {"later value wins", "REGEDIT4\n[HKEY_CURRENT_USER\\k]\n\"v\"=\"no\"\n\"V\"=\"ok\"", "ok",
         true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string path = dir.write("r", c.text);
        ScopedEnv env("TREVIK_REGISTRY", path.c_str());
        RegistryKey key(RegistryKey::CurrentUser, "k");
        std::string text;
        // In rows without a readable value key is closed, and the query on it must fail in the
        // same quiet way.
        EXPECT_EQ(key.queryValue("v", text), c.value != nullptr) << c.what;
        if (c.value != nullptr) {
            EXPECT_EQ(text, c.value) << c.what;
        }
        // Where the file may not be written, k either exists already or cannot be made; in both
        // cases setValue has to fail.
        RegistryKey created(RegistryKey::CurrentUser, "k", RegistryKey::OpenOrCreate);
        EXPECT_EQ(created.setValue("new", "1"), c.writable) << c.what;
        if (!c.writable) {
            // Byte for byte, so not even the line ends may change.
            EXPECT_EQ(contentOf(path), c.text) << c.what;
        }
        // A refused write must not linger in memory either: the value is found only if it reached
        // the file.
        EXPECT_EQ(created.queryValue("new", text), c.writable) << c.what;
    }
}

TEST(RegistryKeyFileTest, MissingFileIsEmptyAndCreatedByAWrite) {
    TempDir dir;
    ScopedEnv env("TREVIK_REGISTRY", dir.file("new.reg").c_str());
    // Looking for a key in a missing file neither fails hard nor creates the file; the first write
    // does that.
    EXPECT_FALSE(RegistryKey(RegistryKey::ClassesRoot, "x").isOpen());
    EXPECT_FALSE(fileExists(dir.file("new.reg")));
    RegistryKey(RegistryKey::ClassesRoot, "x", RegistryKey::OpenOrCreate).setDword("n", 1);
    EXPECT_EQ(
        contentOf(dir.file("new.reg")),
        "REGEDIT4\n\n[HKEY_CLASSES_ROOT]\n\n[HKEY_CLASSES_ROOT\\x]\n\"n\"=dword:00000001\n\n\n\n");
    // A directory in the file's place cannot be read, so nothing replaces it.
    ScopedEnv directory("TREVIK_REGISTRY", dir.path().c_str());
    EXPECT_FALSE(RegistryKey(RegistryKey::ClassesRoot, "x", RegistryKey::OpenOrCreate).isOpen());
}

TEST(RegistryKeyFileTest, UserEnvironmentVariables) {
    TempDir dir;
    ScopedEnv env("TREVIK_REGISTRY", dir.file("r").c_str());
    EXPECT_EQ(setUserEnvironmentVariable("PATHX", "one", false), 0);
    // The last argument says whether an existing value may be replaced. "pathx" is the same name
    // as "PATHX", so without that permission the call returns -1 and the value stays "one".
    EXPECT_EQ(setUserEnvironmentVariable("pathx", "two", false), -1);
    std::string text;
    RegistryKey key(RegistryKey::CurrentUser, "Environment");
    ASSERT_TRUE(key.queryValue("PATHX", text));
    EXPECT_EQ(text, "one");
    EXPECT_EQ(setUserEnvironmentVariable("PATHX", "three", true), 0);
    ASSERT_TRUE(key.queryValue("PATHX", text));
    EXPECT_EQ(text, "three");
    EXPECT_EQ(contentOf(dir.file("r")),
              "REGEDIT4\n\n[HKEY_CURRENT_USER]\n\n[HKEY_CURRENT_USER\\Environment]\n"
              "\"PATHX\"=\"three\"\n\n\n\n");
    // Permission to replace does not help when the file cannot be read as a registry: the call
    // fails and the text survives.
    dir.write("r", "not a registry");
    EXPECT_EQ(setUserEnvironmentVariable("PATHX", "four", true), -1);
    EXPECT_EQ(contentOf(dir.file("r")), "not a registry");
}

TEST(RegistryKeyConvertTest, OptionFileBecomesRegistryText) {
    TempDir dir;
    // Lines that are comments, empty, indented or a single word are dropped. A name with one dot
    // loses the part before it, so "Tool.Ab" becomes "Ab", but "a.b.c" stays whole. What follows
    // suppress becomes the name of an empty value in a subkey, and the carriage return of "item B"
    // goes. The names come out sorted by character code, capitals first.
    std::string input = dir.write("opts", "LintaraJava.reportfile out.txt\n"
                                          "suppress item A\n"
                                          "# suppress item C\n"
                                          "\n"
                                          " leading blank\n"
                                          "lone\n"
                                          "a.b.c x\n"
                                          "suppress item B\r\n"
                                          "Tool.Ab \"q\"\n");
    const std::string expected = "REGEDIT4\n\n"
                                 "[HKEY_CURRENT_USER\\Opts]\n"
                                 "\"Ab\"=\"\\\"q\\\"\"\n"
                                 "\"a.b.c\"=\"x\"\n"
                                 "\"reportfile\"=\"out.txt\"\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\Opts\\suppress]\n"
                                 "\"item A\"=\"\"\n"
                                 "\"item B\"=\"\"\n"
                                 "\n"
                                 "\n";
    RegistryKey::convertOptionFile(input, dir.file("out.reg"), "HKEY_CURRENT_USER\\Opts");
    EXPECT_EQ(contentOf(dir.file("out.reg")), expected);
    // Onto itself: the input is read whole before the output is written.
    RegistryKey::convertOptionFile(input, input, "HKEY_CURRENT_USER\\Opts");
    EXPECT_EQ(contentOf(input), expected);
}

TEST(RegistryKeyDeathTest, InvalidRootsAccessesModesAndFiles) {
    // Unlike section names in a file, a root's name passed here must match in case.
    EXPECT_EXIT(RegistryKey::predefinedKey("hkey_current_user"), testing::ExitedWithCode(1),
                fatalText(219, "RegistryKey::predefinedKey(const string): invalid predefined key "
                               "name: hkey_current_user\n"));
    EXPECT_EXIT(RegistryKey::predefinedKey(static_cast<RegistryKey::PredefinedKey>(4)),
                testing::ExitedWithCode(1),
                fatalText(200, "RegistryKey::predefinedKey(const PredefinedKey): invalid "
                               "predefined key: 4\n"));
    // The constructor checks its root through the same function, so its report has the same text
    // and number as the direct call above.
    EXPECT_EXIT(RegistryKey(static_cast<RegistryKey::PredefinedKey>(9), "a"),
                testing::ExitedWithCode(1),
                fatalText(200, "RegistryKey::predefinedKey(const PredefinedKey): invalid "
                               "predefined key: 9\n"));
    EXPECT_EXIT(RegistryKey::accessMask(static_cast<RegistryKey::Access>(3)),
                testing::ExitedWithCode(1),
                fatalText(830, "RegistryKey::accessMask(const Access): invalid access: 3\n"));
    // The mode is checked when the key is opened, after a root that is valid.
    EXPECT_EXIT(RegistryKey(RegistryKey::CurrentUser, "a", static_cast<RegistryKey::Mode>(2)),
                testing::ExitedWithCode(1),
                fatalText(906, "RegistryKey::open(...): invalid mode: 2\n"));
    TempDir dir;
    std::string input = dir.write("in", "a b\n");
    // An input that cannot be opened and an output that cannot be created give the same words; the
    // number and the path tell them apart.
    EXPECT_EXIT(RegistryKey::convertOptionFile(dir.file("none"), dir.file("out"), "K"),
                testing::ExitedWithCode(1),
                fatalText(97, "RegistryKey::convertOptionFile(...): unable to open " +
                                  dir.file("none") + "\n"));
    // The input exists here, so the conversion gets as far as the output, whose directory is
    // missing.
    EXPECT_EXIT(RegistryKey::convertOptionFile(input, dir.file("no/such/out"), "K"),
                testing::ExitedWithCode(1),
                fatalText(104, "RegistryKey::convertOptionFile(...): unable to open " +
                                   dir.file("no/such/out") + "\n"));
}
