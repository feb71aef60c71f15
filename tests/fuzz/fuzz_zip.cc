// Fuzzes the archive reader and the archive scanner. The input is written to
// a file that is then read as an archive: every entry is listed and read,
// and the scanner lists the top level and the level under each name's first
// directory. A damaged directory ends in FuzzExit here.
#include "platform/Process.h"
#include "support/Files.h"
#include "support/Zip.h"
#include "support/ZipDirScanner.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Writes each input to one temporary file, reads it back through the archive functions and checks
// that their answers agree. Names are collected by index, compared backwards and with the sorted
// listing, and every entry is read out. The scanner then runs over the top level and over each
// first directory, with Lister gathering its visits for checkLevel. Each run is framed by zip_init
// and zip_close_all, the latter also after a FuzzExit, because the same path holds other bytes
// next time.
[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fuzz_zip: %s\n", what);
    std::abort();
}

class Lister : public ZipDirScanner {
public:
    explicit Lister(const std::string& archive) : ZipDirScanner(archive) {}
    bool visit(const std::string& name) override {
        names.push_back(name);
        return true;
    }
    std::vector<std::string> names;
};

// The prefix is empty or ends in a slash, which the test for depth relies on.
void checkLevel(const std::string& archive, const std::string& prefix) {
    Lister lister(archive);
    int count = lister.scan(prefix);
    if (count != int(lister.names.size()))
        fault("scanner count differs from its visits");
    for (size_t i = 0; i < lister.names.size(); ++i) {
        const std::string& name = lister.names[i];
        // A name must be longer than its prefix: under a/ the name a/b passes and a/ itself does
        // not.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            fault("scanned name outside its prefix");
        if (i > 0 && !(lister.names[i - 1] < name))
            fault("scanned names not sorted and distinct");
        // A slash is allowed only as the last character, marking a directory: under a/ the name
        // a/b/ passes and a/b/c faults.
        size_t slash = name.find('/', prefix.size());
        if (slash != std::string::npos && slash + 1 != name.size())
            fault("scanned name deeper than one level");
    }
}

void check(const std::string& archive, long long fileSize) {
    int count = zip_entry_count(archive);
    if (count < 0 || count > 0xffff)
        fault("entry count out of range");
    std::vector<std::string> names;
    // The name calls take no archive, so the count call has to come before them.
    for (int i = 0; i < count; ++i)
        names.push_back(zip_entry_name(i));
    if (!zip_entry_name(count).empty() || !zip_entry_name(-1).empty())
        fault("a name past the entries");
    for (int i = count - 1; i >= 0; --i) {
        if (zip_entry_name(i) != names[size_t(i)])
            fault("names differ when walked backwards");
    }
    for (const std::string& name : names) {
        // Starts at -1 so that a read that leaves the size unset is caught, with or without a
        // buffer.
        long size = -1;
        char* bytes = zip_read_entry(archive, name, size);
        if (bytes == nullptr) {
            if (size != 0)
                fault("no entry but a size");
            continue;
        }
        // The limit grows with the file: 100 bytes of archive allow an entry of at most 101 * 1032
        // = 104232 bytes.
        if (size < 0 || size > (fileSize + 1) * 1032)
            fault("entry size out of range");
        // Touches every byte, so a memory checker notices a buffer shorter than the reported size.
        unsigned sum = 0;
        for (long i = 0; i < size; ++i)
            sum += static_cast<unsigned char>(bytes[i]);
        std::free(bytes);
        (void)sum;
    }

    // The sorted listing holds the same names, backslashes as slashes.
    std::vector<std::string> normalized = names;
    // Done before sorting, because a backslash and a slash sort differently against letters.
    for (std::string& name : normalized)
        std::replace(name.begin(), name.end(), '\\', '/');
    std::sort(normalized.begin(), normalized.end());
    std::shared_ptr<const ZipListing> listing = zip_sorted_names(archive);
    if (std::vector<std::string>(listing->names.begin(), listing->names.end()) != normalized)
        fault("sorted listing differs from the entry names");

    checkLevel(archive, "");
    std::set<std::string> prefixes;
    for (const std::string& name : names) {
        // Either separator ends the first directory, and the prefix always gets a slash: a\b gives
        // a/.
        size_t slash = name.find_first_of("/\\");
        if (slash != std::string::npos)
            prefixes.insert(name.substr(0, slash) + "/");
    }
    for (const std::string& prefix : prefixes)
        checkLevel(archive, prefix);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Named once per process and deleted at exit; the inputs in between reuse the file.
    static const std::string archive = [] {
        std::string path = tempFileName("fuzz-zip-");
        std::atexit([] { deleteFile(archive); });
        return path;
    }();
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!out)
            fault("cannot write the archive");
    }
    zip_init(4);
    try {
        check(archive, static_cast<long long>(size));
    } catch (const FuzzExit& e) {
        // A damaged directory; the file itself always opens, unless
        // descriptors leak.
        if (e.status != -1 && e.status != -2)
            fault("archive failed to open");
    }
    zip_close_all();
    return 0;
}
