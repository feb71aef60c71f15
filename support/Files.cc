/*
 * Provides free functions on path text, files, the environment and the process, mostly as thin
 * layers over the platform calls. The path functions work on characters alone, except where an
 * absolute form is needed. Questions about a file share one pattern: platformFileStatus fills a
 * local status, and a failed call becomes a plain answer such as false or -1. Errors are mostly
 * returned, not thrown, and lastErrorText reads errno, so call it before another call changes that
 * number.
 */
#include "support/Files.h"

#include "platform/DirectoryList.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "support/PathnameBase.h"
#include "support/RegistryKey.h"

#include <cerrno>
#include <cstring>

namespace {
bool isSeparatorChar(char c) {
    return c == '/' || c == '\\';
}

// Changes only a to z; other bytes, accented letters included, compare as they are, whatever the
// locale.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

std::string absolutePath(const std::string& path) {
    std::string result;
    return absolutePathOf(path, result) ? result : path;
}

std::string baseName(const std::string& path, const std::string& suffix) {
    size_t start = 0;
    // Stopping at i > 1 leaves path[0] unexamined, so "/usr" comes back whole. For "src/main.c"
    // the slash is found at i = 4 and the name starts at index 4; "src/" gives an empty name.
    for (size_t i = path.size(); i > 1; --i) {
        if (isSeparatorChar(path[i - 1])) {
            start = i;
            break;
        }
    }
    std::string name = path.substr(start);
    // For "main.c" and ".C" the offset is 4 and "main" remains. A name equal to the suffix becomes
    // empty.
    if (!suffix.empty() && name.size() >= suffix.size()) {
        size_t offset = name.size() - suffix.size();
        bool same = true;
        for (size_t i = 0; i < suffix.size() && same; ++i)
            same = upper(name[offset + i]) == upper(suffix[i]);
        if (same)
            name.erase(offset);
    }
    return name;
}

// Unlike baseName, this counts a separator in first place: "/usr" gives "usr". The result points
// into the argument and is valid only as long as that text is.
const char* baseNamePtr(const char* path) {
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (isSeparatorChar(*p))
            name = p + 1;
    return name;
}

const char* firstSeparatorPtr(const char* path) {
    for (const char* p = path; *p != '\0'; ++p)
        if (isSeparatorChar(*p))
            return p;
    return nullptr;
}

// Drive letters mean nothing here, so a ':' is an ordinary character.
std::string dirName(const std::string& path) {
    for (size_t i = path.size(); i > 1; --i) {
        if (!isSeparatorChar(path[i - 1]))
            continue;
        size_t end = i - 1;
        // Steps back over a run of separators: for "a//b" end goes from 2 to 1 and the result is
        // "a".
        while (end > 0 && isSeparatorChar(path[end - 1]))
            --end;
        return path.substr(0, end);
    }
    return std::string();
}

// Scans from the end, so "a.tar.gz" gives "a.tar" and "gz", and "a." succeeds with an empty
// extension. When the answer is false, stem and extension keep their former values.
bool splitExtension(const std::string& path, std::string& stem, std::string& extension) {
    for (size_t i = path.size(); i > 1; --i) {
        char c = path[i - 1];
        if (isSeparatorChar(c))
            return false;
        if (c == '.') {
            stem = path.substr(0, i - 1);
            extension = path.substr(i);
            return true;
        }
    }
    return false;
}

std::string dropTrailingSeparator(const std::string& path) {
    // Only one separator goes: "a//" becomes "a/", and "/" becomes empty.
    if (!path.empty() && isSeparatorChar(path.back()))
        return path.substr(0, path.size() - 1);
    return path;
}

std::string dropTrailingSeparator(const char* path) {
    return dropTrailingSeparator(std::string(path));
}

bool dropTrailingSeparator(char* path) {
    size_t n = std::strlen(path);
    if (n == 0 || !isSeparatorChar(path[n - 1]))
        return false;
    path[n - 1] = '\0';
    return true;
}

bool charEqualsIgnoreCase(char a, char b) {
    return upper(a) == upper(b);
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!charEqualsIgnoreCase(a[i], b[i]))
            return false;
    return true;
}

bool sameFile(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    // Differing last components settle the answer before the absolute forms are built.
    if (baseName(a) != baseName(b))
        return false;
    return absolutePath(a) == absolutePath(b);
}

std::string currentDirectory() {
    std::string directory;
    return platformCurrentDirectory(directory) ? directory : std::string(".");
}

const char* platformName() {
    return "Linux";
}

bool fileExists(const std::string& path) {
    PlatformFileStatus status;
    return platformFileStatus(path, status);
}

bool isDirectory(const std::string& path) {
    PlatformFileStatus status;
    return platformFileStatus(path, status) && status.isDirectory;
}

bool listDirectoryNames(const std::string& path, std::vector<std::string>& names, bool& absent) {
    absent = false;
    if (!platformListDirectory(path, names)) {
        // errno must be read directly after the failed listing. Other errors, such as EACCES,
        // leave absent false, since the directory may well exist.
        absent = errno == ENOENT || errno == ENOTDIR;
        return false;
    }
    std::erase_if(names, [](const std::string& name) { return name == "." || name == ".."; });
    return true;
}

bool isWritable(const std::string& path) {
    PlatformFileStatus status;
    return platformFileStatus(path, status) && status.ownerWritable;
}

