/*
 * Turns 16-bit characters into token codes for the grammar, with one character of lookahead. init
 * must read the first character before next is called; from then on ch_ holds the first character
 * not yet consumed, and the scan helpers append to text_ what they take. next picks a helper by
 * the current character, but inside a documentation comment a separate scanner answers until the
 * comment closes. Errors go to the owner and scanning carries on, so a malformed literal still
 * yields its token. The value functions work afterwards from the saved literal text.
 */
#include "frontend/JavaLexer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr char16_t eof = InputStream::endOfInput;

bool isAsciiLetter(char16_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiDigit(char16_t c) {
    return c >= '0' && c <= '9';
}

bool isOctalDigit(char16_t c) {
    return c >= '0' && c <= '7';
}

// The first code of each digit range and the value of that code.
struct DigitRange {
    char16_t first;
    char16_t last;
    // 1 for the range at 0x0BE7, which has no zero digit: 0x0BE9 is 0x0BE9 - 0x0BE7 + 1 = 3.
    int firstValue;
};

constexpr DigitRange digitRanges[] = {
    {0x0030, 0x0039, 0}, {0x0660, 0x0669, 0}, {0x06F0, 0x06F9, 0}, {0x0966, 0x096F, 0},
    {0x09E6, 0x09EF, 0}, {0x0A66, 0x0A6F, 0}, {0x0AE6, 0x0AEF, 0}, {0x0B66, 0x0B6F, 0},
    {0x0BE7, 0x0BEF, 1}, {0x0C66, 0x0C6F, 0}, {0x0CE6, 0x0CEF, 0}, {0x0D66, 0x0D6F, 0},
    {0x0E50, 0x0E59, 0}, {0x0ED0, 0x0ED9, 0}, {0x1040, 0x1049, 0},
};

// The ranges do not overlap, so at most one can match. ASCII is listed too: isJavaDigit answers it
// inline, but digitValue looks it up here.
const DigitRange* digitRangeOf(char16_t c) {
    for (const DigitRange& range : digitRanges) {
        if (c >= range.first && c <= range.last)
            return &range;
    }
    return nullptr;
}

struct Keyword {
    const char* word;
    int code;
};

// Sorted by word for the binary search.
constexpr Keyword keywords[] = {
    {"abstract", JavaToken::Abstract},
    {"boolean", JavaToken::Boolean},
    {"break", JavaToken::Break},
    {"byte", JavaToken::Byte},
    {"byvalue", JavaToken::Byvalue},
    {"case", JavaToken::Case},
    {"catch", JavaToken::Catch},
    {"char", JavaToken::Char},
    {"class", JavaToken::Class},
    {"const", JavaToken::Const},
    {"continue", JavaToken::Continue},
    {"default", JavaToken::Default},
    {"do", JavaToken::Do},
    {"double", JavaToken::Double},
    {"else", JavaToken::Else},
    {"extends", JavaToken::Extends},
    {"false", JavaToken::False},
    {"final", JavaToken::Final},
    {"finally", JavaToken::Finally},
    {"float", JavaToken::Float},
    {"for", JavaToken::For},
    {"goto", JavaToken::Goto},
    {"if", JavaToken::If},
    {"implements", JavaToken::Implements},
    {"import", JavaToken::Import},
    {"inner", JavaToken::Inner},
    {"instanceof", JavaToken::Instanceof},
    {"int", JavaToken::Int},
    {"interface", JavaToken::Interface},
    {"long", JavaToken::Long},
    {"native", JavaToken::Native},
    {"new", JavaToken::New},
    {"null", JavaToken::Null},
    {"outer", JavaToken::Outer},
    {"package", JavaToken::Package},
    {"private", JavaToken::Private},
    {"protected", JavaToken::Protected},
    {"public", JavaToken::Public},
    {"return", JavaToken::Return},
    {"short", JavaToken::Short},
    {"static", JavaToken::Static},
    {"super", JavaToken::Super},
    {"switch", JavaToken::Switch},
    {"synchronized", JavaToken::Synchronized},
    {"this", JavaToken::This},
    {"throw", JavaToken::Throw},
    {"throws", JavaToken::Throws},
    {"transient", JavaToken::Transient},
    {"true", JavaToken::True},
    {"try", JavaToken::Try},
    {"void", JavaToken::Void},
    {"volatile", JavaToken::Volatile},
    {"while", JavaToken::While},
};
static_assert(std::size(keywords) == 53);

// The keyword code of an identifier's text; 0 when it is none.
int keywordCode(const std::u16string& text) {
    size_t n = text.size();
    // Every keyword is lower case: most names are not asked further.
    if (n < 2 || n > 12 || text[0] < 'a' || text[0] > 'z')
        return 0;
    // Room for the longest keyword, synchronized, with 12 letters and the terminator. The length
    // test above keeps the copy inside, so a longer keyword needs both limits raised.
    char word[13];
    for (size_t i = 0; i < n; ++i) {
        // Must come before the narrowing below, which would keep only the low byte: 0x0161 would
        // turn into 'a' and could complete a keyword.
        if (text[i] > 127)
            return 0;
        word[i] = static_cast<char>(text[i]);
    }
    word[n] = '\0';
    const Keyword* end = std::end(keywords);
    // Finds the first keyword not less than the word, which need not be equal: "fort" lands on
    // "goto". Hence the second comparison after the search.
    const Keyword* found =
        std::lower_bound(std::begin(keywords), end, word, [](const Keyword& k, const char* w) {
            return std::strcmp(k.word, w) < 0;
        });
    if (found == end || std::strcmp(found->word, word) != 0)
        return 0;
    return found->code;
}

} // namespace

