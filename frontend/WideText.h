// The 16-bit text of the syntax tree: names and literals are 0-terminated
// arrays of char16_t, one unit per character. These functions cross between
// that text and 8-bit text; every "newly allocated" answer is freed by the
// caller with delete[].
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

// The number of characters before the terminator; 0 for none.
size_t wideLength(const char16_t* text);

// Equal 16-bit texts; false when either is none.
bool sameText(const char16_t* a, const char16_t* b);

// An 8-bit copy keeping characters 0 to 255; none for none, and none when a
// character is above 255.
char* wcstoscs(const char16_t* text);

// The low byte of every character, or the empty string as soon as a character
// is not the sign extension of its low byte (only 0-127 and 65408-65535 are).
std::string wcsToString(const char16_t* text);

// Writes characters 32 to 126 as themselves and every other one as "\u" and
// four lower-case hexadecimal digits.
void writeWide(std::ostream& out, const char16_t* text);

// The rendering of writeWide as a newly allocated 8-bit text.
char* escapeWide(const char16_t* text);

// A newly allocated 16-bit copy, each byte sign-extended; none for none.
char16_t* widen(const char* text);
char16_t* widen(const std::string& text);

// A newly allocated copy of 16-bit text; none for none.
char16_t* copyWide(const char16_t* text);
