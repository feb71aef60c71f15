#include "frontend/SourceInfo.h"

const std::string& SourceInfo::defaultFileName() {
    static const std::string name("UNKNOWN FILE");
    return name;
}

SourceInfo::SourceInfo() : file(defaultFileName()), line_(-1) {}

SourceInfo::SourceInfo(std::string file, int line) : file(std::move(file)), line_(line) {}

std::ostream& operator<<(std::ostream& out, const SourceInfo& info) {
    return out << '[' << info.line() << ']';
}
