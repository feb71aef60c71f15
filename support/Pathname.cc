/*
 * Implements joining, splitting and naming for path values. Apart from operator+=, which changes
 * its own object, the operations return new paths and leave text_ alone. They work on the text
 * only; uniqueName is the one that also asks whether a path exists.
 */
#include "support/Pathname.h"

#include "support/StringUtil.h"

Pathname Pathname::operator/(const Pathname& other) const {
    // Needed before back(), which is undefined on an empty string.
    if (text_.empty())
        return other;
    std::string joined = text_;
    if (!isSeparator(joined.back()))
        joined += preferredSeparator();
    return Pathname(joined + other.text_);
}

Pathname& Pathname::operator+=(const Pathname& other) {
    text_ += other.text_;
    return *this;
}

Pathname Pathname::dirname() const {
    size_t last = lastSeparator();
    if (last == std::string::npos)
        return Pathname();
    // "a/b" has a single separator and gives "a/", while "a/b/c" gives "a/b".
    if (last == firstSeparator())
        return Pathname(text_.substr(0, last + 1));
    return Pathname(text_.substr(0, last));
}

Pathname Pathname::basename() const {
    size_t last = lastSeparator();
    return last == std::string::npos ? *this : Pathname(text_.substr(last + 1));
}

namespace {
// The last "." that lies in the last component, or npos.
size_t extensionDot(const std::string& text) {
    size_t dot = text.rfind('.');
    if (dot == std::string::npos)
        return dot;
    size_t separator = text.find_last_of("/\\");
    // In "v1.2/readme" the dot at 2 lies before the separator at 4, so it belongs to a directory.
    if (separator != std::string::npos && dot < separator)
        return std::string::npos;
    return dot;
}
} // namespace

std::string Pathname::extension() const {
    // A leading dot counts: ".profile" has the extension "profile" and is empty without it.
    size_t dot = extensionDot(text_);
    return dot == std::string::npos ? std::string() : text_.substr(dot + 1);
}

Pathname Pathname::withoutExtension() const {
    size_t dot = extensionDot(text_);
    return dot == std::string::npos ? *this : Pathname(text_.substr(0, dot));
}

Pathname Pathname::stem() const {
    // "a/b.tar.gz" becomes "a/b.tar", then "b.tar".
    return withoutExtension().basename();
}

Pathname Pathname::uniqueName(const Pathname& base, const std::string& extension) {
    for (int n = 1000; n <= 1999; ++n) {
        Pathname candidate(base.text_ + "_" + std::to_string(n) + "." + extension);
        // Nothing is created here, so the name is not reserved.
        if (!candidate.exists())
            return candidate;
    }
    return Pathname();
}

Pathname Pathname::rotated() const {
    return Pathname(rot13(text_));
}

std::ostream& operator<<(std::ostream& out, const Pathname& path) {
    return out << path.string();
}
