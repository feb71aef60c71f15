// Splitting a text at delimiter characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every maximal run of non-delimiters is one field; no empty fields.
std::vector<std::string> vstrtok(std::string_view text, std::string_view delimiters);
// The same into fields (emptied first); answers true.
bool vstrtok(std::string_view text, std::string_view delimiters, std::vector<std::string>& fields);

// Each field runs to the next delimiter, so neighbouring delimiters give an
// empty field between them; a final delimiter adds none after it.
bool vstrtok_keep_empty(std::string_view text, std::string_view delimiters,
                        std::vector<std::string>& fields);

// Like vstrtok, but a field that begins with a double quote runs to the next
// double quote not preceded by a backslash and is the text between them, as
// it stands. A missing closing quote is reported on standard error and ends
// the splitting.
std::vector<std::string> qvstrtok(std::string_view text, std::string_view delimiters);
