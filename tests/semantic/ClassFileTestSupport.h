// Helpers of the class-file and class-path tests: class files built byte by
// byte, a channel that keeps the texts it is handed, and the paths of the
// test class library.
#pragma once

#include "../support/TestSupport.h"
#include "driver/MessageStrategy.h"
#include "driver/Strategies.h"
#include "frontend/javanode.h"
#include "semantic/ClassFileDictionary.h"
#include "semantic/ClassPathEngine.h"
#include "semantic/GlobalDictionary.h"
#include "semantic/LookupClient.h"
#include "support/Zip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Keeps the "message" field of everything it is handed.
class TextRecorder : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        std::string text;
        message->getField("message", &text);
        texts.push_back(text);
    }
    std::vector<std::string> texts;
};

// A counting channel over a recorder, as the engine's parser channel is.
struct RecordingChannel {
    TextRecorder recorder;
    JavaMessageStrategy channel{&recorder};
    std::vector<std::string>& texts() { return recorder.texts; }
};

inline std::string u1(unsigned v) {
    return std::string(1, char(v & 0xff));
}
inline std::string u2(unsigned v) {
    return u1(v >> 8) + u1(v);
}
inline std::string u4(uint32_t v) {
    return u2(v >> 16) + u2(v & 0xffff);
}

// A class file assembled from its parts. Pool entries are added in slot
// order and answer their slot; members and attributes are given as indexes
// into the pool, so a test can name any slot, good or bad.
struct ClassFileBuilder {
    struct Member {
        unsigned flags;
        unsigned name;
        unsigned descriptor;
        std::vector<std::string> attributes; // each already encoded
    };

    uint32_t magic = 0xCAFEBABE;
    unsigned minor = 3;
    unsigned major = 45;
    std::vector<std::string> pool; // encoded entries
    int nextSlot = 1;
    int poolCountOverride = -1;
    unsigned flags = 0x21;
    unsigned thisClass = 0;
    unsigned superClass = 0;
    std::vector<unsigned> interfaces;
    std::vector<Member> fields;
    std::vector<Member> methods;
    std::vector<std::string> attributes;

    int entry(const std::string& encoded, int slots = 1) {
        pool.push_back(encoded);
        int slot = nextSlot;
        nextSlot += slots;
        return slot;
    }
    int utf8(const std::string& text) { return entry(u1(1) + u2(unsigned(text.size())) + text); }
    int integer(uint32_t v) { return entry(u1(3) + u4(v)); }
    int longValue(uint32_t high, uint32_t low) { return entry(u1(5) + u4(high) + u4(low), 2); }
    int classRef(unsigned nameIndex) { return entry(u1(7) + u2(nameIndex)); }
    int classNamed(const std::string& name) { return classRef(unsigned(utf8(name))); }
    int string(unsigned index) { return entry(u1(8) + u2(index)); }
    int ref(int tag, unsigned classIndex, unsigned nameAndType) {
        return entry(u1(unsigned(tag)) + u2(classIndex) + u2(nameAndType));
    }
    int nameAndType(unsigned name, unsigned descriptor) {
        return entry(u1(12) + u2(name) + u2(descriptor));
    }

    // An attribute record: name index, length, body.
    static std::string attribute(unsigned name, const std::string& body) {
        return u2(name) + u4(uint32_t(body.size())) + body;
    }
    static std::string attributeWithLength(unsigned name, uint32_t length,
                                           const std::string& body) {
        return u2(name) + u4(length) + body;
    }

    // A plain class: this class and, unless none, its super class.
    void setClass(const std::string& name, const std::string& super) {
        thisClass = unsigned(classNamed(name));
        superClass = super.empty() ? 0 : unsigned(classNamed(super));
    }
    void addField(unsigned flags, const std::string& name, const std::string& descriptor,
                  std::vector<std::string> attributes = {}) {
        fields.push_back({flags, unsigned(utf8(name)), unsigned(utf8(descriptor)), attributes});
    }
    void addMethod(unsigned flags, const std::string& name, const std::string& descriptor,
                   std::vector<std::string> attributes = {}) {
        methods.push_back({flags, unsigned(utf8(name)), unsigned(utf8(descriptor)), attributes});
    }

    static std::string members(const std::vector<Member>& list) {
        std::string out = u2(unsigned(list.size()));
        for (const Member& m : list) {
            out += u2(m.flags) + u2(m.name) + u2(m.descriptor) + u2(unsigned(m.attributes.size()));
            for (const std::string& a : m.attributes)
                out += a;
        }
        return out;
    }

