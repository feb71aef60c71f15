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
    // Every character of a file passes here: the common case stays inline.
    char16_t next() {
        char16_t c;
        if (pushback_ != endOfInput) {
            c = pushback_;
            pushback_ = endOfInput;
        } else {
            c = read();
        }
        if (c == 13) {
            char16_t after = read();
            if (after != 10)
                pushback_ = after;
            c = 10;
        }
        // A line end counts for the line it ends until the next character
        // is delivered, whichever of CR, LF or CR LF it was.
        lastWasLineEnd_ = c == 10;
        if (c == 10)
            ++line_;
        return c;
    }
    // The line of the character last delivered, a line end included.
    int line() const { return lastWasLineEnd_ ? line_ - 1 : line_; }

private:
    // The stream is read a block at a time, as much as a file stream reads
    // at once; the bytes are handed out from the block.
    char16_t read() {
        if (at_ == end_ && !refill())
            return endOfInput;
        return static_cast<char16_t>(static_cast<unsigned char>(*at_++));
    }
    bool refill();

    LexerOwner* owner_;
    std::streambuf* buffer_ = nullptr;
    char block_[8192];
    const char* at_ = block_;
    const char* end_ = block_;
    char16_t pushback_ = endOfInput;
    int line_ = 1;
    bool lastWasLineEnd_ = false;
};
