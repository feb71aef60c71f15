/*
 * Covers how the program finds its home directory, who the current user is, how signals are
 * trapped, and the version texts. The home override, the environment and the signal handlers are
 * shared by the whole process, so tests clear or restore what they set, and the traps that end the
 * process are installed only in the child of a death test. Several expected values are computed
 * from the running program or user, so the tests do not depend on one machine's layout.
 */
#include "platform/Process.h"
#include "support/Signals.h"
#include "support/User.h"
#include "support/findhome.h"
#include "support/version.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace fs = std::filesystem;

TEST(Findhome, TwoLevelsAboveTheProgramWhateverTorvaneHolds) {
    // Dropping the file name and then its directory turns a program at /r/bin/prog into /r.
    std::string want = fs::path(hostProgramPath()).parent_path().parent_path().string();
    ASSERT_FALSE(want.empty());
    ScopedEnv torvane("TORVANE", "/somewhere/else");
    // Clears any home set earlier, so that the next call has to work it out from the program's
    // path.
    setHome(nullptr);
    ASSERT_NE(findhome(), nullptr);
    EXPECT_STREQ(findhome(), want.c_str());
    EXPECT_EQ(findhome(), findhome()); // kept once found

    // An explicit home wins over the one found before, and clearing it brings the derived one
    // back.
    setHome("/opt/tool");
    EXPECT_STREQ(findhome(), "/opt/tool");
    setHome(nullptr);
    EXPECT_STREQ(findhome(), want.c_str());
}

TEST(Findhome, StripComponents) {
    struct Case {
        const char* path;
        int n;
        const char* result; // null: nothing left
    } cases[] = {
        {"/usr/local/bin/tool", 2, "/usr/local"},
        {"a/b", 1, "a"},
        {"a//b", 1, "a"},
        {"a/b/c", 5, nullptr},
        {"a", 1, nullptr},
        {"/x", 1, nullptr},
        {"keep", 0, "keep"},
    };
    // The text is cut in place, so each case works on a writable copy and a successful answer is
    // the same pointer that went in. A run of separators goes with its component, as "a//b" gives
    // "a". When nothing would be left the answer is null, even for "/x", which does not become
    // "/".
    for (const Case& c : cases) {
        std::string text = c.path;
        char* answer = stripComponents(text.data(), c.n);
        if (c.result == nullptr) {
            EXPECT_EQ(answer, nullptr) << c.path;
        } else {
            EXPECT_EQ(answer, text.data()) << c.path;
            EXPECT_STREQ(answer, c.result) << c.path;
        }
    }
    EXPECT_EQ(stripComponents(nullptr, 1), nullptr);
}

TEST(Findhome, ProgramInPath) {
    TempDir dir;
    fs::create_directories(dir.file("bin"));
    dir.write("bin/tool", "");
    // The first entry does not exist, which must not stop the search from reaching the second.
    ScopedEnv path("PATH", ("/no/such/dir:" + dir.file("bin")).c_str());
    EXPECT_EQ(findProgramInPath("tool"), dir.file("bin/tool"));
    EXPECT_EQ(findProgramInPath("absent"), "");
}

TEST(User, CurrentUser) {
    std::string name = User::currentUserName();
    ASSERT_FALSE(name.empty());
    User me = User::current();
    EXPECT_EQ(me.name(), name);
    EXPECT_EQ(me.home(), User::homeDirectory());
    EXPECT_TRUE(User::isCurrentUser(name));
    EXPECT_FALSE(User::isCurrentUser(name + "-other"));
    EXPECT_EQ(User(name).name(), name);
    // With a home given, another user's name is accepted; the form that takes a name alone works
    // only for the current user.
    User other(name + "-other", Pathname("/home/other"));
    EXPECT_NE(other, me);
    EXPECT_EQ(User(name, Pathname("/elsewhere")), me); // names only
    EXPECT_EQ(other.home().string(), "/home/other");
}

