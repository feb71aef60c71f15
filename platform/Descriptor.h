// Open files and pipe ends as descriptors, for the process layer. Every call
// reports failure by its answer and leaves errno set.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

struct PlatformOpen {
    int access = 2; // 0 read, 1 write, 2 both
    bool append = false;
    bool create = false;
    bool exclusive = false;
    bool truncate = false;
};

// Opens a file the way the flags say (create and exclusive: only a new
// file; create and truncate: new or emptied; create: new or existing;
// truncate: an existing file emptied; neither: an existing file). A
// directory fails to open (EISDIR). -1 on failure.
int platformOpenDescriptor(const std::string& path, const PlatformOpen& how);
// A C stream on the descriptor itself.
std::FILE* platformDescriptorStream(int fd, const char* mode);
// A copy that children started later may be given.
int platformDuplicateDescriptor(int fd);
// Inheritable: the descriptor survives the start of another program.
bool platformDescriptorInheritable(int fd, bool& inheritable);
bool platformSetDescriptorInheritable(int fd, bool inheritable);
bool platformDescriptorIsTerminal(int fd);
// The number of bytes read, 0 at the end; -1 on failure.
long long platformReadDescriptor(int fd, void* buffer, std::size_t count);
// Writes all count bytes, retrying short writes.
bool platformWriteDescriptor(int fd, const void* buffer, std::size_t count);
bool platformSeekDescriptor(int fd, long long position);
bool platformTellDescriptor(int fd, long long& position);
bool platformCloseDescriptor(int fd);

// An anonymous pipe; both ends inheritable.
bool platformCreatePipe(int& readEnd, int& writeEnd);

// A directory only the effective user can use: made with mode 0700 when it
// is missing (and make is set), then checked to be a real directory, not a
// link, owned by the effective user, with mode 0700. False otherwise.
bool platformPrivateDirectory(const std::string& path, bool make);
// $XDG_RUNTIME_DIR when set, else /tmp/NAME-UID (NAME the fallback given,
// made when make is set); checked as above. $XDG_RUNTIME_DIR is never made.
// The directory's name is filled in even when the check fails.
bool platformRuntimeDirectory(const std::string& fallbackName, bool make, std::string& directory);

// Makes a new FIFO (mode 0600); fails when the name exists.
bool platformCreateFifo(const std::string& path);
bool platformDeleteFifo(const std::string& path);
// Whether a FIFO of the effective user's exists under the name: 1 yes, 0 the
// name does not exist, -1 it exists but is not such a FIFO (EACCES).
int platformOwnFifo(const std::string& path);
// Opens a FIFO without following a link, and keeps it only when it is one
// of the effective user's; blocks until the other end opens too (for
// reading or writing alone). -1 on failure (EACCES for another's).
int platformOpenFifo(const std::string& path, int access);
