// The front end's driver: the list of source files, the class path and
// everything on it. run parses every listed file (a source found on the
// class path for a referenced class joins the list and is parsed in the same
// loop), and only when every file parsed resolves every file. The driver then
// takes each file's name and tree by index.
#pragma once

#include "frontend/ParserEngine.h"
#include "semantic/ClassPathEngine.h"

#include <ctime>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class GlobalDictionary;
class Identifier;
class ImportDictionary;
class JavaMessageStrategy;
class JavaParseEngine;
class LookupClient;
class Node;
class PackageDecl;
class ParseTree;
class ReferenceType;
class Resolve;
class UnresolvedUserType;

// One listed source file: its absolute, normalised name and its tree (none
// until it parsed, none again when its resolution failed).
class SourceFileEntry {
public:
    explicit SourceFileEntry(std::string name) : name_(std::move(name)) {}
    SourceFileEntry(const SourceFileEntry&) = delete;
    SourceFileEntry& operator=(const SourceFileEntry&) = delete;
    // Deletes the tree.
    ~SourceFileEntry();

    const std::string& name() const { return name_; }
    ParseTree* tree() const { return tree_; }
    // Deletes the tree held before; none allowed.
    void setTree(ParseTree* tree);

private:
    std::string name_;
    ParseTree* tree_ = nullptr;
};

// It is the engine of both the parser and the class path: they see it
// through their own interfaces.
class JavaParseEngine : public ParserEngine, public ClassPathEngine {
public:
    // Takes the node pool and the identifier table for its life, and builds
    // the global dictionary (which reads CLASSPATH).
    JavaParseEngine(JavaMessageStrategy& messages, bool loadClassFiles);
    // Frees every entry and its tree, the global dictionary and the cached
    // archives, then gives the pools back.
    ~JavaParseEngine() override;

    // Lists a source looked for on the class path for the class; true when
    // it listed one.
    bool findSource(Identifier* name) override;

    // Lists the file, absolute and normalised, unless it is listed already.
    void addSourceFile(const std::string& path);
    // The path, as given, is listed (compared exactly).
    bool isSourceFile(const std::string& path) const override;
    // The entries of a ';'- or ':'-separated list, appended in order.
    void addClassPath(const std::string& list);
    // The entries of a list, each put in front of those held: a;b leaves
    // b, a in front.
    void addBootClassPath(const std::string& list);

    void setVerbosity(int verbosity) { verbosity_ = verbosity; }
    void setTraceMode(int traceMode) { traceMode_ = traceMode; }
    void setParserWarnings(bool on) { parserWarnings_ = on; }
    void setJavadoc(bool on) { javadoc_ = on; }

    int verbosity() const override { return verbosity_; }
    int traceMode() const { return traceMode_; }
    bool loadClassFiles() const override { return loadClassFiles_; }
    bool parserWarnings() const override { return parserWarnings_; }
    bool javadoc() const override { return javadoc_; }
    int linesParsed() const { return linesParsed_; }
    int numFiles() const { return static_cast<int>(sources_.size()); }
    GlobalDictionary* globalDictionary() const override { return globalDictionary_; }
    JavaMessageStrategy& messages() const override { return *messages_; }
    bool parsing() const override { return parsing_; }
    Identifier* stringName() const { return stringName_; }
    Identifier* lengthName() override { return lengthName_; }
    const std::vector<std::string>& classPath() const { return classPath_; }

    // The i-th entry's tree and name; i must be below numFiles.
    ParseTree* parseTree(int i) const;
    std::string fileName(int i) const;

    // Parses all, then resolves all; false when a file failed to parse.
    bool run();

    // The declarations of every parsed file in list order, then the class
    // path, until the client is done.
    bool lookup(Identifier* name, LookupClient& client) override;
    // The class on the class path, as a reference type; a placeholder and a
    // source search when there is none.
    ReferenceType* classNamed(Identifier* name) override;
    ReferenceType* stringClass() override;
    ReferenceType* objectClass() override;
    ReferenceType* classClass() override;
    // Object as the resolver sees it from the file it resolves.
    ReferenceType* resolvedObjectClass(Resolve& resolver);

