/*
 * Checks how a message travels from a strategy to its destination: which format turns it into
 * text, where the text lands, and which messages are held back. The tests feed small hand-made
 * messages into stream, counting, tee, dump and discarding strategies, then compare the captured
 * output, the file contents or the texts recorded by a sink. Report files go through an open,
 * print and commit sequence, with the directory inspected between the steps. Strategies are handed
 * plain pointers to their streams, files and sinks, so the tests declare those first and keep them
 * alive while printing.
 */
#include "driver/Strategies.h"
#include "driver/ErrorMessages.h"
#include "driver/MessageStrategy.h"
#include "driver/ReportFile.h"
#include "tests/driver/TestMessages.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The message has no format of its own, so the strategy's format decides how it prints. It has no
// "error" field either, which a JavaMessageStrategy counts as an error.
CountedRef<Message> text(const std::string& value) {
    return CountedRef<Message>(new FieldMessage({{"message", value}}));
}

CountedRef<Message> error(const std::string& value) {
    return CountedRef<Message>(new JavaMessage(true, value));
}

CountedRef<Message> warning(const std::string& value) {
    return CountedRef<Message>(new JavaMessage(false, value));
}

// The brackets show where the formatted text begins and ends, so a line break inside the message
// can be told from one added after it: "m" gives "<m>".
CountedRef<MessageFormat> bracketed() {
    return makeSequenceFormat(
        {makeTextFormat("<"), makeFieldFormat("message"), makeTextFormat(">")});
}

// Opens the path anew on every call, so it sees what has reached the file at that moment and not
// what a writer still holds back. A file that can't be opened gives an empty string, the same as
// an empty file.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// data is in the file before the function returns.
void writeFile(const std::string& path, const std::string& data) {
    std::ofstream(path, std::ios::binary) << data;
}
} // namespace

// A message's own format wins even after the strategy gets one: withOwn stays "m" while the plain
// message becomes "<m>". With neither, a fixed text is returned instead of an empty one.
TEST(FormatStrategy, MessageFormatThenStrategyFormatThenNone) {
    StreamStrategy strategy(nullptr);
    // The plain pointer is kept because setOwnFormat belongs to FieldMessage and can't be reached
    // through a Message reference. The counted reference below takes ownership.
    FieldMessage* own = new FieldMessage({{"message", "m"}});
    own->setOwnFormat(makeFieldFormat("message"));
    CountedRef<Message> withOwn(own);

    EXPECT_EQ(strategy.format(text("m")), "No message format!");
    EXPECT_EQ(strategy.format(withOwn), "m");
    strategy.setFormat(bracketed());
    EXPECT_EQ(strategy.format(text("m")), "<m>");
    EXPECT_EQ(strategy.format(withOwn), "m");
    // Setting an empty reference removes the strategy's format, so the plain message falls back to
    // the fixed text.
    strategy.setFormat(CountedRef<MessageFormat>());
    EXPECT_EQ(strategy.format(text("m")), "No message format!");
}

TEST(StreamStrategy, StandardOutputAndStandardError) {
    struct Case {
        const char* what;
        std::ostream* stream;
        void (*capture)();
        std::string (*captured)();
    } cases[] = {
        {"stdout", &std::cout, testing::internal::CaptureStdout,
         testing::internal::GetCapturedStdout},
        {"stderr", &std::cerr, testing::internal::CaptureStderr,
         testing::internal::GetCapturedStderr},
    };
    for (const Case& c : cases) {
        StreamStrategy withFormat(c.stream, bracketed());
        StreamStrategy withoutFormat(c.stream);
        // Capturing has to start before the first print, and fetching the captured text ends it,
        // so each stream is captured and restored within its own round.
        c.capture();
        withFormat.print(text("one"));
        withoutFormat.print(text("two"));
        withFormat.print(text("three\n"));
        // One line break follows each formatted message. The break inside "three\n" is kept as it
        // is, so the closing bracket lands on a line of its own.
        EXPECT_EQ(c.captured(), "<one>\nNo message format!\n<three\n>\n") << c.what;
    }
}

// A failed open puts the reason in the test output but doesn't end the test, since EXPECT carries
// on; the caller then receives a null pointer.
std::unique_ptr<ReportFile> openReport(const std::string& path, bool overwrite) {
    std::string reason;
    std::unique_ptr<ReportFile> file = ReportFile::open(path, overwrite, reason);
    EXPECT_NE(file, nullptr) << path << ": " << reason;
    return file;
}

