#include "frontend/InputStream.h"

InputStream::InputStream(LexerOwner* owner) : owner_(owner) {}

void InputStream::initStream(std::istream* stream) {
    if (stream == nullptr) {
        if (owner_ != nullptr)
            owner_->warning("Bad input to InputStream::initStream");
        return;
    }
    buffer_ = stream->rdbuf();
}

char16_t InputStream::read() {
    int c = buffer_ != nullptr ? buffer_->sbumpc() : std::streambuf::traits_type::eof();
    if (c == std::streambuf::traits_type::eof())
        return endOfInput;
    return static_cast<char16_t>(c & 0xFF);
}

char16_t InputStream::next() {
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
    // A line end counts for the line it ends until the next character is
    // delivered, whichever of CR, LF or CR LF it was.
    lastWasLineEnd_ = c == 10;
    if (c == 10)
        ++line_;
    return c;
}
