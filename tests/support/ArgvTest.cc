/*
 * Checks that the argument list writes its text in the form it reads back. Quoting is tested
 * first, then reading, then the two together over a list of awkward strings, so a failure in an
 * early test usually explains one in a later test. Two reading rules are kept apart: the first
 * word of a whole command line is a program name, where a backslash is plain text, while other
 * words follow the escape rules for quotes and backslashes.
 */
#include "support/Argv.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;

// Parses into an empty list with parseArguments, so the first word gets the escape rules too and
// not the program name rule.
Strings arguments(const std::string& text) {
    Argv argv;
    argv.parseArguments(text);
    return argv.strings();
}
} // namespace

TEST(ArgvTest, QuotesOnlyWhatNeedsIt) {
    struct Case {
        std::string text, quoted;
    } cases[] = {
        {"plain", "plain"},
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"a\"b", "\"a\\\"b\""},
        // Backslashes mean nothing unless a quote follows them.
        {"C:\\dir\\", "C:\\dir\\"},
        {"a b\\", "\"a b\\\\\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        // Every white space the reader splits at is quoted, the tab too.
        {"a\tb", "\"a\tb\""},
        {"a\nb", "\"a\nb\""},
        // An argument already in quotes is one argument with its quotes.
        {"\"a\"", "\"\\\"a\\\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArgvBase::quoteArgument(c.text), c.quoted) << c.text;
}

TEST(ArgvTest, ReadsByTheRunTimeRule) {
    struct Case {
        std::string text;
        Strings expected;
    } cases[] = {
        {"a\\\\\"b\" c", {"a\\b", "c"}},
        {"\\\\\\\"", {"\\\""}},
        {"a\\b", {"a\\b"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        // Inside quotes a doubled quote is one quote and leaves the quotes.
        {"\"a\"\"b c\"", {"a\"b", "c"}},
        {"\"\"", {""}},
        {"  \t\r\n ", {}},
        {"x \"unclosed y", {"x", "unclosed y"}},
        {"trailing\\\\", {"trailing\\\\"}},
        {"\t a \n\n b \r\n", {"a", "b"}},
    };
    // Pairs of backslashes before a quote halve: in a\\"b" c the two give one and the quote then
    // opens, so the words are a\b and c. With three, the odd one makes the quote literal.
    for (const Case& c : cases)
        EXPECT_EQ(arguments(c.text), c.expected) << c.text;
}

TEST(ArgvTest, ProgramNameTakesNoEscapes) {
    struct Case {
        std::string line;
        Strings expected;
    } cases[] = {
        {"\"C:\\Program Files\\x\\\" a \"b c\"", {"C:\\Program Files\\x\\", "a", "b c"}},
        {"prog\\x \\\"y", {"prog\\x", "\"y"}},
        {"  lone", {"lone"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // The first case ends its program name at the quote after x\, which the escape rules would
        // have read as a literal quote. Text and stream input must give the same list.
        EXPECT_EQ(Argv(c.line).strings(), c.expected) << c.line;
        std::istringstream in(c.line);
        Argv read;
        read.readCommandLine(in);
        EXPECT_EQ(read.strings(), c.expected) << c.line;
    }
}

// Whatever an argument holds, writing it and reading it back gives it again.
TEST(ArgvTest, EveryArgumentRoundTrips) {
    const Strings awkward = {"",
                             " ",
                             "a b",
                             "\"",
                             "\"\"",
                             "\\",
                             "\\\\",
                             "a\\",
                             "a\\\"",
                             "\\\"\\",
                             "\"a\"",
                             "\"a b\" c",
                             "x\"\"y",
                             "\t",
                             "a\tb",
                             "line\nbreak",
                             "cr\rlf",
                             "C:\\Program Files\\",
                             "ends with three \\\\\\",
                             "@file",
                             "-Dx=\"1 2\"",
                             "' single '"};
    for (const std::string& argument : awkward) {
        Argv one;
        one.push_back(argument);
        EXPECT_EQ(arguments(one.toString()), Strings{argument}) << argument;
    }
    // All strings in one list also test the separators: an empty argument or a trailing backslash
    // must not swallow its neighbour.
    Argv all(awkward.begin(), awkward.end());
    EXPECT_EQ(arguments(all.toString()), awkward);
    // The command-line form reads back too, the program name included.
    Argv withProgram;
    withProgram.push_back("/usr/bin/some tool");
    for (const std::string& argument : awkward)
        withProgram.push_back(argument);
    EXPECT_EQ(Argv(withProgram.toCommandLine()).strings(), withProgram.strings());
}

TEST(ArgvTest, WritingAndBuilding) {
    const char* list[] = {"prog dir/x", "a b", "c", nullptr};
    Argv argv(list);
    EXPECT_EQ(argv.size(), 3u);
    EXPECT_EQ(argv.first(), "prog dir/x");
    EXPECT_EQ(argv.toCommandLine(), "\"prog dir/x\" \"a b\" c");
    EXPECT_EQ(argv.toString(), "\"prog dir/x\" \"a b\" c");
    // The copy owns its strings, so changing it leaves argv[2] at "c".
    Argv copy = argv;
    copy[2] = "d";
    copy.push_back("");
    EXPECT_EQ(copy.toString(), "\"prog dir/x\" \"a b\" d \"\"");
    EXPECT_EQ(argv[2], "c");
    copy.clear();
    EXPECT_EQ(copy.toString(), "");
    EXPECT_EQ(copy.toCommandLine(), "");
    // first() on an empty list gives an empty string.
    EXPECT_EQ(copy.first(), "");
}

TEST(ArgvTest, ResponseFiles) {
    TempDir dir;
    const std::string file =
        dir.write("args.rsp", "-d out\r\n\"two words\" a\\\"b\r\n\r\n  last\\\\\" \"\n");
    Argv argv;
    argv.push_back("before");
    ASSERT_TRUE(argv.readResponseFile(file));
    // The words are appended after "before", and line ends only separate them. In last\\" " the
    // two backslashes give one and the quoted blank joins the same word.
    EXPECT_EQ(argv.strings(), (Strings{"before", "-d", "out", "two words", "a\"b", "last\\ "}));
    EXPECT_FALSE(argv.readResponseFile(dir.file("missing.rsp")));
    EXPECT_FALSE(argv.readResponseFile(dir.path()));
    // Neither a missing file nor a directory changes the list: it still has its six entries.
    EXPECT_EQ(argv.size(), 6u);
}
