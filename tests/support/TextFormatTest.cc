/*
 * Checks printf-like formatting into a growable ssbuf, the buffer's growth and failure rules,
 * splitting text into fields with and without quotes, and the escaping and rotating helpers. The
 * formatting tables go through format(), which uses a fresh buffer for each call, while the buffer
 * tests keep one ssbuf over several calls so that appending, growth and the lasting error state
 * can be seen. Most tests are tables of input and exact expected output, so a change to a rule
 * means changing its row.
 */
#include "support/StringUtil.h"
#include "support/ssbuf.h"
#include "support/ssprintf.h"
#include "support/vstrtok.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// Formats into a buffer of its own. A result of 0 from the formatter becomes "<error>", so a
// failure shows up as a plain mismatch in the caller's comparison. Arguments travel as varargs and
// must already have the type their letter reads: a const char* for %s, a long for %ld.
std::string format(const char* fmt, ...) {
    ssbuf* buffer = ssbuf_new();
    va_list args;
    va_start(args, fmt);
    int ok = _Caldrix_vssprintf(buffer, fmt, args);
    va_end(args);
    // The text is copied into a std::string here because the pointer belongs to the buffer, which
    // is freed on the next line.
    std::string text = ok ? ssbuf_text(buffer) : "<error>";
    ssbuf_free(buffer);
    return text;
}

using Fields = std::vector<std::string>;
} // namespace

// These rules are not those of the C library's printf: "%5d" adds no blanks, "%+d" no sign, "%#x"
// no prefix, and "%.0s" does not cut the string to nothing. Replacing the formatter with the
// standard one would break these rows.
TEST(Ssprintf, FormattingRules) {
    // A typed null pointer, since a varargs call has no parameter type to convert a bare null to.
    // It prints as nothing, and the width in "%5s" does not pad it either.
    const char* none = nullptr;
    struct Case {
        std::string got;
        std::string want;
    } cases[] = {
        {format("<%s><%d>", "ab", -5), "<ab><-5>"},
        {format("%5d", 42), "42"}, // the width pads numbers only with "0"
        {format("%05d", 42), "00042"},
        {format("%05d", -42), "00-42"}, // zeros go in front of the sign
        {format("%-05d", 42), "00042"},
        {format("%-5s|", "ab"), "ab   |"},
        {format("%5s", "ab"), "   ab"},
        {format("%.1s", "ab"), "a"},
        {format("%.0s", "ab"), "ab"}, // precision 0 keeps the whole string
        {format("%.s", "ab"), "ab"},
        {format("%.*s", 2, "abcdef"), "ab"},
        {format("%5.1s|", "ab"), "   a|"}, // blanks count the whole string
        {format("%-5.1s|", "ab"), "a   |"},
        {format("%u", 4294967295u), "4294967295"},
        {format("%x", 255), "ff"},
        {format("%#x", 255), "ff"},
        {format("%08x", 0xbeefu), "0000beef"},
        {format("%+d", 5), "5"},
        {format("%hd", 70000), "4464"},
        {format("%hu", 70000), "4464"},
        {format("%hx", 0x12345), "2345"},
        {format("%ld", -5000000000L), "-5000000000"},
        {format("%lu", 5000000000UL), "5000000000"},
        {format("%d", INT_MIN), "-2147483648"},
        {format("%c%c", 'A', 'b' + 256), "Ab"},
        {format("%03c", 'x'), "00x"},
        {format("%0*d", 5, 42), "00042"},
        {format("[%s][%5s]", none, none), "[][]"},
        {format("%q%d", 1, 7), "7"}, // an unknown letter takes one int
        {format("%s", ""), ""},
        {format("plain"), "plain"},
        {format(""), ""},
    };
    // The h rows keep the low 16 bits: 70000 - 65536 = 4464, and 0x12345 becomes 2345. In the same
    // way %c keeps the low byte, so 'b' + 256 is still "b". For "%5.1s" with "ab" the padding is 5
    // - 2 = 3 blanks, followed by the one character the precision lets through.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    // A width of three digits must be read whole: 122 blanks and the "x" make 123 characters. The
    // bar in the left-aligned form shows that the blanks are really there.
    EXPECT_EQ(format("%123s", "x"), std::string(122, ' ') + "x");
    EXPECT_EQ(format("%-123s|", "x"), "x" + std::string(122, ' ') + "|");
}

