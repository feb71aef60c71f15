// Fuzzes the class-file reader: the input is read as one class file, and
// whatever the load left is walked through every accessor. A tag byte of
// 255 ends in FuzzExit with status 1; nothing else may leave the reader.
#include "driver/Strategies.h"
#include "platform/Process.h"
#include "semantic/ClassFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fuzz_classfile: %s\n", what);
    std::abort();
}

class Silent : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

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
    if (loaded && file.thisClass() == nullptr)
        fault("a loaded class without a name");
    if (file.thisClass() != nullptr)
        touch(file.thisClass()->str());
    touch(file.superClassName());
    for (int i = 0; i < file.interfaceCount(); ++i)
        touch(file.interfaceName(i));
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
    if (!exited && loaded != (channel.errorCount() == 0))
        fault("the answer differs from the channel's count");
    walk(file, loaded);
    // The same reader once more: every load starts empty.
    std::string copy(reinterpret_cast<const char*>(data), size);
    std::istringstream in(copy);
    try {
        bool again = file.load(in);
        if (again != loaded)
            fault("a second load answered otherwise");
    } catch (const FuzzExit&) {
    }
    walk(file, false);
    return 0;
}
