/*
 * Pins down the path rules: comparison, joining, splitting, resolving and searching along a list
 * of directories. Most tests are tables of input and expected text, because the operations work on
 * the characters of a path and need no such file to exist; unique names and directory searches are
 * the ones that write real files. Either separator is understood on input, but operations differ
 * in whether they keep its kind, and neighbouring functions differ at the edges, so the odd rows
 * of the tables are the contract to preserve.
 */
#include "support/Pathname.h"
#include "support/FileSearchPath.h"
#include "support/Files.h"
#include "support/path.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {
// Expected values are built from the directory the tests happen to run in, so no fixed location is
// assumed.
std::string cwd() {
    return Pathname::currentDirectory().string();
}
} // namespace

TEST(Pathname, ComparisonFoldsSeparatorsAndKeepsCase) {
    EXPECT_EQ(Pathname("/p/a"), Pathname("\\p\\a"));
    EXPECT_NE(Pathname("/p/a"), Pathname("/p/A"));
    // The backslash counts as a slash, which makes "/a" a prefix of the second path.
    EXPECT_LT(Pathname("/a"), Pathname("\\ab")); // a proper prefix is less
    // Upper-case letters come first, in character code order: 'A' is 65 and 'a' is 97.
    EXPECT_LT(Pathname("/A"), Pathname("/a"));
    EXPECT_GT(Pathname("/b"), Pathname("/a"));
    EXPECT_FALSE(Pathname("/a") > Pathname("\\a"));
    EXPECT_LE(Pathname("/a"), Pathname("\\a"));
    EXPECT_GE(Pathname("/a"), Pathname("\\a"));
    // As a signed character 0xe9 is -23 and sorts before 'b', which is 98. Compared as unsigned it
    // would be 233 and the order would turn round.
    EXPECT_LT(Pathname("/a\xe9"), Pathname("/ab")); // signed characters
}

TEST(Pathname, AbsoluteAndRelative) {
    struct Case {
        const char* path;
        bool absolute, relative;
    } cases[] = {
        {"/x", true, false},           {"/", true, false}, {"\\x", true, false},
        {"//host/share", true, false}, {"x", false, true}, {"./x", false, true},
        {"C:\\x", false, true},        {"", false, false},
    };
    // The two answers are not opposites: an empty path is neither absolute nor relative. A drive
    // letter has no meaning here, so "C:\x" counts as relative.
    for (const Case& c : cases) {
        EXPECT_EQ(Pathname(c.path).isAbsolute(), c.absolute) << c.path;
        EXPECT_EQ(Pathname(c.path).isRelative(), c.relative) << c.path;
    }
}

