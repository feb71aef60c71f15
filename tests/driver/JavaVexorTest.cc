/*
 * Checks how JavaVexor edits the host's argument vector in place and in which cases it ends the
 * process itself. Arguments supplies the count and pointers that JavaVexor changes, and afterwards
 * shows what is left. The cases that end the process run as death tests, in a child process whose
 * exit status and stderr are compared, so the JavaVexor has to be built inside the tested
 * statement.
 */
#include "driver/JavaVexor.h"
#include "support/Pathname.h"
#include "support/Signals.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScopedDirectory {
public:
    // old_ is read in the initialiser list, before the body changes the directory.
    explicit ScopedDirectory(const std::string& path) : old_(Pathname::currentDirectory()) {
        Pathname::setCurrentDirectory(Pathname(path));
    }
    ~ScopedDirectory() { Pathname::setCurrentDirectory(old_); }
    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;

private:
    Pathname old_;
};

// An argument vector as a host has it: writable strings, a null at the end.
class Arguments {
public:
    // The pointers lead into words_, so they are taken after the move, and a copy of the object
    // would still point into the strings of the original.
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {
        for (std::string& word : words_)
            pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
        count = static_cast<int>(words_.size());
    }
    char** argv() { return pointers_.data(); }
    // Follows the count as it stands now, so after readOptions() it gives the words that were not
    // taken out.
    std::vector<std::string> left() const {
        std::vector<std::string> result;
        for (int i = 0; i < count; ++i)
            result.push_back(pointers_[i]);
        return result;
    }
    // The closing null has to move up when words are removed, since a host may look for it instead
    // of the count.
    bool terminated() const { return pointers_[count] == nullptr; }

    int count;

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

} // namespace

// Every test runs in an empty directory without option files around it.
class JavaVexorTest : public testing::Test {
protected:
    TempDir dir;
    ScopedEnv tvrc{"TREVIK_TVRC", nullptr};
    ScopedEnv registry{"TREVIK_REGISTRY", nullptr};
    // Declared after dir, whose path it needs, and destroyed before it.
    ScopedDirectory cwd{dir.path()};
};

TEST_F(JavaVexorTest, ReadOptionsTakesOptionArgumentsOut) {
    dir.write("opts", "LintaraJava.patchlevel 1 2 3\n");
    // "-Zoi" takes the next word with it, while "-Zopopts" carries the file name "opts" in the
    // same word. Ten words become five.
    Arguments args({"lintara", "-Zoi", "analyzeonly off", "A.java", "-Zopopts", "-Zvm", "-Zoi",
                    "compiler cc", "B.java", "-Zop"});
    JavaVexor vexor(args.count, args.argv(), false);
    EXPECT_TRUE(vexor.analyzeOnly());
    vexor.readOptions();
    EXPECT_FALSE(vexor.analyzeOnly());
    // A last "-Zop" with nothing to take stays.
    EXPECT_EQ(args.left(),
              (std::vector<std::string>{"lintara", "A.java", "-Zvm", "B.java", "-Zop"}));
    EXPECT_TRUE(args.terminated());
}

TEST_F(JavaVexorTest, BannerAndUsageEndTheProcess) {
    // No source file is given, so the banner is printed, with the three patch level words in
    // parentheses and the program name without its directory.
    EXPECT_EXIT(
        {
            Arguments args({"/usr/bin/lintara", "-Zoi", "patchlevel a b c"});
            JavaVexor vexor(args.count, args.argv(), false);
            vexor.readOptions();
        },
        testing::ExitedWithCode(0),
        "^Lintara for Java 1\\.2 \\(a b c\\) \n(.*\n)*For more info, type \"lintara --\"\n$");
    // A backslash also ends the directory part, and ".exe" is kept.
    EXPECT_EXIT(
        {
            Arguments args({"bin\\lintara.exe", "--", "A.java"});
            JavaVexor vexor(args.count, args.argv(), false);
            vexor.readOptions();
        },
        testing::ExitedWithCode(0), "^Usage: lintara.exe \\[options\\] \\.\\.\\.\n");
}

TEST_F(JavaVexorTest, VisualCafeNeedsTheViewer) {
    EXPECT_EXIT(
        {
            Arguments args({"lintara", "A.java"});
            JavaVexor vexor(args.count, args.argv(), true);
            vexor.readOptions();
            vexor.setOutputDevice();
        },
        testing::ExitedWithCode(0),
        "^Lintara For Java: When running Lintara For Java from Visual Cafe you must send your "
        "report to Ostrel\\.  See the Lintara For Java Control Panel to set this option\n$");
}

TEST_F(JavaVexorTest, TrappedSignalsEndWithStatusOne) {
    for (int signal : trappedSignals()) {
        // Names the signal in a failure, as the loop repeats the same lines.
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                Arguments args({"lintara"});
                JavaVexor vexor(args.count, args.argv(), false);
                vexor.trapSignal(true);
                raiseSignal(signal);
            },
            testing::ExitedWithCode(1), "");
    }
    const int term = signalNumber("SIGTERM");
    // With trapping switched off again the signal itself kills the child, instead of an exit with
    // status 1.
    EXPECT_EXIT(
        {
            Arguments args({"lintara"});
            JavaVexor vexor(args.count, args.argv(), false);
            vexor.trapSignal(true);
            vexor.trapSignal(false);
            raiseSignal(term);
        },
        testing::KilledBySignal(term), "");
}
