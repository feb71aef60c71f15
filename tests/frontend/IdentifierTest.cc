// Interned identifiers, source positions and the 16-bit text conversions.
#include "frontend/Identifier.h"
#include "frontend/SourceInfo.h"
#include "frontend/WideText.h"
#include "support/Poison.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks by pointer equality that each text has one shared Identifier, and that hashes, simple
// names and the 8-bit and 16-bit conversions follow fixed rules for odd characters. This helper
// collects what writeWide puts on a stream, for the escape cases further down. The identifier
// tests share the one table behind IdentifierTable::instance(): those that empty it bracket their
// work with addUser and removeUser, and an Identifier pointer must not be followed after the last
// removeUser. Arrays returned by the conversions belong to the caller, so the tests hold them in
// unique_ptr.
std::string written(const char16_t* text) {
    std::ostringstream out;
    writeWide(out, text);
    return out.str();
}

TEST(Identifier, OneObjectPerText) {
    Identifier* wide = Identifier::intern(u"counter");
    // The narrow, std::string and 16-bit overloads must all reach the entry made first. "counters"
    // and "counte" differ from it only at the end, so matching a mere prefix would fail here.
    EXPECT_EQ(Identifier::intern("counter"), wide);
    EXPECT_EQ(Identifier::intern(std::string("counter")), wide);
    EXPECT_EQ(Identifier::intern(u"counter"), wide);
    EXPECT_NE(Identifier::intern(u"counters"), wide);
    EXPECT_NE(Identifier::intern(u"counte"), wide);
    EXPECT_EQ(std::u16string(wide->text()), u"counter");

    // Character 256 has the low byte 0 and is kept in full.
    const char16_t odd[] = {u'a', 256, u'b', 0};
    Identifier* id = Identifier::intern(odd);
    EXPECT_EQ(Identifier::intern(odd), id);
    EXPECT_EQ(std::u16string(id->text()), std::u16string(odd));
    // Ending the text at the zero low byte of 256 would leave just "a" and merge the two names.
    EXPECT_NE(id, Identifier::intern(u"a"));

    // C strings are widened with sign extension: byte 233 becomes 65513.
    const char16_t extended[] = {65513, 0};
    EXPECT_EQ(Identifier::intern("\xe9"), Identifier::intern(extended));
    // As a signed char, byte 233 is -23, and 65536 - 23 = 65513, so the text holding character 233
    // is another name.
    EXPECT_NE(Identifier::intern("\xe9"), Identifier::intern(u"\u00e9"));
}

// The simple name is what follows the last '$', but a '$' in first place does not count: "$x"
// stays whole, while "a$" gives an empty name.
TEST(Identifier, SimpleNames) {
    struct {
        const char16_t* text;
        const char16_t* simple;
        const char* written;
    } cases[] = {
        {u"Outer$Inner", u"Inner", "Inner"},
        {u"A$B$C", u"C", "C"},
        {u"$x", u"$x", "$x"},
        {u"a$", u"", ""},
        {u"plain", u"plain", "plain"},
    };
    for (const auto& c : cases) {
        Identifier* id = Identifier::intern(c.text);
        EXPECT_EQ(std::u16string(id->simpleName()), c.simple);
        std::ostringstream byRef, byPointer;
        byRef << *id;
        byPointer << id;
        EXPECT_EQ(byRef.str(), c.written);
        EXPECT_EQ(byPointer.str(), c.written);
        std::unique_ptr<char[]> chars(id->simpleNameChars());
        EXPECT_STREQ(chars.get(), c.written);
    }
    std::ostringstream none;
    // The cast selects the overload for Identifier pointers, which must accept null.
    none << static_cast<const Identifier*>(nullptr);
    EXPECT_EQ(none.str(), "(null)");
    // Character 256 does not fit in 8 bits, so the answer is null and not a shortened name.
    std::unique_ptr<char[]> wide(Identifier::intern(u"x$\u0100")->simpleNameChars());
    EXPECT_EQ(wide, nullptr);
}

// The permutation starts 193, 35, 160, 0 (the classic generator seeded with
// 1); a character updates the high byte at even positions and the low byte at
// odd ones, through its low byte only.
TEST(Identifier, HashCheckValues) {
    struct {
        std::u16string text;
        int hash;
    } cases[] = {
        {u"", 0},
        {std::u16string(1, char16_t(0x100)), 193 * 256},
        {u"\u0001", 35 * 256},
        {std::u16string({char16_t(0x100), char16_t(0x102)}), 193 * 256 + 160},
        {std::u16string({char16_t(0x203), char16_t(0x300)}), 0 * 256 + 193},
    };
    // For {0x203, 0x300} the low bytes are 3 and 0: entry 3 is 0 and fills the high byte, entry 0
    // is 193 and fills the low byte, so the hash is 193.
    for (const auto& c : cases) {
        // Starting at 99 shows that hashOf sets the length itself, also to 0 for the empty text.
        size_t length = 99;
        EXPECT_EQ(Identifier::hashOf(c.text.c_str(), &length), c.hash);
        EXPECT_EQ(length, c.text.size());
        EXPECT_EQ(Identifier::intern(c.text.c_str())->hash(), c.hash);
    }
    EXPECT_EQ(IdentifierTable::instance().bucketCount(), 2048);
}

