/*
 * Keeps an ordered list of source entries and takes it through two passes: parseEntry gives an
 * entry its tree and indexes the names in it, then run resolves the trees one by one. The list may
 * grow during both passes, because a name that nothing declares starts a search for a source file,
 * and a file found there is appended. Lookups ask the indexed trees first and the global
 * dictionary after them. Answers about files, directories and names are cached, since the same
 * questions come back at each use of a name. An entry's index is its identity: the name index, the
 * parse count and the package reader all rely on entries keeping their places.
 */
#include "frontend/JavaParseEngine.h"

#include "driver/ErrorMessages.h"
#include "driver/Strategies.h"
#include "frontend/JavaLexer.h"
#include "frontend/JavaParser.h"
#include "frontend/NormalizePath.h"
#include "frontend/ParseTree.h"
#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "platform/Process.h"
#include "semantic/GlobalDictionary.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"
#include "semantic/Resolve.h"
#include "support/Files.h"
#include "support/Zip.h"
#include "support/vstrtok.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
constexpr const char* classPathSeparators = ";:";

// The lexer of a file read only up to its package declaration: its
// lexical errors are the parser's to report.
class QuietLexerOwner : public LexerOwner {
public:
    void error(const std::string&) override {}
    void warning(const std::string&) override {}
};

// The names of a source's package declaration; none without one. Only a
// regular file is read: a pipe would give its text to this read instead of
// the parser.
std::vector<Identifier*> declaredPackage(const std::string& file) {
    // Passing an error code selects the form that does not throw: a missing or unreadable path
    // just gives false.
    std::error_code failed;
    if (!std::filesystem::is_regular_file(file, failed))
        return {};
    std::ifstream in(file, std::ios::in | std::ios::binary);
    if (!in.is_open())
        return {};
    QuietLexerOwner owner;
    JavaLexer lexer(&owner);
    // The first token has to be Package, so a documentation comment ahead of the declaration must
    // not be delivered as tokens.
    lexer.setDocComments(false);
    lexer.init(&in);
    if (lexer.next() != JavaToken::Package)
        return {};
    std::vector<Identifier*> names;
    // For "package a.b;" the loop stores a, sees the dot, stores b, sees the semicolon and returns
    // {a, b}. A declaration broken off anywhere gives an empty list, not the names read so far.
    for (;;) {
        if (lexer.next() != JavaToken::Identifier)
            return {};
        names.push_back(Identifier::intern(lexer.tokenText()));
        int next = lexer.next();
        if (next == ';')
            return names;
        if (next != '.')
            return {};
    }
}
} // namespace

// ---------------------------------------------------------------- entries

SourceFileEntry::~SourceFileEntry() {
    delete tree_;
}

void SourceFileEntry::setTree(ParseTree* tree) {
    // Setting the tree already held must change nothing: the delete below would otherwise leave
    // the entry with a freed tree.
    if (tree == tree_)
        return;
    delete tree_;
    tree_ = tree;
}

// ---------------------------------------------------------------- the engine

JavaParseEngine::JavaParseEngine(JavaMessageStrategy& messages, bool loadClassFiles)
    : loadClassFiles_(loadClassFiles), messages_(&messages) {
    // Both users are added before the first intern and given back as the destructor's last step,
    // so that they cover everything the engine creates and frees in between.
    NodePool::instance().addUser();
    IdentifierTable::instance().addUser();
    objectName_ = Identifier::intern("Object");
    lengthName_ = Identifier::intern("length");
    stringName_ = Identifier::intern("String");
    className_ = Identifier::intern("Class");
    globalDictionary_ = new GlobalDictionary(this);
    zip_init(100);
}

JavaParseEngine::~JavaParseEngine() {
    // The trees go first: their nodes and identifiers come from the pools, which must still have
    // this engine as a user while they are deleted.
    for (SourceFileEntry* entry : sources_)
        delete entry;
    sources_.clear();
    delete globalDictionary_;
    globalDictionary_ = nullptr;
    zip_close_all();
    NodePool::instance().removeUser();
    IdentifierTable::instance().removeUser();
}

