// Functions on path strings and on files. Both '\' and '/' separate path
// components; paths that these functions build are written with '/'.
#pragma once

// runCommand, the file function that runs a command, lives with its runner.
#include "support/CommandRunner.h"

#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

// Path strings.

// The lexical absolute form (see PathnameBase::absolute); the path
// unchanged when it is relative and the current directory cannot be named.
std::string absolutePath(const std::string& path);
// The text after the last slash or backslash (the first character is never
// taken as a separator); with a suffix that the name ends with, ignoring
// case, the name without it.
std::string baseName(const std::string& path, const std::string& suffix = std::string());
// Just after the last slash or backslash, or the text itself.
const char* baseNamePtr(const char* path);
// The first slash or backslash, or null.
const char* firstSeparatorPtr(const char* path);
// The text before the last separator and any run of separators before it;
// empty when only the first character (or nothing) is a separator.
std::string dirName(const std::string& path);
// Splits at the last "." of the last component (not its first character);
// false when there is none.
bool splitExtension(const std::string& path, std::string& stem, std::string& extension);
// Without one final slash or backslash.
std::string dropTrailingSeparator(const std::string& path);
std::string dropTrailingSeparator(const char* path);
// In place; answers whether there was one.
bool dropTrailingSeparator(char* path);
bool equalsIgnoreCase(const std::string& a, const std::string& b);
bool charEqualsIgnoreCase(char a, char b);
// Equal texts, or equal base names and equal absolute forms (letter case
// counts, as it does for the file system).
bool sameFile(const std::string& a, const std::string& b);
// The current directory, or "." when it cannot be named.
std::string currentDirectory();
// "Linux".
const char* platformName();

// Files and the process.

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
// Exists and the owner may write it.
bool isWritable(const std::string& path);
// With the write bit (0x80) of mode the owner may write the file, without it
// nobody may; false when the path does not exist or the change fails.
bool setFileMode(const std::string& path, int mode);
// The names of the directory's entries, "." and ".." left out. False when it
// cannot be listed; then `absent` says whether that is because no such
// directory exists (the path is missing or runs through a file), so that
// nothing can be found under it either.
bool listDirectoryNames(const std::string& path, std::vector<std::string>& names, bool& absent);
// Calendar time of the last write; -1 when the path cannot be found.
std::time_t lastWriteTime(const std::string& path);
// What fileExists, isDirectory and lastWriteTime answer, from one look at
// the path.
struct PathStatus {
    bool exists = false;
    bool isDirectory = false;
    std::time_t lastWrite = -1;
};
PathStatus pathStatus(const std::string& path);
// Size in bytes; -1 when the path cannot be found.
long long fileSize(const std::string& path);
bool createDirectory(const std::string& path);
bool deleteFile(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
// Tries again (1 ms apart, at most count more times) while the file is busy.
bool deleteFileRetrying(const std::string& path, int count);
// A new empty file (mode 0600) in the temporary directory whose name starts
// with the prefix; "Cannot get temporary file name." and status 1 when it
// cannot be made.
std::string tempFileName(const std::string& prefix);
// Copies the text file line by line and flushes the stream; nothing when the
// file cannot be opened.
void copyFileToStream(const std::string& path, std::ostream& out);
// The same from the current position of a file already open.
void copyOpenFileToStream(std::FILE* file, std::ostream& out);

// Opens a file with C stdio; a directory fails to open as a missing file
// does. Every reader of text files goes through here.
std::FILE* openFileForReading(const std::string& path, const char* mode = "r");
// One line of any length without its line end; one '\r' before the '\n' is
// dropped too, as a text-mode read of the original platform does. False at
// the end of the file.
bool readTextLine(std::FILE* file, std::string& line);

// The value; the empty string when unset. An empty value counts as unset.
std::string environmentVariable(const std::string& name);
bool environmentVariableSet(const std::string& name);
// Writes the string value under HKEY_CURRENT_USER\Environment (the key made
// when missing): 0 when written, -1 when writing fails or when overwrite is
// off and the value already exists.
int setUserEnvironmentVariable(const std::string& name, const std::string& value, bool overwrite);
// The environment ("name=value", then a null pointer) as it was at the first
// call, kept for the life of the process.
char** environmentVector();
unsigned long processId();
// The calling thread's id.
unsigned long threadId();
void sleepSeconds(unsigned n);
// The system's text for the last error number, or "0x" and the number in
// eight hexadecimal digits when it has none.
std::string lastErrorText();
// Runs the command through the command processor; its exit status.
int runShell(const std::string& command);
std::string copyPath(const std::string& path);
// True when the process has no terminal on any standard stream.
bool hasNoConsole();
