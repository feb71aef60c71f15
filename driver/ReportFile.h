// The report file named by the option "reportfile". Overwriting a regular
// file writes a temporary beside it, put in the file's place when the run
// ends (commit), so that a run interrupted on its way leaves the previous
// report as it was; appending writes to the file itself.
#pragma once

#include "platform/OutputFile.h"

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

class ReportFile : public std::ostream {
public:
    // None, with the system's reason, when the file cannot be opened or made.
    static std::unique_ptr<ReportFile> open(const std::string& path, bool overwrite,
                                            std::string& reason);
    ~ReportFile() override;

    // Writes out what is buffered and puts the report in its place; false,
    // with the system's reason, when a write or the renaming failed. Later
    // reports go on into the same file.
    bool commit(std::string& reason);

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(PlatformOutputFile& file);

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        PlatformOutputFile& file_;
        char data_[65536];
    };

    ReportFile();

    PlatformOutputFile file_;
    Buffer buffer_;
};

// The system's text for an error number.
std::string systemErrorText(int number);