void JavaParseEngine::addSourceFile(const std::string& path) {
    // The name is made absolute and normalised before the duplicate test, so two spellings of one
    // path make one entry. isSourceFile itself compares the text as it stands.
    std::string name = normalizePath(absolutePath(path));
    if (isSourceFile(name))
        return;
    // The size before push_back is the index the new entry will have, so this line must come
    // before the next.
    entryIndex_.emplace(name, sources_.size());
    sources_.push_back(new SourceFileEntry(std::move(name)));
}

bool JavaParseEngine::isSourceFile(const std::string& path) const {
    return entryIndex_.count(path) != 0;
}

bool JavaParseEngine::fileScope(const std::string& file, ImportDictionary*& imports,
                                PackageDecl*& package) const {
    auto found = entryIndex_.find(file);
    if (found == entryIndex_.end())
        return false;
    // The outputs are set only when a tree exists; on false the caller's two variables are left as
    // they were.
    ParseTree* tree = sources_[found->second]->tree();
    if (tree == nullptr)
        return false;
    imports = tree->imports();
    // The package declaration, when there is one, leads the top-level list.
    NodeList* root = asNodeList(tree->root());
    package = root != nullptr ? asPackageDecl(root->item()) : nullptr;
    return true;
}

void JavaParseEngine::indexNames(size_t index, ParseTree* tree) {
    auto note = [&](Node* node) {
        Identifier* name = node != nullptr ? node->getID() : nullptr;
        if (name == nullptr)
            return;
        std::vector<size_t>& entries = declaredNames_[name];
        // A class may be met twice in one tree, in the top-level list and in the class dictionary.
        // Comparing with the last index is enough: while entry 3 is indexed, a 3 noted before can
        // only be at the end, so the list gets one 3.
        if (entries.empty() || entries.back() != index)
            entries.push_back(index);
    };
    for (NodeList* cell = asNodeList(tree->root()); cell != nullptr; cell = cell->next())
        note(cell->item());
    // The order does not matter: every name of the tree notes the same index.
    if (Dictionary* classes = tree->userClasses()) {
        classes->forEachChain([&](int, NodeLink* chain) {
            for (NodeLink* link = chain; link != nullptr; link = link->next)
                note(link->node());
        });
    }
}

void JavaParseEngine::addClassPath(const std::string& list) {
    for (std::string& entry : vstrtok(list, classPathSeparators))
        classPath_.push_back(std::move(entry));
}

void JavaParseEngine::addBootClassPath(const std::string& list) {
    for (std::string& entry : vstrtok(list, classPathSeparators))
        classPath_.insert(classPath_.begin(), std::move(entry));
}

ParseTree* JavaParseEngine::parseTree(int i) const {
    return sources_[static_cast<size_t>(i)]->tree();
}

std::string JavaParseEngine::fileName(int i) const {
    return sources_[static_cast<size_t>(i)]->name();
}

bool JavaParseEngine::parseEntry(size_t index) {
    SourceFileEntry* entry = sources_[index];
    // Raised before parsing, so a file that fails also counts as done and is not parsed a second
    // time by run's loops.
    if (index >= parsedCount_)
        parsedCount_ = index + 1;
    if (verbosity_ >= 2)
        std::cerr << "parsing " << entry->name() << std::endl;
    JavaParser parser(*this);
    if (!parser.parse(entry->name())) {
        std::cerr << "Unable to parse \"" << entry->name() << "\"" << std::endl;
        return false;
    }
    linesParsed_ += parser.lineNumber();
    // The results are taken out of the parser, which is destroyed when this method returns, and
    // passed to the tree that the entry then owns.
    Node* root = parser.takeRoot();
    ImportDictionary* imports = parser.takeImports();
    Dictionary* userClasses = parser.takeUserClasses();
    auto* tree = new ParseTree(root, imports, userClasses);
    entry->setTree(tree);
    indexNames(index, tree);
    return true;
}

