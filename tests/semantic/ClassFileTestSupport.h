// Helpers of the class-file and class-path tests: class files built byte by
// byte, a channel that keeps the texts it is handed, and the paths of the
// test class library.
#pragma once

#include "driver/MessageStrategy.h"
#include "driver/Strategies.h"

#include <cstdint>
#include <string>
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
