/*
 * Hands each kind of option source to the library functions with itself as the receiver; the tool
 * name is kept as given, but registered with the library in normalised form.
 */
#include "driver/OptionReader.h"

#include "driver/OptionSources.h"
#include "support/Diagnostics.h"

OptionReader::OptionReader(const std::string& toolName) : toolName_(toolName) {
    setOptionToolName(normalize_name(toolName));
}

OptionReader::~OptionReader() = default;

void OptionReader::read(int& argc, char** argv) {
    readOptionSources(*this, argc, argv);
}

void OptionReader::readFile(const std::string& path) {
    readOptionFile(*this, path);
}

void OptionReader::readString(const std::string& text) {
    readOptionLine(*this, text);
}
