// Suppression: the wildcard match, one entry against one report, and the
// decision of a whole list in which the last matching entry wins.
#include "rules/SuppressList.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pattern has to cover the whole text, in the same letter case. '*' takes any run of
// characters, including none, and '?' takes exactly one, so "?*" means at least one character. A
// backslash is an ordinary character and does not escape a following '*'.
TEST(WildcardMatchTest, Patterns) {
    struct Row {
        const char* pattern;
        const char* text;
        bool matches;
    };
    // Rows with several stars check that an early choice can be revised. In "*ab*ab" against
    // "aabab" the first star must take the leading "a", and the second takes nothing; "*a*b"
    // against "xaxbx" fails because a final "x" is left over.
    const Row rows[] = {
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"*", "anything at all", true},
        {"?", "", false},
        {"?", "x", true},
        {"?", "xy", false},
        {"?*", "", false},
        {"a**", "a", true},
        {"**a**", "a", true},
        {"*?c", "abc", true},
        {"*?c", "c", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"abc", "abc", true},
        {"abc", "abcd", false},
        {"abc", "ab", false},
        {"A*", "abc", false},
        {"*a*b", "xaxb", true},
        {"*a*b", "xaxbx", false},
        {"*ab*ab", "abab", true},
        {"*ab*ab", "aabab", true},
        {"a*b*c", "abxbc", true},
        {"a*b*c", "acb", false},
        {"*\\A.java", "\\src\\A.java", true},
        // A '*' or '?' in the text is an ordinary character.
        {"a", "*", false},
        {"\\*", "\\*", true},
        {"x?", "x?", true},
        {"*a", "*ba", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("pattern '") + row.pattern + "' text '" + row.text + "'");
        EXPECT_EQ(wildcardMatch(row.pattern, row.text), row.matches);
    }
}

// Patterns come from option files: one built to make a backtracking matcher
// explode still answers, and a pattern longer than the text reads nothing
// beyond either.
TEST(WildcardMatchTest, HostilePatternsAnswer) {
    // Forty repeats of "*a" offer a vast number of ways to spread the stars over 5000 equal
    // letters. Since the text has no "b", the first check fails only once the matcher can rule all
    // of them out, which trying them one by one would never finish.
    std::string stars;
    for (int i = 0; i < 40; ++i)
        stars += "*a";
    const std::string text(5000, 'a');
    EXPECT_FALSE(wildcardMatch(stars + "b", text));
    EXPECT_TRUE(wildcardMatch(stars, text));
    EXPECT_FALSE(wildcardMatch(std::string(100, '?'), "short"));
    // The longest exact fit: one '?' for each of the 5000 characters, with none left on either
    // side.
    EXPECT_TRUE(wildcardMatch(std::string(5000, '?'), text));
}

// Every pattern defaults to "*", so a row names only the field it is about and the others cannot
// cause a mismatch.
SuppressRecord entry(const char* item, const char* file = "*", const char* className = "*",
                     const char* type = "*", bool unsuppress = false) {
    return SuppressRecord(item, unsuppress, file, className, type);
}

// A report is described by the same record type as an entry, but with concrete values in place of
// patterns. The defaults are the ones the rows below rely on when they give only an item.
SuppressRecord report(const char* item, const char* file = "/src/A.java",
                      const char* className = "Foo", const char* type = "PV") {
    return SuppressRecord(item, false, file, className, type);
}

// An entry applies only if its item, file, class and type patterns all match; its flag then
// chooses between Suppress and LetThrough. NoMatch is kept apart from LetThrough because a list
// must pass over the first but obey the second.
TEST(MatchSuppressionTest, OneEntryAgainstOneReport) {
    const std::string here = currentDirectory();
    // A relative file in a report is resolved against the current directory before matching, while
    // a pattern is taken as written. So the report "A.java" meets the pattern built here, but not
    // the plain pattern "A.java".
    const std::string relativeAbsolute = here + "/A.java";
    struct Row {
        const char* what;
        SuppressRecord entry;
        SuppressRecord report;
        SuppressMatch expected;
    };
    // For the item, only what follows the last '-' is the pattern: "XY-1?" becomes "1?", which
    // fits 10 and 19 but neither 1 nor 20. In file patterns '/' and '\' are interchangeable, and
    // "/src/lib/../A.java" is folded to "/src/A.java" first. Outside every class the class name is
    // empty, which "*" accepts and "?*" refuses.
    const Row rows[] = {
        {"all four *", entry("*"), report("1"), SuppressMatch::Suppress},
        {"unsuppress entry", entry("*", "*", "*", "*", true), report("1"),
         SuppressMatch::LetThrough},
        {"item 12 is not rule 1", entry("12"), report("1"), SuppressMatch::NoMatch},
        {"item 1 is not rule 12", entry("1"), report("12"), SuppressMatch::NoMatch},
        {"part after '-' matches 10", entry("XY-1?"), report("10"), SuppressMatch::Suppress},
        {"part after '-' matches 19", entry("XY-1?"), report("19"), SuppressMatch::Suppress},
        {"part after '-' needs two digits", entry("XY-1?"), report("1"), SuppressMatch::NoMatch},
        {"part after '-' misses 20", entry("XY-1?"), report("20"), SuppressMatch::NoMatch},
        {"only the last '-' counts", entry("a-7-3"), report("3"), SuppressMatch::Suppress},
        {"text before the last '-' is no pattern", entry("a-7-3"), report("7"),
         SuppressMatch::NoMatch},
        {"type P* and PV", entry("*", "*", "*", "P*"), report("1", "/src/A.java", "Foo", "PV"),
         SuppressMatch::Suppress},
        {"type P* and PSV", entry("*", "*", "*", "P*"), report("1", "/src/A.java", "Foo", "PSV"),
         SuppressMatch::Suppress},
        {"type P* and V", entry("*", "*", "*", "P*"), report("1", "/src/A.java", "Foo", "V"),
         SuppressMatch::NoMatch},
        {"type P* and SV", entry("*", "*", "*", "P*"), report("1", "/src/A.java", "Foo", "SV"),
         SuppressMatch::NoMatch},
        {"file pattern with '/'", entry("*", "/src/*"), report("1"), SuppressMatch::Suppress},
        {"file pattern with '\\'", entry("*", "\\src\\*"), report("1"), SuppressMatch::Suppress},
        {"file pattern in other letter case", entry("*", "/SRC/*"), report("1"),
         SuppressMatch::NoMatch},
        {"file pattern on the base name", entry("*", "*\\A.java"), report("1"),
         SuppressMatch::Suppress},
        {"report file made absolute", entry("*", relativeAbsolute.c_str()), report("1", "A.java"),
         SuppressMatch::Suppress},
        {"file pattern itself not made absolute", entry("*", "A.java"), report("1", "A.java"),
         SuppressMatch::NoMatch},
        {"report path folded before matching", entry("*", "/src/A.java"),
         report("1", "/src/lib/../A.java"), SuppressMatch::Suppress},
        {"class exactly", entry("*", "*", "Foo"), report("1"), SuppressMatch::Suppress},
        {"class in other letter case", entry("*", "*", "foo"), report("1"), SuppressMatch::NoMatch},
        {"class * outside every class", entry("*"), report("1", "/src/A.java", ""),
         SuppressMatch::Suppress},
        {"class ?* outside every class", entry("*", "*", "?*"), report("1", "/src/A.java", ""),
         SuppressMatch::NoMatch},
        {"empty patterns match nothing here", entry("", "", "", ""), report("1"),
         SuppressMatch::NoMatch},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(matchSuppression(row.entry, row.report), row.expected);
    }
}

