// The source input of the lexer: one byte of the file is one 16-bit
// character, and CR, LF and CR LF each reach the lexer as a single '\n'.
#pragma once

#include <istream>
#include <streambuf>
#include <string>

// What receives the reports of the input and the lexer: the parser that owns
// them. Errors are counted by the parser's channel; warnings show only while
// parser warnings are on.
class LexerOwner {
public:
    virtual void error(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;

protected:
    ~LexerOwner() = default;
};

class InputStream {
public:
    // The character that stands for the end of input, and for "no pushback".
    static constexpr char16_t endOfInput = 0xFFFF;

    explicit InputStream(LexerOwner* owner);

    // Takes the stream, which stays the caller's; none is refused with a
    // warning.
    void initStream(std::istream* stream);
    char16_t next();
    // The line of the character last delivered, a line end included.
    int line() const { return lastWasLineEnd_ ? line_ - 1 : line_; }

private:
    char16_t read();

    LexerOwner* owner_;
    std::streambuf* buffer_ = nullptr;
    char16_t pushback_ = endOfInput;
    int line_ = 1;
    bool lastWasLineEnd_ = false;
};
