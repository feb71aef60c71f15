/*
 * Interns file names: each distinct text is stored once in a process-wide set, and a position
 * keeps just a pointer to it and a line. Equal names therefore share an address, which the
 * comparison of two SourceFileName objects relies on.
 */
#include "frontend/SourceInfo.h"

#include "support/SharedState.h"

#include <unordered_set>

namespace {
// Every file name a position has named, kept for the process: a few per
// source and class.
std::unordered_set<std::string>& fileNames() {
    static std::unordered_set<std::string> names;
    return names;
}
} // namespace

SourceFileName::SourceFileName(const std::string& name) {
    std::unordered_set<std::string>& names = fileNames();
    auto found = names.find(name);
    if (found == names.end()) {
        // Called before the insert, and skipped when the name is already known.
        sharedStateChanges();
        found = names.insert(name).first;
    }
    // A rehash does not move the set's elements, so the pointer stays valid.
    name_ = &*found;
}

const std::string& SourceInfo::defaultFileName() {
    static const std::string name("UNKNOWN FILE");
    return name;
}

namespace {
const SourceFileName& unknownFile() {
    static const SourceFileName name(SourceInfo::defaultFileName());
    return name;
}
} // namespace

SourceInfo::SourceInfo() : file(unknownFile()), line_(-1) {}

SourceInfo::SourceInfo(const std::string& file, int line) : file(file), line_(line) {}

std::ostream& operator<<(std::ostream& out, const SourceInfo& info) {
    return out << '[' << info.line() << ']';
}
