// The file behind the registry stand-in: telling whether it changed since it
// was read, and replacing its content in one step.
#pragma once

#include <string>

struct PlatformFileStamp {
    bool exists = false;
    bool regular = false; // a regular file, not a device, pipe or directory
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNanoseconds = 0;

    bool operator==(const PlatformFileStamp&) const = default;
};

// What the file system says of the file now (links followed).
PlatformFileStamp platformFileStamp(const std::string& path);

// Writes the text to a new file beside the target and renames it over the
// target, so that a reader never sees half a file and a failed write leaves
// the old content. A link is followed to the file it names; the old file's
// permission bits are kept (a new file gets 0600). False when any step fails.
bool platformReplaceFile(const std::string& path, const std::string& text);
