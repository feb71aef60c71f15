// The viewer link against the stand-in viewer on a thread: every packet it
// is sent, byte for byte.
#include "driver/OstrelStrategy.h"
#include "driver/ErrorMessages.h"
#include "frontend/ParserMessages.h"
#include "support/Files.h"
#include "support/Process.h"
#include "support/User.h"
#include "support/ViewerWindow.h"
#include "tests/standin/OstrelStandIn.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string& tag = messagingTag;

std::string pid() {
    return std::to_string(processId());
}

std::string connectBytes(const std::string& client, const std::string& tag, std::time_t when) {
    const std::string first = "ostrel-1/javavexor/unknown|<><-1><><>|<" + client + "><0><" +
                              User::currentUserName() + "><" + tag + "><byFile>";
    const std::string second =
        "<" + client + "><" + pid() + "><" + tag + "><0><localhost><" + std::to_string(when) + ">";
    return wireWord(static_cast<std::uint32_t>(threadId())) +
           wireWord(static_cast<std::uint32_t>(processId())) + wireString(first) + second + '\0' +
           messagingTag;
}

// The connect payload of the packet, sent at some second in the range.
bool isConnectPayload(const StandInPacket& packet, const std::string& client,
                      const std::string& tag, std::time_t before, std::time_t after) {
    for (std::time_t when = before; when <= after; ++when)
        if (packet.bytes == connectBytes(client, tag, when))
            return true;
    return false;
}

std::string directoryBytes() {
    return directoryRecord(processId(), currentDirectory());
}

class Position : public ResolverPosition {
public:
    std::string currentFile() const override { return "/src/Bar.java"; }
    long currentLine() const override { return 7; }
};

// A runtime directory of the test's own, the stand-in's socket in it, and
// waits short enough for tests.
class OstrelStrategyTest : public testing::Test {
protected:
    void SetUp() override {
        fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
        OstrelPauses pauses;
        pauses.afterStart = 0;
        pauses.betweenLooks = 100;
        pauses.afterReply = 0;
        pauses.replyTimeout = 300;
        setOstrelPauses(pauses);
        forgetViewerWindows();
    }
    void TearDown() override {
        viewer.reset();
        setOstrelPauses(OstrelPauses());
        forgetViewerWindows();
    }

    void startViewer(StandInOptions options = StandInOptions()) {
        options.socketPath = standInSocketPath(runtime.path());
        viewer = std::make_unique<OstrelStandIn>(options);
        ASSERT_TRUE(viewer->bound());
        viewer->start();
    }

    std::unique_ptr<OstrelStrategy> connect() {
        return std::make_unique<OstrelStrategy>("LintaraJava", "", 10, 3, arguments);
    }

    // A program "ostrel" on the search path that notes that it ran.
    void placeViewerProgram(const std::string& body) {
        const std::string path = bin.write("ostrel", "#!/bin/sh\n" + body + "\n");
        fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
    }

    TempDir runtime;
    TempDir bin;
    ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().c_str()};
    ScopedEnv path{"PATH", (bin.path() + ":/usr/bin:/bin").c_str()};
    char program[8] = "lintara";
    char option[3] = "-x";
    char file[7] = "A.java";
    char* arguments[4] = {program, option, file, nullptr};
    std::unique_ptr<OstrelStandIn> viewer;
};

} // namespace

TEST_F(OstrelStrategyTest, ConnectsWithTheThreeContextRecordsAndDisconnects) {
    startViewer();
    placeViewerProgram("touch " + bin.file("started"));
    const std::time_t before = std::time(nullptr);
    {
        std::unique_ptr<OstrelStrategy> link = connect();
        EXPECT_TRUE(link->connected());
        EXPECT_EQ(link->clientId(), 7);
    }
    const std::time_t after = std::time(nullptr);
    // The window was there: nothing was started.
    EXPECT_FALSE(fs::exists(bin.file("started")));

    const std::vector<StandInPacket> packets = viewer->packets();
    ASSERT_EQ(packets.size(), 5u);
    for (const StandInPacket& packet : packets) {
        EXPECT_EQ(packet.code, 0x4Au);
        EXPECT_EQ(packet.wParam, 0u);
        EXPECT_EQ(packet.count, packet.bytes.size());
    }
    EXPECT_EQ(packets[0].dataWord, 0u);
    EXPECT_TRUE(isConnectPayload(packets[0], "LintaraJava", "", before, after)) << packets[0].bytes;

    std::vector<std::string> environment;
    for (char** entry = environmentVector(); *entry != nullptr; ++entry)
        environment.push_back(*entry);
    const std::string expected[] = {
        directoryBytes(), listRecord("command line", processId(), {"lintara", "-x", "A.java"}),
        listRecord("environment", processId(), environment), tag};
    for (std::size_t i = 1; i < packets.size(); ++i) {
        EXPECT_EQ(packets[i].dataWord, 7u) << i;
        EXPECT_EQ(packets[i].bytes, expected[i - 1]) << i;
    }
}

