// Fuzzes the class-file reader: the input is read as one class file, and
// whatever the load left is walked through every accessor. A tag byte of
// 255 ends in FuzzExit with status 1; nothing else may leave the reader.
// Then the same file is loaded by a class-file dictionary and every member
// is looked up, which parses every descriptor.
#include "driver/Strategies.h"
#include "frontend/javanode.h"
#include "platform/Process.h"
#include "semantic/ClassFile.h"
#include "semantic/ClassFileDictionary.h"
#include "semantic/ClassPathEngine.h"
#include "semantic/GlobalDictionary.h"
#include "semantic/LookupClient.h"
#include "support/Files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Feeds one input through the class-file reader three ways: from memory, from a stream into the
// same reader, and from a file on disk through a dictionary. After each of the first two loads a
// walk reads constants, members and attributes, even when the load failed, so partly filled state
// is covered too. The dictionary pass looks members up by name and follows the types of what it
// finds. A broken expectation aborts with a message on stderr, while FuzzExit is caught around the
// loads.
[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fuzz_classfile: %s\n", what);
    std::abort();
}

class Silent : public MessageStrategy {
public:
    // Dropping the message loses only its display; the entry point still compares the channel's
    // own error count with the answer of the load.
    void print(CountedRef<Message>) override {}
};

// Runs through the text up to its terminator, so a bad pointer or a missing end is met here. Null
// counts as an absent text.
unsigned touch(const char* text) {
    if (text == nullptr)
        return 0;
    return unsigned(std::strlen(text));
}

void walkAttribute(attribute_info* attribute, std::ostream& out) {
    if (attribute == nullptr)
        fault("a missing attribute");
    attribute->dump(out);
    touch(attribute->name());
}

void walk(ClassFile& file, bool loaded) {
    std::ostringstream out;
    // Goes one step beyond the indexes at both ends: with a count of 5 it asks for -1 to 5. An
    // index without an entry must answer null, not fail.
    for (int i = -1; i <= file.constantCount(); ++i) {
        cp_info* entry = file.constant(i);
        if (entry == nullptr)
            continue;
        entry->dump(out);
        touch(entry->str());
        touch(entry->className());
        if (entry->tag() < 1 || entry->tag() > 12)
            fault("a tag out of range");
    }
    // Only a successful load promises a class name; after a failed one it may be null, which the
    // next test allows for.
    if (loaded && file.thisClass() == nullptr)
        fault("a loaded class without a name");
    if (file.thisClass() != nullptr)
        touch(file.thisClass()->str());
    touch(file.superClassName());
    for (int i = 0; i < file.interfaceCount(); ++i)
        touch(file.interfaceName(i));
    // One loop covers fields and then methods. With 2 fields and 3 methods, i = 2 reads method 0
    // and i = 4 reads method 2.
    for (int i = 0; i < file.fieldCount() + file.methodCount(); ++i) {
        member_info* member = i < file.fieldCount()
                                  ? static_cast<member_info*>(file.field(i))
                                  : static_cast<member_info*>(file.method(i - file.fieldCount()));
        if (member == nullptr)
            fault("a missing member");
        touch(member->name());
        touch(member->descriptor());
        for (int a = 0; a < member->attributeCount(); ++a)
            walkAttribute(member->attribute(a), out);
    }
    for (int i = 0; i < file.attributeCount(); ++i)
        walkAttribute(file.attribute(i), out);
}

// An engine with an empty class path: every class a descriptor names is
// reported and stands unresolved.
class Engine : public ClassPathEngine {
public:
    // Keeps a reference only, so the channel must outlive the engine.
    explicit Engine(JavaMessageStrategy& channel) : channel_(channel) {}
    int verbosity() const override { return 0; }
    bool loadClassFiles() const override { return true; }
    bool parsing() const override { return false; }
    bool isSourceFile(const std::string&) const override { return false; }
    JavaMessageStrategy& messages() const override { return channel_; }
    GlobalDictionary* globalDictionary() const override { return nullptr; }
    bool addSourceIfNewer(const std::string&, const std::string&) override { return false; }
    bool lookup(Identifier*, LookupClient&) override { return false; }

private:
    JavaMessageStrategy& channel_;
};

