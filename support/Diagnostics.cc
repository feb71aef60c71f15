/*
 * Formats messages for standard error and standard output, ends the process or throws on the fatal
 * paths, and keeps a table of exit handlers. The variadic error and warning functions gather their
 * arguments and pass them to a v-form, which picks standard error or the message box by
 * isConsoleProgram. fatalf and fatalf_at go straight to platformExit, fatal_error throws, and
 * exitWithHandlers runs the handler table first.
 */
#include "support/Diagnostics.h"

#include "platform/Process.h"
#include "support/Exception.h"

#include <cstdio>
#include <cstring>

const char exitModuleId[] =
    "@(#)$RCSfile: exit.cc,v $ $Revision: 32.22 $ $Date: 1999/04/20 20:15:07 $";

const char* const supportFooter = "Please contact Torvane Technical Support at +1 800 555 0142.\n";

namespace {
const unsigned iconError = 0x10;
const unsigned iconWarning = 0x30;
// Counts the terminator, so a box shows at most 4095 characters of text.
const size_t boxBufferSize = 4096;

struct ExitSlot {
    ExitHandler handler;
    int count;
};
ExitSlot exitSlots[32];
// Slots 0 to exitSlotsUsed - 1 are in use, without gaps.
int exitSlotsUsed = 0;
bool exitRunning = false;
// Shared by nested runs, so that each handler index is passed once. After a full run it is below 0
// and exitRunning stays set, so a second run calls nothing.
int exitRunIndex = -1;
} // namespace

bool isConsoleProgram() {
    return true;
}

void verrorf(const char* format, va_list args) {
    if (isConsoleProgram()) {
        std::vfprintf(stderr, format, args);
        std::fflush(stderr);
    } else {
        vmessageBoxf(format, args, iconError);
    }
}

void vwarningf(const char* format, va_list args) {
    if (isConsoleProgram()) {
        std::vfprintf(stderr, format, args);
        std::fflush(stderr);
    } else {
        vmessageBoxf(format, args, iconWarning);
    }
}

// The format must bring its own newline, as Exception::report does with "%s\n"; otherwise the id
// lands on the message's line.
void verrorf_at(const char* file, unsigned long line, const char* id, const char* format,
                va_list args) {
    if (isConsoleProgram()) {
        std::fprintf(stderr, "%s(%lu): ", file, line);
        std::vfprintf(stderr, format, args);
        std::fprintf(stderr, "%s\n", id);
        std::fputs(supportFooter, stderr);
        std::fflush(stderr);
        return;
    }
    char message[boxBufferSize];
    std::vsnprintf(message, sizeof message, format, args);
    std::string text = std::string(file) + "(" + std::to_string(line) + "): " + message + "\n" +
                       id + "\n\n" + supportFooter;
    // The cut takes the end, so a very long message loses the footer first and then the id.
    if (text.size() >= boxBufferSize)
        text.resize(boxBufferSize - 1);
    showMessageBox(text.c_str(), iconError);
}

void vmessageBoxf(const char* format, va_list args, unsigned icon) {
    char text[boxBufferSize];
    std::vsnprintf(text, sizeof text, format, args);
    showMessageBox(text, icon);
}

// A console stands in for the message box: "caption: text" on standard error.
void showMessageBox(const char* text, unsigned /*icon*/) {
    std::string caption = hostProgramPath();
    if (caption.empty()) {
        caption = "Torvane";
    } else {
        // Keeps the part after the last slash: "/opt/bin/tool" gives "tool".
        size_t slash = caption.rfind('/');
        if (slash != std::string::npos)
            caption.erase(0, slash + 1);
    }
    std::fprintf(stderr, "%s: %s", caption.c_str(), text);
    std::fflush(stderr);
}

void errorf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    verrorf(format, args);
    va_end(args);
}

void errorf_at(const char* file, unsigned long line, const char* id, const char* format, ...) {
    va_list args;
    va_start(args, format);
    verrorf_at(file, line, id, format, args);
    va_end(args);
}

void fatalf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    verrorf(format, args);
    va_end(args);
    platformExit(1);
}

void fatalf_at(const char* file, unsigned long line, const char* id, const char* format, ...) {
    va_list args;
    va_start(args, format);
    verrorf_at(file, line, id, format, args);
    va_end(args);
    platformExit(1);
}

void warningf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vwarningf(format, args);
    va_end(args);
}

// Adds the newline itself, so the format needs none. Unlike fatalf it unwinds, and a caller may
// catch the exception.
void fatal_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    verrorf(format, args);
    va_end(args);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    raiseExit(1);
}

void outputf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
}

void outputlnf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputs("\n", stdout);
}

void raiseExit(int /*status*/) {
    throw Exception("exit.cc", 112, exitModuleId);
}

// Answers 1 when registered and 0 when the table is full. A handler already present only gains a
// count, which works on a full table too; it still runs once.
int addExitHandler(ExitHandler handler) {
    for (int i = 0; i < exitSlotsUsed; ++i) {
        if (exitSlots[i].handler == handler) {
            ++exitSlots[i].count;
            return 1;
        }
    }
    if (exitSlotsUsed == 32)
        return 0;
    exitSlots[exitSlotsUsed++] = ExitSlot{handler, 1};
    return 1;
}

void removeExitHandler(ExitHandler handler) {
    for (int i = 0; i < exitSlotsUsed; ++i) {
        if (exitSlots[i].handler != handler)
            continue;
        // The last slot fills the gap, which can change the order. With A, B, C, removing A leaves
        // C, B, and the run, going from the top down, calls B and then C.
        if (--exitSlots[i].count == 0) {
            --exitSlotsUsed;
            exitSlots[i] = exitSlots[exitSlotsUsed];
        }
        return;
    }
}

// A handler that exits again re-enters here: the run goes on below the
// slot in progress instead of starting over.
void runExitHandlers() {
    if (!exitRunning) {
        exitRunning = true;
        exitRunIndex = exitSlotsUsed;
    }
    while (--exitRunIndex >= 0) {
        // A handler may have removed entries, so the index can lie past the slots still in use.
        if (exitRunIndex < exitSlotsUsed)
            exitSlots[exitRunIndex].handler(0);
    }
}

void exitWithHandlers(int status) {
    runExitHandlers();
    platformExit(status);
}

void debugHook(...) {}

// The digit counter is local: a call never depends on the one before.
void formatWithCommas(char* buffer, int value) {
    // Widened and negated as unsigned, because the lowest int has no positive int: -2147483648
    // gives 2147483648. Its text, "-2,147,483,648", is the longest: 14 characters and the
    // terminator.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(value))
                  : static_cast<unsigned long long>(value);
    char reversed[32];
    int n = 0;
    int digits = 0;
    // Builds the text backwards, with a comma only when another digit follows a full group:
    // 1234567 gives "765,432,1", turned round below, and 123456 gets no leading comma. Running at
    // least once makes 0 print as "0".
    do {
        if (digits > 0 && digits % 3 == 0)
            reversed[n++] = ',';
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    char* out = buffer;
    if (value < 0)
        *out++ = '-';
    while (n > 0)
        *out++ = reversed[--n];
    *out = '\0';
}

// Only ASCII letters are lowered; other bytes pass unchanged. "Max-Errors_2" gives "maxerrors2".
std::string normalize_name(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '-' || c == '_')
            continue;
        result += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

// Characters are dropped or replaced one for one, so the result and its terminator fit where the
// old text was.
void normalize_name_in_place(char* buffer) {
    std::string normal = normalize_name(buffer);
    std::memcpy(buffer, normal.c_str(), normal.size() + 1);
}
