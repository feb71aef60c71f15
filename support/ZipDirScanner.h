// Lists one directory level inside a zip or jar archive.
#pragma once

#include <string>

class ZipDirScanner {
public:
    explicit ZipDirScanner(const std::string& archive) : archive_(archive) {}
    // For the distinct names directly under the prefix, in byte order: an
    // entry's whole name, or a directory's name up to and including its
    // slash (backslashes in entry names count as slashes). Answers their
    // number; 0 when the archive file does not exist. The archive is listed
    // once while it stays open (see zip_sorted_names).
    virtual int scan(const std::string& prefix);
    // Called once per name; the answer is not used.
    virtual bool visit(const std::string& name) = 0;
    virtual ~ZipDirScanner();

    const std::string& archive() const { return archive_; }

private:
    std::string archive_;
};
