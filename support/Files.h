// Functions on path strings and on files.
#pragma once

#include <string>

// The text after the last slash or backslash (the first character is never
// taken as a separator); with a suffix that the name ends with, ignoring
// case, the name without it.
std::string baseName(const std::string& path, const std::string& suffix = std::string());
