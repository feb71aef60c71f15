// The input of one ".rule" file and the primitives every reader of a rule
// file reads through. Integers stand big-endian, doubles least significant
// byte first, texts as a 16-bit byte count and modified UTF-8.
//
// A reader that meets something wrong records a failure and goes on
// reading; the load fails when reading ends. A rule file is outside input,
// so the stream also guards the reading itself: a read past the end, a count
// larger than the bytes left and nesting deeper than maxNesting end the
// reading at once (every later read answers 0 or the empty text) and fail
// the load.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class RuleStream {
public:
    // Components, and the operands of expressions, nest at most this deep.
    static constexpr int maxNesting = 256;

    // Reads count bytes from the offset into the buffer; false when it
    // cannot.
    using Reader =
        std::function<bool(std::size_t offset, unsigned char* buffer, std::size_t count)>;

    // The bytes stay the caller's and must outlive the stream.
    RuleStream(const unsigned char* data, std::size_t size);
    // A file of that many bytes, read a window at a time as the readers
    // ask: only what the rule holds is read, however large the file is.
    RuleStream(std::size_t size, Reader reader);

    // Signed 32-bit, big-endian.
    int readInt();
    // Unsigned 16-bit, big-endian.
    int readShort();
    // One byte that is not 0, or 0 and three more: a big-endian int.
    int readVersion();
    bool readBool();
    int readByte();
    double readDouble();
    // A byte count and that many bytes of modified UTF-8, each character
    // kept as its low eight bits.
    std::string readUTF();
    // The same with 'A' to 'Z' lowered.
    std::string readLowerUTF();
    // A count of items that follow: answers 0 for a count of 0 or below,
    // and ends the reading when the count is larger than the bytes left.
    int readCount();
    // The same for a count whose sign matters to the reader; answers it as
    // read, or 0 when it is larger than the bytes left.
    int readSignedCount();

    // Records a failure; reading goes on. The last reason is kept, unless
    // the reading has ended, whose reason stays.
    void fail(std::string reason);
    // Records a failure and ends the reading.
    void abandon(std::string reason);

    // One more level of nesting; false, with the reading ended, when that
    // is deeper than maxNesting. Each true answer is paired with leave.
    bool enter();
    void leave() { --depth_; }

    bool failed() const { return failed_; }
    const std::string& reason() const { return reason_; }
    std::size_t remaining() const { return size_ - position_; }

private:
    // Bytes a file stream reads at a time, at least.
    static constexpr std::size_t windowSize = 64 * 1024;

    // The next n bytes, or none (reading ended) when fewer are left.
    const unsigned char* take(std::size_t n);
    // The next n bytes of a file stream, read into the window when it does
    // not hold them; none when the file cannot be read.
    const unsigned char* fromWindow(std::size_t n);

    const unsigned char* data_ = nullptr;
    std::size_t size_;
    Reader reader_;
    std::vector<unsigned char> window_;
    std::size_t windowStart_ = 0;
    std::size_t position_ = 0;
    int depth_ = 0;
    bool failed_ = false;
    bool ended_ = false;
    std::string reason_;
};

// ASCII letters compared without case; every other byte exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b);
