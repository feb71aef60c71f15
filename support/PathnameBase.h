// The platform half of the path value: the text, the separator rules and the
// calls that ask the file system. Both '\' and '/' separate components; a
// separator that is added is '/'; a path is absolute when it begins with a
// separator. Comparison treats the two separators as one and keeps letter
// case, as the file system does.
#pragma once

#include "support/RegExp.h"

#include <string>

class PathnameBase {
public:
    PathnameBase() = default;
    PathnameBase(const std::string& text) : text_(text) {}
    PathnameBase(const char* text) : text_(text != nullptr ? text : "") {}
    PathnameBase(const PathnameBase&) = default;
    PathnameBase& operator=(const PathnameBase&) = default;
    virtual ~PathnameBase();

    bool equals(const PathnameBase& other) const;
    // Lexicographic by signed characters, separators folded; a proper
    // prefix is less.
    bool less(const PathnameBase& other) const;

    static bool isSeparator(char c) { return c == '/' || c == '\\'; }
    static char preferredSeparator() { return '/'; }
    // std::string::npos when there is none.
    size_t firstSeparator() const;
    size_t lastSeparator() const;

    bool isAbsolute() const;
    bool exists() const;
    bool isDirectory() const;
    bool isFile() const;

    // The current directory joined with the path, "." dropped and ".."
    // folded, without asking the file system about the names (links are not
    // followed; missing names and patterns work). Fatal when the current
    // directory cannot be named.
    PathnameBase absolute() const;
    // This path against a base directory: an absolute path is only made
    // canonical; leading ".." take components off the base, leading "."
    // are dropped, the rest is joined ("/" stands for an empty base).
    PathnameBase resolve(const PathnameBase& base) const;
    // Folds every "/../" that follows a component; nothing else changes.
    PathnameBase canonical() const;

    // Fatal when the directory cannot be named or entered.
    static PathnameBase currentDirectory();
    static void setCurrentDirectory(const PathnameBase& path);
    // A new empty file in the temporary directory, named after "Torvane".
    static PathnameBase tempFile();

    // An expression that matches this path wherever it occurs in a subject:
    // letters match themselves (case counts, as in equals), a separator
    // matches either separator, and the characters that are special in an
    // expression stand for themselves.
    RegExp globPattern() const;

    const std::string& text() const { return text_; }

protected:
    std::string text_;
};

// The lexical absolute form of a path (see PathnameBase::absolute); false
// when the path is relative and the current directory cannot be named.
bool absolutePathOf(const std::string& path, std::string& result);

// Reports an IOException for PathnameBase.cc at the line, with the call's
// name and the error number's text, and ends the process with status 1.
[[noreturn]] void failWithIOException(int line, const char* callName, int errorNumber);