bool JavaParseEngine::run() {
    // addClassPath and addBootClassPath only fill classPath_; the dictionary gets the entries
    // here, so both have to be called before run.
    globalDictionary_->appendClassPath(classPath_);
    if (verbosity_ >= 2) {
        std::cerr << "Classpath directories:" << std::endl;
        for (int i = 0; i < globalDictionary_->numClassPathEntries(); ++i)
            std::cerr << "  " << globalDictionary_->classPathEntry(i) << std::endl;
    }
    bool failed = false;
    parsing_ = true;
    // The list may grow while it is parsed: sources found for referenced
    // classes are parsed in the same loop.
    for (size_t i = parsedCount_; i < sources_.size(); ++i) {
        if (!parseEntry(i))
            failed = true;
    }
    parsing_ = false;
    // The loop goes on after a failure, so the messages of all files come out in one run, but a
    // single failure keeps every file from being resolved.
    if (failed)
        return false;
    for (size_t i = 0; i < sources_.size(); ++i) {
        // A source that resolution found for a class is parsed when the loop
        // reaches it, so that it gets a tree like the others.
        if (i >= parsedCount_) {
            parsing_ = true;
            bool parsed = parseEntry(i);
            parsing_ = false;
            // A failure at this stage does not change run's result; the entry simply has no tree
            // to resolve.
            if (!parsed)
                continue;
        }
        SourceFileEntry* entry = sources_[i];
        if (verbosity_ >= 2)
            std::cerr << "resolving " << entry->name() << std::endl;
        ParseTree* tree = entry->tree();
        // A tree that fails to resolve is deleted and run still returns true, so a caller has to
        // expect a null from parseTree.
        if (tree != nullptr && !tree->resolve(entry->name(), *this))
            entry->setTree(nullptr);
    }
    return true;
}

void JavaParseEngine::lookupSources(Identifier* name, LookupClient& client) {
    auto declared = declaredNames_.find(name);
    if (declared == declaredNames_.end())
        return;
    // Entries parsed later have higher indices, so the list stays in list
    // order; a dropped tree is skipped as the full walk would.
    for (size_t index : declared->second) {
        if (ParseTree* tree = sources_[index]->tree()) {
            tree->lookup(name, client);
            if (client.done())
                return;
        }
    }
}

bool JavaParseEngine::lookup(Identifier* name, LookupClient& client) {
    // Sources come first, so with a client that is done at its first match a class in a parsed
    // file hides one of the same name on the class path.
    lookupSources(name, client);
    if (!client.done())
        globalDictionary_->lookup(name, client);
    return client.done();
}

ReferenceType* JavaParseEngine::classNamed(Identifier* name) {
    FirstMatchClient client;
    // Only the global dictionary is asked here, not the parsed trees. When it has nothing, the
    // placeholder is returned at once, and findSource may list a file for the name that run parses
    // later.
    globalDictionary_->lookup(name, client);
    Node* found = client.result();
    if (found == nullptr) {
        found = new UnresolvedUserType(name);
        findSource(name);
    }
    return asReferenceType(found);
}

ReferenceType* JavaParseEngine::kept(ReferenceType*& slot, Identifier* name) {
    // The slot is a reference to the member itself, so the first request fills it and later ones
    // return the same type object.
    if (slot == nullptr)
        slot = classNamed(name);
    return slot;
}

ReferenceType* JavaParseEngine::stringClass() {
    return kept(stringClass_, stringName_);
}

ReferenceType* JavaParseEngine::objectClass() {
    return kept(objectClass_, objectName_);
}

ReferenceType* JavaParseEngine::classClass() {
    return kept(classClass_, className_);
}

ReferenceType* JavaParseEngine::resolvedObjectClass(Resolve& resolver) {
    ReferenceType* object = objectClass();
    if (object != nullptr) {
        object->accept(resolver);
        // The resolver's answer replaces the cached type, so later calls of objectClass get it
        // too. If the answer is not a reference type the slot becomes null, and the next request
        // searches again.
        objectClass_ = asReferenceType(resolver.result());
    }
    return objectClass_;
}

