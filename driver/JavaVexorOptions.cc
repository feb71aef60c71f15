/*
 * Parses numbers, loads suppressions from a file and decides whether a source file is to be
 * checked. The loader takes its entry count from the number parser and appends to the global list,
 * while the file filter uses only the two sets of file and package patterns. The filter compares
 * absolute names with backslashes, so both sides of a comparison must go through the same
 * conversion.
 */
#include "driver/JavaVexorOptions.h"

#include "support/Files.h"
#include "support/StringUtil.h"
#include "support/path.h"

#include <climits>
#include <cstdio>

int leadingDecimalNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // One sign at most is taken, and digits must follow directly: "-5" gives -5, but "- 5" and
    // "+-5" give 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Holding the value at 2147483648 keeps the next multiplication within long long however
        // many digits follow. The cap is one above INT_MAX so that -2147483648 still comes out
        // exactly.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void JavaVexorOptions::readGlobalSuppressions(const std::string& fileName) {
    std::FILE* file = openFileForReading(fileName);
    if (file == nullptr) {
        std::fprintf(stderr, "Unable to open \"%s\"!\n", printableText(fileName).c_str());
        return;
    }
    bool atEnd = false;
    // Lines past the end read as empty.
    auto next = [&]() {
        std::string line;
        if (!atEnd && !readTextLine(file, line))
            atEnd = true;
        return line;
    };
    // A count of zero or below, or a first line without a number, adds no entries.
    const int count = leadingDecimalNumber(next());
    next();
    for (int i = 0; i < count; ++i) {
        // The flag is set only by a read that fails, so a record cut short by the end of the file
        // is still added, with its remaining fields empty.
        if (atEnd) {
            // Every record from here on would be the same empty entry, and
            // the list keeps one of equal neighbours.
            globalSuppressions.add("", false, "", "", "");
            break;
        }
        const bool unsuppress = next() == "Unsuppress";
        // Each line is read in a statement of its own because the order in which call arguments
        // are evaluated is not fixed. The file has type before class and file, whereas add takes
        // file, class, type.
        std::string item = next();
        std::string type = next();
        std::string className = next();
        std::string file = next();
        next();
        next();
        globalSuppressions.add(std::move(item), unsuppress, std::move(file), std::move(className),
                               std::move(type));
    }
    std::fclose(file);
}

bool JavaVexorOptions::isFileChecked(const std::string& fileName,
                                     const std::vector<std::string>& classPathEntries) const {
    const std::string name = toBackslashes(absolutePath(fileName));
    for (const std::string& entry : suppressFile)
        if (wildcardMatch(toBackslashes(absolutePath(entry)), name))
            return false;
    // A file may lie below several entries, so a package that does not match under one entry does
    // not end the search. With entry /src and package com\acme\* the pattern is \src\com\acme\*.
    for (const std::string& entry : classPathEntries) {
        if (!wildcardMatch(toBackslashes(entry + "*"), name))
            continue;
        for (const std::string& package : suppressPackage)
            if (wildcardMatch(toBackslashes(entry + "\\" + package), name))
                return false;
    }
    return true;
}