TEST_F(OstrelStrategyTest, OneRecordPerReport) {
    startViewer();
    Position position;
    const std::string trailer = "><localhost><Today><Now><" + pid() + "><Torvane Builtin>";
    struct Case {
        CountedRef<Message> message;
        std::string item, trace;
    } cases[] = {
        {CountedRef<Message>(new JavaRuleMessage(false, "/src/dir/Foo.java", 12, "Foo", "1",
                                                 "Avoid unused variables", "PV", "Unused x")),
         "<qtr-1></src/dir/Foo.java><12><Foo><Avoid unused variables><Possible Violation" + trailer,
         "Unused x\n<BEGINSTACKTRACE>\n</src/dir/Foo.java:12>    Foo.java:12\n<ENDSTACKTRACE>"},
        // A rule report without a line: the field is missing in the item and
        // reads "unknown" in the trace.
        {CountedRef<Message>(
             new JavaRuleMessage(false, "Foo.java", -1, "Foo", "20", "Names", "V", "Bad name")),
         "<qtr-20><Foo.java><<UNKNOWN:line>><Foo><Names><Violation" + trailer,
         "Bad name\n<BEGINSTACKTRACE>\n<Foo.java:unknown>    Foo.java:unknown\n<ENDSTACKTRACE>"},
        {CountedRef<Message>(new JavaResolverMessage(false, &position, "Unable to resolve")),
         "<qtr-<UNKNOWN:item>></src/Bar.java><7><<UNKNOWN:class>><<UNKNOWN:error "
         "description>><<UNKNOWN:severity>" +
             trailer,
         "Unable to resolve\n<BEGINSTACKTRACE>\n</src/Bar.java:7>    Bar.java:7\n<ENDSTACKTRACE>"},
        // A front-end message without a position.
        {CountedRef<Message>(new JavaMessage(true, "Truncated .class file")),
         "<qtr-<UNKNOWN:item>><<UNKNOWN:file>><<UNKNOWN:line>><<UNKNOWN:class>><<UNKNOWN:error "
         "description>><<UNKNOWN:severity>" +
             trailer,
         "Truncated .class file\n<BEGINSTACKTRACE>\n<:>    :\n<ENDSTACKTRACE>"},
    };
    std::unique_ptr<OstrelStrategy> link = connect();
    for (const Case& c : cases)
        link->print(c.message);
    link.reset();
    const std::vector<StandInPacket> packets = viewer->packets();
    ASSERT_EQ(packets.size(), 4 + std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const StandInPacket& packet = packets[4 + i];
        const std::size_t n = cases[i].item.size();
        const std::size_t m = cases[i].trace.size();
        EXPECT_EQ(packet.dataWord, 7u);
        EXPECT_EQ(packet.bytes, reportRecord(cases[i].item, cases[i].trace)) << i;
        // The first word counts the two texts with their counts and zeros.
        EXPECT_EQ(packet.bytes.substr(0, 4), wireWord(static_cast<std::uint32_t>(n + m + 10)));
        EXPECT_EQ(packet.bytes.size(), n + m + 14 + tag.size());
    }
    EXPECT_EQ(packets.back().bytes, tag);
}

// However long the names, the connect payload holds them whole, and the
// headers of the context records the tag.
TEST_F(OstrelStrategyTest, LongNamesAreSentWhole) {
    startViewer();
    const std::string client(3000, 'c');
    const std::string longTag(2500, 't');
    const std::time_t before = std::time(nullptr);
    OstrelStrategy(client, longTag, 10, 0, nullptr);
    const std::time_t after = std::time(nullptr);
    const std::vector<StandInPacket> packets = viewer->packets();
    ASSERT_EQ(packets.size(), 5u);
    EXPECT_TRUE(isConnectPayload(packets[0], client, longTag, before, after));
    EXPECT_NE(packets[1].bytes.find("<cwd><" + longTag + "><0>"), std::string::npos);
    EXPECT_NE(packets[2].bytes.find("<command line><" + longTag + "><0>"), std::string::npos);
}