TEST(User, HomeIsHomeElseThePasswordDatabase) {
    // Filled while HOME is unset and compared again below with HOME empty, to show that both cases
    // take the same fallback.
    Pathname fromDatabase;
    {
        ScopedEnv unset("HOME", nullptr);
        fromDatabase = User::homeDirectory();
        EXPECT_FALSE(fromDatabase.empty());
        EXPECT_TRUE(fromDatabase.isAbsolute()) << fromDatabase;
    }
    {
        ScopedEnv empty("HOME", "");
        EXPECT_EQ(User::homeDirectory(), fromDatabase);
    }
    ScopedEnv home("HOME", "/home/u");
    EXPECT_EQ(User::homeDirectory().string(), "/home/u");
    EXPECT_EQ(User::current().home().string(), "/home/u");
}

TEST(UserDeathTest, AnotherUsersNameEndsTheProcess) {
    // The name differs from the current user's by construction, whoever runs the test.
    EXPECT_EXIT(User(User::currentUserName() + "-not-me"), testing::ExitedWithCode(1),
                "^User::name\\(const string\\): error 42\n$");
}

namespace {
// The two handlers do nothing; they exist to have different addresses that can be told apart when
// handed back.
void firstHandler(int) {}
void secondHandler(int) {}
} // namespace

TEST(Signals, SetSignalHandlerAnswersThePreviousOne) {
    int term = signalNumber("SIGTERM");
    ASSERT_NE(term, 0);
    SignalHandler original = set_signal_handler(term, firstHandler);
    EXPECT_EQ(set_signal_handler(term, secondHandler), firstHandler);
    // Puts back the handler found at the start, so later tests see the signal as it was.
    EXPECT_EQ(set_signal_handler(term, original), secondHandler);
}

TEST(Signals, TrappedSignalsInOrder) {
    std::vector<int> want;
    for (const char* name :
         {"SIGINT", "SIGQUIT", "SIGILL", "SIGABRT", "SIGFPE", "SIGSEGV", "SIGTERM"})
        want.push_back(signalNumber(name));
    EXPECT_EQ(trappedSignals(), want);
    // An unknown name gives 0, which is why the test above checks for a nonzero number before
    // using it.
    EXPECT_EQ(signalNumber("SIGBREAK"), 0);
}

TEST(SignalsDeathTest, TrappedSignalEndsWithStatusOne) {
    for (int number : trappedSignals()) {
        // The handler is installed and the signal raised in the child alone. A normal exit with
        // status 1 proves that the handler ran, since the default action would show as death by
        // signal.
        EXPECT_EXIT(
            {
                set_signal_handler(number, exitOnSignal);
                raiseSignal(number);
            },
            testing::ExitedWithCode(1), "")
            << number;
    }
}

TEST(SignalsDeathTest, DefaultActionUndoesTheTrap) {
    int term = signalNumber("SIGTERM");
    EXPECT_EXIT(
        {
            set_signal_handler(term, exitOnSignal);
            set_signal_handler(term, defaultSignalAction());
            raiseSignal(term);
        },
        testing::KilledBySignal(term), "");
}

TEST(Version, TextsAndBanner) {
    EXPECT_STREQ(library_version(), "5.1");
    EXPECT_STREQ(version_cpp_product(), "3.0");
    EXPECT_STREQ(version_java_product(), "1.2");
    EXPECT_STREQ(versionText(), " 5.1");
    const char* banner = "Technical support is available at:\n"
                         "     E-mail:    support@torvane.example\n"
                         "     Web:       http://www.torvane.example/support\n"
                         "     Telephone: +1 800 555 0142\n"
                         "     Fax:       +1 800 555 0143\n";
    std::ostringstream out;
    printSupportBanner(out);
    EXPECT_EQ(out.str(), banner);
    testing::internal::CaptureStdout();
    printSupportBanner();
    // Pushes any text still held in the stdio buffer into the capture before it is read.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), banner);
}
