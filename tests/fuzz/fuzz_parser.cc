// Fuzzes the lexer and the parser with its actions. The first byte chooses
// documentation comments (bit 0) and parser warnings (bit 1); the rest is the
// source. The lexer runs over it alone, then a parser builds its tree on a
// small class path, and the tree is printed, which touches every node the
// tree still holds.
#include "driver/Strategies.h"
#include "frontend/JavaLexer.h"
#include "frontend/JavaParser.h"
#include "frontend/ParserEngine.h"
#include "frontend/Recon.h"
#include "frontend/javanode.h"
#include "semantic/Dictionary.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"
#include "tests/fuzz/FieldReadingStrategy.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Runs arbitrary bytes through the lexer and then the parser, with the parser's questions about
// classes and packages answered from a small world held in memory. The engine keeps packages in a
// map by dotted name and links them through dictionaries, where simple names are looked up. Each
// input is split into options and source, lexed from a string, then written to a temporary file
// because the parser takes a path. The parser borrows the engine, so the engine is built first and
// outlives it, and the tree is printed while both exist.
class QuietLexerOwner : public LexerOwner {
public:
    void error(const std::string&) override {}
    void warning(const std::string&) override {}
};

// The class path: java, java.lang (Object, String, Class) and java.util
// (Vector), each package with a dictionary of its own.
class FuzzEngine : public ParserEngine {
public:
    FuzzEngine(bool javadoc, bool warnings)
        : channel_(&sink_), global_(nullptr, Fileunit(), 256), javadoc_(javadoc),
          warnings_(warnings) {
        PackageDecl* lang = addPackage("java.lang");
        for (const char* name : {"Object", "String", "Class", "System"})
            dictionaryOf(lang)->add(new LocalClass(lang, Identifier::intern(name), "cp", 1));
        PackageDecl* util = addPackage("java.util");
        dictionaryOf(util)->add(new LocalClass(util, Identifier::intern("Vector"), "cp", 1));
    }

    JavaMessageStrategy& messages() const override { return channel_; }
    bool javadoc() const override { return javadoc_; }
    bool parserWarnings() const override { return warnings_; }
    Identifier* lengthName() override { return Identifier::intern("length"); }
    bool findSource(Identifier*) override { return false; }
    // The directory is ignored, so a class is claimed to exist wherever the parser looks for it,
    // and packageSource follows the same rule.
    bool addClassSource(const std::string&, Identifier* name) override {
        // Names that start with S have a source somewhere.
        return name != nullptr && name->text()[0] == 'S';
    }
    UnresolvedUserType* packageSource(PackageDecl*, Identifier* name) override {
        return addClassSource("", name) ? new UnresolvedUserType(name) : nullptr;
    }
    // Does not answer null: a name with no reference type in the dictionaries gets a new
    // unresolved type, so objectClass and its siblings can rely on a result.
    ReferenceType* classNamed(Identifier* name) override {
        FirstMatchClient client;
        lookupGlobal(name, client);
        if (ReferenceType* type = asReferenceType(client.result()))
            return type;
        return new UnresolvedUserType(name);
    }
    ReferenceType* objectClass() override { return classNamed(Identifier::intern("Object")); }
    ReferenceType* stringClass() override { return classNamed(Identifier::intern("String")); }
    ReferenceType* classClass() override { return classNamed(Identifier::intern("Class")); }
    bool lookup(Identifier* name, LookupClient& client) override {
        return lookupGlobal(name, client);
    }
    ImportDictionary* newImportDictionary() override { return new ImportDictionary(nullptr); }
    void scanClassPath() override {}
    // The global dictionary holds only the top package java at first, so Object is found by the
    // second search, without an import. The constructor must have added java.lang, since indexing
    // the map with a missing key would give a null package.
    bool lookupGlobal(Identifier* name, LookupClient& client) override {
        if (global_.lookup(name, client))
            return true;
        return packages_["java.lang"]->lookup(name, client);
    }
    // Falls back to the first segment when the full name is unknown: java.util is found directly,
    // java.io yields the package java, and foo.bar yields null.
    PackageDecl* lookupPackage(const std::string& dotted) override {
        auto it = packages_.find(dotted);
        if (it != packages_.end())
            return it->second;
        it = packages_.find(dotted.substr(0, dotted.find('.')));
        return it != packages_.end() ? it->second : nullptr;
    }

private:
    // Adds missing parents first: java.lang recurses to java, and java.util then finds java in the
    // map instead of making a second one. A package gets its own dictionary before it is returned,
    // because its children are added to that dictionary.
    PackageDecl* addPackage(const std::string& dotted) {
        auto it = packages_.find(dotted);
        if (it != packages_.end())
            return it->second;
        size_t dot = dotted.rfind('.');
        PackageDecl* parent =
            dot == std::string::npos ? nullptr : addPackage(dotted.substr(0, dot));
        Identifier* name =
            Identifier::intern(dot == std::string::npos ? dotted : dotted.substr(dot + 1));
        auto* package = new PackageDecl(parent, name);
        Dictionary* holder = parent ? dictionaryOf(parent) : &global_;
        holder->add(package);
        package->addDictionary(new PackageDictionary(nullptr, name, Fileunit(), package, holder));
        packages_[dotted] = package;
        return package;
    }
    // Takes the first dictionary in the package's list, so it may be called only after
    // addDictionary.
    static Dictionary* dictionaryOf(PackageDecl* package) {
        return package->dictionaries()->dictionary;
    }