// Far more names than the first buckets: the table grows, every name keeps
// its one identifier and its texts, and the last release starts it afresh.
TEST(Identifier, ManyNamesKeepTheirIdentity) {
    IdentifierTable& table = IdentifierTable::instance();
    table.addUser();
    std::vector<Identifier*> ids;
    for (int i = 0; i < 20000; ++i)
        ids.push_back(Identifier::intern("Outer$name" + std::to_string(i)));
    EXPECT_GT(table.bucketCount(), 2048);
    // Steps of 7 check 2858 names spread over the whole range, so entries made before and after
    // the growth are covered.
    for (int i = 0; i < 20000; i += 7) {
        std::string name = "name" + std::to_string(i);
        ASSERT_EQ(Identifier::intern("Outer$" + name), ids[i]) << i;
        EXPECT_EQ(std::u16string(ids[i]->simpleName()), std::u16string(name.begin(), name.end()));
    }
    table.removeUser();
    EXPECT_EQ(table.bucketCount(), 2048);
    table.addUser();
    // The pointers in ids are stale by now, so the name is interned again and not compared with
    // ids[3].
    EXPECT_EQ(std::u16string(Identifier::intern("Outer$name3")->simpleName()), u"name3");
    table.removeUser();
}

TEST(Identifier, LastReleaseEmptiesTheTableAndItWorksAgain) {
    IdentifierTable& table = IdentifierTable::instance();
    table.addUser();
    // Only the sanitizer build reads this pointer, hence maybe_unused.
    [[maybe_unused]] Identifier* before = Identifier::intern(u"transient$Name");
    table.removeUser();
#ifdef LINTARA_ASAN
    // Released names stay poisoned, so following a stale pointer is reported. The check comes
    // before the next intern, which could use the memory again.
    EXPECT_TRUE(__asan_address_is_poisoned(before));
#endif
    table.addUser();
    Identifier* after = Identifier::intern(u"transient$Name");
    EXPECT_EQ(std::u16string(after->simpleName()), u"Name");
    EXPECT_EQ(Identifier::intern("transient$Name"), after);
    table.removeUser();
}

TEST(WideText, ToEightBits) {
    const char16_t e233[] = {u'x', 233, 0};
    std::unique_ptr<char[]> copy(wcstoscs(e233));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy.get()), "x\xe9");
    const char16_t e300[] = {u'x', 300, 0};
    // One character above 255 makes the whole conversion answer null.
    EXPECT_EQ(std::unique_ptr<char[]>(wcstoscs(e300)), nullptr);
    EXPECT_EQ(wcstoscs(nullptr), nullptr);

    // wcsToString undoes a sign-extending widening: 65409 is 65536 - 127, the signed byte -127,
    // which is 0x81. Character 233 is outside -128 to 127 and empties the whole result, whereas
    // wcstoscs above keeps it as byte 0xe9.
    struct {
        std::u16string text;
        std::string expected;
    } cases[] = {
        {u"abc", "abc"},
        {std::u16string({u'a', u'b', char16_t(233)}), ""},
        {std::u16string({char16_t(65), char16_t(65409)}), "A\x81"},
        {std::u16string({char16_t(256)}), ""},
        {u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wcsToString(c.text.c_str()), c.expected);
}

TEST(WideText, StreamWritersEscapeOutsidePrintableAscii) {
    struct {
        std::u16string text;
        std::string expected;
    } cases[] = {
        {u"A", "A"},
        {u"\t", "\\u0009"},
        {std::u16string({char16_t(233)}), "\\u00e9"},
        {u"a b~", "a b~"},
        {std::u16string({char16_t(127), char16_t(0xABCD)}), "\\u007f\\uabcd"},
        {u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written(c.text.c_str()), c.expected);
        // escapeWide must build the same text in memory as writeWide puts on the stream, so both
        // run on the same cases.
        std::unique_ptr<char[]> escaped(escapeWide(c.text.c_str()));
        EXPECT_EQ(std::string(escaped.get()), c.expected);
    }
}

TEST(WideText, WidenSignExtends) {
    std::unique_ptr<char16_t[]> wide(widen("a\xe9"));
    EXPECT_EQ(std::u16string(wide.get()), std::u16string({u'a', char16_t(65513)}));
    // The length 3 keeps the zero byte inside the string; without it the string would end after
    // "x".
    std::unique_ptr<char16_t[]> fromString(widen(std::string("x\0y", 3)));
    EXPECT_EQ(fromString[2], u'y'); // the string's own length counts
    EXPECT_EQ(widen(static_cast<const char*>(nullptr)), nullptr);
}

TEST(SourceInfo, DefaultsAndOutput) {
    SourceInfo none;
    EXPECT_EQ(none.file, "UNKNOWN FILE");
    EXPECT_EQ(none.line(), -1);
    EXPECT_EQ(SourceInfo::defaultFileName(), "UNKNOWN FILE");
    SourceInfo at("Some.java", 42);
    std::ostringstream out;
    out << at;
    // Only the line is written, not the file name.
    EXPECT_EQ(out.str(), "[42]");
    SourceInfo copy = at;
    EXPECT_EQ(copy.file, "Some.java");
    EXPECT_EQ(copy.line(), 42);
}

} // namespace