// Overwritten, the old report stands until the run puts the new one in its
// place; appended, each message reaches the file as it is written.
TEST(ReportFile, ReplacedWhenCommittedOrAppended) {
    TempDir dir;
    struct Case {
        bool overwrite;
        const char* whileWriting;
        const char* committed;
    } cases[] = {{true, "old line\n", "<new>\n"},
                 {false, "old line\n<new>\n", "old line\n<new>\n"}};
    for (const Case& c : cases) {
        std::string path = dir.file("report.txt");
        // Both cases use the same path, so the old report is written afresh to keep the first
        // case's lines out of the second.
        writeFile(path, "old line\n");
        {
            std::unique_ptr<ReportFile> file = openReport(path, c.overwrite);
            StreamStrategy strategy(file.get(), bracketed());
            strategy.print(text("new"));
            // Read while the report is still open: overwriting must show the old line alone,
            // appending must already show the new one after it.
            EXPECT_EQ(contents(path), c.whileWriting) << "overwrite " << c.overwrite;
            std::string reason;
            EXPECT_TRUE(file->commit(reason)) << reason;
            EXPECT_EQ(contents(path), c.committed) << "overwrite " << c.overwrite;
            // Later reports go on into the same file.
            strategy.print(text("later"));
            EXPECT_EQ(strategy.writeError(), 0);
        }
        // Checked after the report is closed. The appending case ends as "old
        // line\n<new>\n<later>\n", and the listing below shows that no second file is left beside
        // it.
        EXPECT_EQ(contents(path), std::string(c.committed) + "<later>\n");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"report.txt"});
    }
    std::string fresh = dir.file("fresh.txt");
    {
        std::unique_ptr<ReportFile> file = openReport(fresh, true);
        StreamStrategy(file.get(), bracketed()).print(text("first"));
        // With no earlier report to preserve, the path must stay absent until the commit, so a
        // half-written report never appears under the final name.
        EXPECT_FALSE(std::filesystem::exists(fresh));
        std::string reason;
        EXPECT_TRUE(file->commit(reason));
    }
    EXPECT_EQ(contents(fresh), "<first>\n");
}

// A run that never ends (an exception, an exit on the way) leaves the old
// report and no temporary.
TEST(ReportFile, UncommittedReportLeavesTheOldOne) {
    TempDir dir;
    std::string path = dir.file("report.txt");
    writeFile(path, "old line\n");
    {
        std::unique_ptr<ReportFile> file = openReport(path, true);
        StreamStrategy(file.get(), bracketed()).print(text("lost"));
        // The two names are the old report and the temporary holding the new text. Leaving the
        // block without a commit must remove the temporary.
        EXPECT_EQ(namesIn(dir.path()).size(), 2u);
    }
    EXPECT_EQ(contents(path), "old line\n");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"report.txt"});
}

// The file a link names is replaced and the link stays; the new file keeps
// the old one's permissions.
TEST(ReportFile, LinkFollowedAndPermissionsKept) {
    namespace fs = std::filesystem;
    TempDir dir;
    std::string real = dir.file("real.txt");
    writeFile(real, "old\n");
    // Group read without any access for others differs from what a new file gets under the common
    // umask 022, so permissions that weren't carried over would show.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string link = dir.file("link.txt");
    fs::create_symlink(real, link);
    {
        std::unique_ptr<ReportFile> file = openReport(link, true);
        StreamStrategy(file.get(), bracketed()).print(text("new"));
        std::string reason;
        EXPECT_TRUE(file->commit(reason));
    }
    // Renaming the new file onto the link's own path would turn the link into a regular file; this
    // check and the next tell that apart from replacing the target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(real), "<new>\n");
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReportFile, FailuresGiveTheSystemsReason) {
    TempDir dir;
    struct Case {
        std::string path;
        bool overwrite;
        const char* reason;
    } cases[] = {
        {dir.path(), true, "Is a directory"},
        {dir.file("missing/report.txt"), true, "No such file or directory"},
        {dir.file("missing/report.txt"), false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(ReportFile::open(c.path, c.overwrite, reason), nullptr) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    // A failed open must not create the missing directory on the way.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));

    // A device is written where it is; what it refuses is told at the end.
    for (bool overwrite : {true, false}) {
        // On Linux /dev/full opens normally and refuses writes with ENOSPC, so the failure arises
        // while printing and not in open.
        std::unique_ptr<ReportFile> full = openReport("/dev/full", overwrite);
        ASSERT_NE(full, nullptr);
        StreamStrategy strategy(full.get(), bracketed());
        strategy.print(text("lost"));
        // print returns nothing, so the strategy has to remember the failed write for writeError;
        // commit then fails too and gives the same cause as text.
        EXPECT_EQ(strategy.writeError(), ENOSPC);
        std::string reason;
        EXPECT_FALSE(full->commit(reason));
        EXPECT_EQ(reason, "No space left on device");
    }
}

TEST(StreamStrategy, LongOutputIsWrittenFully) {
    std::string big;
    // Lines are added until the text reaches 3 MiB (3,145,728 bytes), far more than stream buffers
    // usually hold, so it can't go out in one buffered piece. The numbered lines make a lost or
    // repeated part show up in the comparison.
    for (int i = 0; big.size() < (3u << 20); ++i)
        big += "line " + std::to_string(i) + " of a long report\n";
    TempDir dir;
    std::string path = dir.file("big.txt");
    {
        std::unique_ptr<ReportFile> file = openReport(path, true);
        StreamStrategy strategy(file.get(), makeFieldFormat("message"));
        strategy.print(text(big));
        strategy.print(text(big));
        std::string reason;
        EXPECT_TRUE(file->commit(reason));
    }
    // The text already ends in a line break and still gets another after each print, which
    // accounts for the extra "\n" behind both copies.
    EXPECT_EQ(contents(path), big + "\n" + big + "\n");

    StreamStrategy out(&std::cout, makeFieldFormat("message"));
    testing::internal::CaptureStdout();
    out.print(text(big));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), big + "\n");
}

