// A file written through a descriptor by a writer that must know whether
// everything arrived: the first failed call is kept with its error number.
// Replacing a regular file writes a temporary beside it, put in the file's
// place by commit, so that a run ended early leaves the old file as it was.
#pragma once

#include <cstddef>
#include <string>

class PlatformOutputFile {
public:
    PlatformOutputFile() = default;
    PlatformOutputFile(const PlatformOutputFile&) = delete;
    PlatformOutputFile& operator=(const PlatformOutputFile&) = delete;
    // An uncommitted temporary is removed.
    ~PlatformOutputFile();

    // replace: the file's content is replaced (through a temporary when the
    // file is a regular one or does not exist yet, and its directory takes
    // a new file; in place otherwise, as for a device); else appended to.
    // False, with errno, when the file cannot be opened or made.
    bool open(const std::string& path, bool replace);
    // Writes everything (short writes are retried); after the first failure
    // nothing more is written and the answer stays false.
    bool write(const char* data, std::size_t size);
    // Puts a temporary in the file's place (writing goes on into it); true
    // when no write failed and the renaming worked.
    bool commit();
    // The error number of the first failure, 0 when none.
    int error() const { return error_; }

private:
    bool fail(int number);

    int fd_ = -1;
    int error_ = 0;
    std::string target_;
    std::string temporary_;
    int removalToken_ = -1;
};
