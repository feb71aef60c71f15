// The diagnostics sink of the support library, the fatal paths, the exit
// handlers and two small text helpers.
#pragma once

#include <cstdarg>
#include <string>

#define LINTARA_PRINTF(f, a) __attribute__((format(printf, f, a)))

// The host is a console program here; the check stays one call so that a
// window host could answer otherwise.
bool isConsoleProgram();

void verrorf(const char* format, va_list args);
void vwarningf(const char* format, va_list args);
void verrorf_at(const char* file, unsigned long line, const char* id, const char* format,
                va_list args);
void vmessageBoxf(const char* format, va_list args, unsigned icon);
void showMessageBox(const char* text, unsigned icon);

void errorf(const char* format, ...) LINTARA_PRINTF(1, 2);
void errorf_at(const char* file, unsigned long line, const char* id, const char* format, ...)
    LINTARA_PRINTF(4, 5);
[[noreturn]] void fatalf(const char* format, ...) LINTARA_PRINTF(1, 2);
[[noreturn]] void fatalf_at(const char* file, unsigned long line, const char* id,
                            const char* format, ...) LINTARA_PRINTF(4, 5);
void warningf(const char* format, ...) LINTARA_PRINTF(1, 2);
// Writes the text and a lone "\n", then throws Exception (exit.cc, 112).
[[noreturn]] void fatal_error(const char* format, ...) LINTARA_PRINTF(1, 2);
void outputf(const char* format, ...) LINTARA_PRINTF(1, 2);
void outputlnf(const char* format, ...) LINTARA_PRINTF(1, 2);

// The footer of the file-and-line form.
extern const char* const supportFooter;

// Throws the Exception of exit.cc line 112; the status is not used.
[[noreturn]] void raiseExit(int status);

// A table of 32 exit handlers with registration counts.
using ExitHandler = void (*)(int);
int addExitHandler(ExitHandler handler);
void removeExitHandler(ExitHandler handler);
void runExitHandlers();
[[noreturn]] void exitWithHandlers(int status);

// Every assertion and trace point ends here; it produces nothing.
void debugHook(...);

// The decimal text of value with "," between groups of three digits; the
// buffer must hold at least 15 bytes.
void formatWithCommas(char* buffer, int value);

// Option names compare in this form: letters lowered, '-' and '_' dropped.
std::string normalize_name(const std::string& text);
void normalize_name_in_place(char* buffer);

// The id of the exit module, carried by the exception of raiseExit.
extern const char exitModuleId[];
