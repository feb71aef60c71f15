/*
 * Each function returns a new string and keeps no state; quoteText wraps the result of escapeText
 * and rot13 calls rotateText, so a change to either of those reaches its caller.
 */
#include "support/StringUtil.h"

std::string escapeText(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\t':
            result += "\\t";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\r':
            result += "\\r";
            break;
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        // Other control bytes and bytes above 126 pass through unchanged, unlike in printableText.
        default:
            result += c;
            break;
        }
    }
    return result;
}

std::string printableText(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a byte such as 0xE9 would be negative and index digits out of
        // range.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126) {
            result += c;
        } else {
            result += "\\u00";
            result += digits[byte >> 4];
            result += digits[byte & 15];
        }
    }
    return result;
}

std::string quoteText(const std::string& text) {
    return "\"" + escapeText(text) + "\"";
}

// Any n, negative or past 26, stays inside the alphabet.
std::string rotateText(const std::string& text, int n) {
    int shift = n % 26;
    // The remainder takes the sign of n: -27 gives -1, which becomes 25.
    if (shift < 0)
        shift += 26;
    std::string result = text;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>('a' + (c - 'a' + shift) % 26);
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>('A' + (c - 'A' + shift) % 26);
    }
    return result;
}

std::string rot13(const std::string& text) {
    return rotateText(text, 13);
}
