// Argument vectors: an ordered list of argument strings with the rules for
// reading a command line into arguments and writing arguments back as one.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// The platform half: the list itself, the quoting of one argument and the
// reading of one argument.
class ArgvBase {
public:
    ArgvBase() = default;

    // The text as one argument of a command line: unchanged when it is not
    // empty and holds no double quote and no white space; otherwise in
    // double quotes, with every double quote escaped and the backslashes
    // before it, and a trailing run of backslashes, doubled. Reading the
    // result back gives the text again.
    static std::string quoteArgument(const std::string& text);

    // One argument by the C run-time rules (backslashes, double quotes, a
    // doubled quote inside quotes); false at the end of the input.
    bool readArgument(std::istream& in);
    // One argument by the program-name rule: up to the next double quote
    // when it starts with one, else up to white space; no escapes.
    bool readProgramName(std::istream& in);

protected:
    std::vector<std::string> arguments_;
};

class Argv : public ArgvBase {
public:
    using iterator = std::vector<std::string>::iterator;
    using const_iterator = std::vector<std::string>::const_iterator;

    Argv() = default;
    Argv(const Argv&) = default;
    Argv& operator=(const Argv&) = default;
    template <typename Iterator>
    Argv(Iterator first, Iterator last) {
        for (; first != last; ++first)
            arguments_.push_back(*first);
    }
    // A null-terminated array of C strings.
    explicit Argv(const char* const* argv);
    explicit Argv(char** argv) : Argv(const_cast<const char* const*>(argv)) {}
    // A whole command line: the program name, then the arguments.
    explicit Argv(const std::string& commandLine);

    std::size_t size() const { return arguments_.size(); }
    bool empty() const { return arguments_.empty(); }
    std::string& operator[](std::size_t i) { return arguments_[i]; }
    const std::string& operator[](std::size_t i) const { return arguments_[i]; }
    iterator begin() { return arguments_.begin(); }
    iterator end() { return arguments_.end(); }
    const_iterator begin() const { return arguments_.begin(); }
    const_iterator end() const { return arguments_.end(); }
    // The first argument; the empty string for an empty list.
    std::string first() const { return arguments_.empty() ? std::string() : arguments_.front(); }
    void push_back(const std::string& argument) { arguments_.push_back(argument); }
    void clear() { arguments_.clear(); }
    const std::vector<std::string>& strings() const { return arguments_; }

    // Every argument left in the stream.
    void readAll(std::istream& in);
    // The program name, then every argument.
    void readCommandLine(std::istream& in);
    void parseCommandLine(const std::string& commandLine);
    void parseArguments(const std::string& arguments);
    // Every argument of the text file; false when it cannot be opened.
    bool readResponseFile(const std::string& path);

    // Every argument quoted, separated by single blanks.
    std::string toString() const;
    // The program in double quotes as it stands, then every further
    // argument quoted, each after a blank.
    std::string toCommandLine() const;
};
