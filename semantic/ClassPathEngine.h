// The parse engine as the class path and the class-file dictionaries see it:
// the few settings and services they take from it. The parse engine
// implements it; tests give a stand-in.
#pragma once

#include <string>

class GlobalDictionary;
class Identifier;
class JavaMessageStrategy;
class LookupClient;

class ClassPathEngine {
public:
    ClassPathEngine() = default;
    ClassPathEngine(const ClassPathEngine&) = delete;
    ClassPathEngine& operator=(const ClassPathEngine&) = delete;
    virtual ~ClassPathEngine();

    // Progress output: at 1 and above an invalid class-path entry is named,
    // at 2 and above every class file loaded.
    virtual int verbosity() const = 0;
    // Whether class files in class-path directories are taken (archives
    // always give theirs).
    virtual bool loadClassFiles() const = 0;
    // True while the engine is in its parse loop, when a missing super class
    // may still come from a source on the class path.
    virtual bool parsing() const = 0;
    // The path is one of the listed source files (compared exactly).
    virtual bool isSourceFile(const std::string& path) const = 0;
    // The channel on which class-path problems are reported as errors.
    virtual JavaMessageStrategy& messages() const = 0;
    // Everything on the class path.
    virtual GlobalDictionary* globalDictionary() const = 0;
    // Lists dir/name.java as a source to parse when it exists and no class
    // file as new stands beside it; true when it was listed.
    virtual bool addSourceIfNewer(const std::string& dir, const std::string& name) = 0;
    // Offers the declarations of that name: the parsed files first, then the
    // class path. True when the client stopped.
    virtual bool lookup(Identifier* name, LookupClient& client) = 0;
};
