/*
 * Drives the option reader through its text, file, argument and registry entry points, and
 * compares the calls it makes and the text it prints with exact expectations. A recording subclass
 * turns each call into one string, and capture runs a reading against a new recorder while
 * collecting standard output. The fixture gives every test its own directory, registry file and
 * environment, since the reader takes its input from that process-wide state. Option names and
 * tool aliases are process-wide too, and have to be registered before the first line is read.
 */
#include "driver/options.h"
#include "support/Pathname.h"
#include "support/findhome.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Records every option as "tool|name|word|word...", and the empty call
// before each default file as "-".
class RecordingReader : public OptionReader {
public:
    // The base class reduces the tool name it gets: LintaraJava comes back in calls as
    // lintarajava, and My-Tool as mytool.
    explicit RecordingReader(const char* tool = "LintaraJava") : OptionReader(tool) {}
    void option(const std::string& tool, const std::string& name,
                const std::vector<std::string>& words) override {
        // All three parts must be empty for the marker. An unprefixed line from a file also has an
        // empty tool, but it carries a name and is recorded as "|name|...".
        if (tool.empty() && name.empty() && words.empty()) {
            calls.push_back("-");
            return;
        }
        // Words are joined without escaping, so a word that contains "|" would look like two. An
        // option without words ends after its name, as in "lintarajava|reportfile".
        std::string call = tool + "|" + name;
        for (const std::string& word : words)
            call += "|" + word;
        calls.push_back(call);
    }
    Calls calls;
};

// Registrations outlive a test, and a second one for the same name is refused, so the guard lets
// capture call this before every reading.
void registerTestNames() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Flag 1 has the value lower-cased and stripped of "-" and "_": YES_Please-Now arrives as
    // yespleasenow. Flag 0 passes it on unchanged, which paths such as A_B;C-D need.
    for (const char* name : {"analyzeonly", "javadoc", "globalsuppressions"})
        registerOption(name, 1);
    for (const char* name : {"classpath", "suppressfile"})
        registerOption(name, 0);
    addToolAlias("Ostrel");
    registerOstrelOptions();
}

// Changes the current directory of the whole process for the lifetime of the object.
class ScopedDirectory {
public:
    // The old directory is taken in the initializer list, before the body changes it; the other
    // way round the destructor would return to the new one.
    explicit ScopedDirectory(const std::string& path) : old_(Pathname::currentDirectory()) {
        Pathname::setCurrentDirectory(Pathname(path));
    }
    ~ScopedDirectory() { Pathname::setCurrentDirectory(old_); }
    // A copy would restore the directory a second time, at the end of its own life.
    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;

private:
    Pathname old_;
};

struct Result {
    Calls calls;
    std::string out;
};

// The calls a reading makes and what it prints on standard output.
Result capture(const std::function<void(RecordingReader&)>& reading) {
    registerTestNames();
    // The last reader built decides the tool name, so a new one for each reading also brings
    // LintaraJava back after a test that used another name.
    RecordingReader reader;
    testing::internal::CaptureStdout();
    reading(reader);
    // A braced list is evaluated from left to right. The recorder and the output capture are both
    // finished with here, so a test may call capture again at once.
    return Result{reader.calls, testing::internal::GetCapturedStdout()};
}

// Takes its argument by value, so the recorded calls keep their markers.
Calls withoutMarkers(Calls calls) {
    std::erase(calls, "-");
    return calls;
}

// One value of each kind the reader meets: strings, a dword whose hexadecimal 0a is passed on as
// "10", an unregistered name, and a hex blob that gives neither a call nor a complaint. Under the
// suppressfile subkey the value names become the words and their data is ignored. The Loop key
// names itself, with backslashes doubled as the file format requires.
const char optionsRegistry[] =
    "REGEDIT4\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Torvane\\Opts]\n"
    "\"LintaraJava.verbosity\"=\"2\"\n"
    "\"LintaraJava.javadoc\"=dword:0000000a\n"
    "\"bogus\"=\"1\"\n"
    "\"blob\"=hex:01,02\n"
    "\"reportfile\"=\"Out_File.txt\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Torvane\\Opts\\LintaraJava.suppressfile]\n"
    "\"A.java\"=\"\"\n"
    "\"B.java\"=\"ignored\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Torvane\\Loop]\n"
    "\"optionkey\"=\"HKEY_CURRENT_USER Software\\\\Torvane\\\\Loop\"\n"
    "\"LintaraJava.verbosity\"=\"8\"\n";

} // namespace

