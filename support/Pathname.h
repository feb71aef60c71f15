// The path value of the library. The text is kept as given; operations that
// add a separator add '/'.
#pragma once

#include "support/PathnameBase.h"

#include <ostream>
#include <string>

class Pathname : public PathnameBase {
public:
    Pathname() = default;
    Pathname(const std::string& text) : PathnameBase(text) {}
    Pathname(const char* text) : PathnameBase(text) {}
    Pathname(const Pathname&) = default;
    Pathname(const PathnameBase& base) : PathnameBase(base) {}
    Pathname& operator=(const Pathname&) = default;

    const char* c_str() const { return text_.c_str(); }
    const std::string& string() const { return text_; }
    size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char operator[](size_t i) const { return text_[i]; }

    bool operator==(const Pathname& other) const { return equals(other); }
    bool operator!=(const Pathname& other) const { return !equals(other); }
    bool operator<(const Pathname& other) const { return less(other); }
    bool operator>(const Pathname& other) const { return !less(other) && !equals(other); }
    bool operator<=(const Pathname& other) const { return !(*this > other); }
    bool operator>=(const Pathname& other) const { return !less(other); }

    // Joins with a separator unless this path is empty or already ends in
    // one; the other path is taken to be relative.
    Pathname operator/(const Pathname& other) const;
    // Plain concatenation, no separator.
    Pathname operator+(const Pathname& other) const { return Pathname(text_ + other.text_); }
    Pathname& operator+=(const Pathname& other);

    // Empty without a separator; "/x" gives "/" (the separator kept when it
    // is the only one); else the text before the last separator.
    Pathname dirname() const;
    Pathname basename() const;
    // After the last "." of the last component; empty when it has none.
    std::string extension() const;
    Pathname withoutExtension() const;
    Pathname stem() const;

    bool isRelative() const { return !text_.empty() && !isAbsolute(); }

    Pathname absolute() const { return PathnameBase::absolute(); }
    Pathname resolve(const Pathname& base) const { return PathnameBase::resolve(base); }
    Pathname canonical() const { return PathnameBase::canonical(); }
    static Pathname currentDirectory() { return PathnameBase::currentDirectory(); }
    static Pathname tempFile() { return PathnameBase::tempFile(); }

    // The first base_n.extension, for n from 1000 to 1999, that does not
    // exist; the empty path when all of them do.
    static Pathname uniqueName(const Pathname& base, const std::string& extension);
    // Every letter moved 13 places in its alphabet.
    Pathname rotated() const;
};

std::ostream& operator<<(std::ostream& out, const Pathname& path);
