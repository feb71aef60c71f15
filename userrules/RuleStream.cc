/*
 * Turns the bytes of a rule file into ints, doubles and texts, from memory or through a window
 * that a reader function fills. The typed reads get their bytes from take, which checks the end
 * and moves the position. Its pointer holds only until the next take, since a refill may replace
 * the window. Once reading has ended they answer 0, false or the empty text.
 */
#include "userrules/RuleStream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// A sequence that would take bytes beyond the count ends the text there, as
// a first byte of no known form does; the next item starts after the count.
std::string decodeUTF(const unsigned char* b, std::size_t length) {
    std::string text;
    std::size_t i = 0;
    while (i < length) {
        const unsigned high = b[i] >> 4;
        if (high <= 7) {
            text.push_back(static_cast<char>(b[i]));
            i += 1;
        } else if (high == 12 || high == 13) {
            if (length - i < 2)
                break;
            // Only the low eight bits survive: C3 A9 gives 0x30E9, cut to 0xE9.
            text.push_back(static_cast<char>(((b[i] << 6) | (b[i + 1] & 0x3F)) & 0xFF));
            i += 2;
        } else if (high == 14) {
            if (length - i < 3)
                break;
            // The first byte carries only bits above the eight kept, so it is not used: E2 82 AC
            // gives 0xAC.
            text.push_back(static_cast<char>(((b[i + 1] << 6) | (b[i + 2] & 0x3F)) & 0xFF));
            i += 3;
        } else {
            break;
        }
    }
    return text;
}

} // namespace

RuleStream::RuleStream(const unsigned char* data, std::size_t size)
    : data_(data), size_(data == nullptr ? 0 : size) {}

// The reader is tested before it is moved from, which relies on size_ being declared ahead of
// reader_.
RuleStream::RuleStream(std::size_t size, Reader reader)
    : size_(reader ? size : 0), reader_(std::move(reader)) {}

const unsigned char* RuleStream::take(std::size_t n) {
    if (ended_)
        return nullptr;
    if (n > remaining()) {
        abandon("end of the rule file");
        return nullptr;
    }
    const unsigned char* bytes = reader_ ? fromWindow(n) : data_ + position_;
    if (bytes == nullptr) {
        abandon("the rule file cannot be read");
        return nullptr;
    }
    position_ += n;
    return bytes;
}

const unsigned char* RuleStream::fromWindow(std::size_t n) {
    if (position_ < windowStart_ || position_ - windowStart_ + n > window_.size()) {
        // A read that straddles the window's end refills from the current position, keeping its
        // bytes contiguous; take has checked n against remaining(), so count covers it.
        const std::size_t count = std::min(remaining(), std::max(n, windowSize));
        window_.resize(count);
        windowStart_ = position_;
        if (!reader_(position_, window_.data(), count)) {
            window_.clear();
            return nullptr;
        }
    }
    return window_.data() + (position_ - windowStart_);
}

int RuleStream::readInt() {
    const unsigned char* b = take(4);
    if (b == nullptr)
        return 0;
    // Unsigned shifts keep a set top bit from overflowing: FF FF FF FE becomes -2.
    uint32_t word = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    return static_cast<int32_t>(word);
}

int RuleStream::readShort() {
    const unsigned char* b = take(2);
    return b == nullptr ? 0 : b[0] << 8 | b[1];
}

int RuleStream::readVersion() {
    const unsigned char* first = take(1);
    if (first == nullptr)
        return 0;
    // The byte 05 alone gives 5; 00 00 01 00 gives 256.
    if (*first != 0)
        return *first;
    const unsigned char* b = take(3);
    if (b == nullptr)
        return 0;
    return static_cast<int32_t>(uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2]);
}

bool RuleStream::readBool() {
    return readByte() != 0;
}

int RuleStream::readByte() {
    const unsigned char* b = take(1);
    return b == nullptr ? 0 : *b;
}

double RuleStream::readDouble() {
    const unsigned char* b = take(8);
    if (b == nullptr)
        return 0;
    uint64_t bits = 0;
    // Starts at the last byte, the most significant: 00 00 00 00 00 00 F0 3F gives 1.0.
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | b[i];
    return std::bit_cast<double>(bits);
}

std::string RuleStream::readUTF() {
    const std::size_t length = static_cast<std::size_t>(readShort());
    if (length == 0)
        return std::string();
    const unsigned char* bytes = take(length);
    return bytes == nullptr ? std::string() : decodeUTF(bytes, length);
}

std::string RuleStream::readLowerUTF() {
    std::string text = readUTF();
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

int RuleStream::readSignedCount() {
    int count = readInt();
    // The count's own four bytes are already taken: with 10 bytes left, 10 passes and 11 ends the
    // reading. This bounds loops that run to the count.
    if (count > 0 && static_cast<std::size_t>(count) > remaining()) {
        abandon("a count larger than the rule file");
        return 0;
    }
    return count;
}

int RuleStream::readCount() {
    int count = readSignedCount();
    return count > 0 ? count : 0;
}

void RuleStream::fail(std::string reason) {
    failed_ = true;
    if (!ended_)
        reason_ = std::move(reason);
}

void RuleStream::abandon(std::string reason) {
    // Comes before ended_ is set, since fail keeps the old reason once reading has ended.
    fail(std::move(reason));
    ended_ = true;
    position_ = size_;
}

bool RuleStream::enter() {
    // 256 levels pass; the 257th fails without raising depth_, so leave must not follow it.
    if (depth_ >= maxNesting) {
        abandon("components or expressions nested too deep");
        return false;
    }
    ++depth_;
    return true;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}