// Fails as soon as a lookup offers null or a node still in the class-file member category, so a
// client sees only real declarations.
class Collector : public LookupClient {
public:
    bool accept(Node* node) override {
        if (node == nullptr || node->isA(NodeCategory::ClassFileMember))
            fault("a placeholder offered to a client");
        ++count;
        return false;
    }
    int count = 0;
};

void walkTypes(Type* type) {
    // Array types nest as deep as the descriptor has '['.
    for (int depth = 0; type != nullptr; ++depth) {
        if (depth > 70000)
            fault("an array type deeper than any descriptor");
        ArrayType* array = asArrayType(type);
        if (array == nullptr)
            return;
        type = array->component();
    }
}

void throughDictionary(const std::string& path, JavaMessageStrategy& channel) {
    // Nodes and identifiers made below need a user of the pool and the table, so both are taken
    // first and given back last.
    NodePool::instance().addUser();
    IdentifierTable::instance().addUser();
    {
        Engine engine(channel);
        Identifier* name = Identifier::intern("Fuzzed");
        // The type is named Fuzzed whatever name the class file itself carries.
        auto* type = new RemoteUserType(nullptr, name, name);
        auto* dictionary = new ClassFileDictionary(&engine, type, Fileunit(path));
        type->setDictionary(dictionary);
        try {
            type->ensureLoaded();
        } catch (const FuzzExit& e) {
            if (e.status != 1)
                fault("an exit other than status 1");
        }
        // A load that ended early may leave nothing to look up. The lookups stand outside the try
        // block, so a FuzzExit raised by one of them is not absorbed here.
        if (dictionary->isLoaded()) {
            ClassFile& reader = dictionary->reader();
            for (int i = 0; i < reader.fieldCount() + reader.methodCount(); ++i) {
                const char* member = i < reader.fieldCount()
                                         ? reader.field(i)->name()
                                         : reader.method(i - reader.fieldCount())->name();
                Collector collector;
                // Special names such as <init> are no Java identifiers, so these members are
                // looked up under the name of the type, as constructors are.
                Identifier* id = member[0] == '<' ? name : GlobalDictionary::internText(member);
                type->lookup(id, collector);
                // A second lookup of the same name picks one declaration whose types can be
                // followed; for overloads that need not be the member at index i.
                FirstMatchClient first(type, id);
                if (Node* found = first.result()) {
                    walkTypes(found->type());
                    if (FunctionDecl* function = asNamedFunction(found)) {
                        for (NodeList* p = function->parameters(); p != nullptr; p = p->next())
                            walkTypes(p->item()->type());
                    }
                }
            }
        }
        // Deleted by hand while the engine and the node pool still exist.
        delete type;
    }
    NodePool::instance().removeUser();
    IdentifierTable::instance().removeUser();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Silent silent;
    JavaMessageStrategy channel(&silent);
    ClassFile file(channel);
    bool loaded = false;
    bool exited = false;
    try {
        loaded = file.load(data, size);
    } catch (const FuzzExit& e) {
        if (e.status != 1)
            fault("an exit other than status 1");
        exited = true;
    }
    // Success and a clean error count must agree in both directions: no load may fail silently or
    // succeed with errors. A load that exited gave no answer to compare.
    if (!exited && loaded != (channel.errorCount() == 0))
        fault("the answer differs from the channel's count");
    walk(file, loaded);
    // The same reader once more: every load starts empty.
    std::string copy(reinterpret_cast<const char*>(data), size);
    std::istringstream in(copy);
    try {
        // The stream overload must reach the same verdict on the same bytes, so state left over
        // from the first load would show as a difference.
        bool again = file.load(in);
        if (again != loaded)
            fault("a second load answered otherwise");
    } catch (const FuzzExit&) {
    }
    // Passes false because the second load may have exited part way, so a class name cannot be
    // demanded.
    walk(file, false);

    static const std::string path = [] {
        std::string name = tempFileName("fuzz-classfile-");
        std::atexit([] { deleteFile(path); });
        return name;
    }();
    {
        // The block closes the stream, so the whole file is written before the dictionary opens
        // it. Truncation keeps the tail of a longer earlier input out.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!out)
            fault("cannot write the class file");
    }
    throughDictionary(path, channel);
    return 0;
}
