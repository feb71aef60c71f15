// A source position: the file name as given to the engine and a line (-1 for
// none). Copied by value into every declaration and statement, so the name
// is held once per distinct text for the whole process and each position
// points at it.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

// The file name of a position: reads as the string it names.
class SourceFileName {
public:
    explicit SourceFileName(const std::string& name);
    explicit SourceFileName(const char* name) : SourceFileName(std::string(name)) {}
    SourceFileName& operator=(const std::string& name) { return *this = SourceFileName(name); }
    SourceFileName(const SourceFileName&) = default;
    SourceFileName& operator=(const SourceFileName&) = default;

    operator const std::string&() const { return *name_; }
    const std::string& str() const { return *name_; }
    const char* c_str() const { return name_->c_str(); }
    bool empty() const { return name_->empty(); }
    std::size_t size() const { return name_->size(); }

    friend bool operator==(const SourceFileName& a, const SourceFileName& b) {
        return a.name_ == b.name_;
    }
    friend bool operator==(const SourceFileName& a, const std::string& b) { return *a.name_ == b; }
    friend bool operator==(const SourceFileName& a, const char* b) { return *a.name_ == b; }
    friend std::string operator+(const SourceFileName& a, const std::string& b) {
        return *a.name_ + b;
    }
    friend std::string operator+(const std::string& a, const SourceFileName& b) {
        return a + *b.name_;
    }
    friend std::string operator+(const SourceFileName& a, const char* b) { return *a.name_ + b; }
    friend std::string operator+(const char* a, const SourceFileName& b) { return a + *b.name_; }
    friend std::ostream& operator<<(std::ostream& out, const SourceFileName& name) {
        return out << *name.name_;
    }

private:
    const std::string* name_;
};

class SourceInfo {
public:
    // "UNKNOWN FILE", line -1.
    SourceInfo();
    SourceInfo(const std::string& file, int line);
    SourceInfo(const SourceFileName& file, int line) : file(file), line_(line) {}
    SourceInfo(const SourceInfo&) = default;
    SourceInfo& operator=(const SourceInfo&) = default;
    ~SourceInfo() = default;

    int line() const { return line_; }

    // The file name of a position made without one.
    static const std::string& defaultFileName();

    SourceFileName file;

private:
    int line_;
};

// Writes "[", the line, "]"; the file is not written.
std::ostream& operator<<(std::ostream& out, const SourceInfo& info);
