// Builds zip archives in memory for the archive tests, with the offsets of
// their parts so that a test can damage one field.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct ZipTestEntry {
    ZipTestEntry(std::string n, std::string d, int m = 8, std::string e = "", std::string c = "",
                 std::string l = "")
        : name(std::move(n)), data(std::move(d)), method(m), extra(std::move(e)),
          comment(std::move(c)), localExtra(std::move(l)) {}
    std::string name;
    std::string data;
    int method = 8;         // 8 is deflated; any other method stores the bytes
    std::string extra;      // central directory extra field
    std::string comment;    // central directory comment
    std::string localExtra; // local header extra field
};

struct ZipTestArchive {
    std::string bytes;
    std::vector<size_t> local;   // each entry's local header
    std::vector<size_t> central; // each entry's directory record
    size_t end = 0;              // the end record

    void put16(size_t at, unsigned value) {
        bytes[at] = char(value & 0xff);
        bytes[at + 1] = char((value >> 8) & 0xff);
    }
    void put32(size_t at, std::uint32_t value) {
        put16(at, value & 0xffff);
        put16(at + 2, value >> 16);
    }
    unsigned get16(size_t at) const {
        return unsigned((unsigned char)bytes[at]) | (unsigned((unsigned char)bytes[at + 1]) << 8);
    }
    std::uint32_t get32(size_t at) const {
        return get16(at) | (std::uint32_t(get16(at + 2)) << 16);
    }
};

inline std::string rawDeflate(const std::string& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string out(deflateBound(&stream, uLong(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

inline ZipTestArchive buildZip(const std::vector<ZipTestEntry>& entries) {
    ZipTestArchive zip;
    std::string& b = zip.bytes;
    auto u16 = [&](unsigned v) {
        b += char(v & 0xff);
        b += char((v >> 8) & 0xff);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    std::vector<std::string> stored;
    for (const ZipTestEntry& e : entries) {
        stored.push_back(e.method == 8 ? rawDeflate(e.data) : e.data);
        std::uint32_t crc = std::uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size())));
        zip.local.push_back(b.size());
        u32(0x04034b50);
        u16(20);
        u16(0);
        u16(unsigned(e.method));
        u16(0);
        u16(0);
        u32(crc);
        u32(std::uint32_t(stored.back().size()));
        u32(std::uint32_t(e.data.size()));
        u16(unsigned(e.name.size()));
        u16(unsigned(e.localExtra.size()));
        b += e.name;
        b += e.localExtra;
        b += stored.back();
    }
    size_t directory = b.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ZipTestEntry& e = entries[i];
        std::uint32_t crc = std::uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size())));
        zip.central.push_back(b.size());
        u32(0x02014b50);
        u16(20);
        u16(20);
        u16(0);
        u16(unsigned(e.method));
        u16(0);
        u16(0);
        u32(crc);
        u32(std::uint32_t(stored[i].size()));
        u32(std::uint32_t(e.data.size()));
        u16(unsigned(e.name.size()));
        u16(unsigned(e.extra.size()));
        u16(unsigned(e.comment.size()));
        u16(0);
        u16(0);
        u32(0);
        u32(std::uint32_t(zip.local[i]));
        b += e.name;
        b += e.extra;
        b += e.comment;
    }
    zip.end = b.size();
    u32(0x06054b50);
    u16(0);
    u16(0);
    u16(unsigned(entries.size()));
    u16(unsigned(entries.size()));
    u32(std::uint32_t(zip.end - directory));
    u32(std::uint32_t(directory));
    u16(0);
    return zip;
}

// A named pipe at the path, made by the system's own command; false when it
// could not be made. Nothing ever writes to it, so a reader that opened it
// would wait forever.
inline bool makeNamedPipe(const std::string& path) {
    std::string command = "mkfifo '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}