TEST(Pathname, Resolve) {
    // Each leading ".." cuts one component from the base: for "../../b", "/p/q/r" becomes "/p/q",
    // then "/p", and "/b" is added. Steps inside the path, as in "a/../b", are removed after
    // joining.
    struct Case {
        const char* path;
        const char* base;
        const char* result;
    } cases[] = {
        {"../../b", "/p/q/r", "/p/b"},
        {"..\\..\\b", "/p/q/r", "/p/b"},
        {"./a", "/p", "/p/a"},
        {"..", "/p", "/"}, // the base cut to nothing: the root
        {"../a", "/", "/a"},
        {"..x", "/p", "/p/..x"}, // a name, not a parent
        {".", "/p", "/p"},
        {"././a", "/p/", "/p/a"},
        {"a", "", "/a"},
        {"a/../b", "/p", "/p/b"},
        {"/a/x/../b", "/z", "/a/b"}, // absolute: only made canonical
        {"../b", "q", "q/b"},        // a base without separator stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pathname(c.path).resolve(Pathname(c.base)).string(), c.result)
            << c.path << " against " << c.base;
}

TEST(Pathname, Canonical) {
    // A component and the ".." after it are removed only if a separator stands before the
    // component and more path follows. So "/a/b/../../c" shrinks to "/a/../c" and then "/c", while
    // "a/../b" and "a/b/.." stay. Single dots are kept as well.
    struct Case {
        const char* path;
        const char* result;
    } cases[] = {
        {"a/b/../c", "a/c"},  {"a\\b\\..\\c", "a\\c"}, // separator kinds kept
        {"a/../b", "a/../b"},                          // nothing before it holds a separator
        {"/p/../b", "/b"},    {"/a/b/../../c", "/c"},
        {"a/./b", "a/./b"},   {"a/b/..", "a/b/.."},
        {"/", "/"},           {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pathname(c.path).canonical().string(), c.result) << c.path;
}

// Lexical: nothing is looked up, so missing names and patterns work.
TEST(Pathname, AbsoluteIsLexical) {
    std::string here = cwd();
    // Making a path absolute goes further than canonical: single dots, doubled separators and
    // backslashes disappear too. Going above the root stays at the root, and a trailing slash
    // survives, so "sub/" and "sub" remain different texts.
    struct Case {
        std::string path, result;
    } cases[] = {
        {"/", "/"},
        {"/..", "/"},
        {"/a/./b/../c", "/a/c"},
        {"//a//b", "/a/b"},
        {"\\a\\b", "/a/b"},
        {"/a/b/", "/a/b/"},
        {"no-such-dir/../x/*.java", here + "/x/*.java"},
        {".", here},
        {"", here},
        {"sub/", here + "/sub/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pathname(c.path).absolute().string(), c.result) << c.path;
        // The free function must agree with the method on every row.
        EXPECT_EQ(absolutePath(c.path), c.result) << c.path;
    }
}

TEST(Pathname, LongPathsHaveNoLimit) {
    std::string relative;
    // Each round adds 23 characters, so the loop stops at 3013 after 131 rounds, and the file name
    // brings the length to 3022.
    while (relative.size() < 3000)
        relative += "segment-of-a-long-path/";
    relative += "File.java";
    std::string want = cwd() + "/" + relative;
    EXPECT_EQ(Pathname(relative).absolute().string(), want);
    EXPECT_EQ(absolutePath(relative), want);
    EXPECT_STREQ(abs_path(relative.c_str()), want.c_str());
    // One component of 310 characters is longer than Linux file systems usually allow, yet it
    // passes because nothing is looked up.
    std::string over300 = std::string(310, 'x');
    EXPECT_EQ(Pathname(over300).absolute().string(), cwd() + "/" + over300);
}

TEST(Pathname, Pieces) {
    // The extension starts at the last dot of the last component, so "c.tar.gz" gives "gz" and the
    // dot in "a.b\c" does not count. A directory loses its closing separator unless that is the
    // only one in the path: "/d/x.java" gives "/d", but "d/" stays "d/".
    struct Case {
        const char* path;
        const char* dirname;
        const char* basename;
        const char* extension;
        const char* withoutExtension;
        const char* stem;
    } cases[] = {
        {"/x", "/", "x", "", "/x", "x"},
        {"/d/x.java", "/d", "x.java", "java", "/d/x", "x"},
        {"x", "", "x", "", "x", "x"},
        {"/", "/", "", "", "/", ""},
        {"a/b/c.tar.gz", "a/b", "c.tar.gz", "gz", "a/b/c.tar", "c.tar"},
        {"a.b\\c", "a.b\\", "c", "", "a.b\\c", "c"}, // the only separator stays
        {"d/", "d/", "", "", "d/", ""},
    };
    for (const Case& c : cases) {
        Pathname p(c.path);
        EXPECT_EQ(p.dirname().string(), c.dirname) << c.path;
        EXPECT_EQ(p.basename().string(), c.basename) << c.path;
        EXPECT_EQ(p.extension(), c.extension) << c.path;
        EXPECT_EQ(p.withoutExtension().string(), c.withoutExtension) << c.path;
        EXPECT_EQ(p.stem().string(), c.stem) << c.path;
    }
}

TEST(Pathname, JoinConcatenateRotatePrint) {
    EXPECT_EQ((Pathname("") / Pathname("x")).string(), "x");
    EXPECT_EQ((Pathname("a") / Pathname("b")).string(), "a/b");
    EXPECT_EQ((Pathname("a/") / Pathname("b")).string(), "a/b");
    // A left side that already ends in a separator of either kind gets no second one, and an empty
    // left side gets none at all.
    EXPECT_EQ((Pathname("a\\") / Pathname("b")).string(), "a\\b");
    Pathname p("Abz");
    EXPECT_EQ((p + Pathname(".java")).string(), "Abz.java");
    // Unlike the slash operator, plus adds no separator; the one in the result comes from the
    // right-hand text.
    p += Pathname("/c");
    EXPECT_EQ(p.string(), "Abz/c");
    // Letters move 13 places within their own case and wrap at the end, so 'A' becomes 'N' and 'z'
    // becomes 'm'; the slash is left alone.
    EXPECT_EQ(p.rotated().string(), "Nom/p");
    std::ostringstream out;
    out << p;
    EXPECT_EQ(out.str(), "Abz/c");
    EXPECT_EQ(p.length(), 5u);
    EXPECT_EQ(p[3], '/');
}

TEST(Pathname, UniqueName) {
    TempDir dir;
    Pathname base(dir.file("report"));
    EXPECT_EQ(Pathname::uniqueName(base, "txt").string(), dir.file("report_1000.txt"));
    dir.write("report_1000.txt", "");
    EXPECT_EQ(Pathname::uniqueName(base, "txt").string(), dir.file("report_1001.txt"));
    // Together with the file written above, all 1000 numbers from 1000 to 1999 are now taken, and
    // the answer is an empty path, not a name that exists.
    for (int n = 1001; n <= 1999; ++n)
        dir.write("report_" + std::to_string(n) + ".txt", "");
    EXPECT_TRUE(Pathname::uniqueName(base, "txt").empty());
}

TEST(PathStrings, BaseNameAndFriends) {
    // The suffix is removed whatever its letter case, unlike path comparison, where case counts.
    EXPECT_EQ(baseName("dir/File.JAVA", ".java"), "File");
    EXPECT_EQ(baseName("\\x"), "\\x"); // the first character is no separator
    EXPECT_EQ(baseName("a\\b/c.java"), "c.java");
    EXPECT_EQ(baseName(".java", ".java"), "");
    EXPECT_STREQ(baseNamePtr("a/b\\c"), "c");
    EXPECT_STREQ(baseNamePtr("abc"), "abc");
    // The answer starts at the separator itself, not after it, and is null when there is none.
    EXPECT_STREQ(firstSeparatorPtr("ab\\c/d"), "\\c/d");
    EXPECT_EQ(firstSeparatorPtr("abc"), nullptr);
}

TEST(PathStrings, DirNameAndExtension) {
    // This differs from Pathname::dirname at the root: "/x" gives an empty text here and "/"
    // there. A run of separators before the name is dropped whole.
    struct Case {
        const char* path;
        const char* dirName;
    } cases[] = {
        {"a///b", "a"}, {"/usr/bin/x", "/usr/bin"},
        {"x", ""},      {"/x", ""},
        {"C:x", ""}, // no drive letters here
        {"a\\b", "a"},  {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dirName(c.path), c.dirName) << c.path;

    std::string stem, extension;
    EXPECT_TRUE(splitExtension("a/b.c", stem, extension));
    EXPECT_EQ(stem, "a/b");
    EXPECT_EQ(extension, "c");
    // A closing dot still counts as a split, with an empty extension; the return value is what
    // tells this from having no extension.
    EXPECT_TRUE(splitExtension("x.tar.", stem, extension));
    EXPECT_EQ(stem, "x.tar");
    EXPECT_EQ(extension, "");
    // A dot in a directory name, or one that begins the file name, does not start an extension.
    EXPECT_FALSE(splitExtension("a.b/c", stem, extension));
    EXPECT_FALSE(splitExtension(".profile", stem, extension));
}

TEST(PathStrings, SeparatorsCaseAndSameFile) {
    EXPECT_EQ(dropTrailingSeparator("a/"), "a");
    // One separator is dropped per call, not the whole run.
    EXPECT_EQ(dropTrailingSeparator("a//"), "a/");
    EXPECT_EQ(dropTrailingSeparator("a"), "a");
    // An array and not a literal, because this overload shortens the text in place and returns
    // whether it removed something.
    char text[] = "dir\\";
    EXPECT_TRUE(dropTrailingSeparator(text));
    EXPECT_STREQ(text, "dir");
    EXPECT_FALSE(dropTrailingSeparator(text));
    EXPECT_TRUE(equalsIgnoreCase("Foo.Java", "fOO.jAVA"));
    EXPECT_FALSE(equalsIgnoreCase("Foo", "Fo"));
    EXPECT_TRUE(charEqualsIgnoreCase('q', 'Q'));

    EXPECT_TRUE(sameFile("a/b.java", "a/b.java"));
    // The names are compared after normalizing, so neither file has to exist.
    EXPECT_TRUE(sameFile("a/b.java", "./a/x/../b.java"));
    EXPECT_TRUE(sameFile("a\\b.java", "a/b.java"));
    EXPECT_FALSE(sameFile("a/X.java", "a/x.java")); // letter case counts
    EXPECT_FALSE(sameFile("a/b.java", "c/b.java"));
    EXPECT_EQ(toBackslashes("/a/b"), "\\a\\b");
    char slashes[] = "x/y";
    EXPECT_STREQ(toBackslashesInPlace(slashes), "x\\y");
    EXPECT_STREQ(platformName(), "Linux");
    EXPECT_EQ(copyPath("a/b"), "a/b");
}

TEST(PathStrings, AbsPathRelative) {
    const char* empty = "";
    // These compare pointers, not texts: an empty or null argument is handed back unchanged.
    EXPECT_EQ(abs_path_relative(empty, "/base"), empty);
    EXPECT_EQ(abs_path_relative(nullptr, "/base"), nullptr);
    EXPECT_STREQ(abs_path_relative("../x", "/base/sub"), "/base/x");
    EXPECT_STREQ(abs_path("/a/./b"), "/a/b");
    // The answer is one buffer, overwritten by the next call.
    const char* first = abs_path("/one");
    // Feeds an earlier answer back in as the argument, so the function must not clobber its input
    // before it has read it. The base is ignored because the path is absolute.
    EXPECT_STREQ(abs_path_relative(first, "/ignored"), "/one");
}

TEST(FileSearchPath, FromEnvironmentToStringContains) {
    ScopedEnv list("LINTARA_TEST_LIST", "a;b:c\n\r\nd;;x\\y");
    FileSearchPath path = FileSearchPath::fromEnvironment("LINTARA_TEST_LIST");
    // Semicolon, colon, newline and return all separate entries, and the empty pieces between them
    // are dropped, which leaves five. Each entry is written with a semicolon after it and keeps
    // its own separator kind.
    EXPECT_EQ(path.toString(), "a;b;c;d;x\\y;");
    EXPECT_TRUE(path.contains(Pathname("b")));
    EXPECT_TRUE(path.contains(Pathname("x/y")));
    EXPECT_FALSE(path.contains(Pathname("B")));
    // Appending a list to itself must stop at the original five entries, although the list grows
    // while it is being read.
    path.append(path);
    EXPECT_EQ(path.size(), 10u);
    FileSearchPath copy = path;
    copy.append(Pathname("e"));
    EXPECT_EQ(copy.size(), 11u);
    // The copy has its own entries, so adding to it leaves the source at ten.
    EXPECT_EQ(path.size(), 10u);
    ScopedEnv unset("LINTARA_TEST_LIST", nullptr);
    EXPECT_EQ(FileSearchPath::fromEnvironment("LINTARA_TEST_LIST").size(), 0u);
}

TEST(FileSearchPath, FindTakesTheFirstFileInOrder) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("one/tool"));
    std::filesystem::create_directories(dir.file("two"));
    std::filesystem::create_directories(dir.file("three"));
    dir.write("two/tool", "");
    dir.write("three/tool", "");
    dir.write("three/only", "");
    FileSearchPath path;
    for (const char* d : {"one", "two", "three"})
        path.append(Pathname(dir.file(d)));
    EXPECT_EQ(path.find("tool").string(), dir.file("two/tool")); // a directory is skipped
    EXPECT_EQ(path.find("only").string(), dir.file("three/only"));
    EXPECT_TRUE(path.find("missing").empty());
    EXPECT_TRUE(path.find("").empty());
    // An absolute name is found directly, without being joined to the listed directories.
    EXPECT_EQ(path.find(dir.file("three/only")).string(), dir.file("three/only"));

    // PATH is split at colons. The directory one/tool is passed over here too, so the file in
    // three is the answer.
    ScopedEnv systemPath("PATH", (dir.file("one") + ":" + dir.file("three")).c_str());
    EXPECT_EQ(FileSearchPath::findInSystemPath("tool").string(), dir.file("three/tool"));
    EXPECT_TRUE(FileSearchPath::findInSystemPath("nothing").empty());
}
