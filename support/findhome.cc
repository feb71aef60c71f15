/*
 * Finds the installation home on demand and keeps it as a heap copy, which later calls of findhome
 * return directly. setHome deletes that copy, so a pointer obtained from findhome earlier is no
 * longer valid after it. A path given to setProgramPath has an effect only while no home is kept.
 */
#include "support/findhome.h"

#include "platform/Process.h"
#include "support/FileSearchPath.h"
#include "support/Files.h"
#include "support/Pathname.h"

#include <cstring>

namespace {
char* cachedHome = nullptr;
const char* programPath = nullptr;

char* copyOf(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Two levels above the file, cut at '/'; a name without a separator stays.
std::string twoLevelsUp(std::string path) {
    // "/opt/tool/bin/prog" becomes "/opt/tool/bin", then "/opt/tool". "/prog" becomes empty in the
    // first round, and the return turns that into "/".
    for (int level = 0; level < 2; ++level) {
        size_t cut = path.rfind('/');
        if (cut == std::string::npos)
            break;
        path.erase(cut);
    }
    return path.empty() ? std::string("/") : path;
}

std::string homeFromProgramPath(const char* path) {
    Pathname program(absolutePath(path));
    // The path is tried as a file first, relative to the working directory if need be; the search
    // through PATH comes second.
    if (!program.isFile()) {
        program = FileSearchPath::findInSystemPath(path); // already absolute
        if (program.empty())
            return std::string();
    }
    Pathname home = program.dirname().dirname();
    return home.isDirectory() ? home.string() : std::string();
}
} // namespace

const char* findhome() {
    if (cachedHome != nullptr)
        return cachedHome;
    std::string home;
    std::string program = hostProgramPath();
    // The first source present decides alone; a later one is not tried when it yields no usable
    // home.
    if (!program.empty())
        home = twoLevelsUp(program);
    else if (environmentVariableSet("TORVANE"))
        home = environmentVariable("TORVANE");
    else if (programPath != nullptr && *programPath != '\0')
        home = homeFromProgramPath(programPath);
    // A failed search is not kept, so the next call looks again.
    if (!home.empty())
        cachedHome = copyOf(home);
    return cachedHome;
}

void setProgramPath(const char* path) {
    programPath = path;
}

void setHome(const char* path) {
    delete[] cachedHome;
    cachedHome = path != nullptr ? copyOf(path) : nullptr;
}

std::string findProgramInPath(const std::string& fileName) {
    return FileSearchPath::findInSystemPath(fileName).string();
}

char* stripComponents(char* path, int n) {
    if (path == nullptr)
        return nullptr;
    // With n of 0 or less the text stays as it is.
    for (int i = 0; i < n && *path != '\0'; ++i) {
        std::string shorter = dirName(path);
        std::memcpy(path, shorter.c_str(), shorter.size() + 1);
    }
    return *path != '\0' ? path : nullptr;
}
