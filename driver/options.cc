/*
 * Reads options from default files, command-line arguments, included files and registry keys, and
 * hands them to an OptionReader in the order met. Text becomes logical lines, processLine() splits
 * a line into name and value, and processOption() checks the name and delivers it, or follows it
 * into another file or key, which leads back to processOption(). The tool name, aliases,
 * registered options and current position live in one static state, so names have to be registered
 * before reading starts. Scope guards bound the recursion and put the position back afterwards.
 */
#include "driver/options.h"

#include "driver/OptionSources.h"
#include "support/Diagnostics.h"
#include "support/Files.h"
#include "support/Pathname.h"
#include "support/RegistryKey.h"
#include "support/StringUtil.h"
#include "support/findhome.h"
#include "support/version.h"
#include "support/vstrtok.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <new>
#include <utility>
#include <vector>

namespace {

struct TableRow {
    const char* name;
    int flags;
};

// The options the maker's tools share.
const TableRow optionTable[] = {
    {"compiler", 6},      {"compileracronym", 14}, {"compilerflags", 2}, {"errorformat", 14},
    {"optionfile", 6},    {"optionkey", 6},        {"patchlevel", 6},    {"reportbanner", 12},
    {"reportfile", 12},   {"reportoverwrite", 12}, {"suppress", 14},     {"suppresswarning", 2},
    {"tempdirectory", 2}, {"unsuppress", 14},      {"verbosity", 2},
};

// These names are unknown until registerOstrelOptions() has run; before that, processOption()
// reports them as bad options.
const char* const ostrelOptions[] = {
    "bodybackgroundcolor",
    "bodyfont",
    "bodyheight",
    "bodytextcolor",
    "bodywidth",
    "headerbackgroundcolor",
    "headersessioncolor",
    "headersessiontextcolor",
    "headerfont",
    "headerheight",
    "headerhighlightcolor",
    "headerhighlighttextcolor",
    "headertextcolor",
    "headerwidth",
    "port",
    "toolbar",
};

struct LibraryState {
    std::string toolName;
    std::vector<std::string> aliases;
    std::vector<std::pair<std::string, int>> registered;
    std::string currentPath;
    // Stays -1 while no file is being read, which decides the wording of the message for a bad
    // option.
    long lineNumber = -1;
    // Above 0 while option text from the command line is handled, including the files and keys
    // which that text names.
    int zoiDepth = 0;
    bool oldFormat = false;
    int includeDepth = 0;
    // The files and keys being read, outermost first.
    std::vector<std::string> openSources;
    int activeCalls = 0;
    long readingsLeft = 0;
    std::string compilerName;
    std::string productKey;
};

LibraryState& state() {
    static LibraryState instance;
    return instance;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

size_t skipBlanks(const std::string& text, size_t i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

std::vector<std::string> words(const std::string& value) {
    return qvstrtok(value, " \t");
}

// Expects a normalized name, since the comparison is exact. The fixed table is searched first and
// so wins over a registered option of the same name; when nothing matches, flags keeps the
// caller's value.
bool lookupOption(const std::string& name, int& flags) {
    for (const TableRow& row : optionTable) {
        if (name == row.name) {
            flags = row.flags;
            return true;
        }
    }
    for (const auto& [registered, flag] : state().registered) {
        if (name == registered) {
            flags = flag;
            return true;
        }
    }
    return false;
}

// One outermost call of the library: the reading budget starts afresh, and
// memory exhaustion becomes the support library's error.
class OuterCall {
public:
    // A reader may call the library again from its option() method. The count is then above 0 and
    // the budget is left alone, so nested calls draw on what the outermost one was given.
    OuterCall() {
        if (state().activeCalls++ == 0)
            state().readingsLeft = optionReadingLimit;
    }
    ~OuterCall() { --state().activeCalls; }
    OuterCall(const OuterCall&) = delete;
    OuterCall& operator=(const OuterCall&) = delete;
};

// The body runs inside an OuterCall. Exceptions other than bad_alloc pass through, and the
// destructor still lowers the call count.
template <typename F>
void guarded(F&& body) {
    OuterCall call;
    try {
        body();
    } catch (const std::bad_alloc&) {
        fatal_error("Unable to allocate memory.");
    }
}

// A file or key on the chain of sources being read. A source already on the
// chain is skipped (it would read itself without end), as is a nested one
// past the depth limit or the reading budget.
class OpenSource {
public:
    // The caller has to ask entered() before reading. If file A includes B and B includes A, the
    // second A is found on the chain and skipped; A including B twice in a row reads it twice,
    // because B leaves the chain in between. Outermost sources are checked for repetition but not
    // against depth or budget.
    OpenSource(const std::string& identity, bool nested) : nested_(nested) {
        LibraryState& s = state();
        if (std::find(s.openSources.begin(), s.openSources.end(), identity) != s.openSources.end())
            return;
        if (nested) {
            if (s.includeDepth >= optionIncludeLimit || s.readingsLeft <= 0)
                return;
            ++s.includeDepth;
        }
        s.openSources.push_back(identity);
        entered_ = true;
    }
    ~OpenSource() {
        if (!entered_)
            return;
        LibraryState& s = state();
        // Removing the last entry is right because these guards are local objects, destroyed in
        // the reverse order of their making.
        s.openSources.pop_back();
        if (nested_)
            --s.includeDepth;
    }
    OpenSource(const OpenSource&) = delete;
    OpenSource& operator=(const OpenSource&) = delete;

    bool entered() const { return entered_; }
    // A nested source that opened counts against the reading budget.
    void opened() {
        if (nested_)
            --state().readingsLeft;
    }

private:
    bool nested_;
    bool entered_ = false;
};

// The current file and line of messages, and the old-format mode, kept
// around the reading of another file.
class FilePosition {
public:
    // The old values are saved before they are overwritten, so that after an include the messages
    // name the outer file and line again. The line starts at 0 and the first line read makes it 1.
    FilePosition(const std::string& path, bool oldFormat)
        : path_(state().currentPath), line_(state().lineNumber), oldFormat_(state().oldFormat) {
        state().currentPath = path;
        state().lineNumber = 0;
        state().oldFormat = oldFormat;
    }
    ~FilePosition() {
        state().currentPath = path_;
        state().lineNumber = line_;
        state().oldFormat = oldFormat_;
    }
    FilePosition(const FilePosition&) = delete;
    FilePosition& operator=(const FilePosition&) = delete;

private:
    std::string path_;
    long line_;
    bool oldFormat_;
};

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : file_(openFileForReading(path)) {}
    ~OpenFile() {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    std::FILE* get() const { return file_; }

private:
    std::FILE* file_;
};

// The next logical line: leading blanks and one '!' go, lines that do not
// start with a letter are skipped, and a line whose last non-blank
// character is '\' goes on with the next physical line.
bool nextLogicalLine(std::FILE* file, std::string& logical, long& lineNumber) {
    std::string line;
    while (readTextLine(file, line)) {
        ++lineNumber;
        size_t i = skipBlanks(line, 0);
        if (i < line.size() && line[i] == '!')
            i = skipBlanks(line, i + 1);
        if (i >= line.size() || !isLetter(line[i]))
            continue;
        logical = line.substr(i);
        for (;;) {
            // A line "suppress 12 \" followed by "13" becomes "suppress 12  13": the text is cut
            // at the backslash and a blank is put in, so words on the two lines cannot run
            // together. Blanks after the backslash do not hinder the continuation.
            size_t last = logical.find_last_not_of(" \t");
            if (last == std::string::npos || logical[last] != '\\')
                break;
            logical.resize(last);
            logical += ' ';
            // At the end of the file the line collected so far is still returned.
            if (!readTextLine(file, line))
                break;
            ++lineNumber;
            // The continuation is added as it stands: the tests for '!' and a leading letter do
            // not apply to it. Its own last character is looked at in the next turn, so several
            // lines can be joined, and lineNumber ends on the last of them.
            logical += line;
        }
        return true;
    }
    return false;
}

void deliver(OptionReader& reader, const std::string& tool, const std::string& name,
             const std::string& value) {
    reader.option(tool, name, words(value));
}

// Declared early because the calls form a circle: an option can name a file whose lines are
// options again.
void processOption(OptionReader& reader, const std::string& rawName, const std::string& value);

// The name ends at the first blank or '=', and that one character is the separator: "verbosity=3"
// and "verbosity 3" both give the value "3". Blanks at the end of the value are dropped, and a
// name alone gets an empty value. Text that does not start with a letter is ignored.
void processLine(OptionReader& reader, const std::string& text) {
    size_t i = skipBlanks(text, 0);
    if (i >= text.size() || !isLetter(text[i]))
        return;
    size_t j = i;
    while (j < text.size() && !isBlank(text[j]) && text[j] != '=')
        ++j;
    std::string name = text.substr(i, j - i);
    std::string value;
    if (j < text.size()) {
        size_t start = skipBlanks(text, j + 1);
        size_t end = text.size();
        while (end > start && isBlank(text[end - 1]))
            --end;
        value = text.substr(start, end - start);
    }
    processOption(reader, name, value);
}

void readLines(OptionReader& reader, std::FILE* file) {
    std::string line;
    while (nextLogicalLine(file, line, state().lineNumber))
        processLine(reader, line);
}

// A file read at the outermost level: a default file or a "-Zop" file.
void readTopFile(OptionReader& reader, const std::string& path, bool oldFormat) {
    // The absolute path makes different spellings of one file the same source, and it matches the
    // identity that includeFile() builds for the file.
    OpenSource source("file:" + absolutePath(path), false);
    if (!source.entered())
        return;
    OpenFile file(path);
    if (file.get() == nullptr)
        return;
    // The request to convert appears after the file has opened, so a missing old file stays
    // unmentioned.
    if (oldFormat) {
        outputf("# Please convert %s to a .tvrc file\n", path.c_str());
        std::fflush(stdout);
    }
    FilePosition position(path, oldFormat);
    readLines(reader, file.get());
}

// Expects an absolute path, as optionFile() gives it, since the path is also the identity on the
// chain. The included file is read in the format of the one that names it.
void includeFile(OptionReader& reader, const std::string& path) {
    OpenSource source("file:" + path, true);
    if (!source.entered())
        return;
    OpenFile file(path);
    if (file.get() == nullptr)
        return;
    // Charged after the open, so a name that leads to no file costs nothing from the budget.
    source.opened();
    FilePosition position(path, state().oldFormat);
    readLines(reader, file.get());
}

// Each logical line of the file is one value of the option.
void readValueFile(OptionReader& reader, const std::string& option, const std::string& path) {
    OpenSource source("file:" + path, true);
    if (!source.entered())
        return;
    OpenFile file(path);
    if (file.get() == nullptr)
        return;
    source.opened();
    std::string line;
    // A count of its own leaves the shared line number alone: a bad option is reported at the line
    // that named this file, not at a line inside it.
    long count = 0;
    while (nextLogicalLine(file.get(), line, count))
        processOption(reader, option, line);
}

void optionFile(OptionReader& reader, const std::string& value) {
    // One word is a file of options; two words are an option and a file of its values, so
    // "suppress list.txt" makes each logical line of list.txt a value of "suppress". Any other
    // number of words is ignored.
    std::vector<std::string> w = words(value);
    if (w.size() == 1)
        includeFile(reader, absolutePath(fillwild(w[0])));
    else if (w.size() == 2)
        readValueFile(reader, w[0], absolutePath(fillwild(w[1])));
}

// Registry key names do not depend on case, so two spellings of one key must give the same
// identity. Characters outside A to Z are kept.
std::string folded(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// The value as option text: a string as it stands, a number in decimal;
// other kinds have no text.
bool valueText(const RegistryKey& key, const std::string& name, std::string& text) {
    std::uint32_t number;
    if (key.queryValue(name, text))
        return true;
    if (!key.queryDword(name, number))
        return false;
    text = std::to_string(number);
    return true;
}

// Two words are a root and a path, and the key holds many options; three words put an option name
// in front, and the key then holds values for that option. Other counts, and keys that do not
// open, are ignored.
void optionKey(OptionReader& reader, const std::string& value) {
    std::vector<std::string> w = words(value);
    if (w.size() != 2 && w.size() != 3)
        return;
    bool single = w.size() == 3;
    const std::string& root = w[single ? 1 : 0];
    const std::string& path = w[single ? 2 : 1];
    // Opened before the OpenSource is made, because the identity comes from the name of the open
    // key.
    RegistryKey key(RegistryKey::predefinedKey(root), fillwild(path), RegistryKey::OpenExisting,
                    RegistryKey::ReadAccess);
    if (!key.isOpen())
        return;
    OpenSource source("key:" + folded(key.name()), true);
    if (!source.entered())
        return;
    source.opened();
    std::vector<std::string> names;
    key.valueNames(names);
    // In this form the names of the key's values are the option's values, and the data stored
    // under them is not looked at.
    if (single) {
        for (const std::string& name : names)
            processOption(reader, w[0], name);
        return;
    }
    // Here a value's name is the option and its data the option's value; data that is neither
    // string nor number is passed over.
    for (const std::string& name : names) {
        std::string text;
        if (valueText(key, name, text))
            processOption(reader, name, text);
    }
    std::vector<std::string> subkeys;
    key.subkeyNames(subkeys);
    for (const std::string& subkey : subkeys) {
        // A subkey is an option with several values: a subkey "suppress" holding values named "12"
        // and "13" gives two "suppress" options. Deeper subkeys are not visited.
        RegistryKey sub(key, RegistryKey::pathOf(subkey), RegistryKey::OpenExisting,
                        RegistryKey::ReadAccess);
        std::vector<std::string> values;
        sub.valueNames(values);
        for (const std::string& name : values)
            processOption(reader, subkey, name);
    }
}

// Old format: only compile-time options; a tagged value must name the
// compile time, and its tag goes.
bool oldFormatValue(int flags, std::string& text) {
    if ((flags & (optionCompileTime | optionTagged)) == 0)
        return false;
    if (flags & optionNormalized)
        text = normalize_name(text);
    // With a tagged option, "<compile> 12" becomes "12", while "<link> 12" is rejected. The tag
    // ends at a blank or '>', but the value starts after the '>', so words between the two are
    // lost. Without a '>' the value is empty and the option is still accepted.
    if (flags & optionTagged) {
        size_t i = skipBlanks(text, 0);
        if (i < text.size() && text[i] == '<') {
            size_t end = i + 1;
            while (end < text.size() && !isBlank(text[end]) && text[end] != '>')
                ++end;
            std::string tag = normalize_name(text.substr(i + 1, end - i - 1));
            if (tag != "compile" && tag != "*" && tag != "all")
                return false;
            size_t close = text.find('>', i);
            text = close == std::string::npos ? std::string()
                                              : text.substr(skipBlanks(text, close + 1));
            return true;
        }
    }
    // Reached when there is no tag: a tagged option that is not also a compile-time one is then
    // rejected.
    return (flags & optionCompileTime) != 0;
}

void processOption(OptionReader& reader, const std::string& rawName, const std::string& value) {
    LibraryState& s = state();
    std::string name = normalize_name(rawName);
    // These two are followed here, before the tool prefix is looked at. Written with this tool's
    // prefix, they do not match and reach the reader as ordinary options.
    if (name == "optionfile") {
        optionFile(reader, value);
        return;
    }
    if (name == "optionkey") {
        optionKey(reader, value);
        return;
    }
    std::string tool;
    bool alias = false;
    // The old format knows no tool prefix, so a dot stays part of the name there.
    if (!s.oldFormat) {
        size_t first = name.find('.');
        if (first != std::string::npos) {
            tool = name.substr(0, first);
            // The tool was cut from a normalized name and is compared as it is, so the name given
            // to setOptionToolName() has to be in normalized form to match.
            if (tool != s.toolName) {
                alias = std::find(s.aliases.begin(), s.aliases.end(), tool) != s.aliases.end();
                if (!alias) {
                    outputf("Bad tool in option: %s\n", printableText(tool).c_str());
                    std::fflush(stdout);
                    return;
                }
            }
            size_t last = name.rfind('.');
            // With one dot, as in "tool.suppress", first and last are the same and the name
            // passes. "tool.part.suppress" has text between its dots and is dropped, with a
            // message unless the tool is an alias.
            if (last > first + 1) {
                // No components are known, so every one is dropped.
                if (!alias) {
                    outputf("Bad component in option: %s\n",
                            printableText(name.substr(first + 1, last - first - 1)).c_str());
                    std::fflush(stdout);
                }
                return;
            }
            // The part after the last dot is what the table lookup and the reader get.
            name.erase(0, last + 1);
        } else if (s.zoiDepth > 0) {
            // Command-line options without a prefix are taken as meant for this tool; those from
            // default files reach the reader with an empty tool.
            tool = s.toolName;
        }
    }
    int flags = 0;
    // An alias option skips the lookup, so a name unknown here goes on to the reader, with flags 0
    // and its value not normalized.
    if (!alias && !lookupOption(name, flags)) {
        if (s.lineNumber == -1)
            outputf("Bad registry option: %s\n", printableText(name).c_str());
        else
            outputf("[%s:%ld] Bad option: %s\n", printableText(s.currentPath).c_str(), s.lineNumber,
                    printableText(name).c_str());
        std::fflush(stdout);
        return;
    }
    std::string text = value;
    if (s.oldFormat) {
        // Normalizing is left to oldFormatValue(), which does it before it looks for a tag.
        if (!oldFormatValue(flags, text))
            return;
    } else if (flags & optionNormalized) {
        text = normalize_name(text);
    }
    deliver(reader, tool, name, text);
}

// Marks command-line text for its lifetime. A depth and not a flag, so that a nested reading does
// not end the outer one's mark.
class ZoiText {
public:
    ZoiText() { ++state().zoiDepth; }
    ~ZoiText() { --state().zoiDepth; }
    ZoiText(const ZoiText&) = delete;
    ZoiText& operator=(const ZoiText&) = delete;
};

void readLine(OptionReader& reader, const std::string& text) {
    ZoiText zoi;
    processLine(reader, text);
}

void readDefaultFiles(OptionReader& reader) {
    std::vector<std::string> directories;
    std::string tvrc = environmentVariable("TREVIK_TVRC");
    if (!tvrc.empty())
        directories.push_back(tvrc);
    directories.push_back(".");
    // The directory from the environment comes first and the current one last, and in each the old
    // file precedes the new one. A reader that lets later options win thus gives the current
    // directory's .tvrc the last word among these files.
    for (const std::string& directory : directories) {
        for (bool oldFormat : {true, false}) {
            // The empty call tells the reader that another default file begins. It is made whether
            // or not the file exists: twice without the environment variable, four times with it.
            reader.option(std::string(), std::string(), std::vector<std::string>());
            Pathname path = Pathname(directory) / Pathname(oldFormat ? "caldrix.ini" : ".tvrc");
            readTopFile(reader, path.string(), oldFormat);
        }
    }
}

std::string twoDigits(int n) {
    char text[8];
    // The remainder keeps the text to two digits for the years too: tm_year counts from 1900, so
    // 125 gives "25".
    std::snprintf(text, sizeof text, "%02d", n % 100);
    return text;
}

// Twelve digits of local time, from year down to second. tm_mon counts from 0, hence the added 1;
// when the time cannot be converted, twelve zeros keep the length.
std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    if (t == nullptr)
        return "000000000000";
    return twoDigits(t->tm_year) + twoDigits(t->tm_mon + 1) + twoDigits(t->tm_mday) +
           twoDigits(t->tm_hour) + twoDigits(t->tm_min) + twoDigits(t->tm_sec);
}

std::string home() {
    const char* h = findhome();
    return h != nullptr ? h : "";
}

} // namespace

// Takes the name as given, while lookups use normalized names; registerNormalizedOption() is the
// way in for other spellings. A second registration returns false and leaves the first flag in
// force. The fixed table is not consulted, so a name it holds is accepted here but has no effect.
bool registerOption(const std::string& name, int flag) {
    auto& registered = state().registered;
    for (const auto& entry : registered)
        if (entry.first == name)
            return false;
    registered.emplace_back(name, flag != 0 ? optionNormalized : 0);
    return true;
}

bool registerNormalizedOption(const std::string& name, int flag) {
    return registerOption(normalize_name(name), flag);
}

void addToolAlias(const std::string& name) {
    state().aliases.push_back(normalize_name(name));
}

void registerOstrelOptions() {
    for (const char* name : ostrelOptions)
        registerNormalizedOption(name, 1);
    // With flag 0 the value of this option reaches the reader as written.
    registerNormalizedOption("visual", 0);
}

void setOptionCompilerName(const std::string& name) {
    state().compilerName = name;
}

void setProductRegistryKey(const std::string& path) {
    state().productKey = path;
}

const std::string& productRegistryKey() {
    return state().productKey;
}

// Replaces "$NAME" with environment variables and "%" codes with facts about the tool and
// platform. Replacements go straight to the result and are not scanned again, so a variable that
// contains "%r" or its own name is not expanded further.
std::string fillwild(const std::string& text) {
    std::string result;
    const std::string version =
        std::to_string(libraryVersionMajor) + "." + std::to_string(libraryVersionMinor);
    const std::string digits =
        std::to_string(libraryVersionMajor) + std::to_string(libraryVersionMinor);
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '$') {
            size_t end = i + 1;
            // The name takes as many letters, digits and underscores as follow: "$DIR_old" asks
            // for DIR_old, not DIR. A '$' with none of them after it is kept.
            while (end < text.size() && (isLetter(text[end]) || text[end] == '_' ||
                                         (text[end] >= '0' && text[end] <= '9')))
                ++end;
            if (end == i + 1) {
                result += c;
                ++i;
                continue;
            }
            std::string name = text.substr(i + 1, end - i - 1);
            std::string value = environmentVariable(name);
            // An unset variable normally vanishes from the text; these two names fall back to the
            // home directory.
            if (value.empty() && (name == "TORVANE" || name == "CALDRIX"))
                value = home();
            result += value;
            i = end;
            continue;
        }
        // A '%' at the very end has no code after it and is copied.
        if (c != '%' || i + 1 >= text.size()) {
            result += c;
            ++i;
            continue;
        }
        char code = text[i + 1];
        i += 2;
        switch (code) {
        case 'a':
            result += platformName();
            break;
        case 'c':
            result += state().compilerName;
            break;
        case 'd':
            result += timeStamp();
            break;
        case 'i':
            result += home();
            break;
        case 'l':
            break;
        case 'o':
            result += ".";
            break;
        // With major 4 and minor 5, 'r' gives "4.5", 'R' gives "45", 't' gives "4.5.0" and 'T'
        // gives "450".
        case 'r':
            result += version;
            break;
        case 'R':
            result += digits;
            break;
        case 't':
            result += version + ".0";
            break;
        case 'T':
            result += digits + "0";
            break;
        case 'D':
        case 'V':
        case 'n':
        case 'p':
        case 'v':
            std::fprintf(stderr,
                         "Warning: %%%c cannot be used at compile-time; \"%s\" will not be "
                         "expanded.\n",
                         code, printableText(text).c_str());
            std::fflush(stderr);
            // After the warning the code is kept in the text like an unknown one.
            [[fallthrough]];
        default:
            result += '%';
            result += code;
            break;
        }
    }
    return result;
}

