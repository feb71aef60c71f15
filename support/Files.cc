#include "support/Files.h"

namespace {
bool isSeparatorChar(char c) {
    return c == '/' || c == '\\';
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

std::string baseName(const std::string& path, const std::string& suffix) {
    size_t start = 0;
    for (size_t i = path.size(); i > 1; --i) {
        if (isSeparatorChar(path[i - 1])) {
            start = i;
            break;
        }
    }
    std::string name = path.substr(start);
    if (!suffix.empty() && name.size() >= suffix.size()) {
        size_t offset = name.size() - suffix.size();
        bool same = true;
        for (size_t i = 0; i < suffix.size() && same; ++i)
            same = upper(name[offset + i]) == upper(suffix[i]);
        if (same)
            name.erase(offset);
    }
    return name;
}