JavaLexer::JavaLexer(LexerOwner* owner) : owner_(owner), input_(owner) {
    // Clearing the text between tokens keeps this room, so tokens of ordinary length cause no new
    // allocation.
    text_.reserve(256);
}

void JavaLexer::init(std::istream* stream) {
    input_.initStream(stream);
    // Fills the lookahead that next and the scan helpers expect to find in ch_. With a null stream
    // and none attached before, this is the end of input and next answers -1.
    ch_ = input_.next();
}

// Without an owner the report is dropped, so a lexer can run with a null one.
void JavaLexer::error(const std::string& text) {
    if (owner_ != nullptr)
        owner_->error(text);
}

void JavaLexer::error(std::ostringstream& text) {
    error(text.str());
}

// Asked only for codes from 0x80 up. 0x00D7 and 0x00F7, the multiplication and division signs,
// fall between the Latin ranges. endOfInput lies above the last range, so it ends an identifier.
bool JavaLexer::isOtherJavaLetter(char16_t c) {
    if ((c >= 0x00C0 && c <= 0x00D6) || (c >= 0x00D8 && c <= 0x00F6) ||
        (c >= 0x00F8 && c <= 0x00FF))
        return true;
    // This span also holds the digit ranges of other scripts, which must not count as letters:
    // 0x0660 is a digit and so cannot start an identifier.
    if (c >= 0x0100 && c <= 0x1FFF)
        return !isJavaDigit(c);
    return (c >= 0x3040 && c <= 0x318F) || (c >= 0x3300 && c <= 0x337F) ||
           (c >= 0x3400 && c <= 0x3D2D) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF);
}

bool JavaLexer::isOtherJavaDigit(char16_t c) {
    return digitRangeOf(c) != nullptr;
}

// The offset into the range plus the value of its first code: 0x0665 gives 5 + 0 = 5.
int JavaLexer::digitValue(char16_t c) {
    const DigitRange* range = digitRangeOf(c);
    return range ? c - range->first + range->firstValue : 0;
}

// Sums in unsigned arithmetic, where overflow is defined to wrap: "2147483648" comes out as the
// smallest int32_t, "4294967295" as -1. Empty text gives 0.
int32_t JavaLexer::decimalValue(const char16_t* text) {
    uint32_t value = 0;
    for (; *text != 0; ++text)
        value = value * 10u + static_cast<uint32_t>(digitValue(*text));
    return static_cast<int32_t>(value);
}

// The leading 0 of the literal adds nothing: "017" runs through 0, 1 and 1 * 8 + 7 = 15.
int32_t JavaLexer::octalValue(const char16_t* text) {
    uint32_t value = 0;
    for (; *text != 0; ++text)
        value = value * 8u + static_cast<uint32_t>(digitValue(*text));
    return static_cast<int32_t>(value);
}