void setOptionToolName(const std::string& name) {
    state().toolName = name;
}

// Default files come first, then the arguments from left to right. The arguments used are taken
// out of argv and argc is lowered to match, so the caller finds just the rest. argv[argc] must
// exist, since it is moved too.
void readOptionSources(OptionReader& reader, int& argc, char** argv) {
    guarded([&] {
        readDefaultFiles(reader);
        int count = argc;
        int i = 1;
        while (i < count) {
            std::string arg = argv[i] != nullptr ? argv[i] : "";
            bool zoi = arg.compare(0, 4, "-Zoi") == 0;
            bool zop = arg.compare(0, 4, "-Zop") == 0;
            if (!zoi && !zop) {
                ++i;
                continue;
            }
            // The value may be joined to the switch, as in "-Zoiverbosity=3", or be the next
            // argument; used counts the entries to remove, 1 or 2.
            std::string value = arg.substr(4);
            int used = 1;
            if (value.empty()) {
                if (i + 1 >= count) {
                    ++i; // nothing to take: it stays
                    continue;
                }
                value = argv[i + 1] != nullptr ? argv[i + 1] : "";
                used = 2;
            }
            // The entries after move down, the terminating null with them.
            for (int j = i; j + used <= count; ++j)
                argv[j] = argv[j + used];
            // The index stays, because the next argument now stands in this place. With "p",
            // "-Zoi", "x", "a" and a count of 4, two entries go, "a" moves to index 1 and the
            // count becomes 2.
            count -= used;
            if (zoi)
                readLine(reader, value);
            else
                readTopFile(reader, value, false);
        }
        argc = count;
    });
}

void readOptionFile(OptionReader& reader, const std::string& path) {
    // A file that cannot be opened is passed over without a message.
    guarded([&] { readTopFile(reader, path, false); });
}

void readOptionLine(OptionReader& reader, const std::string& text) {
    // Handled as the text of a "-Zoi" argument, so options without a prefix get this tool's name.
    guarded([&] { readLine(reader, text); });
}
