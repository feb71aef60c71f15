#include "support/Zip.h"

#include "platform/Process.h"
#include "platform/RawFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// What a directory record becomes once read: written over the directory
// bytes in place of the record it came from, at a 4-byte-aligned offset of
// the block, so the directory is held once.
struct ZipEntryRecord {
    std::uint32_t recordLength; // to the next record
    std::uint32_t nameOffset;   // from this record's start to its name
    std::uint32_t uncompressedSize;
    std::uint32_t compressedSize;
    std::uint16_t method;
    std::uint32_t crc;
    std::uint32_t localHeaderOffset;
    std::uint32_t nameLength;
};

constexpr std::size_t endRecordSize = 22;
constexpr std::size_t directoryFixedSize = 46;
constexpr std::size_t localHeaderSize = 30;

// A record starts past the byte that ends the previous name (at most 4 bytes
// into its own directory record) and must end before its own name.
static_assert(alignof(ZipEntryRecord) <= 4);
static_assert(4 + sizeof(ZipEntryRecord) <= directoryFixedSize);

// Deflate cannot expand its input more than 1032 times; a larger size is a
// damaged entry, refused before it can ask for gigabytes.
constexpr std::uint64_t maxInflation = 1032;

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

struct ZipArchive {
    std::string name;
    int fd = -1;
    long long fileSize = 0;
    int entryCount = 0;
    std::uint32_t directorySize = 0;
    // The directory, directorySize + 1 bytes: the last name ends in the
    // extra byte. Held by the archive and by its listing, whose names are
    // seen in it.
    std::shared_ptr<unsigned char> directory;
    unsigned char* block = nullptr;
    std::size_t firstRecord = 0;
    // Made on first use: the record offsets of the first entry of each name
    // in an open-addressed table (0 for an empty slot, as no record starts
    // at the start of the block), and the sorted listing of the names.
    std::vector<std::uint32_t> slots;
    bool indexed = false;
    std::shared_ptr<const ZipListing> listing;

    ZipArchive() = default;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive() {
        if (fd >= 0)
            platformCloseRawFile(fd);
    }

    const ZipEntryRecord& record(std::size_t offset) const {
        return *std::launder(reinterpret_cast<const ZipEntryRecord*>(block + offset));
    }
    static const char* nameOf(const ZipEntryRecord& record) {
        return reinterpret_cast<const char*>(&record) + record.nameOffset;
    }
    static std::string_view nameView(const ZipEntryRecord& record) {
        return std::string_view(nameOf(record), record.nameLength);
    }

    // The slot that holds the name's first entry, or the empty slot where it
    // would go. The table is at least twice the entry count, so a probe
    // always meets an empty slot.
    std::uint32_t& slotFor(std::string_view name) {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = std::hash<std::string_view>()(name) & mask;
        while (slots[i] != 0 && nameView(record(slots[i])) != name)
            i = (i + 1) & mask;
        return slots[i];
    }

    // A name found twice keeps its first entry.
    void index() {
        if (indexed)
            return;
        std::size_t size = 2;
        while (size < 2 * std::size_t(entryCount))
            size *= 2;
        slots.assign(size, 0);
        std::size_t offset = firstRecord;
        for (int i = 0; i < entryCount; ++i) {
            const ZipEntryRecord& entry = record(offset);
            std::uint32_t& slot = slotFor(nameView(entry));
            if (slot == 0)
                slot = static_cast<std::uint32_t>(offset);
            offset += entry.recordLength;
        }
        indexed = true;
    }

    void list() {
        if (listing)
            return;
        auto made = std::make_shared<ZipListing>();
        made->directory = directory;
        // A name without a backslash is seen where the directory holds it;
        // the others are copied with slashes for their backslashes.
        auto hasBackslash = [](const ZipEntryRecord& entry) {
            return std::memchr(nameOf(entry), '\\', entry.nameLength) != nullptr;
        };
        std::size_t copied = 0;
        std::size_t offset = firstRecord;
        for (int i = 0; i < entryCount; ++i) {
            const ZipEntryRecord& entry = record(offset);
            if (hasBackslash(entry))
                copied += entry.nameLength;
            offset += entry.recordLength;
        }
        // Reserved whole first, so the views taken below stay put.
        made->text.reserve(copied);
        made->names.reserve(std::size_t(entryCount));
        offset = firstRecord;
        for (int i = 0; i < entryCount; ++i) {
            const ZipEntryRecord& entry = record(offset);
            if (hasBackslash(entry)) {
                std::size_t start = made->text.size();
                made->text.append(nameOf(entry), entry.nameLength);
                std::replace(made->text.begin() + std::ptrdiff_t(start), made->text.end(), '\\',
                             '/');
                made->names.emplace_back(made->text.data() + start, entry.nameLength);
            } else {
                made->names.push_back(nameView(entry));
            }
            offset += entry.recordLength;
        }
        // Archives are often written in name order; checking costs one
        // comparison a name where sorting costs a dozen.
        if (!std::is_sorted(made->names.begin(), made->names.end()))
            std::sort(made->names.begin(), made->names.end());
        listing = std::move(made);
    }
};

