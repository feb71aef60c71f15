/*
 * Cuts a text into fields by moving an index from left to right, with each character of the
 * delimiter string counting as a delimiter by itself. Every field is copied into its own string,
 * so the result does not depend on the text staying alive. The splitters differ in whether a run
 * of delimiters is skipped whole or stepped over one at a time, and in whether quotes matter.
 */
#include "support/vstrtok.h"

#include <cstdio>

namespace {
bool isDelimiter(char c, std::string_view delimiters) {
    return delimiters.find(c) != std::string_view::npos;
}
} // namespace

bool vstrtok(std::string_view text, std::string_view delimiters, std::vector<std::string>& fields) {
    // The text must not view strings held in fields, since they are destroyed here before it is
    // read.
    fields.clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isDelimiter(text[i], delimiters))
            ++i;
        size_t start = i;
        while (i < text.size() && !isDelimiter(text[i], delimiters))
            ++i;
        // False after trailing delimiters, where start has reached the end.
        if (i > start)
            fields.emplace_back(text.substr(start, i - start));
    }
    return true;
}

std::vector<std::string> vstrtok(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> fields;
    vstrtok(text, delimiters, fields);
    return fields;
}

bool vstrtok_keep_empty(std::string_view text, std::string_view delimiters,
                        std::vector<std::string>& fields) {
    fields.clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        while (i < text.size() && !isDelimiter(text[i], delimiters))
            ++i;
        // "a,,b," split at "," gives "a", "" and "b"; an empty text gives no field.
        fields.emplace_back(text.substr(start, i - start));
        if (i < text.size())
            ++i; // the delimiter
    }
    return true;
}

std::vector<std::string> qvstrtok(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isDelimiter(text[i], delimiters))
            ++i;
        if (i == text.size())
            break;
        if (text[i] == '"') {
            size_t start = i + 1;
            size_t close = start; // so two quotes in a row are an empty field
            // At the first step close - 1 is the opening quote, so the look back stays inside the
            // text.
            while (close < text.size() && !(text[close] == '"' && text[close - 1] != '\\'))
                ++close;
            if (close >= text.size()) {
                std::fprintf(stderr, "ERROR: qvstrtok: quote mismatch in \"%.*s\"\n",
                             static_cast<int>(text.size()), text.data());
                std::fflush(stderr);
                break;
            }
            fields.emplace_back(text.substr(start, close - start));
            // No delimiter is needed after the closing quote: "a"b gives a and then b.
            i = close + 1;
            continue;
        }
        size_t start = i;
        while (i < text.size() && !isDelimiter(text[i], delimiters))
            ++i;
        fields.emplace_back(text.substr(start, i - start));
    }
    return fields;
}
