// What the tests over the shared Java corpus share: the lists of its folders
// and the full class library they resolve against.
#pragma once

#include "support/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The corpus's folders, each with its FILES and SOURCEROOTS lists.
inline const std::string corpusRoot = std::string(LINTARA_SHARED_DIR) + "/corpus/";
inline const char* const corpusFolders[] = {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"};

// The non-empty lines of a file (a folder's FILES or SOURCEROOTS).
inline std::vector<std::string> readNonEmptyLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The full class library, made by tools/make-classlib into the source
// tree's build folder once when it is missing; empty when it cannot be had.
inline std::string fullClassLibrary() {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (std::filesystem::exists(library))
        return library;
    if (std::system("command -v java >/dev/null 2>&1") != 0)
        return std::string();
    // Written under a name of its own and moved into place, so that tests
    // running side by side never read a half-written archive.
    std::filesystem::create_directories(LINTARA_SOURCE_DIR "/build");
    const std::string partial = library + "." + std::to_string(processId()) + ".zip";
    const std::string command =
        LINTARA_SOURCE_DIR "/tools/make-classlib '" + partial + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::filesystem::remove(partial);
        return std::string();
    }
    std::filesystem::rename(partial, library);
    return library;
}

// Why a test over the corpus cannot run here; empty when it can, with the
// library set to the full class library.
inline std::string corpusUnavailable(std::string& library) {
    if (!std::filesystem::exists(corpusRoot))
        return "no corpus under " + corpusRoot;
    library = fullClassLibrary();
    if (library.empty())
        return "no class library: tools/make-classlib needs a JDK";
    return std::string();
}