struct ZipCursor {
    const ZipArchive* archive = nullptr;
    int index = 0;
    std::size_t offset = 0;
};

struct ZipCache {
    std::vector<std::unique_ptr<ZipArchive>> table;
    ZipArchive* current = nullptr;
    ZipCursor cursor;
};

ZipCache& cache() {
    static ZipCache theCache;
    return theCache;
}

// Walks the directory records in order and writes an entry record over each;
// -1 when one does not lie inside the directory.
int layEntryRecords(ZipArchive& archive) {
    const std::size_t size = archive.directorySize;
    unsigned char* block = archive.block;
    std::size_t at = 0;
    ZipEntryRecord* previous = nullptr;
    std::size_t previousAt = 0;
    for (int i = 0; i < archive.entryCount; ++i) {
        if (size - at < directoryFixedSize)
            return -1;
        unsigned char fixed[directoryFixedSize];
        std::memcpy(fixed, block + at, sizeof fixed);
        std::size_t nameLength = le16(fixed + 28);
        std::size_t variable = nameLength + le16(fixed + 30) + le16(fixed + 32);
        if (size - at - directoryFixedSize < variable)
            return -1;

        std::size_t recordAt = (at + 4) & ~std::size_t(3);
        std::size_t nameAt = at + directoryFixedSize;
        ZipEntryRecord* record = new (block + recordAt) ZipEntryRecord{
            0,
            static_cast<std::uint32_t>(nameAt - recordAt),
            le32(fixed + 24),
            le32(fixed + 20),
            le16(fixed + 10),
            le32(fixed + 16),
            le32(fixed + 42),
            static_cast<std::uint32_t>(nameLength),
        };
        if (previous != nullptr)
            previous->recordLength = static_cast<std::uint32_t>(recordAt - previousAt);
        else
            archive.firstRecord = recordAt;
        block[nameAt + nameLength] = 0;
        previous = record;
        previousAt = recordAt;
        at = nameAt + variable;
    }
    if (previous != nullptr)
        previous->recordLength =
            static_cast<std::uint32_t>(((at + 4) & ~std::size_t(3)) - previousAt);
    return 0;
}

// 0, or the reader's code: -1 for a directory that does not fit, -2 for a
// failed seek or read.
int readDirectory(ZipArchive& archive) {
    if (!platformRawFileLength(archive.fd, archive.fileSize))
        return -2;
    if (archive.fileSize < static_cast<long long>(endRecordSize))
        return -1;
    unsigned char end[endRecordSize];
    if (!platformReadRawFile(archive.fd, archive.fileSize - static_cast<long long>(endRecordSize),
                             end, sizeof end))
        return -2;
    archive.entryCount = le16(end + 10);
    archive.directorySize = le32(end + 12);
    long long start =
        archive.fileSize - static_cast<long long>(endRecordSize) - archive.directorySize;
    if (start < 0)
        return -2; // the seek would go before the start of the file
    archive.block =
        static_cast<unsigned char*>(std::malloc(std::size_t(archive.directorySize) + 1));
    if (archive.block == nullptr)
        return -2;
    archive.directory.reset(archive.block, FreeDeleter());
    if (archive.directorySize > 0 &&
        !platformReadRawFile(archive.fd, start, archive.block, archive.directorySize))
        return -2;
    archive.block[archive.directorySize] = 0;
    return layEntryRecords(archive);
}

ZipArchive& openArchive(const std::string& path) {
    ZipCache& c = cache();
    for (const auto& archive : c.table) {
        if (archive->name == path) {
            c.current = archive.get();
            return *archive;
        }
    }
    auto archive = std::make_unique<ZipArchive>();
    archive->name = path;
    archive->fd = platformOpenRawFile(path);
    if (archive->fd < 0) {
        std::fprintf(stderr, "Failed to open %s for reading.\n", path.c_str());
        platformExit(1);
    }
    int code = readDirectory(*archive);
    if (code != 0) {
        std::fputs("Bad zip file.\n", stderr);
        platformExit(code);
    }
    c.table.push_back(std::move(archive));
    c.current = c.table.back().get();
    return *c.current;
}

// Exactly outSize bytes from a raw deflate stream that ends within the input.
bool inflateRaw(unsigned char* in, std::uint32_t inSize, unsigned char* out,
                std::uint32_t outSize) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = in;
    stream.avail_in = inSize;
    stream.next_out = out;
    stream.avail_out = outSize;
    int result = inflate(&stream, Z_FINISH);
    bool whole = result == Z_STREAM_END && stream.total_out == outSize;
    inflateEnd(&stream);
    return whole;
}

