// The reader of one compiled class (version 45.3): the constant pool with its
// references resolved into text-carrying entries, the access flags, this and
// the super class, the interfaces, the field and method records and the
// attributes.
//
// The reader trusts nothing in the file. Every constant-pool index is checked
// against the pool and the kind its context needs, every declared length and
// count against the bytes left; a damaged file fails its load with a message
// on the channel instead of reading outside its buffers. Problems are
// reported as error messages on the channel; a load answers whether the
// channel's error count stayed the same. A tag byte of 255, which is also
// what the end of the input reads as where a tag is expected, ends the
// process with status 1.
#pragma once

#include "semantic/JavaModifiers.h"
#include "support/CumulativeAllocator.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ClassFile;
class Fileunit;
class JavaMessageStrategy;

// The entries, records and attributes of a class file live in their file's
// arena (ClassFile::make): an owner destroys a part without freeing it, and
// the arena's memory goes with the file's contents.
struct ClassFilePartDelete {
    template <class T>
    void operator()(T* part) const {
        part->~T();
    }
};
template <class T>
using ClassFilePart = std::unique_ptr<T, ClassFilePartDelete>;

// The bytes of one class file, read big-endian. Each byte missing at the end
// reads as 0xFF and marks the input truncated.
class ClassFileInput {
public:
    ClassFileInput(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    uint8_t readU1();
    uint16_t readU2();
    uint32_t readU4();
    // The next count bytes, or none (and truncated) when fewer are left.
    const unsigned char* take(std::size_t count);
    // Moves count bytes forward; false (and truncated) when fewer are left.
    bool skip(std::size_t count);
    // Marks the input truncated unless that many bytes are left: a table is
    // checked against the input before it is read or allocated.
    bool expect(uint64_t count);

    std::size_t left() const { return size_ - position_; }
    bool atEnd() const { return position_ >= size_; }
    bool truncated() const { return truncated_; }
    std::size_t position() const { return position_; }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool truncated_ = false;
};

// ------------------------------------------------------------ constant pool

// A constant-pool entry. Texts handed out are owned by the ClassFile and end
// with it.
class cp_info {
public:
    cp_info() = default;
    cp_info(const cp_info&) = delete;
    cp_info& operator=(const cp_info&) = delete;
    virtual ~cp_info();

