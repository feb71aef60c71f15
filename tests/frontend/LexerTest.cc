// The lexer on its own: token codes, token texts, literal values, comment
// forms, line numbers and the texts of its messages.
#include "frontend/JavaLexer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Feeds short Java sources to JavaLexer and compares the tokens and reports with expected lists.
// Most tests go through lex(), which reads tokens until next() answers 0 or less and copies the
// code, text and line of each one. The lexer reports to its LexerOwner, here a Recorder that just
// stores the texts, so tokens and reports can be checked side by side. The tables for LexerCodes
// demand that no error is reported, while those for LexerMessages give the exact errors. Literal
// values and character classes are tested by direct calls, without a token stream.
struct Recorder : LexerOwner {
    void error(const std::string& text) override { errors.push_back(text); }
    void warning(const std::string& text) override { warnings.push_back(text); }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// One token as lex() saw it. The code of many one-character tokens, such as '+', is the character
// itself; other tokens, among them '<' and '>', have a JavaToken code.
struct Token {
    int code;
    std::string text;
    int line;
};

// Cuts each 16-bit character to its low byte. A source byte such as 0x85 comes back unchanged, but
// a character above 255 would lose its high half.
std::string narrow(const char16_t* text) {
    std::string out;
    for (; *text != 0; ++text)
        out.push_back(static_cast<char>(*text));
    return out;
}

// The loop variable is unsigned so that a byte above 127 keeps its number; through a signed char,
// 0xe9 would become 65513.
std::u16string wide(const std::string& text) {
    std::u16string out;
    for (unsigned char c : text)
        out.push_back(c);
    return out;
}

struct Lexed {
    std::vector<Token> tokens;
    Recorder reports;
};

Lexed lex(const std::string& source, bool docComments = true) {
    // The lexer reports into result.reports while it runs, so result is declared first and
    // outlives it.
    Lexed result;
    std::istringstream in(source);
    JavaLexer lexer(&result.reports);
    lexer.setDocComments(docComments);
    lexer.init(&in);
    // The bound keeps the test from hanging if next() never came to an end; the overlong token
    // list then fails the comparison.
    for (int i = 0; i < 10000; ++i) {
        int code = lexer.next();
        // The end code is not recorded. It may also be negative: a lexer without a stream answers
        // -1.
        if (code <= 0)
            break;
        // Text and line describe the token just read, so both are taken before next() moves on.
        result.tokens.push_back({code, narrow(lexer.tokenText()), lexer.lineNumber()});
    }
    return result;
}

// The reports are dropped, so this suits only tests in which the codes alone decide.
std::vector<int> codes(const std::string& source, bool docComments = true) {
    std::vector<int> out;
    for (const Token& t : lex(source, docComments).tokens)
        out.push_back(t.code);
    return out;
}

// A source that must give exactly these codes and no error.
struct CodeCase {
    const char* source;
    std::vector<int> codes;
};

class LexerCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(LexerCodes, AnswersTheTokenCodes) {
    const CodeCase& c = GetParam();
    Lexed lexed = lex(c.source);
    std::vector<int> got;
    for (const Token& t : lexed.tokens)
        got.push_back(t.code);
    EXPECT_EQ(got, c.codes) << c.source;
    // errors[0] is read only when the expectation fails, and then the list has an entry. Warnings
    // are not checked.
    EXPECT_TRUE(lexed.reports.errors.empty()) << c.source << ": " << lexed.reports.errors[0];
}

using T = JavaToken;

// The longest operator that fits wins, with or without blanks around it: "a>>>=b<<c" holds one
// UshrAssign and one Shl, not a Ushr followed by '='.
INSTANTIATE_TEST_SUITE_P(
    Operators, LexerCodes,
    testing::Values(
        CodeCase{
            "! != % %= & && &= * *=",
            {'!', T::NotEqual, '%', T::ModAssign, '&', T::AndAnd, T::AndAssign, '*', T::MulAssign}},
        CodeCase{"+ ++ += - -- -= = == ^ ^=",
                 {'+', T::Increment, T::AddAssign, '-', T::Decrement, T::SubAssign, '=', T::Equal,
                  '^', T::XorAssign}},
        CodeCase{"| |= || / /=", {'|', T::OrAssign, T::OrOr, '/', T::DivAssign}},
        CodeCase{"< << <<= <=", {T::Less, T::Shl, T::ShlAssign, T::LessEqual}},
        CodeCase{"> >= >> >>= >>> >>>=",
                 {T::Greater, T::GreaterEqual, T::Shr, T::ShrAssign, T::Ushr, T::UshrAssign}},
        CodeCase{"( ) , : ; ? ] { } ~ .", {'(', ')', ',', ':', ';', '?', ']', '{', '}', '~', '.'}},
        // Brackets with only blanks between them are one token.
        CodeCase{"[] [ ] [\t\n] [x] [ x ]",
                 {T::Brackets, T::Brackets, T::Brackets, '[', T::Identifier, ']', '[',
                  T::Identifier, ']'}},
        CodeCase{"a>>>=b<<c", {T::Identifier, T::UshrAssign, T::Identifier, T::Shl, T::Identifier}},
        CodeCase{"a--b", {T::Identifier, T::Decrement, T::Identifier}}));

// The codes are written as numbers, so renumbering the tokens fails here even where the names
// still agree. Gaps such as 260 and 271 belong to none of these words, and 319 is the code of a
// name that is no keyword.
INSTANTIATE_TEST_SUITE_P(
    Keywords, LexerCodes,
    testing::Values(
        CodeCase{"break byvalue case catch class const continue default do else",
                 {257, 258, 259, 261, 262, 263, 264, 265, 266, 267}},
        CodeCase{"extends finally for goto if implements import instanceof interface new null",
                 {268, 269, 270, 273, 274, 275, 276, 278, 279, 280, 281}},
        CodeCase{"package return super switch this throw throws try while",
                 {284, 286, 287, 288, 289, 290, 291, 292, 293}},
        CodeCase{"true false boolean byte char double float int long short void",
                 {326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336}},
        CodeCase{"public protected private static abstract final native synchronized transient "
                 "volatile",
                 {337, 338, 339, 340, 341, 342, 343, 344, 345, 346}},
        // Not keywords: inner and outer, near misses, other letter cases,
        // later Java words, and the characters that may make up names.
        CodeCase{"inner outer Class IF whilex enum assert _x $y a1 \xe9t\xe9",
                 {319, 319, 319, 319, 319, 319, 319, 319, 319, 319, 319}}));

// A leading 0 makes an integer octal, even 0 alone, but a point, an exponent or an f or d suffix
// makes the number a float: 09.5 passes here, while 09 is an error in the table further down. The
// range is not checked, so 2147483648 is an ordinary DecimalLiteral.
INSTANTIATE_TEST_SUITE_P(
    Literals, LexerCodes,
    testing::Values(CodeCase{"0 07 0x1F 0XaBL 12 12L 2147483648",
                             {T::OctalLiteral, T::OctalLiteral, T::HexLiteral, T::HexLiteral,
                              T::DecimalLiteral, T::DecimalLiteral, T::DecimalLiteral}},
                    CodeCase{"1.5 .5 1. 1e10 1E-3 2.5e+7f 3d 4F 0.0 09.5 1e5D",
                             {T::FloatLiteral, T::FloatLiteral, T::FloatLiteral, T::FloatLiteral,
                              T::FloatLiteral, T::FloatLiteral, T::FloatLiteral, T::FloatLiteral,
                              T::FloatLiteral, T::FloatLiteral, T::FloatLiteral}},
                    CodeCase{"'a' '\\n' '\\'' '\\u0041' '\\377' \"\" \"a\\\"b\" \"\\\\\"",
                             {T::CharLiteral, T::CharLiteral, T::CharLiteral, T::CharLiteral,
                              T::CharLiteral, T::StringLiteral, T::StringLiteral,
                              T::StringLiteral}}));

INSTANTIATE_TEST_SUITE_P(
    Comments, LexerCodes,
    testing::Values(CodeCase{"a // b c\nd", {T::Identifier, T::Identifier}},
                    CodeCase{"a /* b\n c */ d", {T::Identifier, T::Identifier}},
                    CodeCase{"a /***/ d", {T::Identifier, T::Identifier}},
                    CodeCase{"a /*** x */ d", {T::Identifier, T::Identifier}},
                    CodeCase{"a /* never closed", {T::Identifier}},
                    CodeCase{"/** x */ d", {T::DocStart, T::DocText, T::DocEnd, T::Identifier}},
                    // An empty comment, not the start of a documentation
                    // comment that would run to the next comment's end.
                    CodeCase{"/**/ a */ b", {T::Identifier, '*', '/', T::Identifier}}));

TEST(Lexer, DocumentationCommentsOffAreOrdinaryComments) {
    EXPECT_EQ(codes("/** x */ d", false), std::vector<int>{T::Identifier});
    EXPECT_EQ(codes("/**/ a */ b", false),
              (std::vector<int>{T::Identifier, '*', '/', T::Identifier}));
}

// Suffixes, quotes and escapes stay in the text, because turning them into values is a separate
// step, done by functions such as escapeValue.
TEST(Lexer, TokenTextsKeepTheLiteralAsWritten) {
    Lexed lexed = lex("12L 0x1F 'a' \"a\\tb\" 1.5e3f foo /=");
    std::vector<std::string> texts;
    for (const Token& t : lexed.tokens)
        texts.push_back(t.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"12L", "0x1F", "'a'", "\"a\\tb\"", "1.5e3f", "foo", "/="}));
}

