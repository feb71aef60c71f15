/*
 * Compares and rewrites path text, and asks the platform about files and directories. The
 * rewriting works on characters alone: absolutePathOf rebuilds a path from a list of components,
 * while resolve trims the base first and leaves later "/../" runs to canonical. Predicates such as
 * exists answer false when the status call fails, whereas absolute, currentDirectory,
 * setCurrentDirectory and tempFile pass errno to failWithIOException, which ends the process, so
 * the code after such a check can rely on success.
 */
#include "support/PathnameBase.h"

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "support/Exception.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace {
const char pathnameBaseId[] =
    "@(#)$RCSfile: PathnameBase.cc,v $ $Revision: 1.7 $ $Date: 1999/03/11 10:42:18 $";

char fold(char c) {
    return c == '\\' ? '/' : c;
}

bool startsWithDots(const std::string& text) {
    return text.size() >= 2 && text[0] == '.' && text[1] == '.';
}
} // namespace

PathnameBase::~PathnameBase() = default;

bool PathnameBase::equals(const PathnameBase& other) const {
    if (text_.size() != other.text_.size())
        return false;
    for (size_t i = 0; i < text_.size(); ++i)
        if (fold(text_[i]) != fold(other.text_[i]))
            return false;
    return true;
}

// Bytes from 0x80 up count as negative, so they sort before ASCII letters. The folding has to
// agree with equals, or two equal paths could still be ordered.
bool PathnameBase::less(const PathnameBase& other) const {
    size_t n = text_.size() < other.text_.size() ? text_.size() : other.text_.size();
    for (size_t i = 0; i < n; ++i) {
        auto a = static_cast<signed char>(fold(text_[i]));
        auto b = static_cast<signed char>(fold(other.text_[i]));
        if (a != b)
            return a < b;
    }
    return text_.size() < other.text_.size();
}

size_t PathnameBase::firstSeparator() const {
    return text_.find_first_of("/\\");
}

size_t PathnameBase::lastSeparator() const {
    return text_.find_last_of("/\\");
}

bool PathnameBase::isAbsolute() const {
    return !text_.empty() && isSeparator(text_[0]);
}

bool PathnameBase::exists() const {
    PlatformFileStatus status;
    return platformFileStatus(text_, status);
}

bool PathnameBase::isDirectory() const {
    PlatformFileStatus status;
    return platformFileStatus(text_, status) && status.isDirectory;
}

bool PathnameBase::isFile() const {
    PlatformFileStatus status;
    // Whatever exists and is no directory counts as a file. The status is read after the call has
    // succeeded, since && stops at a false answer.
    return platformFileStatus(text_, status) && !status.isDirectory;
}

// Keeps the components as a stack. With the current directory "/home/u", the path "a/./b/../c"
// pushes home, u, a and b, pops b at "..", pushes c and gives "/home/u/a/c".
bool absolutePathOf(const std::string& path, std::string& result) {
    std::string full;
    if (path.empty() || !PathnameBase::isSeparator(path[0])) {
        if (!platformCurrentDirectory(full))
            return false;
        full += '/';
    }
    full += path;
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < full.size()) {
        while (i < full.size() && PathnameBase::isSeparator(full[i]))
            ++i;
        size_t start = i;
        while (i < full.size() && !PathnameBase::isSeparator(full[i]))
            ++i;
        std::string part = full.substr(start, i - start);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // At the root there is nothing to pop and ".." is dropped, so "/../x" gives "/x".
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    // The path is read again below for its last character, so the result must be a different
    // string from the path.
    result.clear();
    for (const std::string& part : parts) {
        result += '/';
        result += part;
    }
    // A trailing separator stays, as the full-path call of the original
    // platform keeps it; callers that do not want it drop it.
    if (result.empty())
        result = "/";
    else if (!path.empty() && PathnameBase::isSeparator(path.back()))
        result += '/';
    return true;
}

PathnameBase PathnameBase::absolute() const {
    std::string result;
    if (!absolutePathOf(text_, result))
        failWithIOException(212, "GetFullPathNameA", errno);
    return PathnameBase(result);
}

// With the base "/a/b" and the path "../../c", the first round leaves "/a" and "../c", the second
// an empty root and "c"; the root becomes "/" and the answer is "/c".
PathnameBase PathnameBase::resolve(const PathnameBase& base) const {
    if (isAbsolute())
        return canonical();
    std::string root = base.text_;
    std::string text = text_;
    while (!text.empty() && text[0] == '.') {
        if (startsWithDots(text)) {
            if (text.size() != 2 && !isSeparator(text[2]))
                break; // a name such as "..x"
            size_t cut = root.find_last_of("/\\");
            if (cut != std::string::npos)
                root.erase(cut);
            // The separator goes together with the dots; left in place, it would end the loop
            // before a second ".." is seen.
            text.erase(0, text.size() == 2 ? 2 : 3);
        } else if (text.size() == 1) {
            text.clear();
        } else if (isSeparator(text[1])) {
            text.erase(0, 2);
        } else {
            // A name such as ".profile" begins with a dot but is an ordinary component.
            break;
        }
    }
    if (root.empty())
        root = "/";
    if (!text.empty()) {
        if (!isSeparator(root.back()))
            root += '/';
        root += text;
    }
    return PathnameBase(root).canonical();
}

// Copies the text and cuts the copy back at each fold. In "/a/b/../c" the copy holds "/a/b" when
// "/../" is met, is cut to "/a", and then takes "/c". A final "/.." without a separator after it
// is kept.
PathnameBase PathnameBase::canonical() const {
    std::string copy;
    copy.reserve(text_.size());
    size_t i = 0;
    while (i < text_.size()) {
        if (i + 3 < text_.size() && isSeparator(text_[i]) && text_[i + 1] == '.' &&
            text_[i + 2] == '.' && isSeparator(text_[i + 3])) {
            size_t cut = copy.find_last_of("/\\");
            if (cut != std::string::npos) {
                copy.erase(cut);
                i += 3; // the second separator is copied next
                continue;
            }
        }
        copy += text_[i++];
    }
    return PathnameBase(copy);
}

PathnameBase PathnameBase::currentDirectory() {
    std::string directory;
    if (!platformCurrentDirectory(directory))
        failWithIOException(67, "GetCurrentDirectoryA", errno);
    return PathnameBase(directory);
}

void PathnameBase::setCurrentDirectory(const PathnameBase& path) {
    if (!platformSetCurrentDirectory(path.text_))
        failWithIOException(79, "SetCurrentDirectoryA", errno);
}

PathnameBase PathnameBase::tempFile() {
    std::string name;
    if (!platformCreateTempFile(platformTempDirectory(), "Torvane", name))
        failWithIOException(140, "GetTempFileNameA", errno);
    return PathnameBase(name);
}

// The path a\b.c becomes the expression a[/\]b\.c; inside brackets RegExp takes the backslash as a
// plain member, so it needs no escape there.
RegExp PathnameBase::globPattern() const {
    std::string pattern;
    pattern.reserve(text_.size() * 2);
    for (char c : text_) {
        if (isSeparator(c)) {
            pattern += "[/\\]";
        } else {
            // strchr also finds the terminating zero of its list, so a zero character has to be
            // ruled out first.
            if (c != '\0' && std::strchr("^$.[]()|?+*", c) != nullptr)
                pattern += '\\';
            pattern += c;
        }
    }
    return RegExp(pattern);
}

void failWithIOException(int line, const char* callName, int errorNumber) {
    IOException("PathnameBase.cc", line, pathnameBaseId, callName, CError::get(errorNumber))
        .report();
    platformExit(1);
}
