/*
 * Decides whether a report goes out by testing its record against the entries in the order they
 * were added. The report's file path is made comparable once, then each entry is tested field by
 * field with one wildcard matcher. A later match overrides an earlier one, so an entry that lets
 * reports through can reopen what a previous one suppressed.
 */
#include "rules/SuppressList.h"

#include "support/Files.h"
#include "support/path.h"

#include <utility>

bool wildcardMatch(const std::string& pattern, const std::string& text) {
    // Greedy match that goes back only to the most recent '*': an earlier
    // '*' can never do better than the later one, so no further state is
    // needed and no input makes the match exponential.
    const std::size_t none = std::string::npos;
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = none;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starText = t;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starAt != none) {
            // The last '*' takes one more character and the rest is tried again. For a*c against
            // abcc, the c at index 2 matches but text remains, so the star grows to "bc" and the
            // final c matches.
            p = starAt + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up here, and only stars can match nothing: ab** accepts ab, ab? does not.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

namespace {

bool itemMatches(const std::string& pattern, const std::string& item) {
    if (wildcardMatch(pattern, item))
        return true;
    std::size_t dash = pattern.rfind('-');
    return dash != std::string::npos && wildcardMatch(pattern.substr(dash + 1), item);
}

// The report's file as the file patterns see it.
std::string comparableFile(const std::string& file) {
    return toBackslashes(absolutePath(file));
}

// The match with the report's file already made comparable.
SuppressMatch matchPrepared(const SuppressRecord& entry, const SuppressRecord& report,
                            const std::string& reportFile) {
    if (!itemMatches(entry.item(), report.item()))
        return SuppressMatch::NoMatch;
    if (!wildcardMatch(entry.type(), report.type()))
        return SuppressMatch::NoMatch;
    if (!wildcardMatch(toBackslashes(entry.file()), reportFile))
        return SuppressMatch::NoMatch;
    if (!wildcardMatch(entry.className(), report.className()))
        return SuppressMatch::NoMatch;
    return entry.unsuppress() ? SuppressMatch::LetThrough : SuppressMatch::Suppress;
}

} // namespace

SuppressMatch matchSuppression(const SuppressRecord& entry, const SuppressRecord& report) {
    return matchPrepared(entry, report, comparableFile(report.file()));
}

void SuppressList::add(std::string item, bool unsuppress, std::string file, std::string className,
                       std::string type) {
    SuppressRecord entry(std::move(item), unsuppress, std::move(file), std::move(className),
                         std::move(type));
    // Only the last entry is compared, because order decides: in A, B, A the second A has to stay
    // to overrule B.
    if (!entries_.empty() && entries_.back() == entry)
        return;
    entries_.push_back(std::move(entry));
}

bool SuppressList::isSuppressed(const SuppressRecord& report) const {
    if (entries_.empty())
        return false;
    const std::string reportFile = comparableFile(report.file());
    SuppressMatch verdict = SuppressMatch::NoMatch;
    for (const SuppressRecord& entry : entries_) {
        SuppressMatch match = matchPrepared(entry, report, reportFile);
        // An entry that does not match must leave the verdict of an earlier one standing.
        if (match != SuppressMatch::NoMatch)
            verdict = match;
    }
    return verdict == SuppressMatch::Suppress;
}