// Every test reads in an empty current directory, without TREVIK_TVRC, with
// a registry file of its own.
class OptionTest : public testing::Test {
protected:
    // dir has to be declared first, because the registry path and the current directory are built
    // from it. Members are destroyed in reverse, so the process leaves the directory before dir
    // goes.
    TempDir dir;
    ScopedEnv tvrc{"TREVIK_TVRC", nullptr};
    ScopedEnv registry{"TREVIK_REGISTRY", dir.file("registry").c_str()};
    ScopedDirectory cwd{dir.path()};
};

// A single "=" right after the name separates it from the value, but in "verbosity = 2" the space
// has already done so and "=" becomes a word. A "#" after the name is an ordinary word too.
// Bodyfont is normalised without a prefix, yet keeps Arial_Bold when prefixed with ostrel.
TEST_F(OptionTest, OptionLineForms) {
    struct Case {
        const char* line;
        Calls calls;
        const char* out;
    } cases[] = {
        {"verbosity 2", {"lintarajava|verbosity|2"}, ""},
        {"verbosity=2", {"lintarajava|verbosity|2"}, ""},
        {"verbosity=  2", {"lintarajava|verbosity|2"}, ""},
        {"verbosity = 2", {"lintarajava|verbosity|=|2"}, ""},
        {"  Verbosity\t\t3   ", {"lintarajava|verbosity|3"}, ""},
        {"verbosity 2 # no comment here", {"lintarajava|verbosity|2|#|no|comment|here"}, ""},
        {"reportfile", {"lintarajava|reportfile"}, ""},
        {"suppress item \"a b\"\tfile x", {"lintarajava|suppress|item|a b|file|x"}, ""},
        // The value is normalised only for names with the flag.
        {"Analyze-Only Off", {"lintarajava|analyzeonly|off"}, ""},
        {"analyze_only YES_Please-Now", {"lintarajava|analyzeonly|yespleasenow"}, ""},
        {"classpath A_B;C-D", {"lintarajava|classpath|A_B;C-D"}, ""},
        {"bodyfont Arial_Bold", {"lintarajava|bodyfont|arialbold"}, ""},
        {"visual On_Top", {"lintarajava|visual|On_Top"}, ""},
        // Tool prefixes.
        {"LintaraJava.Report-File stderr", {"lintarajava|reportfile|stderr"}, ""},
        {"lintarajava..verbosity 1", {"lintarajava|verbosity|1"}, ""},
        {"Ostrel.anything 1", {"ostrel|anything|1"}, ""},
        {"ostrel.Body-Font Arial_Bold", {"ostrel|bodyfont|Arial_Bold"}, ""},
        {"ostrel.x.port 1", {}, ""},
        {"Foo.bar 1", {}, "Bad tool in option: foo\n"},
        {"LintaraJava.x.reportfile a", {}, "Bad component in option: x\n"},
        {"nosuch 1", {}, "Bad registry option: nosuch\n"},
        {"LintaraJava.No_Such 1", {}, "Bad registry option: nosuch\n"},
        {"LintaraJava.optionfile x", {"lintarajava|optionfile|x"}, ""},
        // Lines that are no option.
        {"1abc x", {}, ""},
        {"# comment", {}, ""},
        {"!verbosity 2", {}, ""},
        {"=2", {}, ""},
        {"", {}, ""},
        {"   ", {}, ""},
    };
    for (const Case& c : cases) {
        Result r = capture([&](RecordingReader& reader) { reader.readString(c.line); });
        EXPECT_EQ(r.calls, c.calls) << c.line;
        EXPECT_EQ(r.out, c.out) << c.line;
    }
}

