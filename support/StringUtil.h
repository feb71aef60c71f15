// Escaping, quoting and letter rotation of texts.
#pragma once

#include <string>

// Tab, line feed, form feed, carriage return, double quote and backslash
// written as a backslash and t, n, f, r, the quote or the backslash.
std::string escapeText(const std::string& text);
// The text for a terminal: every byte outside printable ASCII (32 to 126)
// written as "\u" and four lower-case hexadecimal digits, so that text
// echoed from damaged input cannot send control sequences.
std::string printableText(const std::string& text);
// A double quote, escapeText of the text, a double quote.
std::string quoteText(const std::string& text);
// Each letter moved n places on in its own alphabet, wrapping round; other
// characters unchanged.
std::string rotateText(const std::string& text, int n);
std::string rot13(const std::string& text);
