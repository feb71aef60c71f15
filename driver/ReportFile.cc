/*
 * Collects report output in a buffer and hands it to the platform file. The stream fills the
 * buffer, overflow() empties it through sync() when it is full, and commit() flushes the rest
 * before the file takes its place. Failures come back as the system's text for the stored error
 * number.
 */
#include "driver/ReportFile.h"

#include "support/Files.h"

#include <cerrno>

ReportFile::Buffer::Buffer(PlatformOutputFile& file) : file_(file) {
    setp(data_, data_ + sizeof data_);
}

ReportFile::Buffer::int_type ReportFile::Buffer::overflow(int_type c) {
    if (sync() != 0)
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int ReportFile::Buffer::sync() {
    const std::ptrdiff_t size = pptr() - pbase();
    setp(data_, data_ + sizeof data_);
    return file_.write(data_, static_cast<std::size_t>(size)) ? 0 : -1;
}

// The base class is built before buffer_ exists, so it starts with no buffer; rdbuf() then
// attaches the real one and clears the bad state that a null buffer leaves.
ReportFile::ReportFile() : std::ostream(nullptr), buffer_(file_) {
    rdbuf(&buffer_);
}

ReportFile::~ReportFile() = default;

std::unique_ptr<ReportFile> ReportFile::open(const std::string& path, bool overwrite,
                                             std::string& reason) {
    std::unique_ptr<ReportFile> report(new ReportFile());
    if (!report->file_.open(path, overwrite)) {
        reason = systemErrorText(report->file_.error());
        return nullptr;
    }
    return report;
}

bool ReportFile::commit(std::string& reason) {
    flush();
    if (!file_.commit()) {
        reason = systemErrorText(file_.error());
        return false;
    }
    return true;
}

std::string systemErrorText(int number) {
    errno = number;
    return lastErrorText();
}
