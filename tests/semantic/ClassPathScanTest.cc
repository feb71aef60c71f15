// What the class-path scanners take: class files in directories (magic,
// the newer-source rule, the load-class-files flag, listed sources),
// entries of archives, package directories, and entries that are neither.
#include "../support/ZipTestArchive.h"
#include "ClassFileTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory tree to fill. A test first writes its files and sets the
// engine's flags, then builds the class path, and last probes it by name: a null result means that
// the scanner left the entry out.
class ClassPathScan : public ClassPathTest {
protected:
    // The test's tree first, the test library after it.
    GlobalDictionary& withTree() { return classPath({tree.path(), classLibrary() + "/classes"}); }
    ClassTree tree;
};

TEST_F(ClassPathScan, ASourceWrittenLaterHidesItsClassFile) {
    struct {
        const char* name;
        bool source;
        int sourceAge; // seconds after the class file
        bool taken;
    } cases[] = {
        {"Newer", true, 100, false},
        {"Older", true, -100, true},
        {"Equal", true, 0, true},
        {"Alone", false, 0, true},
    };
    // The times are set explicitly, since files written one after the other could get equal
    // stamps. Starting a day back keeps base + 100 seconds in the past. Only a strictly newer
    // source hides the class: "Equal" has both files at base and is still taken.
    const auto base = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& c : cases) {
        std::string classFile = tree.writeClass(std::string("p/") + c.name, "java/lang/Object");
        fs::last_write_time(classFile, base);
        if (c.source) {
            std::string source = tree.write(std::string("p/") + c.name + ".java", "class X {}");
            fs::last_write_time(source, base + std::chrono::seconds(c.sourceAge));
        }
    }
    withTree();
    for (const auto& c : cases)
        EXPECT_EQ(remote((std::string("p/") + c.name).c_str()) != nullptr, c.taken) << c.name;
}

// Every class file that opens is taken, as archive entries are: one that is
// no class file is reported when it is read, not skipped without a word.
TEST_F(ClassPathScan, DirectoriesTakeEveryClassFileThatOpens) {
    tree.writeClass("p/Good", "java/lang/Object");
    tree.write("p/Bad.class", "not a class file");
    tree.write("p/Empty.class", "");
    tree.writeClass("p/Upper", "java/lang/Object");
    fs::rename(tree.path() + "/p/Upper.class", tree.path() + "/p/Upper.CLASS");
    // The content starts with the class-file magic, but nothing stands before the suffix. The
    // entry must not turn into a class with an empty name, which the lookup of "p/" checks.
    tree.write("p/.class", "\xca\xfe\xba\xbe");
    tree.write("p/notes.txt", "x");
    // The name fits, but opening a pipe for reading can block until a writer comes, so a scanner
    // that simply opened it could hang here.
    ASSERT_TRUE(makeNamedPipe(tree.path() + "/p/Pipe.class"));
    fs::create_directories(tree.path() + "/p/sub.java");
    tree.writeClass("p/sub.java/Hidden", "java/lang/Object");
    fs::create_directories(tree.path() + "/p/deeper/inner");
    tree.writeClass("p/deeper/inner/Deep", "java/lang/Object");
    GlobalDictionary& global = withTree();
    EXPECT_NE(remote("p/Good"), nullptr);
    EXPECT_NE(remote("p/Bad"), nullptr);
    EXPECT_NE(remote("p/Empty"), nullptr);
    EXPECT_EQ(remote("p/Pipe"), nullptr);
    EXPECT_NE(remote("p/Upper"), nullptr);
    EXPECT_EQ(global.lookupPath("p/"), nullptr);
    EXPECT_EQ(global.lookupPath("p/notes"), nullptr);
    // A directory named sub.java makes no package of its own, so this lookup gives the same answer
    // as the one for p.
    EXPECT_EQ(global.lookupPackage("p.sub.java"), global.lookupPackage("p"));
    EXPECT_NE(remote("p/deeper/inner/Deep"), nullptr);
    // Bad and Empty have been found by now but not read, so no message may exist yet. The two
    // loads below produce the messages, and their order is the order of the expected texts.
    EXPECT_TRUE(engine.texts().empty());
    remote("p/Bad")->ensureLoaded();
    remote("p/Empty")->ensureLoaded();
    // The version numbers equal bytes of the text "not a class file" taken as big-endian pairs: "s
    // " is 0x7320 = 29472 and "as" is 0x6173 = 24947. Changing the text written above changes this
    // message.
    EXPECT_EQ(
        engine.texts(),
        (std::vector<std::string>{
            "Unsupported version of .class file: 29472.24947 (expected 45.3)",
            "Unable to read .class file: " + tree.path() + "/p/Bad.class", "Truncated .class file",
            "Unable to read .class file: " + tree.path() + "/p/Empty.class"}));
}

