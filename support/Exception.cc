/*
 * Gives exceptions their text and printed forms, and hands out shared objects for system error
 * codes. print, report and toString build on description; IOException and SysException put a call
 * name before the description of the error they hold. WindowsError and CError objects come from
 * get, one per code, and are never freed, so callers may keep the pointers.
 */
#include "support/Exception.h"

#include "platform/Process.h"
#include "support/Diagnostics.h"

#include <cstring>
#include <map>
#include <sstream>

namespace {
const char windowsErrorId[] =
    "@(#)$RCSfile: WindowsError.cc,v $ $Revision: 1.4 $ $Date: 1998/11/02 14:21:36 $";

// Texts of the system message table for the codes the library can meet.
struct WindowsErrorText {
    unsigned long code;
    const char* text;
};
// Searched from the top, so the order does not matter for the result. WindowsError::description
// ends the process for a code that has no entry here.
const WindowsErrorText windowsErrorTexts[] = {
    {0, "The operation completed successfully.\r\n"},
    {1, "Incorrect function.\r\n"},
    {2, "The system cannot find the file specified.\r\n"},
    {3, "The system cannot find the path specified.\r\n"},
    {4, "The system cannot open the file.\r\n"},
    {5, "Access is denied.\r\n"},
    {6, "The handle is invalid.\r\n"},
    {8, "Not enough storage is available to process this command.\r\n"},
    {14, "Not enough storage is available to complete this operation.\r\n"},
    {15, "The system cannot find the drive specified.\r\n"},
    {18, "There are no more files.\r\n"},
    {32, "The process cannot access the file because it is being used by another process.\r\n"},
    {38, "Reached the end of the file.\r\n"},
    {80, "The file exists.\r\n"},
    {87, "The parameter is incorrect.\r\n"},
    {109, "The pipe has been ended.\r\n"},
    {122, "The data area passed to a system call is too small.\r\n"},
    {123, "The filename, directory name, or volume label syntax is incorrect.\r\n"},
    {126, "The specified module could not be found.\r\n"},
    {127, "The specified procedure could not be found.\r\n"},
    {183, "Cannot create a file when that file already exists.\r\n"},
    {206, "The filename or extension is too long.\r\n"},
    {231, "All pipe instances are busy.\r\n"},
    {232, "The pipe is being closed.\r\n"},
    {233, "No process is on the other end of the pipe.\r\n"},
    {234, "More data is available.\r\n"},
    {259, "No more data is available.\r\n"},
    {535, "There is a process on other end of the pipe.\r\n"},
    {536, "Waiting for a process to open the other end of the pipe.\r\n"},
};
} // namespace

Exception::~Exception() = default;

std::string Exception::description() const {
    return "generic exception";
}

void Exception::print(std::ostream& out) const {
    out << file_ << ":" << static_cast<unsigned>(line_) << ": " << description() << "\n"
        << id_ << "\n";
}

// The description goes in as an argument, so that a percent sign in it is not read as a format.
void Exception::report() const {
    errorf_at(file_, line_, id_, "%s\n", description().c_str());
}

std::string Exception::toString() const {
    std::ostringstream out;
    print(out);
    std::string text = out.str();
    // The id comes last in the text, so it is the first part lost.
    if (text.size() > 4095)
        text.resize(4095);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Exception& e) {
    e.print(out);
    return out;
}

// Without an error object the text ends after the colon and blank, as in "open: ".
std::string IOException::description() const {
    return std::string(callName_) + ": " + (error_ ? error_->description() : std::string());
}

std::string SysException::description() const {
    return std::string(callName_) + ": " + (error_ ? error_->description() : std::string());
}

Error::~Error() = default;

// The maps outlive every caller and never free what they point to.
const WindowsError* WindowsError::get(unsigned long code) {
    static auto* cache = new std::map<unsigned long, const WindowsError*>();
    // A single lookup both finds an old entry and makes room for a new one; the null stands only
    // until the line below fills it. The same code gives the same pointer each time.
    auto [it, inserted] = cache->emplace(code, nullptr);
    if (inserted)
        it->second = new WindowsError(code);
    return it->second;
}

std::string WindowsError::description() const {
    for (const auto& entry : windowsErrorTexts)
        if (entry.code == code_)
            return entry.text;
    // Reached for a code without a table entry. The report names this place and not the code.
    Exception("WindowsError.cc", 49, windowsErrorId).report();
    platformExit(1);
}

// Accepts any number, since the text is looked up only in description.
const CError* CError::get(int number) {
    static auto* cache = new std::map<int, const CError*>();
    auto [it, inserted] = cache->emplace(number, nullptr);
    if (inserted)
        it->second = new CError(number);
    return it->second;
}

std::string CError::description() const {
    // Copied into the string at once, because a later strerror call may overwrite its buffer.
    return std::strerror(number_);
}
