// What a parser needs of the engine that drives it: the message channel and
// the flags it was built with, the lookups over the parsed files and the
// class path, and the source search that lists a referenced class's Java
// file so that it is parsed in the same run. The parse engine implements
// it; tests give their own. The signatures it shares with the class path's
// view of the engine (ClassPathEngine) are the same, so that one engine can
// answer both.
#pragma once

#include <string>

class Identifier;
class ImportDictionary;
class JavaMessageStrategy;
class LookupClient;
class PackageDecl;
class ReferenceType;
class UnresolvedUserType;

class ParserEngine {
public:
    ParserEngine() = default;
    ParserEngine(const ParserEngine&) = delete;
    ParserEngine& operator=(const ParserEngine&) = delete;
    virtual ~ParserEngine();

    // The parser channel: lexical errors and the warnings of the actions.
    virtual JavaMessageStrategy& messages() const = 0;
    // The lexer produces documentation-comment tokens.
    virtual bool javadoc() const = 0;
    // The warnings of the grammar actions are reported.
    virtual bool parserWarnings() const = 0;
    // The interned "length", the one field of arrays.
    virtual Identifier* lengthName() = 0;

    // Lists a Java source of the class, found on the class path; true when
    // it listed one.
    virtual bool findSource(Identifier* name) = 0;
    // Lists directory/name.java when it should be parsed; true when it did.
    virtual bool addClassSource(const std::string& directory, Identifier* name) = 0;
    // The class of that name on the class path; a placeholder (and a source
    // search) when there is none.
    virtual ReferenceType* classNamed(Identifier* name) = 0;
    // A member name of a package that no class-path dictionary of the
    // package holds yet: lists name.java from the first of the package's
    // directories that has it, and answers a placeholder of the name placed
    // in that directory's dictionary; none when no directory has it.
    virtual UnresolvedUserType* packageSource(PackageDecl* package, Identifier* name) = 0;
    // classNamed of "Object", "String" and "Class", kept after the first use.
    virtual ReferenceType* objectClass() = 0;
    virtual ReferenceType* stringClass() = 0;
    virtual ReferenceType* classClass() = 0;
    // Offers the declarations of that name in every parsed file, then on the
    // class path, until the client is done; answers whether it is.
    virtual bool lookup(Identifier* name, LookupClient& client) = 0;

    // The class path as the parser's symbol table sees it.
    // A new import dictionary for one source file; the caller owns it.
    virtual ImportDictionary* newImportDictionary() = 0;
    // The one-time scan of the class path (later calls return at once).
    virtual void scanClassPath() = 0;
    // The global dictionary's lookup: the class path's own names, then
    // java.lang; answers whether the client is done.
    virtual bool lookupGlobal(Identifier* name, LookupClient& client) = 0;
    // The package named by a dotted path, as deep as it exists; none when
    // its first component is no package.
    virtual PackageDecl* lookupPackage(const std::string& dottedName) = 0;
    // A package below that one that the class path lacks but a listed
    // source declares (package org.acme; beside a class path with org.w3c):
    // the sources' packages and the class path's are one tree. None when no
    // listed source declares it.
    virtual PackageDecl* sourcePackage(PackageDecl* parent, Identifier* name);
};