TEST_F(ClassPathScan, ArchivesTakeEveryClassEntryUnread) {
    TempDir dir;
    // The suffix of the archive itself may be in upper case, but that of an entry may not:
    // p/Upper.CLASS is left out here, while the directory scan takes a file of that name.
    std::string jar = dir.write(
        "lib.JAR", buildZip({ZipTestEntry("p/Bad.class", "not a class file"),
                             ZipTestEntry("p/Upper.CLASS", "\xca\xfe\xba\xbe"),
                             ZipTestEntry("p/Src.java", "class Src {}"),
                             ZipTestEntry("p/q/", "", 0), ZipTestEntry("p/q/R.class", "", 0)})
                       .bytes);
    GlobalDictionary& global = classPath({jar, classLibrary() + "/classes"});
    EXPECT_NE(remote("p/Bad"), nullptr);
    EXPECT_NE(remote("p/q/R"), nullptr);
    EXPECT_EQ(global.lookupPath("p/Upper"), nullptr);
    EXPECT_EQ(global.lookupPath("p/Src"), nullptr);
    // Read when first used: an empty entry cannot be read.
    remote("p/q/R")->ensureLoaded();
    EXPECT_EQ(engine.texts(), std::vector<std::string>{"Unable to read .class file: " + jar});
}

TEST_F(ClassPathScan, WithoutLoadClassFilesOnlyArchivesGiveClasses) {
    tree.writeClass("p/Plain", "java/lang/Object");
    // Has to be cleared before classPath is called. The directory p still becomes a package, only
    // without its classes.
    engine.loadClassFilesFlag = false;
    // The same library is given twice, as a directory and as a jar, so the file unit of String
    // tells which of the two supplied it.
    GlobalDictionary& global =
        classPath({tree.path(), classLibrary() + "/classes", classLibrary() + "/classes.jar"});
    EXPECT_EQ(global.lookupPath("p/Plain"), nullptr);
    EXPECT_NE(global.lookupPackage("p"), nullptr);
    // The directory's java.lang has no classes; the jar's has.
    RemoteUserType* string = remote("java/lang/String");
    ASSERT_NE(string, nullptr);
    EXPECT_TRUE(string->dictionary()->fileunit().isArchive());
}

TEST_F(ClassPathScan, AListedSourceFileIsNotTakenAsAClass) {
    std::string listed = tree.writeClass("p/Listed", "java/lang/Object");
    tree.writeClass("p/Other", "java/lang/Object");
    // The entry is the path exactly as writeClass returned it, and it must be in the set before
    // the tree is put on the class path. p/Other shows that only the listed file is dropped, not
    // its directory.
    engine.sources.insert(listed);
    withTree();
    EXPECT_EQ(remote("p/Listed"), nullptr);
    EXPECT_NE(remote("p/Other"), nullptr);
}

TEST_F(ClassPathScan, InvalidEntriesAreNamedAtVerbosity1) {
    TempDir dir;
    std::string text = dir.write("notes.txt", "x");
    for (int verbosity : {0, 1}) {
        engine.verbosityLevel = verbosity;
        // Capturing has to start before classPath, which writes the messages, and is ended in each
        // pass so that the two verbosity levels do not mix.
        testing::internal::CaptureStderr();
        classPath({"/no/such/entry", text, dir.file("missing.jar"), classLibrary() + "/classes"});
        std::string out = testing::internal::GetCapturedStderr();
        if (verbosity == 0) {
            EXPECT_EQ(out, "");
        } else {
            // The whole text is compared, so the messages must come in class-path order, and the
            // valid library entry at the end must add none.
            EXPECT_EQ(out, "invalid classpath entry \"/no/such/entry\"\n"
                           "invalid classpath entry \"" +
                               text + "\"\ninvalid classpath entry \"" + dir.file("missing.jar") +
                               "\"\n");
        }
        EXPECT_NE(remote("java/lang/String"), nullptr);
    }
}

TEST_F(ClassPathScan, CLASSPATHEntriesAreSearchedFirst) {
    ClassTree early;
    early.writeClass("java/lang/Object", "");
    ClassFileBuilder marked;
    // A second java/lang/String whose extra field marks it: finding that field proves that this
    // copy was chosen and not the library's.
    marked.setClass("java/lang/String", "java/lang/Object");
    marked.addField(0x1, "fromClassPathVariable", "I");
    early.write("java/lang/String.class", marked.bytes());
    // Must be in place before classPath is called. Entry 0 is then the variable's tree, although
    // the call passes only the library.
    ScopedEnv variable("CLASSPATH", early.path().c_str());
    classPath({classLibrary() + "/classes"});
    EXPECT_EQ(engine.global->classPathEntry(0), early.path());
    RemoteUserType* string = remote("java/lang/String");
    ASSERT_NE(string, nullptr);
    EXPECT_NE(FirstMatchClient(string, id("fromClassPathVariable")).result(), nullptr);
}

} // namespace
