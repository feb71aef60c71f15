/*
 * Drives a regular expression class through tables of patterns and through single tests of its
 * limits. Each table feeds a parameterised test, and a stream operator beside it describes a
 * failing row. A match leaves its result in the object, where substitute picks it up, and copies
 * share that result, so the order of calls matters. An error goes to the handler given to the
 * constructor; without one it ends the process with status 1, which the death tests observe from
 * outside.
 */
#include "support/RegExp.h"
#include "support/StringUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// whole and groups are compared only in rows that match. The subject is a std::string because some
// rows build long ones or hold bytes above 127.
struct MatchCase {
    const char* pattern;
    std::string subject;
    bool matches;
    const char* whole;
    std::vector<std::string> groups;
};

// Used by the test framework to print a row; the cut at 60 characters keeps long subjects
// readable.
std::ostream& operator<<(std::ostream& out, const MatchCase& c) {
    return out << "pattern '" << c.pattern << "' on '" << c.subject.substr(0, 60) << "'";
}

// The leftmost match wins over a longer one further on, so "a*" on "bbb" matches nothing at
// position 0. In "(a|ab)c" on "abc" the first alternative leaves b where c is needed, so the
// second is taken and the group is "ab". In the first slow row 40 a's split into ones and twos in
// 165580141 ways, none of which gets past the c. The match is then the final b with no round of
// the group, hence no groups.
const MatchCase matchCases[] = {
    // Repetition, greediness and backtracking.
    {"a*", "", true, "", {}},
    {"a*", "bbb", true, "", {}},
    {"b+", "abbc", true, "bb", {}},
    {"b+", "ac", false, "", {}},
    {"a*ab", "aaab", true, "aaab", {}},
    {".*x", "axbxc", true, "axbx", {}},
    {"a?b", "b", true, "b", {}},
    {"a?b", "ab", true, "ab", {}},
    {"x*", "xxy", true, "xx", {}},
    // An operator after a run takes only the run's last character.
    {"ab*", "abbb", true, "abbb", {}},
    {"ab*", "b", false, "", {}},
    {"ab+c", "abbc", true, "abbc", {}},
    {"abc?", "abd", true, "ab", {}},
    {"abc+", "abab", false, "", {}},
    // Alternatives: leftmost, the first alternative that lets the rest match.
    {"(a|ab)c", "abc", true, "abc", {"ab"}},
    {"a|ab", "ab", true, "a", {}},
    {"cat|dog", "hotdog", true, "dog", {}},
    {"x|", "abc", true, "", {}},
    {"|x", "x", true, "", {}},
    {"()", "q", true, "", {""}},
    // Groups: numbered by their opening parenthesis, last round reported,
    // the list stops at the first group that took no part.
    {"(a)*", "aaa", true, "aaa", {"a"}},
    {"(ab)+", "xababy", true, "abab", {"ab"}},
    {"(a|b)*c", "abac", true, "abac", {"a"}},
    {"(a)|(b)", "a", true, "a", {"a"}},
    {"(a)|(b)", "b", true, "b", {}},
    {"(a)(b)?(c)", "ac", true, "ac", {"a"}},
    {"((a)b)(c)", "abc", true, "abc", {"ab", "a", "c"}},
    {"(a)(b)(c)(d)(e)(f)(g)(h)(i)",
     "abcdefghi",
     true,
     "abcdefghi",
     {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
    {"(a*)b", "b", true, "b", {""}},
    // Anchors mean the start and the end of the subject wherever they stand.
    {"^$", "", true, "", {}},
    {"^$", "a", false, "", {}},
    {"^abc", "xabc", false, "", {}},
    {"^abc", "abcd", true, "abc", {}},
    {"abc$", "abcx", false, "", {}},
    {"abc$", "xabc", true, "abc", {}},
    {"(^a|b)", "ba", true, "b", {"b"}},
    {"(^a|b)", "xa", false, "", {}},
    {"a^b", "ab", false, "", {}},
    {"a$b", "ab", false, "", {}},
    {"^?a", "ba", true, "a", {}},
    // Any character, literals, escapes, letter case.
    {".", "", false, "", {}},
    {"a.c", "xabcx", true, "abc", {}},
    {"abc", "ABC", false, "", {}},
    {"a\\*b", "a*b", true, "a*b", {}},
    {"a\\*b", "aab", false, "", {}},
    {"\\(\\)", "f()", true, "()", {}},
    {"\\a\\b", "ab", true, "ab", {}},
    {"a{2}]", "a{2}]", true, "a{2}]", {}},
    {"\xe9+", "a\xe9\xe9", true, "\xe9\xe9", {}},
    // Sets: literal members, ranges of any characters, "]" and "-" rules.
    {"[]a]", "]", true, "]", {}},
    {"[]a]", "a", true, "a", {}},
    {"[]a]", "b", false, "", {}},
    {"[a-]", "-", true, "-", {}},
    {"[-a]", "-", true, "-", {}},
    {"[^-a]", "-ab", true, "b", {}},
    {"[^]a]", "]ab", true, "b", {}},
    {"[0-9]+", "ab123c", true, "123", {}},
    {"[^0-9]+", "12ab3", true, "ab", {}},
    {"[a-z]+", "ABcdE", true, "cd", {}},
    {"[!-/]", "a%b", true, "%", {}},
    {"[a-c-e]", "d", true, "d", {}},
    {"[a-a]", "a", true, "a", {}},
    {"[\\.]", "\\", true, "\\", {}},
    {"[\\.]", "a", false, "", {}},
    {"[*+?]+", "a+*?b", true, "+*?", {}},
    {"[\x80-\xff]", "a\xfe", true, "\xfe", {}},
    {"x[abc]*y", "xcabyz", true, "xcaby", {}},
    // The literal that every match must contain comes from the main chain
    // only, never from inside an alternative or a group.
    {"a*(bcd|x)", "ax", true, "ax", {"x"}},
    {"x*(abc)?d", "xd", true, "xd", {}},
    {"a*bcd", "aabc", false, "", {}},
    {"a*bcd", "xbcd", true, "bcd", {}},
    {"abc", "ababc", true, "abc", {}},
    // Shapes that take exponential time without remembering failures.
    {"(a|aa)*b", std::string(40, 'a') + "cb", true, "b", {}},
    {"(a+)+b", std::string(40, 'a') + "c", false, "", {}},
    {"((a|a)(a|a))*b", std::string(60, 'a'), false, "", {}},
    {"(x+x+)+y", std::string(50, 'x'), false, "", {}},
};

class RegExpMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(RegExpMatch, MatchesAndReportsGroups) {
    const MatchCase& c = GetParam();
    RegExp re(c.pattern);
    ASSERT_TRUE(re.valid());
    // Both forms of match must agree, the short one here and the one that reports text below.
    EXPECT_EQ(re.match(c.subject), c.matches);
    // The marker shows that a failed match leaves the caller's string alone; groups must likewise
    // stay empty.
    std::string whole = "unchanged";
    std::vector<std::string> groups;
    ASSERT_EQ(re.match(c.subject, whole, groups), c.matches);
    if (c.matches) {
        EXPECT_EQ(whole, c.whole);
        EXPECT_EQ(groups, c.groups);
    } else {
        EXPECT_EQ(whole, "unchanged");
        EXPECT_TRUE(groups.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RegExpMatch, testing::ValuesIn(matchCases));

// whole is replaced but groups grows, so a caller who reuses a vector has to clear it between
// matches.
TEST(RegExp, GroupsAreAppended) {
    RegExp re("(a)(b)");
    std::string whole;
    std::vector<std::string> groups{"kept"};
    ASSERT_TRUE(re.match("xab", whole, groups));
    EXPECT_EQ(whole, "ab");
    EXPECT_EQ(groups, (std::vector<std::string>{"kept", "a", "b"}));
}

// A backtracking matcher that recursed per repetition would run out of stack.
TEST(RegExp, LongSubjectsNeedNoDeepRecursion) {
    // 200000 rounds make 400000 characters. Each round of the loop pattern takes two of them, and
    // of its group only the last round, "ab", is reported.
    std::string subject;
    for (int i = 0; i < 200000; ++i)
        subject += "ab";
    RegExp loop("(ab)*c");
    std::string whole;
    std::vector<std::string> groups;
    ASSERT_TRUE(loop.match(subject + "c", whole, groups));
    EXPECT_EQ(whole.size(), subject.size() + 1);
    EXPECT_EQ(groups, std::vector<std::string>{"ab"});
    // The failing case matters as much: with no c anywhere, the matcher has to give up its 200000
    // rounds without running out of stack or time.
    EXPECT_FALSE(loop.match(subject + "x"));

    // Here each round takes one character, so there are 400000 of them. The anchors rule out a
    // partial match, so the c appended below makes it fail.
    RegExp alternatives("^(a|b)+$");
    EXPECT_TRUE(alternatives.match(subject));
    EXPECT_FALSE(alternatives.match(subject + "c"));
}

// Nodes times subject positions beyond what a bit table holds.
TEST(RegExp, ManyNodesOnALongSubject) {
    // The 3000 sets alone, times the 50042 positions of the subject, make more than 150 million
    // pairs of node and position.
    std::string pattern = "(a|aa)*b";
    for (int i = 0; i < 3000; ++i)
        pattern += "[xy]*";
    RegExp re(pattern);
    ASSERT_TRUE(re.valid());
    // The c keeps the a's from reaching a b, so only the last character can match. The sets after
    // it then take nothing, and the group never takes part.
    std::string subject = std::string(40, 'a') + "c" + std::string(50000, 'x') + "b";
    std::string whole;
    std::vector<std::string> groups;
    ASSERT_TRUE(re.match(subject, whole, groups));
    EXPECT_EQ(whole, "b");
    EXPECT_TRUE(groups.empty());
}

struct SubstituteCase {
    const char* pattern;
    const char* subject;
    const char* templateText;
    const char* result;
};

// & and \0 stand for the whole match, \1 to \9 for groups; a group that took no part gives
// nothing. An escaped backslash or & is literal, and a backslash before another character, or at
// the end, stays. On "abbc" the match is "bb", so "<\1>&" becomes "<bb>bb". Unlike the list from
// match, groups after an unused one are still reachable: for "(a)|(b)" on "b", \2 is "b".
const SubstituteCase substituteCases[] = {
    {"(b+)", "abbc", "<\\1>&", "<bb>bb"},
    {"(b+)", "abbc", "\\0|\\9|\\2", "bb||"},
    {"(b+)", "abbc", "\\\\\\&", "\\&"},
    {"(b+)", "abbc", "\\x\\", "\\x\\"},
    {"(a)|(b)", "b", "[\\1][\\2]", "[][b]"},
    {"(a)(b)", "ab", "\\2\\1", "ba"},
    {"x", "abc", "<&>", "<>"}, // no match: no group text
};

std::ostream& operator<<(std::ostream& out, const SubstituteCase& c) {
    return out << "'" << c.templateText << "' after '" << c.pattern << "' on '" << c.subject << "'";
}

class RegExpSubstitute : public testing::TestWithParam<SubstituteCase> {};

TEST_P(RegExpSubstitute, ExpandsTemplate) {
    const SubstituteCase& c = GetParam();
    RegExp re(c.pattern);
    // The result is not checked, because the last row is there to fail.
    re.match(c.subject);
    // Old text shows that substitute replaces the string and does not append to it.
    std::string result = "old";
    re.substitute(c.templateText, result);
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, RegExpSubstitute, testing::ValuesIn(substituteCases));

// The failed match must wipe what the earlier one left, or the template would still expand to
// "bb".
TEST(RegExp, SubstituteAfterFailedMatchHasNoGroups) {
    RegExp re("(b+)");
    ASSERT_TRUE(re.match("abbc"));
    ASSERT_FALSE(re.match("zzz"));
    std::string result;
    re.substitute("[&\\1]", result);
    EXPECT_EQ(result, "[]");
}

TEST(RegExp, SubstituteStopsAtItsBuffer) {
    RegExp re(".*");
    // The whole match is 3000 characters, so the first & alone is more than the buffer takes. The
    // text is cut there without an error.
    ASSERT_TRUE(re.match(std::string(3000, 'x')));
    std::string result;
    re.substitute("&&", result); // room for 2 + 1023 characters
    EXPECT_EQ(result, std::string(1025, 'x'));
    re.substitute("ab", result);
    EXPECT_EQ(result, "ab");
}

TEST(RegExp, CopiesShareOneRepresentation) {
    RegExp original("(b+)");
    RegExp copy(original);
    EXPECT_EQ(copy.pattern(), "(b+)");
    ASSERT_TRUE(copy.match("abbc"));
    std::string result;
    original.substitute("\\1", result); // the copy's match is the original's
    EXPECT_EQ(result, "bb");

    RegExp assigned("x");
    // Gives up the representation of "x" and joins the one that original and copy already share,
    // including its last match.
    assigned = original;
    EXPECT_EQ(assigned.pattern(), "(b+)");
    assigned.substitute("&!", result);
    EXPECT_EQ(result, "bb!");

    // Self-assignment, through a reference so the compiler does not object,
    // keeps the representation.
    const RegExp& same = assigned;
    assigned = same;
    EXPECT_TRUE(assigned.valid());
    EXPECT_TRUE(assigned.match("b"));
}

TEST(RegExp, LastCopyFreesTheRepresentation) {
    // Under the sanitizers a representation freed too early or never shows.
    auto first = std::make_unique<RegExp>("a(b)c");
    auto second = std::make_unique<RegExp>(*first);
    RegExp third("other");
    third = *second;
    first.reset();
    second.reset();
    std::string whole;
    std::vector<std::string> groups;
    ASSERT_TRUE(third.match("xabcx", whole, groups));
    EXPECT_EQ(groups, std::vector<std::string>{"b"});
    third = RegExp("z"); // drops the last reference to a(b)c
    EXPECT_EQ(third.pattern(), "z");
}

// The handler is passed nothing but the message, so what it records goes into this shared list. A
// test that uses it clears it first.
std::vector<std::string> handled;
// Returns normally, which lets the caller see how an object behaves after an error instead of
// ending the process.
void recordError(const char* message) {
    handled.push_back(message);
}

TEST(RegExp, HandlerGetsErrorsAndOperationsFail) {
    handled.clear();
    // With a handler the constructor returns, leaving an object that is not valid but still knows
    // its pattern.
    RegExp broken("(a", recordError);
    EXPECT_FALSE(broken.valid());
    EXPECT_EQ(broken.pattern(), "(a");
    // Fails without another report: the list checked below still holds the single message from the
    // constructor. substitute behaves the same and leaves the result alone.
    EXPECT_FALSE(broken.match("a"));
    std::string result = "old";
    broken.substitute("&", result);
    EXPECT_EQ(result, "old");
    EXPECT_EQ(handled, std::vector<std::string>{"unmatched ()"});

    RegExp good("a", recordError);
    // A null argument is reported even though the pattern is good. The failing substitute leaves
    // its result untouched.
    EXPECT_FALSE(good.match(nullptr));
    good.substitute(nullptr, result);
    EXPECT_EQ(result, "old");
    EXPECT_EQ(handled,
              (std::vector<std::string>{"unmatched ()", "NULL parameter", "NULL parm to regsub"}));
}

TEST(RegExp, EmptyPatternMatchesEverything) {
    RegExp re("");
    EXPECT_TRUE(re.valid());
    EXPECT_TRUE(re.match(""));
    EXPECT_TRUE(re.match("abc"));
}

// The error text as a literal for the death-test expression.
std::string literal(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Escapes what is special in an extended regular expression; other characters, newlines
        // among them, pass as they are.
        if (std::string(".[]{}()\\*+?|^$").find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// Builds the complete report, anchored at both ends so that extra output also fails the test.
// Pattern and subject go through printableText first and are escaped after, so whatever it adds is
// matched literally too. last stays empty when no match came before the error.
std::string errorText(const std::string& message, const std::string& pattern,
                      const std::string& last = "") {
    return "^" +
           literal("RegExpRep::regerror called: " + message + "\n\toriginal regex: '" +
                   printableText(pattern) + "'\n\tlast match: '" + printableText(last) +
                   "'\nexiting ...\n") +
           "$";
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    while (times-- > 0)
        out += text;
    return out;
}

struct CompileError {
    std::string pattern;
    const char* message;
};

// In "[]" the bracket right after the opening one is a member, so the set is never closed. "(a*)*"
// is refused because its operand can match nothing, and ten groups are one more than allowed. In
// the last row 127 sets of 259 bytes make 32893, past the 32766 bytes that the test at the end of
// these shows to be allowed.
const CompileError compileErrors[] = {
    {"a**", "nested *?+"},
    {"a?*", "nested *?+"},
    {"(ab)+?", "nested *?+"},
    {"(a*)*", "*+ operand could be empty"},
    {"(a|)+", "*+ operand could be empty"},
    {"^*", "*+ operand could be empty"},
    {"*a", "?+* follows nothing"},
    {"a|+", "?+* follows nothing"},
    {"(?)", "?+* follows nothing"},
    {"(a", "unmatched ()"},
    {"a)", "unmatched ()"},
    {"((a)", "unmatched ()"},
    {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "too many ()"},
    {"((((((((((a))))))))))", "too many ()"},
    {"[z-a]", "invalid [] range"},
    {"[9-0]", "invalid [] range"},
    {"[abc", "unmatched []"},
    {"[]", "unmatched []"},
    {"[^", "unmatched []"},
    {"abc\\", "trailing \\"},
    {std::string(40000, 'a'), "regexp too big"},
    {repeated("[\x01-\xff]", 127), "regexp too big"}, // each set counts 259 bytes
};

std::ostream& operator<<(std::ostream& out, const CompileError& c) {
    return out << "pattern '" << c.pattern.substr(0, 40) << "'";
}

// Suites whose names end in DeathTest are run before the others by GoogleTest.
class RegExpCompileErrorDeathTest : public testing::TestWithParam<CompileError> {};

TEST_P(RegExpCompileErrorDeathTest, EndsWithStatusOne) {
    const CompileError& c = GetParam();
    // The constructor itself ends the child process, so nothing after it is needed in the
    // statement.
    EXPECT_EXIT(RegExp re(c.pattern), testing::ExitedWithCode(1), errorText(c.message, c.pattern));
}

INSTANTIATE_TEST_SUITE_P(Table, RegExpCompileErrorDeathTest, testing::ValuesIn(compileErrors));

TEST(RegExpDeathTest, NullArgumentsEndWithStatusOne) {
    // The cast says which pointer type is meant; a bare nullptr could fit more than one
    // constructor.
    EXPECT_EXIT(RegExp re(static_cast<const char*>(nullptr)), testing::ExitedWithCode(1),
                errorText("NULL argument", ""));
    // The report names the last subject, "xab" from the call before, and not the null that caused
    // it.
    EXPECT_EXIT(
        {
            RegExp re("a(b)");
            re.match("xab");
            re.match(nullptr);
        },
        testing::ExitedWithCode(1), errorText("NULL parameter", "a(b)", "xab"));
    // "subject" has no q, yet it is named as the last match: the subject is remembered even when
    // nothing was found.
    EXPECT_EXIT(
        {
            RegExp re("q");
            std::string result;
            re.match("subject");
            re.substitute(nullptr, result);
        },
        testing::ExitedWithCode(1), errorText("NULL parm to regsub", "q", "subject"));
}

TEST(RegExp, NineGroupsAndLongestProgramCompile) {
    EXPECT_TRUE(RegExp("(((((((((a)))))))))").valid());
    // The magic byte, BRANCH, EXACTLY with its zero and END: 32766 bytes.
    EXPECT_TRUE(RegExp(std::string(32766 - 1 - 3 - 3 - 1 - 3, 'a')).valid());
    // The sum above leaves 32755 letters. One more would make the program 32767 bytes, which is
    // refused.
    EXPECT_EXIT(RegExp re(std::string(32766 - 1 - 3 - 3 - 1 - 3 + 1, 'a')),
                testing::ExitedWithCode(1), "regexp too big");
}

} // namespace
