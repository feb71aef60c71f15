#include "support/ZipDirScanner.h"

#include "support/Files.h"
#include "support/Zip.h"

#include <algorithm>
#include <set>

ZipDirScanner::~ZipDirScanner() = default;

int ZipDirScanner::scan(const std::string& prefix) {
    if (!fileExists(archive_))
        return 0;
    std::set<std::string> children;
    int count = zip_entry_count(archive_);
    for (int i = 0; i < count; ++i) {
        std::string name = zip_entry_name(i);
        std::replace(name.begin(), name.end(), '\\', '/');
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string::size_type slash = name.find('/', prefix.size());
        if (slash != std::string::npos)
            name.erase(slash + 1);
        children.insert(std::move(name));
    }
    // Visited only once the listing is done, so a visit may open archives.
    for (const std::string& child : children)
        visit(child);
    return static_cast<int>(children.size());
}
