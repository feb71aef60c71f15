// printf-style formatting appended to a growing text buffer.
#pragma once

#include "support/ssbuf.h"

#include <cstdarg>

// Appends the formatted text to the buffer, growing it at most once.
// Conversions: %c, %d, %u, %x and %s, with the flags "#", "+", "-" and "0",
// a width and a precision (digits or "*"), and "h" or "l" before the letter.
// Numbers are padded only with "0" (zeros go in front of a minus sign too);
// strings are padded with blanks, on the right with "-"; a null string
// writes nothing. "%%" writes one "%"; a "%" that ends the format writes
// nothing. Any other letter takes one int value and writes nothing.
// Answers 1, or 0 when the buffer is (or becomes) in error.
int _Caldrix_ssprintf(ssbuf* buffer, const char* format, ...);
int _Caldrix_vssprintf(ssbuf* buffer, const char* format, va_list args);
