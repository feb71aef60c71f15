// One suppression entry, or the record of a report that the entries are
// matched against: rule number, severity code, source file and innermost
// class, each a wildcard pattern in an entry.
#pragma once

#include <string>

class SuppressRecord {
public:
    SuppressRecord(std::string item, bool unsuppress, std::string file, std::string className,
                   std::string type);

    // The rule number; in an entry it may also be a text whose part after
    // its last '-' is the rule-number pattern.
    const std::string& item() const { return item_; }
    // False: a matching report is suppressed; true: it is let through.
    bool unsuppress() const { return unsuppress_; }
    const std::string& file() const { return file_; }
    const std::string& className() const { return class_; }
    // The severity code (I, PV, V, PSV, SV, or their digits).
    const std::string& type() const { return type_; }

    // All five fields equal, texts compared exactly.
    bool operator==(const SuppressRecord& other) const = default;

private:
    std::string item_;
    bool unsuppress_;
    std::string file_;
    std::string class_;
    std::string type_;
};