    // The header up to and including the pool.
    std::string head() const {
        std::string out = u4(magic) + u2(minor) + u2(major);
        out += u2(poolCountOverride >= 0 ? unsigned(poolCountOverride) : unsigned(nextSlot));
        for (const std::string& e : pool)
            out += e;
        return out;
    }
    std::string bytes() const {
        std::string out = head();
        out += u2(flags) + u2(thisClass) + u2(superClass) + u2(unsigned(interfaces.size()));
        for (unsigned i : interfaces)
            out += u2(i);
        out += members(fields) + members(methods) + u2(unsigned(attributes.size()));
        for (const std::string& a : attributes)
            out += a;
        return out;
    }
    // The offsets at which the reader reads a tag byte.
    std::vector<size_t> tagOffsets() const {
        std::vector<size_t> offsets;
        size_t at = 10;
        for (const std::string& e : pool) {
            offsets.push_back(at);
            at += e.size();
        }
        return offsets;
    }
};

inline std::string classLibrary() {
    return LINTARA_SOURCE_DIR "/tests/data/classlib";
}

// The parse engine as the class path sees it: settings a test sets, a
// channel that keeps what it is handed, the sources it is asked to add, and
// classes "parsed" from sources that its lookup finds before the class path.
class FakeEngine : public ClassPathEngine {
public:
    int verbosity() const override { return verbosityLevel; }
    bool loadClassFiles() const override { return loadClassFilesFlag; }
    bool parsing() const override { return parsingFlag; }
    bool isSourceFile(const std::string& path) const override { return sources.count(path) > 0; }
    JavaMessageStrategy& messages() const override { return channel.channel; }
    GlobalDictionary* globalDictionary() const override { return global; }
    bool addSourceIfNewer(const std::string& dir, const std::string& name) override {
        sourceRequests.emplace_back(dir, name);
        return false;
    }
    bool lookup(Identifier* name, LookupClient& client) override {
        for (Node* node : parsed) {
            if (node->getID() == name && client.acceptAndRecord(node))
                return true;
        }
        return global != nullptr && global->lookup(name, client);
    }

    std::vector<std::string>& texts() { return channel.texts(); }

    int verbosityLevel = 0;
    bool loadClassFilesFlag = true;
    bool parsingFlag = false;
    std::set<std::string> sources;
    mutable RecordingChannel channel;
    GlobalDictionary* global = nullptr;
    std::vector<std::pair<std::string, std::string>> sourceRequests;
    std::vector<Node*> parsed;
};

// Each test takes the node pool and the identifier table and gives them back
// at the end, which frees every node, package and class-file dictionary it
// made. CLASSPATH is unset unless a test sets it.
class ClassPathTest : public testing::Test {
protected:
    void SetUp() override {
        NodePool::instance().addUser();
        IdentifierTable::instance().addUser();
    }
    void TearDown() override {
        delete engine.global;
        engine.global = nullptr;
        zip_close_all();
        NodePool::instance().removeUser();
        IdentifierTable::instance().removeUser();
    }

    static Identifier* id(const char* text) { return Identifier::intern(text); }

    // A global dictionary over the entries, scanned.
    GlobalDictionary& classPath(const std::vector<std::string>& entries, bool scan = true) {
        delete engine.global;
        engine.global = new GlobalDictionary(&engine);
        engine.global->appendClassPath(entries);
        if (scan)
            engine.global->scan();
        return *engine.global;
    }
    RemoteUserType* remote(const char* path) {
        return asRemoteUserType(engine.global->lookupPath(path));
    }

    ScopedEnv noClassPath{"CLASSPATH", nullptr};
    FakeEngine engine;
};

// The three forms of the test class library.
inline std::vector<std::string> libraryForms() {
    return {classLibrary() + "/classes", classLibrary() + "/classes.jar",
            classLibrary() + "/classes-stored.zip"};
}

// Writes class files into a directory tree: minimal java.lang.Object (and
// any other classes given) so that a class path made of it scans.
struct ClassTree {
    TempDir dir;
    std::string write(const std::string& relative, const std::string& bytes) {
        std::filesystem::path path = std::filesystem::path(dir.path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        return path.string();
    }
    // A class with the given super class (none for the empty text) and
    // interfaces.
    std::string writeClass(const std::string& name, const std::string& super,
                           std::vector<std::string> interfaces = {}, unsigned flags = 0x21) {
        ClassFileBuilder b;
        b.flags = flags;
        b.setClass(name, super);
        for (const std::string& i : interfaces)
            b.interfaces.push_back(unsigned(b.classNamed(i)));
        return write(name + ".class", b.bytes());
    }
    std::string path() const { return dir.path(); }
};