TEST(Lexer, DocumentationCommentTokens) {
    Lexed lexed = lex("/**\n * Sums.   Two\n *   @param x the value\n * @Return*/");
    std::vector<std::pair<int, std::string>> got;
    for (const Token& t : lexed.tokens)
        got.emplace_back(t.code, t.text);
    std::vector<std::pair<int, std::string>> want = {
        {T::DocStart, "/**"},        {T::DocText, "Sums.   Two"}, {T::DocTag, "@param"},
        {T::DocText, "x the value"}, {T::DocTag, "@Return"},      {T::DocEnd, "*/"}};
    EXPECT_EQ(got, want);
}

// The literals are split after the hex escapes because c, d, e and f are hex digits: "\x0bcd" in
// one piece would be a single escape.
TEST(Lexer, DocumentationTextStopsBeforeControlCharacters) {
    // A vertical tab and a byte whose low seven bits are a control code end
    // a text run; the next run starts with that byte, so the scan moves on.
    Lexed lexed = lex("/** ab\x0b"
                      "cd\x85"
                      "ef **/");
    std::vector<std::string> texts;
    for (const Token& t : lexed.tokens)
        texts.push_back(t.text);
    // 0x85 has the low seven bits 5, so it ends the run before it and opens the next. The blank
    // after "ef" stays in the text, and the extra star belongs to the end token.
    EXPECT_EQ(texts, (std::vector<std::string>{"/**", "ab",
                                               "\x0b"
                                               "cd",
                                               "\x85"
                                               "ef ",
                                               "**/"}));
}