int32_t JavaLexer::hexValue(const char16_t* text) {
    uint32_t value = 0;
    // Skips "0x", never the terminator.
    for (int i = 0; i < 2 && *text != 0; ++i)
        ++text;
    for (; *text != 0; ++text) {
        // Letters are handled before digitValue, which would answer 0 for them. "0x1F" gives 1,
        // then 1 * 16 + 15 = 31.
        char16_t c = *text;
        uint32_t digit;
        if (c >= 'A' && c <= 'Z')
            digit = 10u + (c - 'A');
        else if (c >= 'a' && c <= 'z')
            digit = 10u + (c - 'a');
        else
            digit = static_cast<uint32_t>(digitValue(c));
        value = (value << 4) + digit;
    }
    return static_cast<int32_t>(value);
}

char16_t JavaLexer::escapeValue(const char16_t* text) {
    size_t length = text ? std::char_traits<char16_t>::length(text) : 0;
    // Positions past the end read as 0, so a null, empty or cut-off literal needs no checks of its
    // own below.
    auto at = [&](size_t i) -> char16_t { return i < length ? text[i] : 0; };
    // Index 0 is the opening quote. A plain character stands at 1; a backslash there moves the
    // deciding character to 2.
    if (at(1) != '\\')
        return at(1);
    char16_t c = at(2);
    switch (c) {
    case '"':
        return 34;
    case '\'':
        return 39;
    case '\\':
        return 92;
    case 'b':
        return 8;
    case 'f':
        return 12;
    case 'n':
        return 10;
    case 'r':
        return 13;
    case 't':
        return 9;
    case 'u': {
        uint32_t value = 0;
        for (size_t i = 3; i <= 6; ++i) {
            char16_t h = at(i);
            if (h >= '0' && h <= '9')
                value = value * 16 + (h - '0');
            else if (h >= 'a' && h <= 'f')
                value = value * 16 + (h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                value = value * 16 + (h - 'A' + 10);
        }
        return static_cast<char16_t>(value);
    }
    default:
        break;
    }
    // The literal as 8-bit text, needed only by the warnings below; a character above 255 loses
    // its high byte in it.
    std::string literal;
    for (size_t i = 0; i < length; ++i)
        literal.push_back(static_cast<char>(text[i]));
    if (isOctalDigit(c)) {
        int value = 0;
        size_t digits = 0;
        // Counts the whole run of octal digits but adds up only the first three, so value cannot
        // overflow. '\101' gives 1, 8, 65; '\477' makes 319 and is refused as above 255, and a
        // fourth digit is refused by the count.
        for (size_t i = 2; isOctalDigit(at(i)); ++i, ++digits) {
            if (digits < 3)
                value = value * 8 + (at(i) - '0');
        }
        if (digits <= 3 && value <= 255)
            return static_cast<char16_t>(value);
        if (owner_ != nullptr)
            owner_->warning("Bad escape sequnce: " + literal);
        return 0;
    }
    if (owner_ != nullptr)
        owner_->warning("Bad escape sequence: " + literal);
    return 0;
}

void JavaLexer::reportFunnyCharacter() {
    char code[8];
    std::snprintf(code, sizeof code, "%04x", static_cast<unsigned>(ch_));
    std::string message = std::string("Funny character: \\u") + code;
    if (ch_ >= 32 && ch_ < 127) {
        message += " '";
        message += static_cast<char>(ch_);
        message += '\'';
    }
    error(message);
}

int JavaLexer::next() {
    if (inDocComment_)
        return nextInDocComment();
    for (;;) {
        // The previous token's text stays readable until this point. Clearing on every pass also
        // drops the text of comments and of rejected characters.
        text_.clear();
        char16_t c = ch_;
        switch (c) {
        case '\t':
        case '\n':
        case 12:
        case ' ':
            // Read directly rather than through advance, so blanks stay out of the text.
            ch_ = input_.next();
            continue;
        case eof:
            return -1;
        case '"':
            scanString();
            return JavaToken::StringLiteral;
        case '\'':
            scanCharacter();
            return JavaToken::CharLiteral;
        case '.':
            advance();
            // Only a digit after the point makes a number: ".5" is a float whose text already
            // holds the point, while "a.b" gets '.' as a token.
            if (isAsciiDigit(ch_))
                return scanFloatRest();
            return '.';
        case '/':
            advance();
            if (ch_ == '*') {
                skipComment();
                // skipComment has either entered a documentation comment, which is announced with
                // its own token, or passed the whole comment, and then the scan starts again.
                if (inDocComment_)
                    return JavaToken::DocStart;
                continue;
            }
            if (ch_ == '/') {
                // Stops in front of the line end, which the next pass drops as a blank. The test
                // for the end of input is needed because advance does nothing there and the loop
                // would not finish.
                while (ch_ != '\n' && ch_ != eof)
                    advance();
                continue;
            }
            if (ch_ == '=') {
                advance();
                return JavaToken::DivAssign;
            }
            return '/';
        case '!':
            advance();
            if (ch_ == '=') {
                advance();
                return JavaToken::NotEqual;
            }
            return '!';
        case '%':
            advance();
            if (ch_ == '=') {
                advance();
                return JavaToken::ModAssign;
            }
            return '%';
        case '&':
            advance();
            if (ch_ == '&') {
                advance();
                return JavaToken::AndAnd;
            }
            if (ch_ == '=') {
                advance();
                return JavaToken::AndAssign;
            }
            return '&';
        case '*':
            advance();
            if (ch_ == '=') {
                advance();
                return JavaToken::MulAssign;
            }
            return '*';
        case '+':
            advance();
            if (ch_ == '+') {
                advance();
                return JavaToken::Increment;
            }
            if (ch_ == '=') {
                advance();
                return JavaToken::AddAssign;
            }
            return '+';
        case '-':
            advance();
            if (ch_ == '-') {
                advance();
                return JavaToken::Decrement;
            }
            if (ch_ == '=') {
                advance();
                return JavaToken::SubAssign;
            }
            return '-';
        case '=':
            advance();
            if (ch_ == '=') {
                advance();
                return JavaToken::Equal;
            }
            return '=';
        case '^':
            advance();
            if (ch_ == '=') {
                advance();
                return JavaToken::XorAssign;
            }
            return '^';
        case '|':
            advance();
            if (ch_ == '=') {
                advance();
                return JavaToken::OrAssign;
            }
            if (ch_ == '|') {
                advance();
                return JavaToken::OrOr;
            }
            return '|';
        case '<':
            advance();
            if (ch_ == '<') {
                advance();
                if (ch_ == '=') {
                    advance();
                    return JavaToken::ShlAssign;
                }
                return JavaToken::Shl;
            }
            if (ch_ == '=') {
                advance();
                return JavaToken::LessEqual;
            }
            return JavaToken::Less;
        // Longest match first: each further '>' or '=' is taken before a shorter operator is
        // answered. ">>>=" passes through all the nested tests to UshrAssign; ">> >" gives Shr,
        // then Greater.
        case '>':
            advance();
            if (ch_ == '=') {
                advance();
                return JavaToken::GreaterEqual;
            }
            if (ch_ == '>') {
                advance();
                if (ch_ == '=') {
                    advance();
                    return JavaToken::ShrAssign;
                }
                if (ch_ == '>') {
                    advance();
                    if (ch_ == '=') {
                        advance();
                        return JavaToken::UshrAssign;
                    }
                    return JavaToken::Ushr;
                }
                return JavaToken::Shr;
            }
            return JavaToken::Greater;
        case '[':
            advance();
            // Blanks may stand between the brackets of a dimension
            // (String [ ] args); "[ ]" is never anything else in Java.
            while (ch_ == ' ' || ch_ == '\t' || ch_ == '\n' || ch_ == 12)
                ch_ = input_.next();
            // The blanks were read past the text, so "[ ]" has the text "[]". When anything else
            // follows, they are simply gone: "[ 3" answers '[' and then the number.
            if (ch_ == ']') {
                advance();
                return JavaToken::Brackets;
            }
            return '[';
        case '(':
        case ')':
        case ',':
        case ':':
        case ';':
        case '?':
        case ']':
        case '{':
        case '}':
        case '~':
            // A character that forms a token alone serves as its own code; the named codes other
            // than End start at 257, above all of these.
            advance();
            return c;
        default:
            break;
        }
        if (isJavaLetter(c))
            return scanIdentifier();
        if (isAsciiDigit(c))
            return scanNumber();
        // A control-Z as the file's last character ends many files written
        // on DOS and Windows; Java ignores it there.
        if (c == 0x1a) {
            ch_ = input_.next();
            if (ch_ == eof)
                return -1;
            // ch_ already holds the character after the control-Z, so reportFunnyCharacter, which
            // prints ch_, would name the wrong one.
            error("Funny character: \\u001a");
            continue;
        }
        reportFunnyCharacter();
        // Steps over the rejected character after it was reported; without this the loop would
        // meet it again forever.
        advance();
    }
}

int JavaLexer::scanIdentifier() {
    while (isJavaLetter(ch_) || isJavaDigit(ch_))
        advance();
    int code = keywordCode(text_);
    // inner and outer have table entries but are answered as identifiers, so sources can use them
    // as names.
    if (code == 0 || code == JavaToken::Inner || code == JavaToken::Outer)
        return JavaToken::Identifier;
    return code;
}

// True when junk was found and reported. The callers then leave out their own format errors, so
// one literal gets one report. The junk joins the text: "12ab" becomes a single decimal token.
bool JavaLexer::skipNumberJunk() {
    if (!isJavaDigit(ch_) && !isJavaLetter(ch_) && ch_ != '.')
        return false;
    error("invalid number");
    while (isJavaDigit(ch_) || isJavaLetter(ch_) || ch_ == '.')
        advance();
    return true;
}

// Each pass consumes a character and then judges the next, so the first digit is taken unseen and
// ch_ ends up on the character that stopped the number. A leading 0 means base 8 until an x turns
// it into 16; a lone "0" is therefore an OctalLiteral.
int JavaLexer::scanNumber() {
    text_.clear();
    base_ = ch_ == '0' ? 8 : 10;
    bool nonOctal = false;
    for (bool going = true; going;) {
        advance();
        char16_t c = ch_;
        if (isOctalDigit(c)) {
            continue;
        } else if (c == '8' || c == '9') {
            nonOctal = true;
        } else if (c == 'x' || c == 'X') {
            // An x counts only directly after a single leading 0. In "10x" it stops the number and
            // is then reported as junk.
            if (text_.size() == 1 && text_[0] == '0' && base_ == 8)
                base_ = 16;
            else
                going = false;
        } else if ((c >= 'a' && c <= 'c') || (c >= 'A' && c <= 'C')) {
            going = base_ == 16;
        } else if ((c >= 'd' && c <= 'f') || (c >= 'D' && c <= 'F')) {
            // In base 16 these are digits; otherwise they begin an exponent or are a suffix.
            // "0x1e" stays hexadecimal, while "1e3" and "2f" continue as floats.
            if (base_ != 16)
                return scanFloatRest();
        } else if (c == '.') {
            if (base_ == 16)
                going = false;
            else
                return scanFloatRest();
        } else if (c == 'l' || c == 'L') {
            advance();
            going = false;
        } else {
            going = false;
        }
    }
    // 8 and 9 are judged only at the end because a float may start with 0: "089" is reported here,
    // but "089.5" has already left through scanFloatRest.
    if (!skipNumberJunk() && base_ == 8 && nonOctal)
        error("invalid octal number");
    if (base_ == 8)
        return JavaToken::OctalLiteral;
    return base_ == 10 ? JavaToken::DecimalLiteral : JavaToken::HexLiteral;
}

int JavaLexer::scanFloatRest() {
    if (ch_ == '.')
        advance();
    bool exponent = false;
    for (bool going = true; going;) {
        char16_t c = ch_;
        if (isAsciiDigit(c)) {
            advance();
        } else if (c == 'e' || c == 'E') {
            // A second exponent letter ends the literal and is left for skipNumberJunk to report.
            if (exponent) {
                going = false;
            } else {
                exponent = true;
                advance();
            }
        } else if (c == '+' || c == '-') {
            // A sign belongs to the number only right after the exponent letter. In "1e+5" the
            // last character is 'e'; in "1.5+2" it is '5', so the literal ends and the plus
            // becomes an operator.
            char16_t last = text_.empty() ? 0 : text_.back();
            if (last == 'e' || last == 'E')
                advance();
            else
                going = false;
        } else if (c == 'f' || c == 'F' || c == 'd' || c == 'D') {
            advance();
            going = false;
        } else {
            going = false;
        }
    }
    if (!skipNumberJunk()) {
        // A literal that ends in the exponent letter or its sign, such as "1e" or "1e+", has no
        // exponent digits.
        char16_t last = text_.empty() ? 0 : text_.back();
        if (last == 'e' || last == 'E' || last == '+' || last == '-')
            error("float format");
    }
    return JavaToken::FloatLiteral;
}

void JavaLexer::skipEscape() {
    advance();
    if (isOctalDigit(ch_)) {
        for (int i = 0; i < 2; ++i) {
            advance();
            if (!isOctalDigit(ch_))
                return;
        }
    }
    advance();
}

// Keeps the quotes and the escapes in the text exactly as written.
void JavaLexer::scanString() {
    advance();
    for (;;) {
        switch (ch_) {
        case '"':
            advance();
            return;
        case '\n':
            // The line end is consumed with the broken string, so scanning resumes at the start of
            // the next line.
            advance();
            error("newline in string constant");
            return;
        case '\\':
            skipEscape();
            break;
        case eof:
            // Must return here: advance does nothing at the end of input, and the loop would spin.
            error("eof in string constant");
            return;
        default:
            advance();
            break;
        }
    }
}

void JavaLexer::scanCharacter() {
    advance();
    if (ch_ == '\n') {
        error("invalid char constant");
        return;
    }
    if (ch_ == '\\')
        skipEscape();
    else
        advance();
    if (ch_ == '\'') {
        advance();
        return;
    }
    while (ch_ != '\'' && ch_ != '\n' && ch_ != ';' && ch_ != eof)
        advance();
    if (ch_ == '\'')
        advance();
}

// After "/", with the '*' as the current character: a documentation comment
// starts inDocComment, any other comment is skipped to its end. "/**/" is an
// empty comment: taken for the start of a documentation comment it would
// swallow the code up to the next comment's end.
void JavaLexer::skipComment() {
    advance();
    if (docComments_ && ch_ == '*') {
        advance();
        if (ch_ == '/') {
            advance();
            return;
        }
        if (ch_ != '*') {
            inDocComment_ = true;
            return;
        }
    }
    while (ch_ != eof) {
        if (ch_ == '*') {
            advance();
            if (ch_ == '/') {
                advance();
                return;
            }
        } else {
            advance();
        }
    }
}

// Drops blanks and runs of stars between tokens, so the stars that decorate the start of each line
// never reach the grammar.
int JavaLexer::nextInDocComment() {
    for (;;) {
        text_.clear();
        switch (ch_) {
        case '\t':
        case '\n':
        case 12:
        case ' ':
            advance();
            continue;
        case '*':
            while (ch_ == '*')
                advance();
            if (ch_ == '/') {
                inDocComment_ = false;
                advance();
                return JavaToken::DocEnd;
            }
            continue;
        case '@':
            // The '@' stays in the text, as in "@see". Only one that starts a token makes a tag;
            // inside a text run, as in "a@b", it is plain text.
            advance();
            while (isAsciiLetter(ch_))
                advance();
            return JavaToken::DocTag;
        case eof:
            // Reported once: the comment is over as far as the lexer goes.
            inDocComment_ = false;
            // With the flag cleared, the following call goes through the ordinary scanner and
            // answers -1.
            error("eof in javadoc comment");
            return JavaToken::End;
        default:
            // The first character is taken whatever it is, so every call makes progress. The run
            // then ends at a star or at a character whose low seven bits are a control code.
            // endOfInput masks to 127 and so stops it too.
            advance();
            while (ch_ != '*' && (ch_ & 0x7F) >= 32 && (ch_ & 0x7F) != 127)
                advance();
            return JavaToken::DocText;
        }
    }
}
