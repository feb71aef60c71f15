// What OptionReader's operations run: the option sources of the library,
// read on behalf of one reader.
#pragma once

#include <string>

class OptionReader;

void setOptionToolName(const std::string& name);
void readOptionSources(OptionReader& reader, int& argc, char** argv);
void readOptionFile(OptionReader& reader, const std::string& path);
void readOptionLine(OptionReader& reader, const std::string& text);
