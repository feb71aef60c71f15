// The reader of configuration: a tool derives from it and receives every
// accepted option through option().
#pragma once

#include <string>
#include <vector>

class OptionReader {
public:
    // Sets the library's tool name (normalised) to this tool's.
    explicit OptionReader(const std::string& toolName);
    OptionReader(const OptionReader&) = delete;
    OptionReader& operator=(const OptionReader&) = delete;
    virtual ~OptionReader();

    // One accepted option: the normalised tool prefix ("" for an unprefixed
    // line of a file, the tool name for a "-Zoi" text), the normalised name,
    // and the value split at blanks and tabs with double-quoted fields kept
    // whole. Before each default option file it gets three empty texts.
    virtual void option(const std::string& tool, const std::string& name,
                        const std::vector<std::string>& words) = 0;

    // The default option files, then every "-Zoi" (an option line) and
    // "-Zop" (an option file) argument in order, each with the text after
    // its four characters or else the next argument; those arguments are
    // removed from argv (which stays null-terminated) and argc is set to the
    // entries left. A last "-Zoi" or "-Zop" with nothing to take stays.
    void read(int& argc, char** argv);
    // One option file; a file that cannot be opened is skipped silently.
    void readFile(const std::string& path);
    // One option line, as given with "-Zoi".
    void readString(const std::string& text);

    const std::string& toolName() const { return toolName_; }

private:
    std::string toolName_;
};