TEST_F(OptionTest, OptionFileLines) {
    // A word this long shows that neither a line nor a word is cut at a fixed length.
    std::string longWord(100000, 'x');
    std::string file = dir.write("opts", "# comment\n"
                                         "reportfile out.txt\n"
                                         "   ! LintaraJava.javadoc Off\n"
                                         "LintaraJava.suppress item \\  \n"
                                         "A file \\\n"
                                         "B.java\n"
                                         "bogus 1\n"
                                         "verbosity=3\r\n"
                                         "LintaraJava.classpath " +
                                             longWord +
                                             "\n"
                                             "!\n"
                                             "  ! # x\n"
                                             "ostrel.port 8080\n"
                                             "LintaraJava.verbosity 4 \\");
    Result r = capture([&](RecordingReader& reader) { reader.readFile(file); });
    EXPECT_EQ(r.calls, (Calls{"|reportfile|out.txt", "lintarajava|javadoc|off",
                              "lintarajava|suppress|item|A|file|B.java", "|verbosity|3",
                              "lintarajava|classpath|" + longWord, "ostrel|port|8080",
                              "lintarajava|verbosity|4"}));
    EXPECT_EQ(r.out, "[" + file + ":7] Bad option: bogus\n");

    // Missing files and directories are skipped without a word.
    for (const std::string& path : {dir.file("missing"), dir.path()}) {
        // The second path is an existing directory, which must be passed over just like a file
        // that isn't there.
        Result none = capture([&](RecordingReader& reader) { reader.readFile(path); });
        EXPECT_EQ(none.calls, Calls{}) << path;
        EXPECT_EQ(none.out, "") << path;
    }
}

TEST_F(OptionTest, DefaultFilesInTvrcDirectoryThenCurrentDirectory) {
    TempDir home;
    std::string old = home.write("caldrix.ini", "reportfile <compile> old.txt\n"
                                                "reportfile plain.txt\n"
                                                "reportfile <runtime> x\n"
                                                "reportbanner <All> Off\n"
                                                "compileracronym <*>   X_Y\n"
                                                "verbosity 2\n"
                                                "LintaraJava.verbosity 3\n"
                                                "analyzeonly on\n"
                                                "errorformat <compile\n");
    home.write(".tvrc", "LintaraJava.verbosity 4\n");
    dir.write(".tvrc", "LintaraJava.verbosity 5\n");
    ScopedEnv env("TREVIK_TVRC", home.path().c_str());
    int argc = 1;
    char program[] = "prog";
    char* argv[] = {program, nullptr};
    Result r = capture([&](RecordingReader& reader) { reader.read(argc, argv); });
    // Four markers stand for two file names in each of two directories. The third has no call
    // after it, because the current directory has no caldrix.ini yet.
    EXPECT_EQ(r.calls, (Calls{"-", "|reportfile|old.txt", "|reportbanner|Off",
                              "|compileracronym|X_Y", "|verbosity|2", "|errorformat", "-",
                              "lintarajava|verbosity|4", "-", "-", "lintarajava|verbosity|5"}));
    EXPECT_EQ(r.out, "# Please convert " + old + " to a .tvrc file\n[" + old +
                         ":7] Bad option: lintarajava.verbosity\n");
    EXPECT_EQ(argc, 1);

    // The current directory's files are named from ".".
    dir.write("caldrix.ini", "bogus 1\n");
    // An empty value counts as no directory: two markers remain instead of four. The marker for
    // caldrix.ini is followed by no call, since its one line is refused.
    ScopedEnv unset("TREVIK_TVRC", "");
    Result local = capture([&](RecordingReader& reader) { reader.read(argc, argv); });
    EXPECT_EQ(local.calls, (Calls{"-", "-", "lintarajava|verbosity|5"}));
    EXPECT_EQ(
        local.out,
        "# Please convert ./caldrix.ini to a .tvrc file\n[./caldrix.ini:1] Bad option: bogus\n");
}