    virtual int tag() const = 0;
    // Reads the body after the tag byte; false when the file is damaged.
    virtual bool load(ClassFileInput& in, ClassFile& file);
    virtual void dump(std::ostream& out) const;
    virtual const char* str() const;
    virtual const char* className() const;
    // The resolved form of a read form, or the entry itself.
    virtual cp_info* resolve(ClassFile& file);
};

class CONSTANT_Utf8_info : public cp_info {
public:
    int tag() const override { return 1; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    void dump(std::ostream& out) const override;
    // The bytes as stored (not decoded), with a terminating zero.
    const char* str() const override { return text_; }
    const char* className() const override;
    std::size_t length() const { return length_; }

private:
    const char* text_ = "";
    std::size_t length_ = 0;
};

class CONSTANT_Unicode_info : public cp_info {
public:
    int tag() const override { return 2; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    void dump(std::ostream& out) const override;
    const char* className() const override;
    int count() const { return count_; }

private:
    int count_ = 0;
};

class CONSTANT_Integer_info : public cp_info {
public:
    int tag() const override { return 3; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    const char* className() const override;
    uint32_t value() const { return value_; }

private:
    uint32_t value_ = 0;
};

class CONSTANT_Float_info : public cp_info {
public:
    int tag() const override { return 4; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    const char* className() const override;
    uint32_t bits() const { return bits_; }

private:
    uint32_t bits_ = 0;
};

// Takes two slots; the second stays empty.
class CONSTANT_Long_info : public cp_info {
public:
    int tag() const override { return 5; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    const char* className() const override;
    uint32_t high() const { return high_; }
    uint32_t low() const { return low_; }

private:
    uint32_t high_ = 0;
    uint32_t low_ = 0;
};

class CONSTANT_Double_info : public CONSTANT_Long_info {
public:
    int tag() const override { return 6; }
    const char* className() const override;
};

// Resolved: the class name in internal form ('/' between package names).
class CONSTANT_Class_info : public cp_info {
public:
    explicit CONSTANT_Class_info(const char* name) : name_(name) {}
    int tag() const override { return 7; }
    void dump(std::ostream& out) const override;
    const char* str() const override { return name_; }
    const char* className() const override;

private:
    const char* name_;
};

class CONSTANT_Class_info_raw : public cp_info {
public:
    int tag() const override { return 7; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    const char* className() const override;
    // The text of the name entry; the empty text when it is no Utf8 entry.
    cp_info* resolve(ClassFile& file) override;
    uint16_t nameIndex() const { return nameIndex_; }

private:
    uint16_t nameIndex_ = 0;
};

class CONSTANT_String_info : public cp_info {
public:
    explicit CONSTANT_String_info(const char* text) : text_(text) {}
    int tag() const override { return 8; }
    void dump(std::ostream& out) const override;
    const char* className() const override;
    const char* text() const { return text_; }

private:
    const char* text_;
};

class CONSTANT_String_info_raw : public cp_info {
public:
    int tag() const override { return 8; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    const char* className() const override;
    cp_info* resolve(ClassFile& file) override;

private:
    uint16_t stringIndex_ = 0;
};

class CONSTANT_NameAndType_info : public cp_info {
public:
    CONSTANT_NameAndType_info(const char* name, const char* descriptor)
        : name_(name), descriptor_(descriptor) {}
    int tag() const override { return 12; }
    void dump(std::ostream& out) const override;
    const char* className() const override;
    const char* name() const { return name_; }
    const char* descriptor() const { return descriptor_; }

private:
    const char* name_;
    const char* descriptor_;
};

class CONSTANT_NameAndType_info_raw : public cp_info {
public:
    int tag() const override { return 12; }
    bool load(ClassFileInput& in, ClassFile& file) override;
    const char* className() const override;
    cp_info* resolve(ClassFile& file) override;

private:
    uint16_t nameIndex_ = 0;
    uint16_t descriptorIndex_ = 0;
};

// The resolved member references: the class name and the name-and-type.
class ref_info : public cp_info {
public:
    ref_info(const char* classText, CONSTANT_NameAndType_info* nameAndType)
        : class_(classText), nameAndType_(nameAndType) {}
    void dump(std::ostream& out) const override;
    const char* className() const override;
    const char* classText() const { return class_; }
    // None only in a file whose load failed.
    CONSTANT_NameAndType_info* nameAndType() const { return nameAndType_; }

private:
    const char* class_;
    CONSTANT_NameAndType_info* nameAndType_;
};

class CONSTANT_Fieldref_info : public ref_info {
public:
    using ref_info::ref_info;
    int tag() const override { return 9; }
    const char* className() const override;
};

class CONSTANT_Methodref_info : public ref_info {
public:
    using ref_info::ref_info;
    int tag() const override { return 10; }
    const char* className() const override;
};

class CONSTANT_InterfaceMethodref_info : public ref_info {
public:
    using ref_info::ref_info;
    int tag() const override { return 11; }
    const char* className() const override;
};

// The read member references: a class index and a name-and-type index. The
// resolved class made follows the entry's own tag.
class ref_info_raw : public cp_info {
public:
    bool load(ClassFileInput& in, ClassFile& file) override;
    const char* className() const override;
    cp_info* resolve(ClassFile& file) override;

private:
    uint16_t classIndex_ = 0;
    uint16_t nameAndTypeIndex_ = 0;
};

class CONSTANT_Fieldref_info_raw : public ref_info_raw {
public:
    int tag() const override { return 9; }
    const char* className() const override;
};

class CONSTANT_Methodref_info_raw : public ref_info_raw {
public:
    int tag() const override { return 10; }
    const char* className() const override;
};

class CONSTANT_InterfaceMethodref_info_raw : public ref_info_raw {
public:
    int tag() const override { return 11; }
    const char* className() const override;
};

// --------------------------------------------------------------- attributes

// The skipped attribute and the base of the others; it keeps its name.
class attribute_info {
public:
    explicit attribute_info(const char* name) : name_(name) {}
    attribute_info(const attribute_info&) = delete;
    attribute_info& operator=(const attribute_info&) = delete;
    virtual ~attribute_info();

