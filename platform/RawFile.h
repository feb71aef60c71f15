// Binary files read by position through a descriptor, for readers that take
// a file apart (the archive reader). Every call reports failure by its
// answer and leaves errno set.
#pragma once

#include <cstddef>
#include <string>

// Opens the file read-only in binary mode; -1 when it cannot be opened. Only
// a regular file opens: a directory, pipe or device fails as a missing file
// does, so no read can wait forever.
int platformOpenRawFile(const std::string& path);
// The file's length, taken by seeking to its end.
bool platformRawFileLength(int fd, long long& length);
// Reads exactly count bytes from the offset; false on a failed seek or read
// and on a short read (the end of the file comes first).
bool platformReadRawFile(int fd, long long offset, void* buffer, std::size_t count);
void platformCloseRawFile(int fd);