bool JavaParseEngine::findSource(Identifier* name) {
    // The parser searches at every use of a name it cannot place; the
    // answer stays what it was while the class path does.
    if (foundSourcesEntries_ != globalDictionary_->numClassPathEntries()) {
        foundSources_.clear();
        foundSourcesEntries_ = globalDictionary_->numClassPathEntries();
    }
    auto known = foundSources_.find(name);
    if (known != foundSources_.end())
        return known->second;
    bool found = searchSource(name);
    foundSources_.emplace(name, found);
    return found;
}

bool JavaParseEngine::searchSource(Identifier* name) {
    // The directories of the class path are tried in order and the first that yields a source ends
    // the search. The "lang" directories of package java come after them.
    for (int i = 0; i < globalDictionary_->numClassPathEntries(); ++i) {
        if (addClassSource(globalDictionary_->classPathEntry(i), name))
            return true;
    }
    PackageDecl* java = globalDictionary_->lookupPackage("java");
    // Without a package java the process ends with a message. The message names the last class
    // path entry whose base name is classes.zip, or asks for that file when there is none.
    if (java == nullptr) {
        std::string named;
        for (int i = 0; i < globalDictionary_->numClassPathEntries(); ++i) {
            std::string entry = globalDictionary_->classPathEntry(i);
            if (baseNamePtr(entry.c_str()) == std::string("classes.zip"))
                named = entry;
        }
        std::ostringstream text;
        if (!named.empty()) {
            text << "Could not find package \"java\" in \"" << named << "\"\n";
        } else {
            text << "Could not find package: java\n"
                 << "Please find the file \"classes.zip\" in "
                 << "your java distribution and add it to "
                 << "your CLASSPATH variable\n";
        }
        messages_->print(makeErrorMessage(text));
        platformExit(1);
        return false;
    }
    for (PackageDictList* cell = java->dictionaries(); cell != nullptr; cell = cell->next) {
        if (cell->dictionary == nullptr)
            continue;
        // A part of package java at "x/java" is searched as "x/java/lang", the place of the
        // classes a source may name without an import.
        if (addClassSource(cell->dictionary->fileunit().path() + "/lang", name))
            return true;
    }
    return false;
}

const JavaParseEngine::FileFacts& JavaParseEngine::facts(const std::string& path) {
    auto found = fileFacts_.find(path);
    if (found != fileFacts_.end())
        return found->second;
    PathStatus status = pathStatus(path);
    bool source = status.lastWrite != -1 && status.exists && !status.isDirectory;
    // References into an unordered_map stay valid when more paths are inserted, so a caller may
    // hold one result while it asks for another path.
    return fileFacts_.emplace(path, FileFacts{source, status.lastWrite}).first->second;
}

JavaParseEngine::SourceDirectory& JavaParseEngine::sourceDirectory(const std::string& dir) {
    auto found = sourceDirectories_.find(dir);
    if (found != sourceDirectories_.end())
        return found->second;
    // The entry is created before the directory is read, so a listing that fails is remembered as
    // well and not tried again.
    SourceDirectory& directory = sourceDirectories_[dir];
    // The directory of dir + "/" + name: the root for an empty dir.
    std::vector<std::string> names;
    bool absent = false;
    if (listDirectoryNames(dir + "/", names, absent)) {
        directory.listed = true;
        directory.names.insert(names.begin(), names.end());
    } else if (absent) {
        // A directory that does not exist counts as listed with no names, so every simple name is
        // refused without asking the file system. Any other failure leaves listed false, and files
        // are then asked for one at a time.
        directory.listed = true;
    }
    return directory;
}

bool JavaParseEngine::addSourceIfNewer(const std::string& dir, const std::string& name) {
    const SourceDirectory& directory = sourceDirectory(dir);
    // A name with a separator lies in another directory: asked directly.
    const bool listed = directory.listed && name.find('/') == std::string::npos;
    if (listed && directory.names.count(name + ".java") == 0)
        return false;
    std::string path = dir + "/" + name + ".java";
    const FileFacts& java = facts(path);
    if (!java.source)
        return false;
    // With class files off their times do not matter: an existing source is taken.
    if (!loadClassFiles_) {
        addSourceFile(path);
        return true;
    }
    std::time_t sourceTime = java.writeTime;
    // Dropping four characters removes "java" but keeps the dot: "A.java" becomes "A." and then
    // "A.class".
    std::string classFile = path.substr(0, path.size() - 4) + "class";
    std::time_t classTime =
        listed && directory.names.count(name + ".class") == 0 ? -1 : facts(classFile).writeTime;
    // A missing class file has time -1, which is below the time of an existing source, so the
    // source is listed. With a source at 200, a class at 100 lists it and a class at 200 does not;
    // a class time of 0 lists it whatever the source's time.
    if (classTime == 0 || classTime < sourceTime) {
        addSourceFile(path);
        return true;
    }
    return false;
}