    // Reads everything after the name index, starting with the length;
    // false when the file is damaged.
    virtual bool load(ClassFileInput& in, ClassFile& file);
    virtual void dump(std::ostream& out) const;

    const char* name() const { return name_; }

private:
    const char* name_;
};

// The length is read but not used: exactly the index follows.
class SourceFile_attribute : public attribute_info {
public:
    using attribute_info::attribute_info;
    bool load(ClassFileInput& in, ClassFile& file) override;
    uint16_t sourceFileIndex() const { return sourceFileIndex_; }

private:
    uint16_t sourceFileIndex_ = 0;
};

class ConstantValue_attribute : public attribute_info {
public:
    using attribute_info::attribute_info;
    bool load(ClassFileInput& in, ClassFile& file) override;
    uint16_t valueIndex() const { return valueIndex_; }

private:
    uint16_t valueIndex_ = 0;
};

struct exception_table_entry {
    uint16_t startPc;
    uint16_t endPc;
    uint16_t handlerPc;
    uint16_t catchType;
};

class Code_attribute : public attribute_info {
public:
    using attribute_info::attribute_info;
    ~Code_attribute() override;
    bool load(ClassFileInput& in, ClassFile& file) override;

    uint16_t maxStack() const { return maxStack_; }
    uint16_t maxLocals() const { return maxLocals_; }
    uint32_t codeLength() const { return codeLength_; }
    const std::vector<exception_table_entry>& exceptionTable() const { return exceptions_; }
    const std::vector<ClassFilePart<attribute_info>>& attributes() const { return attributes_; }

private:
    uint16_t maxStack_ = 0;
    uint16_t maxLocals_ = 0;
    uint32_t codeLength_ = 0;
    std::vector<exception_table_entry> exceptions_;
    std::vector<ClassFilePart<attribute_info>> attributes_;
};

class LineNumberTable_attribute : public attribute_info {
public:
    using attribute_info::attribute_info;
    bool load(ClassFileInput& in, ClassFile& file) override;

    struct Row {
        uint16_t startPc;
        uint16_t lineNumber;
    };
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

class LocalVariableTable_attribute : public attribute_info {
public:
    using attribute_info::attribute_info;
    bool load(ClassFileInput& in, ClassFile& file) override;

    struct Row {
        uint16_t startPc;
        uint16_t length;
        uint16_t nameIndex;
        uint16_t descriptorIndex;
        uint16_t index;
    };
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

// ------------------------------------------------------------------ members

class member_info {
public:
    member_info() = default;
    member_info(const member_info&) = delete;
    member_info& operator=(const member_info&) = delete;
    virtual ~member_info();

    JavaModifiers accessFlags() const { return accessFlags_; }
    const char* name() const { return name_; }
    const char* descriptor() const { return descriptor_; }
    int attributeCount() const { return static_cast<int>(attributes_.size()); }
    attribute_info* attribute(int i) const { return attributes_[std::size_t(i)].get(); }

private:
    friend class ClassFile;
    JavaModifiers accessFlags_;
    const char* name_ = "";
    const char* descriptor_ = "";
    std::vector<ClassFilePart<attribute_info>> attributes_;
};

class field_info : public member_info {};
class method_info : public member_info {};

// ---------------------------------------------------------------- the file

class ClassFile {
public:
    explicit ClassFile(JavaMessageStrategy& messages);
    ClassFile(const ClassFile&) = delete;
    ClassFile& operator=(const ClassFile&) = delete;
    virtual ~ClassFile();

