// The suppression entries of a run, in the order they were given, and the
// decision they make about one report: the last entry that matches decides.
#pragma once

#include "rules/SuppressRecord.h"

#include <cstddef>
#include <string>
#include <vector>

// What one entry says about one report.
enum class SuppressMatch {
    NoMatch,
    LetThrough,
    Suppress,
};

// The whole text against the whole pattern: '*' matches any run of
// characters (the empty one too), '?' exactly one, anything else itself,
// letter case counting. Patterns come from option files, so the match takes
// at most pattern length times text length steps, whatever the pattern.
bool wildcardMatch(const std::string& pattern, const std::string& text);

// The entry against a report's record: item (or the part of the entry's item
// after its last '-'), type, file (the report's file made absolute; both
// sides with '/' turned into '\'), class. NoMatch when one of them fails,
// otherwise what the entry says.
SuppressMatch matchSuppression(const SuppressRecord& entry, const SuppressRecord& report);

class SuppressList {
public:
    // Appends the entry unless it equals the last one; an entry equal to an
    // earlier one is appended again.
    void add(std::string item, bool unsuppress, std::string file, std::string className,
             std::string type);

    // True when the last entry that matches the report suppresses it; a
    // report that no entry matches goes out.
    bool isSuppressed(const SuppressRecord& report) const;

    const std::vector<SuppressRecord>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<SuppressRecord> entries_;
};