// A record too large for the socket is lost on its own; the link goes on.
TEST_F(OstrelStrategyTest, ARecordTooLargeForTheSocketIsLostAlone) {
    startViewer();
    std::string huge(16 << 20, 'h');
    char* argv[] = {program, huge.data(), nullptr};
    {
        OstrelStrategy link("LintaraJava", "", 10, 2, argv);
        EXPECT_TRUE(link.connected());
        link.print(CountedRef<Message>(new JavaMessage(false, "after")));
    }
    const std::vector<StandInPacket> packets = viewer->packets();
    ASSERT_EQ(packets.size(), 5u);
    EXPECT_EQ(packets[1].bytes, directoryBytes());
    EXPECT_NE(packets[2].bytes.find("<environment>"), std::string::npos);
    EXPECT_NE(packets[3].bytes.find("after\n<BEGINSTACKTRACE>"), std::string::npos);
    EXPECT_EQ(packets[4].bytes, tag);
}

// How many user messages the viewer answers the connect payload with.
TEST_F(OstrelStrategyTest, TheClientIdIsTheLastUserMessage) {
    struct Case {
        int userMessages;
        bool connected;
        int clientId;
        std::size_t packets; // what the viewer gets, connect to disconnect
    } cases[] = {
        {1, true, 7, 5},
        {9, true, 15, 5},
        // Ten is too many: no connection.
        {10, false, -1, 1},
        // None: no client id, so nothing more is sent, and the first report
        // ends the connection.
        {0, true, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userMessages);
        StandInOptions options;
        options.userMessages = c.userMessages;
        startViewer(options);
        std::unique_ptr<OstrelStrategy> link = connect();
        EXPECT_EQ(link->connected(), c.connected);
        EXPECT_EQ(link->clientId(), c.clientId);
        link->print(CountedRef<Message>(new JavaMessage(false, "report")));
        EXPECT_EQ(link->connected(), c.connected && c.clientId >= 0);
        link.reset();
        EXPECT_EQ(viewer->packets().size(), c.packets + (c.clientId >= 0 ? 1 : 0));
        viewer.reset();
        forgetViewerWindows();
    }
}

// An absent or silent viewer costs nothing but the attempts to find it, and
// no report is ever sent.
TEST_F(OstrelStrategyTest, WithoutAViewerNothingIsSent) {
    // No viewer and no program to start.
    std::unique_ptr<OstrelStrategy> link = connect();
    EXPECT_FALSE(link->connected());
    link->print(CountedRef<Message>(new JavaMessage(false, "dropped")));
    link.reset();

    // A viewer that never replies counts as gone after the reply timeout.
    StandInOptions silent;
    silent.reply = false;
    startViewer(silent);
    link = connect();
    EXPECT_FALSE(link->connected());
    link.reset();
    EXPECT_EQ(viewer->packets().size(), 1u);
    // Gone for good: it is not asked again.
    link = connect();
    EXPECT_FALSE(link->connected());
    EXPECT_EQ(viewer->packets().size(), 1u);
}

// The context records carry the environment, so the viewer is reached only
// in a directory that is the user's own and nobody else's.
TEST_F(OstrelStrategyTest, OnlyAPrivateDirectoryLeadsToTheViewer) {
    startViewer();
    const std::string linked = bin.file("runtime-link");
    fs::create_directory_symlink(runtime.path(), linked);
    struct Case {
        std::string directory;
        fs::perms mode;
    } cases[] = {
        {runtime.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec},
        {runtime.path(), fs::perms::owner_all | fs::perms::others_exec},
        {linked, fs::perms::owner_all},
        {runtime.file("missing"), fs::perms::owner_all},
    };
    for (const Case& c : cases) {
        fs::permissions(runtime.path(), c.mode, fs::perm_options::replace);
        ScopedEnv directory("XDG_RUNTIME_DIR", c.directory.c_str());
        EXPECT_FALSE(connect()->connected()) << c.directory;
        forgetViewerWindows();
    }
    EXPECT_TRUE(viewer->packets().empty());
}