TEST(Lexer, EndOfInputInsideADocumentationComment) {
    Lexed lexed = lex("/** text");
    // The tokens read so far are kept and no end token is made up. Unlike an unclosed ordinary
    // comment, this one is an error.
    ASSERT_EQ(lexed.tokens.size(), 2u);
    EXPECT_EQ(lexed.reports.errors, std::vector<std::string>{"eof in javadoc comment"});
}

TEST(Lexer, LineEndsGiveTheSameLinesWhicheverTheyAre) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string source =
            std::string("a") + end + "b c" + end + end + "/** x" + end + " */ d" + end;
        std::vector<int> lines;
        for (const Token& t : lex(source).tokens)
            lines.push_back(t.line);
        // The failure text shows the number of the first character, as a line end is invisible in
        // print: 10 for "\n", 13 for both "\r\n" and "\r".
        EXPECT_EQ(lines, (std::vector<int>{1, 2, 2, 4, 4, 5, 5})) << "line end " << int(end[0]);
    }
}

// The exact errors in order, and the codes of the tokens still delivered around them. An empty
// error list marks odd input that is accepted silently.
struct MessageCase {
    const char* source;
    std::vector<std::string> errors;
    std::vector<int> codes;
};

class LexerMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(LexerMessages, ReportsAndGoesOn) {
    const MessageCase& c = GetParam();
    Lexed lexed = lex(c.source);
    EXPECT_EQ(lexed.reports.errors, c.errors) << c.source;
    std::vector<int> got;
    for (const Token& t : lexed.tokens)
        got.push_back(t.code);
    EXPECT_EQ(got, c.codes) << c.source;
}

