#include "support/ZipDirScanner.h"

#include "support/Files.h"
#include "support/Zip.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

ZipDirScanner::~ZipDirScanner() = default;

int ZipDirScanner::scan(const std::string& prefix) {
    // An archive the cache holds is known to exist.
    if (!zip_is_open(archive_) && !fileExists(archive_))
        return 0;
    // The names under a prefix stand together in the sorted listing, and
    // cutting each after its first slash past the prefix keeps their order,
    // so a directory's names give one child in a row.
    std::shared_ptr<const ZipListing> listing = zip_sorted_names(archive_);
    const std::vector<std::string_view>& names = listing->names;
    std::vector<std::string_view> children;
    for (auto it = std::lower_bound(names.begin(), names.end(), std::string_view(prefix));
         it != names.end() && it->starts_with(prefix); ++it) {
        std::string_view name = *it;
        if (name.size() == prefix.size())
            continue;
        std::string_view::size_type slash = name.find('/', prefix.size());
        if (slash != std::string_view::npos)
            name = name.substr(0, slash + 1);
        if (children.empty() || children.back() != name)
            children.push_back(name);
    }
    // Visited only once the listing is done, so a visit may open archives;
    // the listing is held until the last visit.
    for (std::string_view child : children)
        visit(std::string(child));
    return static_cast<int>(children.size());
}