bool setFileMode(const std::string& path, int mode) {
    if (!fileExists(path))
        return false;
    // Only this bit of mode matters: octal 0644 is 0x1a4 and contains 0x80, so the file becomes
    // writable; octal 0444 is 0x124 and does not.
    return platformSetWritable(path, (mode & 0x80) != 0);
}

std::time_t lastWriteTime(const std::string& path) {
    PlatformFileStatus status;
    return platformFileStatus(path, status) ? status.lastWrite : static_cast<std::time_t>(-1);
}

PathStatus pathStatus(const std::string& path) {
    PlatformFileStatus status;
    PathStatus answer;
    // When the call fails, the defaults of PathStatus stand as the answer for a missing path.
    if (platformFileStatus(path, status)) {
        answer.exists = true;
        answer.isDirectory = status.isDirectory;
        answer.lastWrite = status.lastWrite;
    }
    return answer;
}

long long fileSize(const std::string& path) {
    PlatformFileStatus status;
    return platformFileStatus(path, status) ? status.size : -1;
}

bool createDirectory(const std::string& path) {
    return platformCreateDirectory(path);
}

bool deleteFile(const std::string& path) {
    return platformDeleteFile(path);
}

bool renameFile(const std::string& from, const std::string& to) {
    return platformRenameFile(from, to);
}

bool deleteFileRetrying(const std::string& path, int count) {
    for (;;) {
        if (platformDeleteFile(path))
            return true;
        // Errors other than EBUSY end the loop at once, without touching count. With count 2 a
        // file that stays busy is tried three times: count goes to 1, then to 0, and the third
        // failure returns false.
        if (errno != EBUSY || count-- <= 0)
            return false;
        platformSleepMilliseconds(1);
    }
}

std::string tempFileName(const std::string& prefix) {
    std::string name;
    // Failure ends the process here, so callers need not test the returned name.
    if (!platformCreateTempFile(platformTempDirectory(), prefix, name)) {
        std::fputs("Cannot get temporary file name.\n", stderr);
        platformExit(1);
    }
    return name;
}

std::FILE* openFileForReading(const std::string& path, const char* mode) {
    return platformOpenFile(path, mode);
}

bool readTextLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = std::getc(file);
    // Only an end of file before the first character gives false; an empty line gives true with
    // empty text.
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::getc(file))
        line += static_cast<char>(c);
    // A last line without '\n' is still returned, and keeps a final '\r'. "a\r\r\n" gives "a\r",
    // as only one is dropped.
    if (c == '\n' && !line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

void copyFileToStream(const std::string& path, std::ostream& out) {
    std::FILE* file = openFileForReading(path);
    if (file == nullptr)
        return;
    copyOpenFileToStream(file, out);
    std::fclose(file);
}

void copyOpenFileToStream(std::FILE* file, std::ostream& out) {
    char piece[1024];
    size_t n;
    // Text mode of the original platform: a '\r' right before a '\n' goes.
    bool pendingReturn = false;
    // pendingReturn lives outside this loop because a '\r' may be the last byte of one piece and
    // its '\n' the first of the next.
    while ((n = std::fread(piece, 1, sizeof piece, file)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            char c = piece[i];
            // A held '\r' is written once the next character proves not to be '\n'. For "a\r\r\n"
            // the second '\r' releases the first, then '\n' discards the second, leaving "a\r\n".
            if (pendingReturn && c != '\n')
                out.put('\r');
            pendingReturn = c == '\r';
            if (!pendingReturn)
                out.put(c);
        }
    }
    // A '\r' at the very end of the file has no '\n' after it, so it is kept.
    if (pendingReturn)
        out.put('\r');
    out.flush();
}

std::string environmentVariable(const std::string& name) {
    const char* value = platformEnvironmentValue(name.c_str());
    // Building a std::string from a null pointer is undefined, hence the test.
    return value != nullptr ? std::string(value) : std::string();
}

bool environmentVariableSet(const std::string& name) {
    return platformEnvironmentValue(name.c_str()) != nullptr;
}

int setUserEnvironmentVariable(const std::string& name, const std::string& value, bool overwrite) {
    RegistryKey key(RegistryKey::CurrentUser, "Environment", RegistryKey::OpenOrCreate,
                    RegistryKey::AllAccess);
    size_t size = 0;
    // The null buffer asks only whether the query succeeds. With overwrite on, the query is
    // skipped.
    if (!overwrite && key.queryBinary(name, nullptr, size))
        return -1;
    return key.setValue(name, value) ? 0 : -1;
}

char** environmentVector() {
    return platformEnvironmentSnapshot();
}

unsigned long processId() {
    return platformProcessId();
}

unsigned long threadId() {
    return platformThreadId();
}

void sleepSeconds(unsigned n) {
    // The cast comes before the multiplication so that it is done in unsigned long: where that has
    // 64 bits, 5000000 seconds give 5000000000 without wrapping.
    platformSleepMilliseconds(static_cast<unsigned long>(n) * 1000);
}

std::string lastErrorText() {
    // Saved first, because later calls may change errno.
    int number = errno;
    std::string text;
    if (platformErrorText(number, text))
        return text;
    char code[32];
    // Number 5 gives "0x00000005". Even 16 digits with the prefix and final null need 19
    // characters, which fit.
    std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(number));
    return code;
}

int runShell(const std::string& command) {
    // A null argument flushes all open output streams, so text buffered earlier appears before the
    // command's output.
    std::fflush(nullptr);
    return platformRunShell(command.c_str());
}

std::string copyPath(const std::string& path) {
    return path;
}

bool hasNoConsole() {
    return !platformHasTerminal();
}
