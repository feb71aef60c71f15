// The file system as the support library sees it. Every call here reports
// failure by its answer and leaves errno set.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

struct PlatformFileStatus {
    bool isDirectory = false;
    bool ownerWritable = false;
    long long size = 0;
    std::time_t lastWrite = 0;
};

// Follows links, as a name given by the user is meant.
bool platformFileStatus(const std::string& path, PlatformFileStatus& status);

// Any length; false when the directory cannot be named (removed, no access).
bool platformCurrentDirectory(std::string& directory);
bool platformSetCurrentDirectory(const std::string& path);

// Gives or takes away write permission (the owner's on giving, everyone's on
// taking), the nearest thing to a read-only attribute.
bool platformSetWritable(const std::string& path, bool writable);
bool platformCreateDirectory(const std::string& path);
bool platformDeleteFile(const std::string& path);
bool platformRenameFile(const std::string& from, const std::string& to);

// $TMPDIR when set and not empty, else /tmp; without a trailing '/'.
std::string platformTempDirectory();
// Creates a new empty file (mode 0600) named directory/prefixXXXXXX and
// answers its name; the file is made once and never replaced.
bool platformCreateTempFile(const std::string& directory, const std::string& prefix,
                            std::string& name);
// The same, open for reading and writing: its descriptor, or -1. The name is
// filled in either way.
int platformCreateTempDescriptor(const std::string& directory, const std::string& prefix,
                                 std::string& name);

// fopen that refuses a directory the way it refuses a missing file.
std::FILE* platformOpenFile(const std::string& path, const char* mode);

// The system's text for an error number; false when the number has none.
bool platformErrorText(int number, std::string& text);