// A character that can start no token is reported and skipped, so "a # b" still gives two names;
// it is shown in quotes only if it is printable ASCII. A malformed literal is reported but still
// gives its token, and the scan goes on behind it. In "'\n'" the first quote ends at the newline
// with an error, and the second starts another CharLiteral that the end of input closes without
// one.
INSTANTIATE_TEST_SUITE_P(
    Errors, LexerMessages,
    testing::Values(
        MessageCase{"a # b", {"Funny character: \\u0023 '#'"}, {T::Identifier, T::Identifier}},
        MessageCase{"@\\`",
                    {"Funny character: \\u0040 '@'", "Funny character: \\u005c '\\'",
                     "Funny character: \\u0060 '`'"},
                    {}},
        MessageCase{
            "\x01\x7f\xd7",
            {"Funny character: \\u0001", "Funny character: \\u007f", "Funny character: \\u00d7"},
            {}},
        // A control-Z ends the file silently when it is the last character.
        MessageCase{"a ;\r\n\x1a", {}, {T::Identifier, ';'}},
        MessageCase{"a \x1a b", {"Funny character: \\u001a"}, {T::Identifier, T::Identifier}},
        MessageCase{"09", {"invalid octal number"}, {T::OctalLiteral}},
        MessageCase{"1.2.3;", {"invalid number"}, {T::FloatLiteral, ';'}},
        MessageCase{
            "12abc 0x1x", {"invalid number", "invalid number"}, {T::DecimalLiteral, T::HexLiteral}},
        MessageCase{"1e;", {"float format"}, {T::FloatLiteral, ';'}},
        MessageCase{
            "1e+ 2.5E-", {"float format", "float format"}, {T::FloatLiteral, T::FloatLiteral}},
        MessageCase{"\"ab\ncd", {"newline in string constant"}, {T::StringLiteral, T::Identifier}},
        MessageCase{"\"abc", {"eof in string constant"}, {T::StringLiteral}},
        MessageCase{"\"ab\\", {"eof in string constant"}, {T::StringLiteral}},
        MessageCase{"'\n'", {"invalid char constant"}, {T::CharLiteral, T::CharLiteral}},
        MessageCase{"'abc;", {}, {T::CharLiteral, ';'}}));

TEST(Lexer, NumbersWithoutMessages) {
    // "0x" without digits counts as a complete token, and 0xFFFFFFFF is accepted although it does
    // not fit a signed 32-bit integer.
    for (const char* source : {"0x", "0", "0L", "0777", "0xFFFFFFFF", "1e5"}) {
        Lexed lexed = lex(source);
        EXPECT_TRUE(lexed.reports.errors.empty()) << source;
        // Must stop the test on failure, since the next line reads tokens[0].
        ASSERT_EQ(lexed.tokens.size(), 1u) << source;
        EXPECT_EQ(lexed.tokens[0].text, source);
    }
}

TEST(Lexer, StringTextKeepsEscapesAsWritten) {
    Lexed lexed = lex("\"\\1x\" \"\\123x\" \"\\u0041\" '\\0'");
    ASSERT_EQ(lexed.tokens.size(), 4u);
    EXPECT_EQ(lexed.tokens[0].text, "\"\\1x\"");
    EXPECT_EQ(lexed.tokens[1].text, "\"\\123x\"");
    // The six characters of the escape come back as written, not the letter A.
    EXPECT_EQ(lexed.tokens[2].text, "\"\\u0041\"");
    EXPECT_EQ(lexed.tokens[3].text, "'\\0'");
}

TEST(Lexer, IntegerValuesWrapInThirtyTwoBits) {
    EXPECT_EQ(JavaLexer::decimalValue(u"2147483647"), 2147483647);
    // One above the largest value wraps: 2147483648 - 4294967296 = -2147483648.
    EXPECT_EQ(JavaLexer::decimalValue(u"2147483648"), INT32_MIN);
    // The L is read like a digit of value 0, so the result is 12 * 10 + 0 = 120.
    EXPECT_EQ(JavaLexer::decimalValue(u"12L"), 120);
    EXPECT_EQ(JavaLexer::octalValue(u"0777"), 511);
    EXPECT_EQ(JavaLexer::octalValue(u"0"), 0);
    EXPECT_EQ(JavaLexer::hexValue(u"0x1F"), 31);
    EXPECT_EQ(JavaLexer::hexValue(u"0xffffffff"), -1);
    // Texts with no digit after the prefix, or too short to hold a prefix, give 0.
    EXPECT_EQ(JavaLexer::hexValue(u"0x"), 0);
    EXPECT_EQ(JavaLexer::hexValue(u"0"), 0);
    EXPECT_EQ(JavaLexer::hexValue(u""), 0);
    // Digits of other scripts count; Tamil has no zero.
    EXPECT_EQ(JavaLexer::decimalValue(u"\u0661\u0662"), 12);
    EXPECT_EQ(JavaLexer::digitValue(u'\u0BE7'), 1);
    EXPECT_EQ(JavaLexer::digitValue(u'\u0BEF'), 9);
    // A character that is no digit has the value 0, so a caller cannot tell it from a real zero by
    // the result.
    EXPECT_EQ(JavaLexer::digitValue(u'x'), 0);
}