// The fields in which the list rows differ; listOf fills in "*" for file and type.
struct Entry {
    bool unsuppress;
    const char* item;
    const char* className;
};

// Entries are added in the order given, and that order must be kept because it decides the
// verdict.
SuppressList listOf(const std::vector<Entry>& entries) {
    SuppressList list;
    for (const Entry& e : entries)
        list.add(e.item, e.unsuppress, "*", e.className, "*");
    return list;
}

TEST(SuppressListTest, LastMatchingEntryDecides) {
    // Short names for the flag, so that a row reads as a sequence of suppress and unsuppress
    // entries.
    const bool S = false;
    const bool U = true;
    struct Row {
        const char* what;
        std::vector<Entry> entries;
        const char* item;
        const char* className;
        bool suppressed;
    };
    // With suppress "1" for all classes followed by unsuppress "1" in Foo, a report in Foo matches
    // both and the later one lets it out, while one in Bar matches only the first and stays
    // silent. If no entry matches, the report goes out, as with the empty list.
    const Row rows[] = {
        {"empty list", {}, "1", "Foo", false},
        {"all", {{S, "*", "*"}}, "66", "", true},
        {"suppress, then unsuppress in Foo: Foo goes out",
         {{S, "1", "*"}, {U, "1", "Foo"}},
         "1",
         "Foo",
         false},
        {"suppress, then unsuppress in Foo: Bar is silent",
         {{S, "1", "*"}, {U, "1", "Foo"}},
         "1",
         "Bar",
         true},
        {"a later suppress silences again",
         {{S, "1", "*"}, {U, "1", "Foo"}, {S, "*", "F*"}},
         "1",
         "Foo",
         true},
        {"an earlier unsuppress loses", {{U, "1", "*"}, {S, "1", "*"}}, "1", "Foo", true},
        {"entries for other rules", {{S, "2", "*"}, {S, "3*", "*"}}, "1", "Foo", false},
        {"a non-matching entry keeps the verdict",
         {{S, "1", "*"}, {U, "2", "*"}},
         "1",
         "Foo",
         true},
        {"unsuppress alone lets through", {{U, "*", "*"}}, "1", "Foo", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SuppressList list = listOf(row.entries);
        EXPECT_EQ(
            list.isSuppressed(SuppressRecord(row.item, false, "/x/A.java", row.className, "V")),
            row.suppressed);
    }
}

// Dropping an entry equal to the one just before it cannot change a verdict. Dropping a repeat of
// an older entry could: here the last add suppresses rule 1 again after the unsuppress entries in
// between, so it has to be appended.
TEST(SuppressListTest, AnEntryEqualToTheLastIsNotAppended) {
    SuppressList list;
    list.add("1", false, "*", "*", "*");
    list.add("1", false, "*", "*", "*");
    EXPECT_EQ(list.size(), 1u);
    // Differing only in the flag, or only in one pattern: a new entry.
    list.add("1", true, "*", "*", "*");
    list.add("1", true, "*", "*", "V");
    EXPECT_EQ(list.size(), 3u);
    // A repeat of an earlier entry is appended again.
    list.add("1", false, "*", "*", "*");
    EXPECT_EQ(list.size(), 4u);
    // Equality covers the flag as well as the four patterns, so this tells the new last entry from
    // the unsuppress entries before it.
    EXPECT_EQ(list.entries().back(), SuppressRecord("1", false, "*", "*", "*"));
    // Index 2 is the third entry kept, the one with type "V"; it would sit at index 3 if the
    // second add had been appended.
    EXPECT_EQ(list.entries()[2].type(), "V");
}

} // namespace
