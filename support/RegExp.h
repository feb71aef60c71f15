// The library's regular expressions: a cheap-to-copy handle to a compiled
// pattern. Patterns and subjects are 8-bit zero-terminated texts, compared
// case-sensitively; matching is leftmost, with backtracking.
//
// Syntax: "|" alternatives; "(" ")" groups (at most nine); "*", "+", "?"
// after an atom; "." any character; "^" and "$" the start and the end of the
// subject; "[set]" and "[^set]" with ranges x-y; a backslash makes the next
// character literal.
#pragma once

#include <string>
#include <vector>

class RegExpRep;

// Gets the text of a compile or match error. Without one, an error is
// written on standard error and ends the process with status 1.
using RegExpErrorHandler = void (*)(const char* message);

class RegExp {
public:
    explicit RegExp(const char* pattern, RegExpErrorHandler handler = nullptr);
    explicit RegExp(const std::string& pattern, RegExpErrorHandler handler = nullptr);
    RegExp(const RegExp& other);
    RegExp& operator=(const RegExp& other);
    ~RegExp();

    // Whether the pattern matches anywhere in the subject.
    bool match(const char* subject);
    bool match(const std::string& subject) { return match(subject.c_str()); }
    // As above; on success also the whole match, and the texts of groups 1,
    // 2, ... appended up to the first group that took no part.
    bool match(const char* subject, std::string& whole, std::vector<std::string>& groups);
    bool match(const std::string& subject, std::string& whole, std::vector<std::string>& groups) {
        return match(subject.c_str(), whole, groups);
    }

    // Expands the template against the last match: "&" is the whole match,
    // a backslash and a digit that group, "\\" and "\&" the character itself.
    // The result holds at most the template's length + 1023 characters.
    void substitute(const char* templateText, std::string& result);
    void substitute(const std::string& templateText, std::string& result) {
        substitute(templateText.c_str(), result);
    }

    bool valid() const;
    std::string pattern() const;

private:
    RegExpRep* rep_;
};