// A viewer that runs as another user is no viewer of ours, even with its
// socket in our own directory. Only root can set this up.
TEST_F(OstrelStrategyTest, AViewerOfAnotherUserIsRefused) {
    TempDir other;
    const std::string nobody = other.file("nobody");
    Argv prepare(std::string("sh -c \"mkdir ") + nobody + " && chown 65534:65534 " + nobody + "\"");
    if (Process::run(prepare) != 0)
        GTEST_SKIP() << "needs root to run a viewer as another user";
    for (bool asAnotherUser : {true, false}) {
        SCOPED_TRACE(asAnotherUser);
        Argv command;
        if (asAnotherUser)
            for (const char* word : {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"})
                command.push_back(word);
        for (const std::string& word : {std::string(LINTARA_OSTREL_STANDIN), std::string("--once"),
                                        std::string("--log"), nobody + "/log"})
            command.push_back(word);
        std::unique_ptr<Process> standIn;
        {
            ScopedEnv runtimeOfItsOwn("XDG_RUNTIME_DIR", nobody.c_str());
            standIn = std::make_unique<Process>(command);
        }
        const std::string socket = standInSocketPath(nobody);
        for (int i = 0; i < 500 && !fs::exists(socket); ++i)
            Timeout(10).sleep();
        ASSERT_TRUE(fs::exists(socket));
        fs::rename(socket, standInSocketPath(runtime.path()));
        std::unique_ptr<OstrelStrategy> link = connect();
        EXPECT_EQ(link->connected(), !asAnotherUser);
        link.reset();
        standIn->kill();
        standIn->wait();
        forgetViewerWindows();
    }
}

// A viewer that has gone takes reports nowhere; one that comes back gets
// them again, since every send looks for the window anew.
TEST_F(OstrelStrategyTest, ReportsFollowTheWindow) {
    startViewer();
    std::unique_ptr<OstrelStrategy> link = connect();
    ASSERT_TRUE(link->connected());
    viewer.reset();
    link->print(CountedRef<Message>(new JavaMessage(false, "lost")));
    EXPECT_TRUE(link->connected());
    startViewer();
    link->print(CountedRef<Message>(new JavaMessage(false, "seen")));
    link.reset();
    const std::vector<StandInPacket> packets = viewer->packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_NE(packets[0].bytes.find("seen\n<BEGINSTACKTRACE>"), std::string::npos);
    EXPECT_EQ(packets[1].bytes, tag);
}

// No window: the program "ostrel" is started, and the window it opens found.
TEST_F(OstrelStrategyTest, StartsTheViewerWhenItsWindowIsMissing) {
    const std::string log = bin.file("viewer.log");
    placeViewerProgram(std::string("exec '") + LINTARA_OSTREL_STANDIN + "' --once --log '" + log +
                       "'");
    std::unique_ptr<OstrelStrategy> link = connect();
    EXPECT_TRUE(link->connected());
    link->print(CountedRef<Message>(new JavaMessage(false, "report")));
    link.reset();
    const std::vector<StandInPacket> packets = readStandInLog(log);
    ASSERT_EQ(packets.size(), 6u);
    EXPECT_EQ(packets[0].dataWord, 0u);
    EXPECT_EQ(packets[1].bytes, directoryBytes());
    EXPECT_EQ(packets[5].bytes, tag);
}

// A viewer program that hands over to the viewer and ends is taken back
// rather than left behind as a zombie of this process.
TEST_F(OstrelStrategyTest, AViewerProgramThatEndsIsTakenBack) {
    const std::string pidFile = bin.file("launcher.pid");
    placeViewerProgram("echo $$ > '" + pidFile + "'\n'" + LINTARA_OSTREL_STANDIN +
                       "' --once --log '" + bin.file("viewer.log") + "' &");
    std::unique_ptr<OstrelStrategy> link = connect();
    ASSERT_TRUE(link->connected());
    std::string pid = fileContents(pidFile);
    while (!pid.empty() && pid.back() == '\n')
        pid.pop_back();
    const std::string stat = "/proc/" + pid + "/stat";
    // Its state, the letter after its name in parentheses; 0 once it is gone.
    auto state = [&stat] {
        const std::string text = fileContents(stat);
        const std::size_t close = text.rfind(") ");
        return close == std::string::npos ? '\0' : text[close + 2];
    };
    for (int i = 0; i < 500 && state() != 'Z' && state() != '\0'; ++i)
        Timeout(10).sleep();
    link->print(CountedRef<Message>(new JavaMessage(false, "report")));
    EXPECT_EQ(state(), '\0');
}