    // Declared before channel_, which is constructed with its address; members are built in
    // declaration order.
    FieldReadingStrategy sink_;
    mutable JavaMessageStrategy channel_;
    Dictionary global_;
    std::map<std::string, PackageDecl*> packages_;
    bool javadoc_;
    bool warnings_;
};

// The path is computed once, so each input in a process overwrites the same file.
std::string sourcePath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("fuzz_parser_" + std::to_string(reinterpret_cast<uintptr_t>(&sourcePath)) + ".java"))
            .string();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    bool javadoc = (data[0] & 1) != 0;
    bool warnings = (data[0] & 2) != 0;
    std::string source(reinterpret_cast<const char*>(data + 1), size - 1);

    // The lexer alone, to the end of input; it never answers more tokens
    // than it has characters (plus the end).
    {
        QuietLexerOwner owner;
        std::istringstream in(source);
        JavaLexer lexer(&owner);
        lexer.setDocComments(javadoc);
        lexer.init(&in);
        size_t tokens = 0;
        while (lexer.next() > 0) {
            // The bound makes a lexer that stands still abort instead of hanging. Two characters
            // of source allow three tokens; a fourth aborts.
            if (++tokens > source.size() + 1) {
                std::fprintf(stderr, "fuzz_parser: the lexer does not move on\n");
                std::abort();
            }
        }
    }

    {
        // The block closes the stream, so the bytes are in the file before the parser opens it,
        // and truncation drops the tail of a longer earlier input.
        std::ofstream out(sourcePath(), std::ios::binary | std::ios::trunc);
        out << source;
    }
    // Both users are registered before the engine, whose constructor already interns names, and
    // removed only after the inner block has destroyed engine and parser.
    NodePool::instance().addUser();
    IdentifierTable::instance().addUser();
    {
        FuzzEngine engine(javadoc, warnings);
        JavaParser parser(engine);
        parser.parse(sourcePath());
        if (Node* root = parser.root()) {
            std::ostringstream text;
            Recon recon(&text);
            root->accept(recon);
        }
        // The take calls hand these objects over to the caller, which deletes them while the
        // engine is still alive.
        delete parser.takeImports();
        delete parser.takeUserClasses();
    }
    NodePool::instance().removeUser();
    IdentifierTable::instance().removeUser();
    return 0;
}