// Neither form may read past the format or take a value it was not given:
// the values after them must still land where they belong.
TEST(Ssprintf, PercentSignsTakeNoValues) {
    EXPECT_EQ(format("100%%"), "100%");
    // The first two signs give one "%" and the third starts %d. If "%%" used up a value, the 3
    // would be lost and %s would read past the arguments.
    EXPECT_EQ(format("%%%d|%s", 3, "x"), "%3|x");
    EXPECT_EQ(format("%d%%%s", 1, "y"), "1%y");
    // From here on the format ends inside a conversion. The unfinished part prints nothing, and
    // the text before it is kept.
    EXPECT_EQ(format("50%"), "50");
    EXPECT_EQ(format("%d %", 9), "9 ");
    EXPECT_EQ(format("a%-05"), "a");
    EXPECT_EQ(format("a%.2l"), "a");
}

TEST(Ssprintf, AppendsAndGrowsFromTheEnd) {
    // Four bytes cannot hold even the five characters of "<abc>", so growth starts with the first
    // call. The second call must then append behind that text: 5 + 5 + 200 = 210 characters.
    ssbuf* buffer = ssbuf_create(4, 1);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(_Caldrix_ssprintf(buffer, "<%s>", "abc"), 1);
    EXPECT_EQ(_Caldrix_ssprintf(buffer, "%05d%200s", 7, "z"), 1);
    EXPECT_EQ(ssbuf_text(buffer), "<abc>00007" + std::string(199, ' ') + "z");
    EXPECT_EQ(ssbuf_length(buffer), 5u + 5u + 200u);
    ssbuf_clear(buffer);
    EXPECT_STREQ(ssbuf_text(buffer), "");
    EXPECT_EQ(ssbuf_length(buffer), 0u);
    ssbuf_free(buffer);
}

// A request below the free room changes nothing. From equality on, the capacity rises by the
// larger of step and request: 16 + 20 = 36 for a request of 16 with step 20, but 16 + 16 = 32 when
// the step is only 8.
TEST(Ssbuf, GrowthFollowsTheStep) {
    struct Case {
        int capacity, step;
        size_t request, capacityAfter;
    } cases[] = {
        {16, 8, 4, 16},     // below the free room: nothing
        {16, 20, 16, 36},   // not below it: one step
        {16, 8, 16, 32},    // more than the step: the request itself
        {16, 100, 20, 116}, // the step when it is larger
        {0, 0, 1, 128},     // no block yet, default step
    };
    for (const Case& c : cases) {
        ssbuf* buffer = ssbuf_create(c.capacity, c.step);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(ssbuf_grow(buffer, c.request), 1);
        EXPECT_EQ(buffer->capacity, c.capacityAfter) << c.capacity << " " << c.request;
        // This holds for the row without a first block too: growing must leave a terminated, empty
        // string behind.
        EXPECT_STREQ(ssbuf_text(buffer), "");
        ssbuf_free(buffer);
    }
}

TEST(Ssbuf, AddchTerminatesAndGrows) {
    ssbuf* buffer = ssbuf_create(0, 2);
    // Even with a capacity of 0 the text reads as an empty string, not as null.
    EXPECT_STREQ(ssbuf_text(buffer), "");
    std::string want;
    // With a step of 2, 300 characters force many growths. The letters run through the alphabet,
    // so a character lost or moved on the way would show.
    for (int i = 0; i < 300; ++i) {
        char c = static_cast<char>('a' + i % 26);
        ASSERT_EQ(ssbuf_addch(buffer, c), 1);
        want += c;
    }
    EXPECT_EQ(ssbuf_text(buffer), want);
    // Strictly less, because the terminator needs a byte beyond the counted length.
    EXPECT_LT(ssbuf_length(buffer), buffer->capacity);
    ssbuf_free(buffer);
}

// After a failed growth nothing is written, not even past the old block.
TEST(Ssbuf, FailedGrowthLeavesTheTextAlone) {
    ssbuf* buffer = ssbuf_create(8, 8);
    ASSERT_EQ(_Caldrix_ssprintf(buffer, "ab"), 1);
    size_t capacity = buffer->capacity;
    // No block can be this large, so the growth fails and sets the error flag. The flag lasts: the
    // later calls answer 0 as well, even the single 'x' and the request for 1 byte, which the
    // 8-byte block would have room for.
    EXPECT_EQ(ssbuf_grow(buffer, SIZE_MAX), 0);
    EXPECT_EQ(buffer->error, 1);
    EXPECT_EQ(_Caldrix_ssprintf(buffer, "%s%d", "much longer than the block", 12345), 0);
    EXPECT_EQ(ssbuf_addch(buffer, 'x'), 0);
    EXPECT_EQ(ssbuf_grow(buffer, 1), 0);
    EXPECT_STREQ(ssbuf_text(buffer), "ab");
    EXPECT_EQ(buffer->capacity, capacity);
    ssbuf_free(buffer);
}

