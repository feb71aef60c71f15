// The option library: option files, "-Zoi" and "-Zop" arguments, files
// included with "optionfile" and registry keys read with "optionkey", checked
// against the option table and the registered names and handed to an
// OptionReader. All state is process-wide: one tool name and one set of
// registrations per process, which only grow.
//
// Sources, in order (OptionReader::read): in the directory named by
// TREVIK_TVRC, then in ".", first "caldrix.ini" (the old format), then
// ".tvrc"; then the arguments. Lines are "name value" or "name=value"; names
// match ignoring case, '-' and '_'; "tool.name" selects a tool (the reader's
// own, or an alias whose options are accepted unchecked). Complaints go to
// standard output and reading goes on.
#pragma once

#include "driver/OptionReader.h"

#include <string>

// Flags of the option table and of registered names.
enum OptionFlag {
    optionNormalized = 1, // the value is normalised like a name
    optionCompileTime = 2,
    optionRunTime = 4,
    optionTagged = 8, // the value may start with <compile> or <runtime>
};

// Adds the name (as given) with the flag 1 or 0 unless it is registered
// already; answers whether it was added.
bool registerOption(const std::string& name, int flag);
// The same for a name that is normalised first.
bool registerNormalizedOption(const std::string& name, int flag);
// Options prefixed with this tool name (normalised) are accepted unchecked.
void addToolAlias(const std::string& name);
// The viewer's option names.
void registerOstrelOptions();

// The text of "%c" in file and key names.
void setOptionCompilerName(const std::string& name);
// The product's own registry key path, as the driver names it.
void setProductRegistryKey(const std::string& path);
const std::string& productRegistryKey();

// Expands "$NAME" (an environment variable; TORVANE and CALDRIX fall back
// to the installation home) and the "%" codes of file and key names, left
// to right; what a replacement brings is not scanned again.
std::string fillwild(const std::string& text);

// At most this many "optionfile" inclusions (and registry keys read) are
// open at once; a deeper one is skipped.
const int optionIncludeLimit = 42;
// At most this many files and keys are read below one call of read,
// readFile or readString; the rest are skipped, so that a set of files that
// include each other many times over still ends.
const long optionReadingLimit = 4096;
