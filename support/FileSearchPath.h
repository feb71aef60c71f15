// An ordered list of directories to look for a file in; duplicates allowed.
#pragma once

#include "support/Pathname.h"

#include <list>
#include <string>

class FileSearchPath {
public:
    using const_iterator = std::list<Pathname>::const_iterator;

    FileSearchPath() = default;
    FileSearchPath(const FileSearchPath&) = default;
    FileSearchPath& operator=(const FileSearchPath&) = default;

    // The variable's value split at ';', ':' and line ends, empty pieces
    // dropped.
    static FileSearchPath fromEnvironment(const std::string& variableName);
    // The file in the directories of PATH, in order; the empty path when it
    // is not found.
    static Pathname findInSystemPath(const std::string& fileName);

    // The file in this list's directories, in order: the absolute name of
    // the first that exists and is not a directory, else the empty path. A
    // name that holds a separator is looked at as given.
    Pathname find(const std::string& fileName) const;
    // Every entry followed by ";".
    std::string toString() const;
    bool contains(const Pathname& path) const;

    void append(const Pathname& path) { entries_.push_back(path); }
    void append(const FileSearchPath& other);

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }

private:
    std::list<Pathname> entries_;
};