namespace {
// One row of the limit table. A limit of -1 means none; a limit n above zero lets n - 1 messages
// of its kind through, and 0 behaves like 1 and passes none.
struct ChannelCase {
    const char* what;
    int errorLimit;
    int warningLimit;
    int errors;   // errors offered, before the warnings
    int warnings; // warnings offered
    int passedErrors;
    int passedWarnings;
};

// In the row with both limits, 3 errors and 15 warnings meet limits of 10: all 3 errors and 9
// warnings pass. A count shared by both kinds would have let just 6 warnings through.
const ChannelCase channelCases[] = {
    {"error limit 10 passes nine", 10, -1, 12, 0, 9, 0},
    {"error limit 1 passes none", 1, -1, 5, 0, 0, 0},
    {"error limit 0 passes none", 0, -1, 3, 0, 0, 0},
    {"no warning limit", 10, -1, 0, 100, 0, 100},
    {"both limits, counted apart", 10, 10, 3, 15, 3, 9},
    {"warning limit 2", -1, 2, 4, 4, 4, 1},
    {"no limits", -1, -1, 20, 20, 20, 20},
};

// GoogleTest finds this function through the parameter's namespace, so it must stay beside
// ChannelCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const ChannelCase& c, std::ostream* out) {
    *out << c.what;
}

class CountingChannel : public testing::TestWithParam<ChannelCase> {};
} // namespace

// The counts cover refused messages as well: with 12 errors against a limit of 10, the sink gets
// e0 to e8 while errorCount gives 12.
TEST_P(CountingChannel, PassesTheFirstOfEachKindAndCountsAll) {
    const ChannelCase& c = GetParam();
    RecordingStrategy sink;
    JavaMessageStrategy channel(&sink);
    channel.setErrorLimit(c.errorLimit);
    channel.setWarningLimit(c.warningLimit);
    for (int i = 0; i < c.errors; ++i)
        channel.print(error("e" + std::to_string(i)));
    for (int i = 0; i < c.warnings; ++i)
        channel.print(warning("w" + std::to_string(i)));

    std::vector<std::string> expected;
    for (int i = 0; i < c.passedErrors; ++i)
        expected.push_back("e" + std::to_string(i));
    for (int i = 0; i < c.passedWarnings; ++i)
        expected.push_back("w" + std::to_string(i));
    EXPECT_EQ(sink.texts, expected);
    EXPECT_EQ(channel.errorCount(), c.errors);
    EXPECT_EQ(channel.warningCount(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Limits, CountingChannel, testing::ValuesIn(channelCases),
                         [](const testing::TestParamInfo<ChannelCase>& info) {
                             std::string name;
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names and requires them to be unique, so descriptions must differ
                             // in more than punctuation. "warning limit 2" becomes
                             // "warning_limit_2".
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// An absent error field or one with any text, even "no", makes an error; a field that is present
// but empty makes a warning.
TEST(JavaMessageStrategy, KindOfAMessageComesFromItsErrorField) {
    struct Case {
        const char* what;
        CountedRef<Message> message;
        bool isError;
    } cases[] = {
        {"summary without an error field",
         CountedRef<Message>(new JavaMetricMessage(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)), true},
        {"any text in the error field", CountedRef<Message>(new FieldMessage({{"error", "no"}})),
         true},
        {"empty error field", CountedRef<Message>(new FieldMessage({{"error", ""}})), false},
        {"rule report",
         CountedRef<Message>(new JavaRuleMessage(false, "F.java", 1, "F", "1", "d", "V", "t")),
         false},
        {"error message", error("x"), true},
        {"warning message", warning("x"), false},
    };
    for (const Case& c : cases) {
        RecordingStrategy sink;
        JavaMessageStrategy channel(&sink);
        channel.print(c.message);
        EXPECT_EQ(sink.texts.size(), 1u) << c.what << ": no limit passes it";
        EXPECT_EQ(channel.errorCount(), c.isError ? 1 : 0) << c.what;
        EXPECT_EQ(channel.warningCount(), c.isError ? 0 : 1) << c.what;

        // With both limits at 1 the first message is refused whichever kind it is, so one check
        // serves every row. accept is asked directly, without a print before it.
        JavaMessageStrategy limited(&sink);
        limited.setErrorLimit(1);
        limited.setWarningLimit(1);
        EXPECT_FALSE(limited.accept(c.message)) << c.what;
    }
}

// clearCounts starts the counting again under the same limit, so "d" passes as a first error and
// "e" is refused. reset drops the limit too, and all five further errors join the three texts
// already recorded.
TEST(JavaMessageStrategy, ResetAndClearCounts) {
    RecordingStrategy sink;
    JavaMessageStrategy channel(&sink);
    channel.setErrorLimit(2);
    channel.print(error("a"));
    channel.print(error("b"));
    channel.print(warning("c"));
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"a", "c"}));

    channel.clearCounts();
    EXPECT_EQ(channel.errorCount(), 0);
    EXPECT_EQ(channel.warningCount(), 0);
    channel.print(error("d"));
    channel.print(error("e"));
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"a", "c", "d"})) << "limit kept";

    channel.reset();
    EXPECT_EQ(channel.errorCount(), 0);
    for (int i = 0; i < 5; ++i)
        channel.print(error("f"));
    EXPECT_EQ(sink.texts.size(), 8u) << "limit gone";
}