char* extract(const ZipArchive& archive, const ZipEntryRecord& record, long& size) {
    if (record.method != 0 && record.method != 8) {
        std::fputs("compression method not equal to 8 ... unsupported\n", stdout);
        return nullptr;
    }
    const std::uint32_t usize = record.uncompressedSize;
    const std::uint32_t csize = record.compressedSize;
    if (record.method == 8 && usize > static_cast<std::uint64_t>(csize) * maxInflation)
        return nullptr;
    const std::uint32_t stored = record.method == 0 ? usize : csize;
    if (record.method == 0 && csize != usize)
        return nullptr;

    // The local header, its name and the data are read in one call: the
    // local name is the directory's, and an extra field in the local header
    // only costs a second read of the data. What is read stops at the end of
    // the file, so a damaged size asks for no more than the file holds.
    const long long headerAt = record.localHeaderOffset;
    const long long inFile = archive.fileSize - headerAt;
    if (inFile < static_cast<long long>(localHeaderSize))
        return nullptr;
    const std::uint64_t wanted =
        std::uint64_t(localHeaderSize) + record.nameLength + std::uint64_t(stored);
    const std::size_t count = static_cast<std::size_t>(
        std::min<std::uint64_t>(wanted, static_cast<std::uint64_t>(inFile)));
    std::unique_ptr<unsigned char, FreeDeleter> block(
        static_cast<unsigned char*>(std::malloc(count + 1)));
    if (!block || !platformReadRawFile(archive.fd, headerAt, block.get(), count))
        return nullptr;
    const unsigned char* local = block.get();
    const std::size_t dataOffset = localHeaderSize + le16(local + 26) + le16(local + 28);
    const long long dataAt = headerAt + static_cast<long long>(dataOffset);
    if (static_cast<long long>(stored) > archive.fileSize - dataAt)
        return nullptr;
    unsigned char* data = nullptr;
    std::unique_ptr<unsigned char, FreeDeleter> apart;
    if (dataOffset + stored <= count) {
        data = block.get() + dataOffset;
    } else {
        apart.reset(static_cast<unsigned char*>(std::malloc(stored + 1ull)));
        if (!apart || (stored > 0 && !platformReadRawFile(archive.fd, dataAt, apart.get(), stored)))
            return nullptr;
        data = apart.get();
    }

    if (record.method == 0) {
        // The stored bytes are handed out in the block they were read into,
        // moved to its start.
        unsigned char* bytes = apart ? apart.release() : block.release();
        std::memmove(bytes, data, usize);
        size = static_cast<long>(usize);
        return reinterpret_cast<char*>(bytes);
    }

    std::unique_ptr<char, FreeDeleter> bytes(static_cast<char*>(std::malloc(usize + 1ull)));
    if (!bytes || !inflateRaw(data, csize, reinterpret_cast<unsigned char*>(bytes.get()), usize))
        return nullptr;
    size = static_cast<long>(usize);
    return bytes.release();
}

} // namespace

bool zip_init(int n) {
    zip_close_all();
    if (n < 0)
        return false;
    try {
        cache().table.reserve(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void zip_close_all() {
    ZipCache& c = cache();
    c.current = nullptr;
    c.cursor = ZipCursor();
    c.table.clear();
    c.table.shrink_to_fit();
}

char* zip_read_entry(const std::string& archivePath, const std::string& name, long& size) {
    size = 0;
    ZipArchive& archive = openArchive(archivePath);
    archive.index();
    std::uint32_t found = archive.slotFor(name);
    if (found == 0)
        return nullptr;
    return extract(archive, archive.record(found), size);
}

bool zip_is_open(const std::string& archivePath) {
    const ZipCache& c = cache();
    if (c.current != nullptr && c.current->name == archivePath)
        return true;
    for (const auto& archive : c.table) {
        if (archive->name == archivePath)
            return true;
    }
    return false;
}

int zip_entry_count(const std::string& archive) {
    return openArchive(archive).entryCount;
}

std::string zip_entry_name(int index) {
    ZipCache& c = cache();
    const ZipArchive* archive = c.current;
    if (archive == nullptr || index < 0 || index >= archive->entryCount)
        return std::string();
    ZipCursor& cursor = c.cursor;
    if (cursor.archive != archive || index < cursor.index)
        cursor = ZipCursor{archive, 0, archive->firstRecord};
    while (cursor.index < index) {
        cursor.offset += archive->record(cursor.offset).recordLength;
        ++cursor.index;
    }
    const ZipEntryRecord& record = archive->record(cursor.offset);
    return std::string(ZipArchive::nameOf(record), record.nameLength);
}

std::shared_ptr<const ZipListing> zip_sorted_names(const std::string& archivePath) {
    ZipArchive& archive = openArchive(archivePath);
    archive.list();
    return archive.listing;
}