// The text may be joined to the switch or be the next argument, and both are removed. The next
// argument is taken whatever it looks like: in "-Zoi -Zoi" the second is the text of the first, so
// "verbosity 1" stays. A switch at the end with nothing after it stays too, and case matters.
TEST_F(OptionTest, ZoiAndZopArgumentsAreReadAndRemoved) {
    std::string file = dir.write("zop", "LintaraJava.verbosity 7\n");
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> left;
        Calls calls;
    } cases[] = {
        {{"prog", "-Zoiverbosity 2", "a.java"}, {"prog", "a.java"}, {"lintarajava|verbosity|2"}},
        {{"prog", "-Zoi", "verbosity 2", "b"}, {"prog", "b"}, {"lintarajava|verbosity|2"}},
        {{"prog", "x", "-Zoi"}, {"prog", "x", "-Zoi"}, {}},
        {{"prog", "-Zop", file, "-Zoi", "javadoc off", "-Zop"},
         {"prog", "-Zop"},
         {"lintarajava|verbosity|7", "lintarajava|javadoc|off"}},
        {{"prog", "-Zop" + file}, {"prog"}, {"lintarajava|verbosity|7"}},
        {{"prog", "-Zoi", "-Zoi", "verbosity 1"}, {"prog", "verbosity 1"}, {}},
        {{"prog", "-Zopmissing", "c"}, {"prog", "c"}, {}},
        {{"prog", "-Zo", "-ZOI x", "-zoi y"}, {"prog", "-Zo", "-ZOI x", "-zoi y"}, {}},
        {{"prog"}, {"prog"}, {}},
    };
    for (const Case& c : cases) {
        // argv points into these strings, so they must be writable and must not be moved or
        // resized while it is in use.
        std::vector<std::string> storage = c.args;
        std::vector<char*> argv;
        for (std::string& arg : storage)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(storage.size());
        Result r = capture([&](RecordingReader& reader) { reader.read(argc, argv.data()); });
        std::vector<std::string> left;
        for (int i = 0; i < argc; ++i)
            left.push_back(argv[size_t(i)]);
        // The message names the first argument after the program. With "prog" alone, 1 % 1 gives
        // index 0 and stays in range.
        EXPECT_EQ(left, c.left) << c.args[1 % c.args.size()];
        // Removing arguments has to move the terminating null down with the rest.
        EXPECT_EQ(argv[size_t(argc)], nullptr);
        // read also goes through the default files, which adds markers even though this directory
        // has none of them.
        EXPECT_EQ(withoutMarkers(r.calls), c.calls) << c.args[1 % c.args.size()];
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(OptionTest, OptionFileChainsStopAtTheDepthLimit) {
    // The files run from f0 to f(limit + 1), so the last one exists and is still not read. With
    // one file fewer, the chain would end by itself and prove nothing.
    const int files = optionIncludeLimit + 2;
    for (int i = 0; i < files; ++i)
        dir.write("f" + std::to_string(i), "LintaraJava.suppressfile f" + std::to_string(i) +
                                               "\noptionfile " +
                                               dir.file("f" + std::to_string(i + 1)) + "\n");
    Result r = capture([&](RecordingReader& reader) { reader.readFile(dir.file("f0")); });
    // One call for f0, read directly, and one for each of the limit's inclusions.
    ASSERT_EQ(r.calls.size(), size_t(optionIncludeLimit + 1));
    EXPECT_EQ(r.calls.back(), "lintarajava|suppressfile|f" + std::to_string(optionIncludeLimit));
}

TEST_F(OptionTest, OptionFileInclusions) {
    // A file that is still being read isn't entered again, even under another spelling such as
    // ./self.
    dir.write("self", "optionfile self\nLintaraJava.verbosity 1\noptionfile ./self\n");
    // Being read before is no obstacle once a file has ended: b is read twice, and each time its
    // inclusion of a is skipped because a is still open. That gives 1, 2, 2.
    dir.write("a", "LintaraJava.verbosity 1\noptionfile b\noptionfile b\n");
    dir.write("b", "LintaraJava.verbosity 2\noptionfile a\n");
    // Read for a named option, each line supplies words instead of an option. "#c" and "9x" are
    // skipped, "!" is removed, and the continued line gives one call with two words.
    dir.write("list.txt", "A.java\n   b.java\n#c\n9x\n! C.java\nlong \\\n tail\n");
    // Here the named option is optionfile itself, so each line is an inclusion: the first leads
    // back to v.txt and is skipped, the second reads inc.tvrc.
    dir.write("v.txt", "optionfile v.txt\ninc.tvrc\n");
    dir.write("inc.tvrc", "LintaraJava.verbosity 9\n");
    createDirectory(dir.file("sub"));
    dir.write("sub/inc.tvrc", "LintaraJava.verbosity 10\n");
    dir.write("inner", "\n\nbogus 2\n");
    ScopedEnv optdir("OPTDIR", dir.path().c_str());
    struct Case {
        const char* file;
        Calls calls;
        std::string out;
    } cases[] = {
        {"optionfile self\n", {"lintarajava|verbosity|1"}, ""},
        {"optionfile a\n",
         {"lintarajava|verbosity|1", "lintarajava|verbosity|2", "lintarajava|verbosity|2"},
         ""},
        {"optionfile LintaraJava.suppressfile list.txt\n",
         {"lintarajava|suppressfile|A.java", "lintarajava|suppressfile|b.java",
          "lintarajava|suppressfile|C.java", "lintarajava|suppressfile|long|tail"},
         ""},
        {"optionfile optionfile v.txt\n", {"lintarajava|verbosity|9"}, ""},
        {"Option_File $OPTDIR/sub/inc.tvrc\noptionfile %o/inc.tvrc\n",
         {"lintarajava|verbosity|10", "lintarajava|verbosity|9"},
         ""},
        {"optionfile\noptionfile a b c\noptionfile \"\"\n", {}, ""},
        {"optionfile inner\nbogus 1\n",
         {},
         "[" + dir.file("inner") + ":3] Bad option: bogus\n[outer:2] Bad option: bogus\n"},
    };
    // The outer file is rewritten for each case and opened by its relative name, which is also how
    // complaints show it. After inner has ended, outer's own name and line count are back in use.
    for (const Case& c : cases) {
        dir.write("outer", c.file);
        Result r = capture([&](RecordingReader& reader) { reader.readFile("outer"); });
        EXPECT_EQ(r.calls, c.calls) << c.file;
        EXPECT_EQ(r.out, c.out) << c.file;
    }
}

// Files that include each other many times over, without a cycle, still
// end: the reading budget stops them.
TEST_F(OptionTest, OptionFilesIncludedManyTimesOverEnd) {
    // Each level doubles the readings: g1 twice, g2 four times, and so on. No file includes one
    // that is still open, so the check for open files can't end this.
    const int files = 30;
    for (int i = 0; i < files; ++i) {
        std::string next = "optionfile g" + std::to_string(i + 1) + "\n";
        dir.write("g" + std::to_string(i), "LintaraJava.verbosity 1\n" + next + next);
    }
    Result r = capture([&](RecordingReader& reader) { reader.readFile("g0"); });
    // Each reading makes one call, and g0 is read directly, outside the budget.
    EXPECT_EQ(r.calls.size(), size_t(optionReadingLimit + 1));
}

TEST_F(OptionTest, OptionKeyReadsRegistryValuesAndSubkeys) {
    // Replaces the file that TREVIK_REGISTRY already names, so it has to be written before the
    // first optionkey line is read.
    dir.write("registry", optionsRegistry);
    ScopedEnv base("KEYBASE", "Software/Torvane");
    // Values come in file order and subkeys after them. The same list serves the second case,
    // where the path uses slashes, a variable and "opts" in lower case.
    const Calls all = {"lintarajava|verbosity|2", "lintarajava|javadoc|10",
                       "lintarajava|reportfile|Out_File.txt", "lintarajava|suppressfile|A.java",
                       "lintarajava|suppressfile|B.java"};
    // With an option name before the root, the key's value names become that option's words. A
    // known root without the key is silent, and so are too few or too many words. Loop is entered
    // once, although its own optionkey value points back to it.
    struct Case {
        const char* line;
        Calls calls;
        const char* out;
    } cases[] = {
        {"optionkey HKEY_CURRENT_USER Software\\Torvane\\Opts", all,
         "Bad registry option: bogus\n"},
        {"optionkey HKEY_CURRENT_USER $KEYBASE/opts", all, "Bad registry option: bogus\n"},
        {"optionkey LintaraJava.suppressfile HKEY_CURRENT_USER "
         "Software/Torvane/Opts/LintaraJava.suppressfile",
         {"lintarajava|suppressfile|A.java", "lintarajava|suppressfile|B.java"},
         ""},
        {"optionkey HKEY_CURRENT_USER Software/Torvane/Loop", {"lintarajava|verbosity|8"}, ""},
        {"optionkey HKEY_CURRENT_USER Software/Torvane/Missing", {}, ""},
        {"optionkey HKEY_LOCAL_MACHINE Software/Torvane/Opts", {}, ""},
        {"optionkey HKEY_CURRENT_USER", {}, ""},
        {"optionkey a HKEY_CURRENT_USER b c", {}, ""},
    };
    for (const Case& c : cases) {
        Result r = capture([&](RecordingReader& reader) { reader.readString(c.line); });
        EXPECT_EQ(r.calls, c.calls) << c.line;
        EXPECT_EQ(r.out, c.out) << c.line;
    }

    // From a file: unprefixed names have no tool, and complaints name the line.
    std::string file = dir.write("keys", "\noptionkey HKEY_CURRENT_USER Software/Torvane/Opts\n");
    Result r = capture([&](RecordingReader& reader) { reader.readFile(file); });
    // Third in file order, after verbosity and javadoc. Read through readString, the same value
    // has lintarajava as its tool.
    EXPECT_EQ(r.calls[2], "|reportfile|Out_File.txt");
    EXPECT_EQ(r.out, "[" + file + ":2] Bad option: bogus\n");
}

TEST_F(OptionTest, UnknownRegistryRootIsFatal) {
    registerTestNames();
    // The block runs in a child process, so the exit doesn't end the test program. The pattern is
    // matched against the child's standard error, and its dots, parentheses and dollar signs are
    // escaped because it is a regular expression.
    EXPECT_EXIT(
        {
            RecordingReader reader;
            reader.readString("optionkey HKEY_NOPE Software");
        },
        testing::ExitedWithCode(1),
        "^RegistryKey\\.cc\\(219\\): RegistryKey::predefinedKey\\(const string\\): invalid "
        "predefined key name: HKEY_NOPE\n@\\(#\\)\\$RCSfile: RegistryKey\\.cc,v \\$");
}

TEST_F(OptionTest, FileAndKeyNamesExpand) {
    // The value contains "%o" and "$X" to show that replaced text isn't expanded again.
    ScopedEnv set("OPT_VALUE", "v%o$X");
    ScopedEnv unset("OPT_UNSET_Q", nullptr);
    // TORVANE must be unset for "$TORVANE" to fall back to the directory from findhome; another
    // unset variable expands to nothing.
    ScopedEnv torvane("TORVANE", nullptr);
    // Supplies the text for "%c".
    setOptionCompilerName("javac");
    const char* home = findhome();
    struct Case {
        const char* text;
        std::string expanded;
    } cases[] = {
        {"$OPT_VALUE/x", "v%o$X/x"},
        {"a$OPT_UNSET_Q.b", "a.b"},
        {"$", "$"},
        {"$-x", "$-x"},
        {"$TORVANE/lib", std::string(home != nullptr ? home : "") + "/lib"},
        {"%a %c %l%o %r %R %t %T", "Linux javac . 5.1 51 5.1.0 510"},
        {"%i", home != nullptr ? home : ""},
        {"%q%%x", "%q%%x"},
        {"100%", "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillwild(c.text), c.expanded) << c.text;
    // The value can't be written down in advance, so its form is checked: twelve characters, all
    // digits.
    std::string stamp = fillwild("%d");
    EXPECT_EQ(stamp.size(), 12u);
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos);

    testing::internal::CaptureStderr();
    // "%D" is left in the text and causes a warning, whereas an unknown letter such as "%q" stays
    // without one.
    EXPECT_EQ(fillwild("a%Db"), "a%Db");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning: %D cannot be used at compile-time; \"a%Db\" will not be expanded.\n");
}

TEST_F(OptionTest, RegistrationsAndToolNames) {
    registerTestNames();
    // These names must stay out of registerTestNames, or the first registration would fail. The
    // first flag wins: testonly keeps 0, so A_B passes unchanged. The normalizing call reduces
    // Test-Only to testonly and is refused, while Fresh_Name becomes freshname with flag 1 and
    // turns A_B into ab.
    EXPECT_TRUE(registerOption("testonly", 0));
    EXPECT_FALSE(registerOption("testonly", 1));
    EXPECT_FALSE(registerNormalizedOption("Test-Only", 1));
    EXPECT_TRUE(registerNormalizedOption("Fresh_Name", 1));
    Result r = capture([&](RecordingReader& reader) {
        reader.readString("testonly A_B");
        reader.readString("freshname A_B");
    });
    EXPECT_EQ(r.calls, (Calls{"lintarajava|testonly|A_B", "lintarajava|freshname|ab"}));

    // The last reader built names the tool.
    RecordingReader other("My-Tool");
    testing::internal::CaptureStdout();
    other.readString("mytool.verbosity 1");
    other.readString("lintarajava.verbosity 1");
    // The former tool name is now as foreign as a made-up one, and its line makes no call.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Bad tool in option: lintarajava\n");
    EXPECT_EQ(other.calls, Calls{"mytool|verbosity|1"});
}
