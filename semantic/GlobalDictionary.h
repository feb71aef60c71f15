// Everything on the class path: one package node per top-level package
// directory and, under each package, lazily, its sub-packages and one remote
// type per class file. The entries are the CLASSPATH variable's, then the
// engine's; each is a directory or a ".zip" or ".jar" archive, scanned once.
// java.lang is linked in as the implicit import of every file.
#pragma once

#include "semantic/Dictionary.h"
#include "support/DirScanner.h"
#include "support/ZipDirScanner.h"

#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ClassPathEngine;
class Identifier;
class Node;
class PackageDecl;

class GlobalDictionary : public LoadableImportDictionary {
public:
    // The entries of CLASSPATH, split at ';' and ':', come first.
    explicit GlobalDictionary(ClassPathEngine* engine);

    // Appends the entries after those held, then normalises every entry:
    // absolute, written with '/', no "." or ".." steps, no final separator.
    void appendClassPath(const std::vector<std::string>& entries);
    int numClassPathEntries() const { return static_cast<int>(classPath_.size()); }
    // A copy of one entry; the empty string for an index out of range.
    std::string classPathEntry(int index) const {
        return index >= 0 && index < numClassPathEntries() ? classPath_[size_t(index)]
                                                           : std::string();
    }

    // Scans every entry once; a later call returns at once. Without the
    // packages java and java.lang on the class path the process ends with
    // status 1.
    void scan();

    // The type named by a path such as java/lang/String, or none.
    Node* lookupPath(std::string_view path);
    // The package named by a path such as java.util, as far as it exists:
    // the deepest package found, none when the first step is missing.
    PackageDecl* lookupPackage(std::string_view path);

    // The interned identifier of 8-bit text, each byte sign-extended; no
    // allocation unless the identifier is new.
    static Identifier* internText(std::string_view text);
    // The normalised form of one class-path entry.
    static std::string normalizeEntry(const std::string& entry);

    // Adds a part found by a scan of the target to its package. A package's
    // list runs from the latest class-path entry to the earliest, whatever
    // order the parts are found in, so the earliest entry's class wins: the
    // parts of a sub-package are found while its parent's parts load,
    // latest first.
    void addPackagePart(PackageDecl* package, PackageDictionary* part, const Dictionary* target);

private:
    Node* walk(std::string_view path, char separator, bool packages);

    std::vector<std::string> classPath_;
    // The class-path entry of each package part, by the part's address.
    std::unordered_map<const Dictionary*, int> partRanks_;
    // The entry being scanned; parts found later rank as the latest.
    int scanning_ = INT_MAX;
};

// Scans the dictionary's class-path entry into it: a directory for its
// packages and class files, an existing archive for the names under the
// entry's prefix; anything else is named on standard error at verbosity
// above 0.
void scanClassPathEntry(LoadableDictionary& target);

// Adds one package's remote types and sub-packages found in a directory.
class PackageScanner : public DirScanner {
public:
    PackageScanner(PackageDecl* owner, LoadableDictionary* target);
    bool visit(const std::string& name) override;

private:
    PackageDecl* owner_;
    LoadableDictionary* target_;
    bool loadClassFiles_;
    std::string base_;
};

// The same for the names under one prefix of an archive.
class ZipPackageScanner : public ZipDirScanner {
public:
    ZipPackageScanner(const std::string& archive, PackageDecl* owner, LoadableDictionary* target);
    bool visit(const std::string& name) override;

private:
    PackageDecl* owner_;
    LoadableDictionary* target_;
};