TEST(Strategies, KeepNoReferenceAfterPrint) {
    RecordingStrategy sink;
    JavaMessageStrategy passing(&sink);
    JavaMessageStrategy refusing(&sink);
    refusing.setErrorLimit(1);
    JavaMessageStrategy withoutSink(nullptr);
    DiscardStrategy discard;
    StreamStrategy stream(nullptr, bracketed());
    std::ostringstream dumpText;
    DumpStrategy dump(&dumpText);
    TeeStrategy tee(&passing, &dump);
    MessageStrategy* strategies[] = {&passing, &refusing, &withoutSink, &discard,
                                     &stream,  &dump,     &tee};
    for (MessageStrategy* strategy : strategies) {
        int deletions = 0;
        // The temporary reference ends with this statement. A deletion count of exactly 1 right
        // after it shows that the strategy kept no reference, whether it passed, refused or
        // discarded the message.
        strategy->print(CountedRef<Message>(new FieldMessage({{"message", "m"}}, &deletions)));
        EXPECT_EQ(deletions, 1);
        strategy->print(CountedRef<Message>());
    }
    // Counting works without a sink. This strategy was given one message and one empty reference,
    // so a count of 1 shows that the empty one isn't counted.
    EXPECT_EQ(withoutSink.errorCount(), 1);
}

TEST(TeeStrategy, FirstThenSecond) {
    std::vector<std::string> order;
    // Both sinks write their names into one shared log, so the log shows the order of the calls
    // and not merely that both happened.
    struct Named : MessageStrategy {
        Named(std::vector<std::string>& log, const char* name) : log(log), name(name) {}
        void print(CountedRef<Message>) override { log.push_back(name); }
        std::vector<std::string>& log;
        const char* name;
    } first(order, "first"), second(order, "second");
    TeeStrategy tee(&first, &second);
    tee.print(text("m"));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

// Fields without a usable value are still listed: the line number -1 comes out as "Failed!", and
// the empty error field leaves nothing after its arrow. The severity code "SV" is written out in
// words.
TEST(DumpStrategy, ClassNameAndEveryField) {
    std::ostringstream out;
    DumpStrategy dump(&out);
    dump.print(CountedRef<Message>(
        new JavaRuleMessage(false, "/src/Foo.java", -1, "Foo", "7", "Title", "SV", "text")));
    EXPECT_EQ(out.str(), "JavaRuleMessage\n"
                         "  file --> /src/Foo.java\n"
                         "  line --> Failed!\n"
                         "  class --> Foo\n"
                         "  item --> 7\n"
                         "  error description --> Title\n"
                         "  error body --> Failed!\n"
                         "  ruleset --> Torvane\n"
                         "  severity --> Severe Violation\n"
                         "  error --> \n"
                         "  message --> text\n");
}