TEST(Lexer, CharacterClassesOfSixteenBitCharacters) {
    EXPECT_TRUE(JavaLexer::isJavaLetter(u'$'));
    EXPECT_TRUE(JavaLexer::isJavaLetter(u'\u00e9'));
    // The multiplication and division signs lie among the accented Latin letters and must be left
    // out of that range.
    EXPECT_FALSE(JavaLexer::isJavaLetter(u'\u00d7'));
    EXPECT_FALSE(JavaLexer::isJavaLetter(u'\u00f7'));
    EXPECT_TRUE(JavaLexer::isJavaLetter(u'\u0100'));
    // U+0966 is the Devanagari digit zero: a digit, and therefore not a letter.
    EXPECT_FALSE(JavaLexer::isJavaLetter(u'\u0966'));
    EXPECT_TRUE(JavaLexer::isJavaDigit(u'\u0966'));
    EXPECT_TRUE(JavaLexer::isJavaLetter(u'\u4e00'));
    EXPECT_FALSE(JavaLexer::isJavaLetter(u'\u2000'));
    // Values above 255 whose low byte is an ASCII letter are not letters.
    EXPECT_FALSE(JavaLexer::isJavaLetter(u'\u2041'));
    // If the end marker counted as a letter, a name at the very end of the source would never
    // finish.
    EXPECT_FALSE(JavaLexer::isJavaLetter(InputStream::endOfInput));
    // The low byte of U+2031 is 0x31, the digit 1, so the test must look at all 16 bits.
    EXPECT_FALSE(JavaLexer::isJavaDigit(u'\u2031'));
}

// The literal includes its opening quote, as in a token's text. A null warning means that nothing
// may be reported.
struct EscapeCase {
    const char* literal;
    int value;
    const char* warning;
};

TEST(Lexer, EscapeValues) {
    const EscapeCase cases[] = {
        {"'a'", 'a', nullptr},
        {"'\\n'", 10, nullptr},
        {"'\\t'", 9, nullptr},
        {"'\\b'", 8, nullptr},
        {"'\\f'", 12, nullptr},
        {"'\\r'", 13, nullptr},
        {"'\\\"'", 34, nullptr},
        {"'\\''", 39, nullptr},
        {"'\\\\'", 92, nullptr},
        {"'\\u0041'", 0x41, nullptr},
        {"'\\uFFfe'", 0xfffe, nullptr},
        {"'\\0'", 0, nullptr},
        {"'\\101'", 65, nullptr},
        {"'\\377'", 255, nullptr},
        {"'\\400'", 0, "Bad escape sequnce: '\\400'"},
        {"'\\1234'", 0, "Bad escape sequnce: '\\1234'"},
        {"'\\q'", 0, "Bad escape sequence: '\\q'"},
        // Short texts are never read past their end.
        {"'", 0, nullptr},
        {"'\\", 0, "Bad escape sequence: '\\"},
        {"'\\u4", 4, nullptr},
    };
    for (const EscapeCase& c : cases) {
        Recorder reports;
        // A fresh lexer and Recorder keep one case's warnings out of the next. No init() is
        // needed, since escapeValue works on the text it is given.
        JavaLexer lexer(&reports);
        std::u16string text = wide(c.literal);
        EXPECT_EQ(lexer.escapeValue(text.c_str()), c.value) << c.literal;
        // The list must hold this one warning and nothing else, with the literal quoted as it was
        // passed.
        if (c.warning)
            EXPECT_EQ(reports.warnings, std::vector<std::string>{c.warning}) << c.literal;
        else
            EXPECT_TRUE(reports.warnings.empty()) << c.literal;
    }
}

TEST(Lexer, LongTokensGrowTheText) {
    // Long enough to outgrow a small text buffer; the name must come back whole, and the y behind
    // it shows that the scan goes on correctly.
    std::string name(5000, 'x');
    Lexed lexed = lex(name + " y");
    ASSERT_EQ(lexed.tokens.size(), 2u);
    EXPECT_EQ(lexed.tokens[0].text, name);
}

TEST(Lexer, NoStreamIsRefusedWithAWarning) {
    Recorder reports;
    JavaLexer lexer(&reports);
    lexer.init(nullptr);
    // After the refused stream, next() answers as at the end of input, so a loop like the one in
    // lex() stops at once.
    EXPECT_EQ(lexer.next(), -1);
    EXPECT_EQ(reports.warnings, std::vector<std::string>{"Bad input to InputStream::initStream"});
}

} // namespace
