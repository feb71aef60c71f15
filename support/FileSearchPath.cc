/*
 * Looks a file name up in an ordered list of directories and builds such lists from environment
 * variables. findInSystemPath makes a fresh list from PATH at each call and hands over to find,
 * whose work is done by findIn: the first match wins, so the order of appending decides the
 * result.
 */
#include "support/FileSearchPath.h"

#include "support/Files.h"
#include "support/vstrtok.h"

namespace {
Pathname findIn(const std::list<Pathname>& directories, const std::string& fileName) {
    if (fileName.empty())
        return Pathname();
    Pathname name(fileName);
    // A name such as "bin/tool" bypasses the list altogether, and failing this one test gives the
    // empty path.
    if (name.firstSeparator() != std::string::npos)
        return name.isFile() ? Pathname(absolutePath(fileName)) : Pathname();
    for (const Pathname& directory : directories) {
        // An empty entry yields the bare name, because operator/ returns its right side when the
        // left is empty.
        Pathname candidate = directory / name;
        if (candidate.isFile())
            return Pathname(absolutePath(candidate.string()));
    }
    return Pathname();
}
} // namespace

FileSearchPath FileSearchPath::fromEnvironment(const std::string& variableName) {
    FileSearchPath path;
    for (const std::string& piece : vstrtok(environmentVariable(variableName), ";:\n\r"))
        path.append(Pathname(piece));
    return path;
}

Pathname FileSearchPath::findInSystemPath(const std::string& fileName) {
    return fromEnvironment("PATH").find(fileName);
}

Pathname FileSearchPath::find(const std::string& fileName) const {
    return findIn(entries_, fileName);
}

std::string FileSearchPath::toString() const {
    std::string text;
    for (const Pathname& entry : entries_) {
        text += entry.string();
        text += ';';
    }
    return text;
}

bool FileSearchPath::contains(const Pathname& path) const {
    for (const Pathname& entry : entries_)
        if (entry == path)
            return true;
    return false;
}

void FileSearchPath::append(const FileSearchPath& other) {
    // A copy first, so that appending a list to itself ends.
    std::list<Pathname> copy = other.entries_;
    entries_.splice(entries_.end(), copy);
}
