/*
 * Resolves C-string paths through Pathname and turns slashes into backslashes, either in a copy or
 * in the caller's own text. abs_path is abs_path_relative without a base, so a result of either
 * must be copied before the next call of either.
 */
#include "support/path.h"

#include "support/Pathname.h"

namespace {
std::string& resultBuffer() {
    static std::string buffer;
    return buffer;
}
} // namespace

const char* abs_path_relative(const char* path, const char* base) {
    if (path == nullptr)
        return nullptr;
    if (*path == '\0')
        return path;
    Pathname result =
        base != nullptr ? Pathname(path).resolve(Pathname(base)) : Pathname(path).absolute();
    // The local Pathname ends with this call, so its text moves to the static string that the
    // returned pointer refers to.
    resultBuffer() = result.string();
    return resultBuffer().c_str();
}

const char* abs_path(const char* path) {
    return abs_path_relative(path, nullptr);
}

std::string toBackslashes(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c == '/')
            c = '\\';
    return result;
}

char* toBackslashesInPlace(char* text) {
    for (char* p = text; *p != '\0'; ++p)
        if (*p == '/')
            *p = '\\';
    return text;
}
