// The hand-written lexer of Java 1.1 sources. It answers token codes and
// keeps the text of the current token, which the grammar actions read while
// they reduce the rule that ends in that token. Inside a documentation
// comment it answers the comment's own tokens (tags and text runs).
#pragma once

#include "frontend/InputStream.h"

#include <cstdint>
#include <sstream>
#include <string>

// The token codes shared with the grammar.
struct JavaToken {
    enum : int {
        End = 0,
        Break = 257,
        Byvalue = 258,
        Case = 259,
        Catch = 261,
        Class = 262,
        Const = 263,
        Continue = 264,
        Default = 265,
        Do = 266,
        Else = 267,
        Extends = 268,
        Finally = 269,
        For = 270,
        Goto = 273,
        If = 274,
        Implements = 275,
        Import = 276,
        Inner = 277,
        Instanceof = 278,
        Interface = 279,
        New = 280,
        Null = 281,
        Outer = 283,
        Package = 284,
        Return = 286,
        Super = 287,
        Switch = 288,
        This = 289,
        Throw = 290,
        Throws = 291,
        Try = 292,
        While = 293,
        Brackets = 294,
        Increment = 295,
        Decrement = 296,
        AndAnd = 297,
        OrOr = 298,
        Equal = 299,
        NotEqual = 300,
        Greater = 301,
        Less = 302,
        LessEqual = 303,
        GreaterEqual = 304,
        AddAssign = 305,
        SubAssign = 306,
        MulAssign = 307,
        DivAssign = 308,
        AndAssign = 309,
        OrAssign = 310,
        XorAssign = 311,
        ModAssign = 312,
        ShlAssign = 313,
        ShrAssign = 314,
        UshrAssign = 315,
        Shl = 316,
        Shr = 317,
        Ushr = 318,
        Identifier = 319,
        DecimalLiteral = 320,
        HexLiteral = 321,
        FloatLiteral = 322,
        OctalLiteral = 323,
        CharLiteral = 324,
        StringLiteral = 325,
        True = 326,
        False = 327,
        Boolean = 328,
        Byte = 329,
        Char = 330,
        Double = 331,
        Float = 332,
        Int = 333,
        Long = 334,
        Short = 335,
        Void = 336,
        Public = 337,
        Protected = 338,
        Private = 339,
        Static = 340,
        Abstract = 341,
        Final = 342,
        Native = 343,
        Synchronized = 344,
        Transient = 345,
        Volatile = 346,
        DocStart = 347,
        DocEnd = 348,
        DocTag = 349,
        DocText = 350,
    };
};

class JavaLexer {
public:
    explicit JavaLexer(LexerOwner* owner);
    JavaLexer(const JavaLexer&) = delete;
    JavaLexer& operator=(const JavaLexer&) = delete;

    // Takes the stream (which stays the caller's) and reads the first
    // character.
    void init(std::istream* stream);
    // The next token code; -1 at the end of input.
    int next();
    // The text of the current token, 0-terminated.
    const char16_t* tokenText() const { return text_.c_str(); }
    size_t tokenLength() const { return text_.size(); }
    int lineNumber() const { return input_.line(); }
    void setDocComments(bool on) { docComments_ = on; }
    bool docComments() const { return docComments_; }

    void error(const std::string& text);
    void error(std::ostringstream& text);

    // Every character of an identifier is asked both: ASCII is answered
    // inline.
    static bool isJavaLetter(char16_t c) {
        if (c < 0x80)
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
        return isOtherJavaLetter(c);
    }
    static bool isJavaDigit(char16_t c) {
        if (c < 0x80)
            return c >= '0' && c <= '9';
        return isOtherJavaDigit(c);
    }
    // 0 to 9 for a digit of any script; 0 for every other character.
    static int digitValue(char16_t c);
    // The values of integer literals, over the whole text, wrapping in 32
    // bits; a trailing L counts as a 0 digit.
    static int32_t decimalValue(const char16_t* text);
    static int32_t octalValue(const char16_t* text);
    // Skips the "0x".
    static int32_t hexValue(const char16_t* text);
    // The value of a character literal written with its quotes. A bad escape
    // is reported through the owner's warning and gives 0.
    char16_t escapeValue(const char16_t* text);

private:
    // Appends the current character to the text and reads the next one.
    void advance() {
        // The end of input never joins a token's text.
        if (ch_ == InputStream::endOfInput)
            return;
        text_.push_back(ch_);
        ch_ = input_.next();
    }
    static bool isOtherJavaLetter(char16_t c);
    static bool isOtherJavaDigit(char16_t c);
    int nextInDocComment();
    int scanIdentifier();
    int scanNumber();
    // From '.', a digit or one of e E d D f F of a floating literal.
    int scanFloatRest();
    // The stop of a number: junk glued to it is one "invalid number".
    bool skipNumberJunk();
    void scanString();
    void scanCharacter();
    void skipEscape();
    void skipComment();
    void reportFunnyCharacter();

    LexerOwner* owner_;
    InputStream input_;
    char16_t ch_ = 0;
    int base_ = 0;
    std::u16string text_;
    bool inDocComment_ = false;
    bool docComments_ = false;
};