    // Lists dir/name.java when it exists and no class file as new stands
    // beside it (with loadClassFiles on).
    bool addSourceIfNewer(const std::string& dir, const std::string& name) override;
    bool addClassSource(const std::string& dir, Identifier* name) override;
    UnresolvedUserType* packageSource(PackageDecl* package, Identifier* name) override;

    ImportDictionary* newImportDictionary() override;
    void scanClassPath() override;
    bool lookupGlobal(Identifier* name, LookupClient& client) override;
    PackageDecl* lookupPackage(const std::string& dottedName) override;
    PackageDecl* sourcePackage(PackageDecl* parent, Identifier* name) override;

    // The resolution states of the nodes that keep none themselves (the
    // classes, functions and variables do), kept for the whole run.
    std::unordered_map<const Node*, int>& resolveStates() { return resolveStates_; }
    // The import dictionary and the package (none for the default package)
    // of a listed file that has a tree; false for any other file.
    bool fileScope(const std::string& file, ImportDictionary*& imports,
                   PackageDecl*& package) const;
    // Offers the declarations of that name in the parsed files only.
    void lookupSources(Identifier* name, LookupClient& client);
    // Some parsed file declares that name at its top level or as a class.
    bool declaresName(Identifier* name) const { return declaredNames_.count(name) != 0; }

private:
    // What the file system says of a path the source search asked about:
    // each is asked once in a run, though the parser searches for the same
    // class at every use of its name.
    struct FileFacts {
        bool source;           // exists and is not a directory
        std::time_t writeTime; // -1 when there is no such file
    };
    const FileFacts& facts(const std::string& path);
    // A directory the source search looks into: listed once in a run, so a
    // name it does not hold costs no question to the file system; and the
    // answers given for the classes already looked for in it.
    struct SourceDirectory {
        bool listed = false; // names holds every entry; else each is asked
        std::unordered_set<std::string> names;
        std::unordered_map<Identifier*, bool> answers;
    };
    SourceDirectory& sourceDirectory(const std::string& dir);

    // findSource's search itself.
    bool searchSource(Identifier* name);
    bool parseEntry(size_t index);
    ReferenceType* kept(ReferenceType*& slot, Identifier* name);
    // Records the names a new tree declares at its top level and in its
    // class dictionary.
    void indexNames(size_t index, ParseTree* tree);
    // Reads the package declarations of the entries listed since the last
    // call, and enters the packages the class path lacks.
    void readSourcePackages();
    void declareSourcePackage(const std::vector<Identifier*>& names);

    std::vector<SourceFileEntry*> sources_;
    // Listed names, for the duplicate test and for the imports of a file.
    std::unordered_map<std::string, size_t> entryIndex_;
    // Per name, the entries whose trees may offer a declaration of it, in
    // list order: a lookup asks those trees only, which offers the same
    // declarations in the same order as asking every tree.
    std::unordered_map<Identifier*, std::vector<size_t>> declaredNames_;
    std::unordered_map<const Node*, int> resolveStates_;
    std::unordered_map<std::string, FileFacts> fileFacts_;
    std::unordered_map<std::string, SourceDirectory> sourceDirectories_;
    // findSource's answers, for as long as the class path stays as it was.
    std::unordered_map<Identifier*, bool> foundSources_;
    int foundSourcesEntries_ = -1;
    // The packages only the sources declare, by parent (none at the top
    // level) and name; the entries below the index have been read for them.
    std::map<std::pair<PackageDecl*, Identifier*>, PackageDecl*> sourcePackages_;
    size_t packagesRead_ = 0;
    // The entries below this index have been through the parser.
    size_t parsedCount_ = 0;
    std::vector<std::string> classPath_;
    int verbosity_ = 0;
    int traceMode_ = 0;
    bool loadClassFiles_;
    bool parserWarnings_ = false;
    bool javadoc_ = true;
    int linesParsed_ = 0;
    GlobalDictionary* globalDictionary_ = nullptr;
    JavaMessageStrategy* messages_;
    ReferenceType* stringClass_ = nullptr;
    ReferenceType* objectClass_ = nullptr;
    ReferenceType* classClass_ = nullptr;
    Identifier* objectName_ = nullptr;
    Identifier* stringName_ = nullptr;
    Identifier* lengthName_ = nullptr;
    Identifier* className_ = nullptr;
    bool parsing_ = false;
};
