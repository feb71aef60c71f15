// The command runner: starts a program from an argument vector, optionally
// captures its output in a temporary file, waits for it, and answers or ends
// the process as its flags say.
#pragma once

#include "support/Argv.h"

#include <string>

// A failing command answers false instead of ending the process.
constexpr unsigned RETURN_ERRORS = 0x1;
// The child's standard output, standard error, goes to the output file.
constexpr unsigned TRAP_STDOUT = 0x2;
constexpr unsigned TRAP_STDERR = 0x4;
// The child's standard output, standard error, goes nowhere.
constexpr unsigned KILL_STDOUT = 0x8;
constexpr unsigned KILL_STDERR = 0x10;
// The output file is kept and its name handed back.
constexpr unsigned KEEP_OUTPUT = 0x20;
// On failure the captured output is copied to standard error, on success to
// standard output.
constexpr unsigned OUTPUT_ON_ERROR = 0x40;
constexpr unsigned OUTPUT_ON_SUCCESS = 0x80;
// The command line goes to standard output first.
constexpr unsigned VERBOSE = 0x100;
// The arguments after the program go through a response file.
constexpr unsigned USE_RESPONSE_FILE = 0x200;
// Without a console window; no such thing exists here, so it changes nothing.
constexpr unsigned NO_CONSOLE_WINDOW = 0x400;

// True when the child ended with exit code 0. Without either trap flag both
// streams are captured, unless OUTPUT_ON_ERROR and OUTPUT_ON_SUCCESS come
// without KEEP_OUTPUT. A command line longer than 128 characters goes
// through a response file. The output file's name is handed back in
// outputFile (empty when nothing was captured).
bool runCommand(const Argv& arguments, unsigned flags, std::string& outputFile);
// The same without KEEP_OUTPUT.
bool runCommand(const Argv& arguments, unsigned flags);

// The flag names in bit order separated by blanks; "NONE" for 0.
std::string commandFlagsText(unsigned flags);
// The arguments joined by blanks, one that is empty or holds a blank, tab,
// newline, carriage return or form feed in double quotes.
std::string commandLineText(const Argv& arguments);
// The exit code of the last command that failed with RETURN_ERRORS.
unsigned long lastCommandExitCode();

// Run at process exit (registered by the first command run): waits up
// to five seconds for a child still running, then removes the output file
// and response file still recorded.
void killMyChildren();
