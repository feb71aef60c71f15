/*
 * Collects all names of a directory before the first visit, so that files a visitor creates or
 * deletes do not disturb the walk.
 */
#include "support/DirScanner.h"

#include "platform/DirectoryList.h"
#include "platform/FileSystem.h"

#include <vector>

namespace {

// Enters the saved directory again however the scan ends.
class DirectoryRestorer {
public:
    explicit DirectoryRestorer(int saved) : saved_(saved) {}
    DirectoryRestorer(const DirectoryRestorer&) = delete;
    DirectoryRestorer& operator=(const DirectoryRestorer&) = delete;
    ~DirectoryRestorer() { platformRestoreCurrentDirectory(saved_); }

private:
    int saved_;
};

} // namespace

DirScanner::~DirScanner() = default;

int DirScanner::scan(const std::string& path) {
    std::vector<std::string> names;
    int count = 0;
    auto visitAll = [&]() {
        for (const std::string& name : names) {
            // Counted before the visit, so the name that stops the scan is included.
            ++count;
            if (!visit(name))
                break;
        }
        return count;
    };
    if (!changeDirectory_)
        return platformListDirectory(path, names) ? visitAll() : -1;

    int saved = platformSaveCurrentDirectory();
    if (saved < 0)
        return -1;
    // Must exist before the change of directory, so that each return below restores it.
    DirectoryRestorer restorer(saved);
    // Lists ".", since a relative path would no longer fit from inside.
    if (!platformSetCurrentDirectory(path) || !platformListDirectory(".", names))
        return -1;
    return visitAll();
}
