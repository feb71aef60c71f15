/*
 * Answers whether a rule runs by searching the entries of the rules-off file. The first question
 * loads the table through loadedTable(), and later ones reuse it until resetRulesOff() puts an
 * unread one in its place. With no file named, or one that does not open, the table stays empty
 * and the rules are on.
 */
#include "driver/RulesOff.h"

#include "rules/RuleVisitor.h"
#include "support/Files.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct RulesOffTable {
    bool read = false;
    std::vector<std::string> entries;
};

RulesOffTable& table() {
    static RulesOffTable rulesOff;
    return rulesOff;
}

// One character as a text-mode read gives it: "\r\n" comes as '\n'.
int textChar(std::FILE* file) {
    int c = std::getc(file);
    if (c == '\r') {
        int after = std::getc(file);
        // Just a following '\n' is swallowed; another character is put back, so a lone '\r' stays
        // part of the text.
        if (after == '\n')
            return '\n';
        if (after != EOF)
            std::ungetc(after, file);
    }
    return c;
}

// Lines are taken in pieces of at most 79 characters, so a longer line gives
// several entries; each piece loses its line end.
void readEntries(std::FILE* file, std::vector<std::string>& entries) {
    // A line of 100 characters gives entries of 79 and 21; one of exactly 79 gives itself and then
    // an empty entry from its line end.
    const std::size_t pieceLength = 79;
    std::string piece;
    while (static_cast<int>(entries.size()) < rulesOffLimit) {
        int c = textChar(file);
        if (c == EOF) {
            if (!piece.empty())
                entries.push_back(piece);
            return;
        }
        if (c == '\n') {
            entries.push_back(piece);
            piece.clear();
            continue;
        }
        piece += static_cast<char>(c);
        if (piece.size() == pieceLength) {
            entries.push_back(piece);
            piece.clear();
        }
    }
}

const RulesOffTable& loadedTable() {
    RulesOffTable& t = table();
    if (t.read)
        return t;
    // Set before the file is tried, so a file that cannot be opened is reported once and not tried
    // again at the next check.
    t.read = true;
    if (!environmentVariableSet("TREVIK_RULESOFF_PATH"))
        return t;
    const std::string path = environmentVariable("TREVIK_RULESOFF_PATH");
    std::FILE* file = openFileForReading(path);
    if (file == nullptr) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return t;
    }
    readEntries(file, t.entries);
    std::fclose(file);
    return t;
}

} // namespace

bool isRuleOn(const std::string& ruleNumber) {
    const std::vector<std::string>& entries = loadedTable().entries;
    return std::find(entries.begin(), entries.end(), ruleNumber) == entries.end();
}

bool isRuleOn(const RuleVisitor& rule) {
    return isRuleOn(rule.ruleNumber());
}

void resetRulesOff() {
    table() = RulesOffTable();
}