// The plain form drops empty fields. The other form ends a field at each delimiter, empty or not,
// but adds none for an empty rest: "," gives one empty field, and ",,a,,b," gives five, not six.
TEST(Vstrtok, Splitting) {
    struct Case {
        const char* text;
        const char* delimiters;
        Fields plain, keepEmpty;
    } cases[] = {
        {",,a,,b,", ",", {"a", "b"}, {"", "", "a", "", "b"}},
        {",a,,b,", ",", {"a", "b"}, {"", "a", "", "b"}},
        {"", ",", {}, {}},
        {",", ",", {}, {""}},
        {"a", ",", {"a"}, {"a"}},
        {"a;b:c", ";:", {"a", "b", "c"}, {"a", "b", "c"}},
        {"  one  two ", " \t", {"one", "two"}, {"", "", "one", "", "two"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vstrtok(c.text, c.delimiters), c.plain) << c.text;
        // The stale entry shows that the call replaces the vector's contents instead of appending,
        // also when the text yields no fields.
        Fields fields = {"stale"};
        EXPECT_TRUE(vstrtok(c.text, c.delimiters, fields));
        EXPECT_EQ(fields, c.plain) << c.text;
        fields = {"stale"};
        EXPECT_TRUE(vstrtok_keep_empty(c.text, c.delimiters, fields));
        EXPECT_EQ(fields, c.keepEmpty) << c.text;
    }
}

TEST(Qvstrtok, QuotedFields) {
    struct Case {
        const char* text;
        Fields fields;
    } cases[] = {
        {"a \"\" b", {"a", "", "b"}},
        {"\"x\\\"y\" z", {"x\\\"y", "z"}}, // backslash and quote both kept
        {"a \"b c\"  d", {"a", "b c", "d"}},
        {"a\"b c", {"a\"b", "c"}}, // a quote inside a field is ordinary
        {"-g \"-O2 -Wall\"", {"-g", "-O2 -Wall"}},
        {"", {}},
    };
    // Captured to show that well-formed quoting prints no message.
    testing::internal::CaptureStderr();
    for (const Case& c : cases)
        EXPECT_EQ(qvstrtok(c.text, " \t"), c.fields) << c.text;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The field with the open quote is dropped, but those before it are kept, so "a" survives. In the
// second text the backslash keeps the last quote from closing the field. Each call prints one line
// with the text as it was given, without escapes.
TEST(Qvstrtok, QuoteMismatchIsReportedAndEndsTheFields) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(qvstrtok("a \"b c", " "), Fields({"a"}));
    EXPECT_EQ(qvstrtok("\"a\\\" b", " "), Fields());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR: qvstrtok: quote mismatch in \"a \"b c\"\n"
              "ERROR: qvstrtok: quote mismatch in \"\"a\\\" b\"\n");
}

TEST(StringUtil, EscapeQuoteRotate) {
    EXPECT_EQ(escapeText("a\tb\\"), "a\\tb\\\\");
    EXPECT_EQ(escapeText("\n\f\r\"\v"), "\\n\\f\\r\\\"\v");
    EXPECT_EQ(quoteText("say \"hi\""), "\"say \\\"hi\\\"\"");
    EXPECT_EQ(printableText(std::string("a~ \x1b[2J\t\x7f\xff\0z", 12)),
              "a~ \\u001b[2J\\u0009\\u007f\\u00ff\\u0000z");
    EXPECT_EQ(rot13("Abz"), "Nom");
    EXPECT_EQ(rot13(rot13("Hello, World 42")), "Hello, World 42");
    // Letters wrap within their own case. Shifts count modulo 26, so 27 acts like 1, and -1 takes
    // "a" back to "z".
    EXPECT_EQ(rotateText("Zz", 1), "Aa");
    EXPECT_EQ(rotateText("ab", 27), "bc");
    EXPECT_EQ(rotateText("ab", -1), "za");
}
