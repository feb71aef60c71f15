// The archive reader of the class path: a process-wide cache of open zip
// and jar archives, their entry names, and one entry read whole into memory.
// Stored (method 0) and deflated (method 8) entries are understood.
//
// An archive is opened on the first call that names it and stays open, its
// directory in memory, until zip_close_all; later changes to the file are
// not seen. An archive that cannot be opened prints "Failed to open %s for
// reading." and ends the process with status 1; a damaged directory prints
// "Bad zip file." and ends it with status -1 or -2.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Makes the cache with room for n archives (it grows past that when it
// must), closing any archive still open; false when the table cannot be
// allocated.
bool zip_init(int n);
// Closes every cached archive and forgets the current one.
void zip_close_all();

// The bytes of the first entry named exactly so (bytes compared), in a new
// buffer that the caller releases with std::free; the size is set to their
// number. Null with a size of 0 when there is no such entry, and when the
// entry is damaged (its data does not lie in the file, does not inflate to
// exactly its size, or uses another compression method).
char* zip_read_entry(const std::string& archive, const std::string& name, long& size);
// Whether the archive is held open by the cache: it was opened as a regular
// file and its directory read, so its existence needs no further probe. The
// current archive stays as it is.
bool zip_is_open(const std::string& archive);
// The number of entries of the archive, which becomes the current one.
int zip_entry_count(const std::string& archive);
// The name of entry index (from 0) of the current archive; the empty string
// when there is no current archive or no such entry.
std::string zip_entry_name(int index);

// Every entry name of an archive, each backslash written as a slash, in byte
// order (a name held twice is listed twice). Made once per opened archive;
// the archive becomes the current one. The listing stays valid while it is
// held, even past zip_close_all.
struct ZipListing {
    std::shared_ptr<const unsigned char> directory; // where most names are seen
    std::string text; // the names written with slashes, one after another
    std::vector<std::string_view> names;
};
std::shared_ptr<const ZipListing> zip_sorted_names(const std::string& archive);
