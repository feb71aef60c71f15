/*
 * Converts between 0-terminated 16-bit text and 8-bit text, and renders 16-bit text as printable
 * ASCII with escapes. Bytes are sign-extended on the way in, so text from widen goes back through
 * wcsToString, while wcstoscs takes plain values 0 to 255. writeWide and escapeWide share one test
 * for what is printable, one writing to a stream and the other to an array measured beforehand.
 */
#include "frontend/WideText.h"

#include <cstdio>
#include <cstring>

namespace {
bool printable(char16_t c) {
    return c >= 32 && c <= 126;
}

// The length is given, not searched for, so a zero byte inside a std::string is copied too, though
// functions that look for the terminator stop there. Byte 0xE9 becomes 0xFFE9 whether or not plain
// char is signed.
char16_t* widenBytes(const char* bytes, size_t length) {
    auto* copy = new char16_t[length + 1];
    for (size_t i = 0; i < length; ++i)
        copy[i] = static_cast<char16_t>(static_cast<signed char>(bytes[i]));
    copy[length] = 0;
    return copy;
}
} // namespace

size_t wideLength(const char16_t* text) {
    if (text == nullptr)
        return 0;
    size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

bool sameText(const char16_t* a, const char16_t* b) {
    if (a == nullptr || b == nullptr)
        return false;
    while (*a == *b) {
        if (*a == 0)
            return true;
        ++a;
        ++b;
    }
    return false;
}

char* wcstoscs(const char16_t* text) {
    if (text == nullptr)
        return nullptr;
    size_t length = wideLength(text);
    char* copy = new char[length + 1];
    for (size_t i = 0; i < length; ++i) {
        if (text[i] > 255) {
            delete[] copy;
            return nullptr;
        }
        copy[i] = static_cast<char>(text[i]);
    }
    copy[length] = 0;
    return copy;
}

std::string wcsToString(const char16_t* text) {
    std::string result;
    if (text == nullptr)
        return result;
    for (; *text != 0; ++text) {
        char low = static_cast<char>(*text & 0xff);
        // 0xFFE9 has the low byte 0xE9, which extends back to 0xFFE9 and is kept; 0x00E9 has the
        // same low byte but fails the test.
        if (static_cast<char16_t>(static_cast<signed char>(low)) != *text)
            return std::string();
        result += low;
    }
    return result;
}

void writeWide(std::ostream& out, const char16_t* text) {
    if (text == nullptr)
        return;
    for (; *text != 0; ++text) {
        if (printable(*text)) {
            out << static_cast<char>(*text);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(*text));
            out << escape;
        }
    }
}

char* escapeWide(const char16_t* text) {
    if (text == nullptr)
        return nullptr;
    // Starts at 1 for the terminator: an 'a' and a line feed need 1 + 1 + 6 = 8.
    size_t length = 1;
    for (const char16_t* p = text; *p != 0; ++p)
        length += printable(*p) ? 1 : 6;
    char* result = new char[length];
    char* out = result;
    for (const char16_t* p = text; *p != 0; ++p) {
        if (printable(*p)) {
            *out++ = static_cast<char>(*p);
        } else {
            // The limit of 7 counts the terminator snprintf adds, which the next character or the
            // final 0 overwrites.
            std::snprintf(out, 7, "\\u%04x", static_cast<unsigned>(*p));
            out += 6;
        }
    }
    *out = 0;
    return result;
}

char16_t* widen(const char* text) {
    if (text == nullptr)
        return nullptr;
    return widenBytes(text, std::strlen(text));
}

char16_t* widen(const std::string& text) {
    return widenBytes(text.data(), text.size());
}

char16_t* copyWide(const char16_t* text) {
    if (text == nullptr)
        return nullptr;
    size_t length = wideLength(text);
    auto* copy = new char16_t[length + 1];
    std::memcpy(copy, text, (length + 1) * sizeof(char16_t));
    return copy;
}
