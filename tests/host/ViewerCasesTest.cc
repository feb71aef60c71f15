// The report device "ostrel" end to end: lintara sends its reports to the
// stand-in viewer program, one that runs already and one that lintara starts.
#include "platform/Spawn.h"
#include "support/Process.h"
#include "tests/standin/OstrelStandIn.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
        word |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return word;
}

// The strings of a list record: after the total, the header field, the
// count and the sum of the lengths.
std::vector<std::string> strings(const std::string& record) {
    std::vector<std::string> list;
    std::size_t at = 8 + wordAt(record, 4);
    const std::uint32_t count = wordAt(record, at);
    at += 8;
    for (std::uint32_t i = 0; i < count && at < record.size(); ++i) {
        const std::size_t end = record.find('\0', at);
        list.push_back(record.substr(at, end - at));
        at = end + 1;
    }
    return list;
}

const std::string classLibrary =
    std::string(LINTARA_SOURCE_DIR) + "/tests/data/classlib/classes.jar";

// A case directory with one source that breaks rule 1, a private runtime
// directory for the viewer's socket, and the environment lintara runs in.
class ViewerCasesTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::canonical(work.path()).string();
        std::ofstream(dir + "/V.java") << "class V {\n    void f() {\n        int unused = 1;\n"
                                          "    }\n}\n";
        fs::create_directory(runtime());
        fs::permissions(runtime(), fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directory(dir + "/bin");
        environment = {"PATH=" + dir + "/bin:/usr/bin:/bin", "HOME=" + dir,
                       "XDG_RUNTIME_DIR=" + runtime()};
        for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(sanitizer))
                environment.push_back(std::string(sanitizer) + "=" + value);
    }

    std::string runtime() const { return dir + "/run"; }
    std::string log() const { return dir + "/viewer.log"; }

    // Runs lintara on V.java with the viewer as its report device.
    void runLintara() {
        PlatformSpawn spawn;
        spawn.program = LINTARA_HOST_PROGRAM;
        spawn.arguments = {"lintara", "-classpath",        classLibrary,
                           "-Zoi",    "reportfile ostrel", "V.java"};
        spawn.environment = environment;
        spawn.directory = dir;
        spawn.outputPath = captures.file("stdout");
        spawn.errorPath = captures.file("stderr");
        EXPECT_EQ(platformSpawnAndWait(spawn), 0);
        EXPECT_EQ(fileContents(spawn.outputPath), "");
        // Nothing but the summary: the report went to the viewer.
        EXPECT_EQ(fileContents(spawn.errorPath).rfind("Summary metrics:\n", 0), 0u);
    }

    // The connect payload, the three context records, the report and the
    // disconnect payload, byte for byte.
    void expectTheWholeConversation() {
        const std::vector<StandInPacket> packets = readStandInLog(log());
        ASSERT_EQ(packets.size(), 6u);
        for (const StandInPacket& packet : packets) {
            EXPECT_EQ(packet.code, 0x4Au);
            EXPECT_EQ(packet.count, packet.bytes.size());
            EXPECT_EQ(packet.dataWord, &packet == &packets[0] ? 0u : 7u);
        }
        ASSERT_GE(packets[0].bytes.size(), 8u);
        const unsigned long pid = wordAt(packets[0].bytes, 4);
        EXPECT_NE(packets[0].bytes.find("|<LintaraJava><0><"), std::string::npos);
        EXPECT_EQ(packets[1].bytes, directoryRecord(pid, dir));
        EXPECT_EQ(packets[2].bytes, listRecord("command line", pid,
                                               {"lintara", "-classpath", classLibrary, "V.java"}));
        // The environment as lintara has it: what it was given, and the
        // report level that the host sets, in the order lintara keeps them.
        const std::vector<std::string> sent = strings(packets[3].bytes);
        std::vector<std::string> given = environment;
        given.push_back("TREVIK_VERBOSE=1");
        std::vector<std::string> sorted = sent;
        std::sort(given.begin(), given.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, given);
        EXPECT_EQ(packets[3].bytes, listRecord("environment", pid, sent));
        EXPECT_EQ(
            packets[4].bytes,
            reportRecord("<qtr-1><" + dir +
                             "/V.java><3><V><Avoid unused variables><Possible "
                             "Violation><localhost><Today><Now><" +
                             std::to_string(pid) + "><Torvane Builtin>",
                         "Unused variable \"unused\" in function \"f\"\n<BEGINSTACKTRACE>\n<" +
                             dir + "/V.java:3>    V.java:3\n<ENDSTACKTRACE>"));
        EXPECT_EQ(packets[5].bytes, messagingTag);
    }

    TempDir work;
    TempDir captures;
    std::string dir;
    std::vector<std::string> environment;
};

} // namespace

TEST_F(ViewerCasesTest, ReportsReachARunningViewer) {
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime().c_str());
    Argv viewerCommand;
    for (const std::string& word :
         {std::string(LINTARA_OSTREL_STANDIN), std::string("--once"), std::string("--log"), log()})
        viewerCommand.push_back(word);
    Process viewer(viewerCommand);
    for (int i = 0; i < 500 && !fs::exists(standInSocketPath(runtime())); ++i)
        Timeout(10).sleep();
    runLintara();
    for (int i = 0; i < 500 && viewer.running(); ++i)
        Timeout(10).sleep();
    if (viewer.running()) {
        viewer.kill();
        viewer.wait();
    }
    EXPECT_EQ(viewer.exitCode(), 0u);
    expectTheWholeConversation();
}

// The viewer-start path waits three seconds by design before it looks for
// the window, and one second after the viewer's reply: about four seconds.
TEST_F(ViewerCasesTest, StartsTheViewerProgram) {
    const std::string program = dir + "/bin/ostrel";
    std::ofstream(program) << "#!/bin/sh\nexec '" << LINTARA_OSTREL_STANDIN << "' --once --log '"
                           << log() << "'\n";
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    runLintara();
    expectTheWholeConversation();
}