    // Reads one whole class file; every load starts from an empty reader.
    bool load(std::istream& in);
    // The class file or archive entry that the unit names; false without a
    // message when it is missing, cannot be opened, or is empty.
    bool load(const Fileunit& unit);
    // The same over bytes in memory.
    bool load(const unsigned char* data, std::size_t size);

    // A part made in the file's arena, living until the file is cleared by
    // the next load or destroyed; whoever holds it owns it as a
    // ClassFilePart. The factories below and the entries' resolve make
    // their parts so.
    template <class T, class... Args>
    T* make(Args&&... args) {
        static_assert(alignof(T) <= 8, "the arena gives 8-aligned blocks");
        return ::new (arena_.allocate(sizeof(T))) T(std::forward<Args>(args)...);
    }
    // The read form of a tag, or none after "Bad tag in .class file (".
    virtual cp_info* newConstant(int tag);
    // The attribute named by that constant-pool entry, or none after a
    // report.
    virtual attribute_info* newAttribute(int nameIndex);

    // Indexes outside the pool or the tables answer none.
    cp_info* constant(int index) const;
    // Resolves the slot in place and answers the result.
    cp_info* resolvedConstant(int index);
    field_info* field(int index) const;
    method_info* method(int index) const;
    attribute_info* attribute(int index) const;

    int constantCount() const { return constantCount_; }
    int interfaceCount() const { return static_cast<int>(interfaces_.size()); }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    int methodCount() const { return static_cast<int>(methods_.size()); }
    int attributeCount() const { return static_cast<int>(attributes_.size()); }
    JavaModifiers accessFlags() const { return accessFlags_; }
    cp_info* thisClass() const { return thisClass_; }
    // The super class's name, or none.
    const char* superClassName() const;
    const char* interfaceName(int index) const;

    JavaMessageStrategy& messages() const { return messages_; }

    // For the entries and attributes while they read: an error message on
    // the channel.
    void report(const std::string& text);
    // Reports an index that does not name what its context needs.
    void badIndex(unsigned index);
    // The entry at an index the file names, resolved, when it lies in the
    // pool, is filled and has the tag (0: any); else none after a report.
    cp_info* entryAt(unsigned index, int tag);
    // The text of a Utf8 entry; none after a report for any other index.
    const char* utf8At(unsigned index);
    // The text of the entry when it is Utf8, the empty text for any other
    // filled slot; none after a report for an index outside the pool.
    const char* textAt(unsigned index);
    // A copy of the bytes with a terminating zero, living as long as the
    // file's current contents.
    const char* keepText(const unsigned char* bytes, std::size_t length);
    // Reads count attribute records into the list; false once one fails.
    bool loadAttributes(ClassFileInput& in, std::vector<ClassFilePart<attribute_info>>& list);

private:
    void clear();
    bool read(ClassFileInput& in);
    bool readMembers(ClassFileInput& in, bool methods);

    JavaMessageStrategy& messages_;
    // Memory taken in chunks and given out in order, released whole; declared
    // before the parts, so it outlives them.
    CumulativeAllocator arena_{0};
    int constantCount_ = 0;
    std::vector<ClassFilePart<cp_info>> pool_;
    JavaModifiers accessFlags_;
    cp_info* thisClass_ = nullptr;
    cp_info* superClass_ = nullptr;
    std::vector<cp_info*> interfaces_;
    std::vector<ClassFilePart<field_info>> fields_;
    std::vector<ClassFilePart<method_info>> methods_;
    std::vector<ClassFilePart<attribute_info>> attributes_;

    std::unique_ptr<char[]> texts_;
    std::size_t textsUsed_ = 0;
    std::size_t textsSize_ = 0;
    ClassFileInput* input_ = nullptr;
    int attributeDepth_ = 0;
    bool failed_ = false;
    bool reported_ = false;
};
