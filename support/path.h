// C-string path functions.
#pragma once

#include <string>

// The path resolved against the base (see PathnameBase::resolve), or made
// absolute when there is no base. Null gives null and the empty text gives
// the same pointer; otherwise the answer lives in one buffer of this module,
// of any length, overwritten by the next call.
const char* abs_path_relative(const char* path, const char* base);
const char* abs_path(const char* path);

// Every '/' turned into '\'.
std::string toBackslashes(const std::string& text);
char* toBackslashesInPlace(char* text);