bool JavaParseEngine::addClassSource(const std::string& dir, Identifier* name) {
    if (name == nullptr)
        return false;
    // Asked again at every use of the name; a source listed the first time
    // stays listed, so the answer stands.
    SourceDirectory& directory = sourceDirectory(dir);
    auto known = directory.answers.find(name);
    if (known != directory.answers.end())
        return known->second;
    std::string text = wcsToString(name->text());
    // True also covers a source that was listed before: addSourceFile ignores the duplicate, and
    // addSourceIfNewer still answers true.
    bool listed = !text.empty() && addSourceIfNewer(dir, text);
    directory.answers.emplace(name, listed);
    return listed;
}

UnresolvedUserType* JavaParseEngine::packageSource(PackageDecl* package, Identifier* name) {
    if (package == nullptr)
        return nullptr;
    for (PackageDictList* cell = package->dictionaries(); cell != nullptr; cell = cell->next) {
        PackageDictionary* dictionary = cell->dictionary;
        if (dictionary == nullptr)
            continue;
        if (addClassSource(dictionary->fileunit().path(), name)) {
            auto* placeholder = new UnresolvedUserType(name);
            placeholder->setNamedIn(package);
            // The placeholder goes into the dictionary of the very part whose directory holds the
            // source, so the package has an entry for the name before the file is parsed.
            dictionary->add(placeholder);
            return placeholder;
        }
    }
    return nullptr;
}

ImportDictionary* JavaParseEngine::newImportDictionary() {
    return new ImportDictionary(this);
}

void JavaParseEngine::scanClassPath() {
    globalDictionary_->scan();
}

bool JavaParseEngine::lookupGlobal(Identifier* name, LookupClient& client) {
    return globalDictionary_->lookup(name, client);
}

PackageDecl* JavaParseEngine::lookupPackage(const std::string& dottedName) {
    return globalDictionary_->lookupPackage(dottedName);
}

PackageDecl* JavaParseEngine::sourcePackage(PackageDecl* parent, Identifier* name) {
    readSourcePackages();
    // The map holds only packages the class path lacks, so null means either that the class path
    // has the package or that no listed source declares it. A null parent asks for a top-level
    // one.
    auto found = sourcePackages_.find({parent, name});
    return found != sourcePackages_.end() ? found->second : nullptr;
}

// Read when a package member is first missing, for every file listed by
// then, so that whichever file is parsed first sees the packages of all.
void JavaParseEngine::readSourcePackages() {
    // packagesRead_ keeps its place between calls: files listed later are read at the next
    // request, and none is read twice.
    for (; packagesRead_ < sources_.size(); ++packagesRead_)
        declareSourcePackage(declaredPackage(sources_[packagesRead_]->name()));
}

void JavaParseEngine::declareSourcePackage(const std::vector<Identifier*>& names) {
    PackageDecl* current = nullptr;
    for (Identifier* name : names) {
        FirstMatchClient client;
        // The first name is looked for among the top-level names, each later one inside the
        // package before it.
        if (current == nullptr)
            globalDictionary_->lookup(name, client);
        else
            current->lookup(name, client);
        PackageDecl* next = asPackageDecl(client.result());
        if (next == nullptr) {
            // One object stands for each parent and name. For a.b.c with only a on the class path,
            // b is stored under {a, b} and c under {b, c}; a second file of that package must get
            // the same b, since the key holds the parent's address.
            PackageDecl*& declared = sourcePackages_[{current, name}];
            if (declared == nullptr)
                declared = new PackageDecl(current, name);
            next = declared;
        }
        current = next;
    }
}
