// A source position: the file name as given to the engine and a line (-1 for
// none). Copied by value into every declaration and statement.
#pragma once

#include <ostream>
#include <string>

class SourceInfo {
public:
    // "UNKNOWN FILE", line -1.
    SourceInfo();
    SourceInfo(std::string file, int line);
    SourceInfo(const SourceInfo&) = default;
    SourceInfo& operator=(const SourceInfo&) = default;
    ~SourceInfo() = default;

    int line() const { return line_; }

    // The file name of a position made without one.
    static const std::string& defaultFileName();

    std::string file;

private:
    int line_;
};

// Writes "[", the line, "]"; the file is not written.
std::ostream& operator<<(std::ostream& out, const SourceInfo& info);
