/*
 * Reads a Java class file from memory, a stream, a plain file or an archive entry into a constant
 * pool, members and attributes. A bounds-checked cursor feeds the load methods. Pool entries that
 * name others are first read raw and replaced by resolved ones in a second pass, before members
 * and attributes look them up. Texts are copied into one store that the next load clears, so
 * pointers to them last only until then. Failure travels up as a false return, with the cursor's
 * truncated flag or a reported message giving the cause.
 */
#include "semantic/ClassFile.h"

#include "driver/ErrorMessages.h"
#include "driver/Strategies.h"
#include "platform/Process.h"
#include "platform/RawFile.h"
#include "semantic/Dictionary.h"
#include "support/Files.h"
#include "support/Zip.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>

namespace {

// A Code attribute may hold attributes, Code among them; real files nest one
// level, and the bound keeps a damaged file from exhausting the stack.
constexpr int maxAttributeDepth = 8;

// The smallest record of each table, for checking a count against the bytes
// left before the table is read.
constexpr unsigned memberRecordSize = 8;
// A name index of two bytes and a length of four. The eight of a member are its flags, name,
// descriptor and attribute count, two bytes each.
constexpr unsigned attributeRecordSize = 6;

} // namespace

// ----------------------------------------------------------- ClassFileInput

uint8_t ClassFileInput::readU1() {
    // Past the end a read gives 0xFF, does not move and sets the flag, so a caller may read
    // several fields and test once. A two-byte read with only 0x12 left gives 0x12FF.
    if (position_ >= size_) {
        truncated_ = true;
        return 0xFF;
    }
    return data_[position_++];
}

uint16_t ClassFileInput::readU2() {
    // The high byte is read in a statement of its own, since the operands of | may be evaluated in
    // either order. Bytes 0x01 0x2C give 300.
    uint16_t high = readU1();
    return static_cast<uint16_t>((high << 8) | readU1());
}

uint32_t ClassFileInput::readU4() {
    uint32_t high = readU2();
    return (high << 16) | readU2();
}

const unsigned char* ClassFileInput::take(std::size_t count) {
    // Comparing with the bytes left, instead of adding to position_, cannot overflow whatever
    // count the file gives. A failed take moves to the end, so that later reads fail too. The
    // pointer returned leads into the input itself.
    if (count > left()) {
        truncated_ = true;
        position_ = size_;
        return nullptr;
    }
    const unsigned char* bytes = data_ + position_;
    position_ += count;
    return bytes;
}

bool ClassFileInput::skip(std::size_t count) {
    return take(count) != nullptr;
}

bool ClassFileInput::expect(uint64_t count) {
    // Tests a table's size before memory is reserved for it, and consumes nothing: 65535 rows of
    // four bytes need 262140 bytes still to come. Once the input is truncated the answer stays
    // false, even for a count that would fit.
    if (count > left())
        truncated_ = true;
    return !truncated_;
}

// ------------------------------------------------------------ constant pool

cp_info::~cp_info() = default;
bool cp_info::load(ClassFileInput&, ClassFile&) {
    return true;
}
void cp_info::dump(std::ostream&) const {}
const char* cp_info::str() const {
    return "";
}
const char* cp_info::className() const {
    return "cp_info";
}
cp_info* cp_info::resolve(ClassFile&) {
    // An entry in its final form answers itself, which tells resolvedConstant to leave the slot
    // alone, so resolving twice does no harm.
    return this;
}

bool CONSTANT_Utf8_info::load(ClassFileInput& in, ClassFile& file) {
    length_ = in.readU2();
    const unsigned char* bytes = in.take(length_);
    if (bytes == nullptr)
        return false;
    // The input has no terminators, so the text is copied to get one. A zero byte inside it would
    // end it early for code that reads it as a C string.
    text_ = file.keepText(bytes, length_);
    return true;
}
void CONSTANT_Utf8_info::dump(std::ostream& out) const {
    out << text_;
}
const char* CONSTANT_Utf8_info::className() const {
    return "CONSTANT_Utf8_info";
}

bool CONSTANT_Unicode_info::load(ClassFileInput& in, ClassFile&) {
    count_ = in.readU2();
    // The characters, two bytes each, are passed over; only their count is kept.
    return in.skip(std::size_t(count_) * 2);
}
void CONSTANT_Unicode_info::dump(std::ostream& out) const {
    out << "Unicode";
}
const char* CONSTANT_Unicode_info::className() const {
    return "CONSTANT_Unicode_info";
}

bool CONSTANT_Integer_info::load(ClassFileInput& in, ClassFile&) {
    value_ = in.readU4();
    return !in.truncated();
}
const char* CONSTANT_Integer_info::className() const {
    return "CONSTANT_Integer_info";
}

bool CONSTANT_Float_info::load(ClassFileInput& in, ClassFile&) {
    bits_ = in.readU4();
    return !in.truncated();
}
const char* CONSTANT_Float_info::className() const {
    return "CONSTANT_Float_info";
}

bool CONSTANT_Long_info::load(ClassFileInput& in, ClassFile&) {
    high_ = in.readU4();
    low_ = in.readU4();
    return !in.truncated();
}
const char* CONSTANT_Long_info::className() const {
    return "CONSTANT_Long_info";
}
const char* CONSTANT_Double_info::className() const {
    return "CONSTANT_Double_info";
}

void CONSTANT_Class_info::dump(std::ostream& out) const {
    out << name_;
}
const char* CONSTANT_Class_info::className() const {
    return "CONSTANT_Class_info";
}

bool CONSTANT_Class_info_raw::load(ClassFileInput& in, ClassFile&) {
    nameIndex_ = in.readU2();
    return !in.truncated();
}
const char* CONSTANT_Class_info_raw::className() const {
    return "CONSTANT_Class_info_raw";
}
cp_info* CONSTANT_Class_info_raw::resolve(ClassFile& file) {
    // A bad index is reported and gives null, but an entry with an empty name is still made. The
    // failure therefore shows in failed_, not in the result, and read() tests that flag after each
    // entry it resolves.
    const char* name = file.textAt(nameIndex_);
    return file.make<CONSTANT_Class_info>(name != nullptr ? name : "");
}

void CONSTANT_String_info::dump(std::ostream& out) const {
    out << '"' << text_ << '"';
}
const char* CONSTANT_String_info::className() const {
    return "CONSTANT_String_info";
}

bool CONSTANT_String_info_raw::load(ClassFileInput& in, ClassFile&) {
    stringIndex_ = in.readU2();
    return !in.truncated();
}
const char* CONSTANT_String_info_raw::className() const {
    return "CONSTANT_String_info_raw";
}
cp_info* CONSTANT_String_info_raw::resolve(ClassFile& file) {
    const char* text = file.textAt(stringIndex_);
    return file.make<CONSTANT_String_info>(text != nullptr ? text : "");
}

void CONSTANT_NameAndType_info::dump(std::ostream& out) const {
    out << name_ << "::" << descriptor_;
}
const char* CONSTANT_NameAndType_info::className() const {
    return "CONSTANT_NameAndType_info";
}

bool CONSTANT_NameAndType_info_raw::load(ClassFileInput& in, ClassFile&) {
    nameIndex_ = in.readU2();
    descriptorIndex_ = in.readU2();
    return !in.truncated();
}
const char* CONSTANT_NameAndType_info_raw::className() const {
    return "CONSTANT_NameAndType_info_raw";
}
cp_info* CONSTANT_NameAndType_info_raw::resolve(ClassFile& file) {
    // Unlike a class name, both parts must be Utf8 entries. After a bad name the descriptor is not
    // looked up, so one damaged entry gives one message.
    const char* name = file.utf8At(nameIndex_);
    const char* descriptor = name != nullptr ? file.utf8At(descriptorIndex_) : nullptr;
    return file.make<CONSTANT_NameAndType_info>(name != nullptr ? name : "",
                                                descriptor != nullptr ? descriptor : "");
}

void ref_info::dump(std::ostream& out) const {
    // The name-and-type part writes a '::' of its own, so a method prints as
    // java/lang/String::length::()I. Without that part the text ends after the first '::'.
    out << class_ << "::";
    if (nameAndType_ != nullptr)
        nameAndType_->dump(out);
}
const char* ref_info::className() const {
    return "ref_info";
}
const char* CONSTANT_Fieldref_info::className() const {
    return "CONSTANT_Fieldref_info";
}
const char* CONSTANT_Methodref_info::className() const {
    return "CONSTANT_Methodref_info";
}
const char* CONSTANT_InterfaceMethodref_info::className() const {
    return "CONSTANT_InterfaceMethodref_info";
}

bool ref_info_raw::load(ClassFileInput& in, ClassFile&) {
    classIndex_ = in.readU2();
    nameAndTypeIndex_ = in.readU2();
    return !in.truncated();
}
const char* ref_info_raw::className() const {
    return "ref_info";
}
cp_info* ref_info_raw::resolve(ClassFile& file) {
    // A reference names a Class and a NameAndType, and those name only Utf8
    // entries, so resolving never comes back to this slot.
    cp_info* owner = file.entryAt(classIndex_, 7);
    // Looked up only when the class was found, which keeps a damaged reference to one message.
    cp_info* nameAndType = owner != nullptr ? file.entryAt(nameAndTypeIndex_, 12) : nullptr;
    const char* classText = owner != nullptr ? owner->str() : "";
    // The cast relies on entryAt: it has checked for tag 12 and returns the resolved form, which
    // for that tag is a CONSTANT_NameAndType_info. A null stays null.
    auto* resolvedNameAndType = static_cast<CONSTANT_NameAndType_info*>(nameAndType);
    switch (tag()) {
    case 9:
        return file.make<CONSTANT_Fieldref_info>(classText, resolvedNameAndType);
    case 10:
        return file.make<CONSTANT_Methodref_info>(classText, resolvedNameAndType);
    // newConstant makes references for tags 9, 10 and 11 only, so this case is 11.
    default:
        return file.make<CONSTANT_InterfaceMethodref_info>(classText, resolvedNameAndType);
    }
}
const char* CONSTANT_Fieldref_info_raw::className() const {
    return "CONSTANT_Fieldref_info_raw";
}
const char* CONSTANT_Methodref_info_raw::className() const {
    return "CONSTANT_Methodref_info_raw";
}
const char* CONSTANT_InterfaceMethodref_info_raw::className() const {
    return "CONSTANT_InterfaceMethodref_info_raw";
}

// --------------------------------------------------------------- attributes

attribute_info::~attribute_info() = default;

bool attribute_info::load(ClassFileInput& in, ClassFile&) {
    // The name index was consumed by loadAttributes, so the length comes next. Skipping that many
    // bytes lets an attribute of unknown name pass without ending the load.
    uint32_t length = in.readU4();
    return !in.truncated() && in.skip(length);
}

void attribute_info::dump(std::ostream& out) const {
    out << name_;
}

bool SourceFile_attribute::load(ClassFileInput& in, ClassFile& file) {
    // The length is read to get past it; what follows is read by its fixed layout. The other
    // attribute readers below do the same.
    in.readU4();
    sourceFileIndex_ = in.readU2();
    return !in.truncated() && file.utf8At(sourceFileIndex_) != nullptr;
}

bool ConstantValue_attribute::load(ClassFileInput& in, ClassFile& file) {
    in.readU4();
    valueIndex_ = in.readU2();
    if (in.truncated())
        return false;
    cp_info* value = file.entryAt(valueIndex_, 0);
    if (value == nullptr)
        return false;
    // The entry is resolved by now, so a resolved String has to answer the same tag as its raw
    // form. The tag checks in entryAt depend on this too, since they may meet either form.
    int tag = value->tag();
    // By the tags in newConstant these are Integer, Float, Long, Double and String. An entry of
    // another kind exists but cannot be a constant's value, so its index is reported as bad.
    if ((tag >= 3 && tag <= 6) || tag == 8)
        return true;
    file.badIndex(valueIndex_);
    return false;
}

Code_attribute::~Code_attribute() = default;

bool Code_attribute::load(ClassFileInput& in, ClassFile& file) {
    in.readU4();
    maxStack_ = in.readU2();
    maxLocals_ = in.readU2();
    codeLength_ = in.readU4();
    // The bytecode is not kept; the reader only moves past it to the exception table.
    if (in.truncated() || !in.skip(codeLength_))
        return false;
    uint16_t count = in.readU2();
    // Eight bytes a row, for the four two-byte fields read below: 100 rows need 800 bytes, and
    // nothing is reserved before that is known.
    if (!in.expect(uint64_t(count) * 8))
        return false;
    exceptions_.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        exception_table_entry row;
        row.startPc = in.readU2();
        row.endPc = in.readU2();
        row.handlerPc = in.readU2();
        row.catchType = in.readU2();
        // Zero names no class: such a handler catches everything. Any other value has to lead to a
        // Class entry.
        if (row.catchType != 0 && file.entryAt(row.catchType, 7) == nullptr)
            return false;
        exceptions_.push_back(row);
    }
    // The nested attributes, such as line numbers and local variables, go through the same loader
    // as the outer ones, which counts the depth.
    return file.loadAttributes(in, attributes_);
}

bool LineNumberTable_attribute::load(ClassFileInput& in, ClassFile&) {
    in.readU4();
    uint16_t count = in.readU2();
    if (!in.expect(uint64_t(count) * 4))
        return false;
    rows_.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        Row row;
        row.startPc = in.readU2();
        row.lineNumber = in.readU2();
        rows_.push_back(row);
    }
    // The rows were checked against the bytes left before the loop, so no read in it can fall
    // short and nothing remains to test.
    return true;
}

bool LocalVariableTable_attribute::load(ClassFileInput& in, ClassFile& file) {
    in.readU4();
    uint16_t count = in.readU2();
    if (!in.expect(uint64_t(count) * 10))
        return false;
    rows_.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        Row row;
        row.startPc = in.readU2();
        row.length = in.readU2();
        row.nameIndex = in.readU2();
        row.descriptorIndex = in.readU2();
        row.index = in.readU2();
        // Both indexes are checked while loading, and the first bad one ends the load, with the
        // rows before it still in the list.
        if (file.utf8At(row.nameIndex) == nullptr || file.utf8At(row.descriptorIndex) == nullptr)
            return false;
        rows_.push_back(row);
    }
    return true;
}

member_info::~member_info() = default;

// ---------------------------------------------------------------- ClassFile

ClassFile::ClassFile(JavaMessageStrategy& messages) : messages_(messages) {}

ClassFile::~ClassFile() = default;

void ClassFile::clear() {
    // Attributes and members hold texts of the pool; they go first.
    attributes_.clear();
    methods_.clear();
    fields_.clear();
    interfaces_.clear();
    superClass_ = nullptr;
    thisClass_ = nullptr;
    accessFlags_ = JavaModifiers();
    // Pool entries point into the text store, so they go before texts_ is released; the arena is
    // emptied only after the lists and the pool have given up their parts.
    pool_.clear();
    constantCount_ = 0;
    texts_.reset();
    arena_.clear();
    textsUsed_ = 0;
    textsSize_ = 0;
    // A load brings this back to zero by itself unless an exception cuts it short. A value left
    // over would use up part of the next file's nesting allowance.
    attributeDepth_ = 0;
    failed_ = false;
    reported_ = false;
}

void ClassFile::report(const std::string& text) {
    // The two flags differ: failed_ makes load() answer false, while reported_ also keeps it from
    // adding a truncation message to the one printed here.
    failed_ = true;
    reported_ = true;
    messages_.print(CountedRef<Message>(new JavaMessage(true, text)));
}

void ClassFile::badIndex(unsigned index) {
    // Past the end of a truncated input every index reads as 0xFFFF; the
    // truncation is what gets reported.
    if (input_ != nullptr && input_->truncated()) {
        // reported_ stays as it was, so that load() can still report the truncation.
        failed_ = true;
        return;
    }
    report("Bad constant-pool index in .class file (" + std::to_string(index) + ")");
}

const char* ClassFile::keepText(const unsigned char* bytes, std::size_t length) {
    // The store was sized for the whole input when the load began; the
    // bytes come from that input, so they always fit.
    if (length + 1 > textsSize_ - textsUsed_)
        return "";
    // Space is handed out front to back and not given back singly; a text of 3 bytes takes 4. The
    // store does not grow or move during a load, so earlier pointers stay good.
    char* text = texts_.get() + textsUsed_;
    std::memcpy(text, bytes, length);
    text[length] = '\0';
    textsUsed_ += length + 1;
    return text;
}

cp_info* ClassFile::constant(int index) const {
    // Index 0 is no entry. The second slot of a Long or Double is inside the range but empty, so
    // it gives null as well.
    if (index <= 0 || index >= constantCount_)
        return nullptr;
    return pool_[std::size_t(index)].get();
}

cp_info* ClassFile::resolvedConstant(int index) {
    if (index <= 0 || index >= constantCount_ || !pool_[std::size_t(index)])
        return nullptr;
    // The reference stays valid across resolve(), which may replace other slots but does not
    // resize pool_. Afterwards the raw entry is no longer in the pool, so pointers to it must not
    // be kept.
    ClassFilePart<cp_info>& slot = pool_[std::size_t(index)];
    cp_info* resolved = slot->resolve(*this);
    if (resolved != slot.get())
        slot.reset(resolved);
    return resolved;
}

cp_info* ClassFile::entryAt(unsigned index, int tag) {
    cp_info* entry = constant(int(index));
    // The kind is checked before resolving, so a wrong entry is turned away without following what
    // it names. Tag 0 accepts any kind.
    if (entry == nullptr || (tag != 0 && entry->tag() != tag)) {
        badIndex(index);
        return nullptr;
    }
    return resolvedConstant(int(index));
}

const char* ClassFile::utf8At(unsigned index) {
    cp_info* entry = entryAt(index, 1);
    return entry != nullptr ? entry->str() : nullptr;
}

const char* ClassFile::textAt(unsigned index) {
    cp_info* entry = constant(int(index));
    if (entry == nullptr) {
        badIndex(index);
        return nullptr;
    }
    // Only a Utf8 entry carries a name; taking the text of any other kind
    // without resolving it keeps entries that name each other from looping.
    return entry->tag() == 1 ? entry->str() : "";
}

field_info* ClassFile::field(int index) const {
    // Here the index comes from the caller and not from the file, so a bad one gives null without
    // a message or a failed load.
    if (index < 0 || index >= fieldCount())
        return nullptr;
    return fields_[std::size_t(index)].get();
}

method_info* ClassFile::method(int index) const {
    if (index < 0 || index >= methodCount())
        return nullptr;
    return methods_[std::size_t(index)].get();
}

attribute_info* ClassFile::attribute(int index) const {
    if (index < 0 || index >= attributeCount())
        return nullptr;
    return attributes_[std::size_t(index)].get();
}

const char* ClassFile::superClassName() const {
    // Null when the file gives 0 as its superclass index, as java/lang/Object does.
    return superClass_ != nullptr ? superClass_->str() : nullptr;
}

const char* ClassFile::interfaceName(int index) const {
    if (index < 0 || index >= interfaceCount())
        return nullptr;
    // read() puts only found entries in this list, so the entry needs no null test.
    return interfaces_[std::size_t(index)]->str();
}

cp_info* ClassFile::newConstant(int tag) {
    // Classes, strings, references and name-and-type pairs start out raw, since they hold indexes
    // of entries that may not have been read yet. The other kinds are complete once loaded.
    switch (tag) {
    case 1:
        return make<CONSTANT_Utf8_info>();
    case 2:
        return make<CONSTANT_Unicode_info>();
    case 3:
        return make<CONSTANT_Integer_info>();
    case 4:
        return make<CONSTANT_Float_info>();
    case 5:
        return make<CONSTANT_Long_info>();
    case 6:
        return make<CONSTANT_Double_info>();
    case 7:
        return make<CONSTANT_Class_info_raw>();
    case 8:
        return make<CONSTANT_String_info_raw>();
    case 9:
        return make<CONSTANT_Fieldref_info_raw>();
    case 10:
        return make<CONSTANT_Methodref_info_raw>();
    case 11:
        return make<CONSTANT_InterfaceMethodref_info_raw>();
    case 12:
        return make<CONSTANT_NameAndType_info_raw>();
    default:
        // An unknown tag has to end the load: without the kind, the entry's size and so the start
        // of the next entry cannot be known.
        report("Bad tag in .class file (" + std::to_string(tag) + ")");
        return nullptr;
    }
}

attribute_info* ClassFile::newAttribute(int nameIndex) {
    cp_info* entry = constant(nameIndex);
    if (entry == nullptr) {
        badIndex(unsigned(nameIndex));
        return nullptr;
    }
    if (entry->tag() != 1) {
        report("Bad attribute: type " + std::to_string(entry->tag()));
        return nullptr;
    }
    const char* name = entry->str();
    // Each keyword is compared over its own length, so a longer name that
    // begins with one counts as that keyword.
    if (std::strncmp(name, "SourceFile", 10) == 0)
        return make<SourceFile_attribute>(name);
    // No keyword here begins another, so the order of these tests does not affect the result.
    if (std::strncmp(name, "ConstantValue", 13) == 0)
        return make<ConstantValue_attribute>(name);
    if (std::strncmp(name, "Code", 4) == 0)
        return make<Code_attribute>(name);
    if (std::strncmp(name, "LineNumberTable", 15) == 0)
        return make<LineNumberTable_attribute>(name);
    if (std::strncmp(name, "LocalVariableTable", 18) == 0)
        return make<LocalVariableTable_attribute>(name);
    return make<attribute_info>(name);
}

bool ClassFile::loadAttributes(ClassFileInput& in,
                               std::vector<ClassFilePart<attribute_info>>& list) {
    uint16_t count = in.readU2();
    if (!in.expect(uint64_t(count) * attributeRecordSize))
        return false;
    // The depth counts the lists open at once: a method's list is the first, that of its Code
    // attribute the second. With eight open, a further list is refused only if it has something in
    // it.
    if (count > 0 && attributeDepth_ >= maxAttributeDepth) {
        report("Attributes nested too deeply in .class file");
        return false;
    }
    ++attributeDepth_;
    list.reserve(count);
    bool ok = true;
    for (uint16_t i = 0; ok && i < count; ++i) {
        uint16_t nameIndex = in.readU2();
        attribute_info* attribute = newAttribute(nameIndex);
        if (attribute == nullptr) {
            ok = false;
            break;
        }
        // The list takes the attribute before it is loaded, so it has an owner also when load()
        // fails.
        list.emplace_back(attribute);
        // The result of load() is not enough alone: a read past the end or a reported problem also
        // stops the loop, before the next record is read from a wrong place.
        ok = attribute->load(in, *this) && !in.truncated() && !failed_;
    }
    // Each path after the increment has to come through here, which is why the loop breaks on
    // failure and does not return.
    --attributeDepth_;
    return ok;
}

bool ClassFile::readMembers(ClassFileInput& in, bool methods) {
    uint16_t count = in.readU2();
    if (!in.expect(uint64_t(count) * memberRecordSize))
        return false;
    if (methods)
        methods_.reserve(count);
    else
        fields_.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        member_info* member;
        if (methods)
            member = methods_.emplace_back(make<method_info>()).get();
        else
            member = fields_.emplace_back(make<field_info>()).get();
        member->accessFlags_ = JavaModifiers(in.readU2());
        const char* name = utf8At(in.readU2());
        // After a bad name the descriptor's two bytes stay unread. That leaves the cursor in the
        // wrong place, but the whole load is given up just below.
        const char* descriptor = name != nullptr ? utf8At(in.readU2()) : nullptr;
        if (in.truncated() || descriptor == nullptr)
            return false;
        member->name_ = name;
        member->descriptor_ = descriptor;
        if (!loadAttributes(in, member->attributes_))
            return false;
    }
    return true;
}

bool ClassFile::read(ClassFileInput& in) {
    if (in.readU4() != 0xCAFEBABE)
        in.readU4();
    // The minor number comes first in the file: bytes 00 03 00 2D give 3 and 45.
    uint16_t minor = in.readU2();
    uint16_t major = in.readU2();
    // A version read from bytes the file does not have is no version.
    if (in.truncated())
        return false;
    if (major != 45 || minor != 3) {
        report("Unsupported version of .class file: " + std::to_string(major) + "." +
               std::to_string(minor) + " (expected 45.3)");
        return false;
    }

    // The count is one more than the highest index: 10 stands for entries 1 to 9, and slot 0 stays
    // empty.
    constantCount_ = in.readU2();
    pool_.resize(std::size_t(constantCount_));
    for (int i = 1; i < constantCount_; ++i) {
        // The end of the input reads as the tag 255, which no class file
        // holds: the process ends.
        int tag = in.atEnd() ? 0xFF : in.readU1();
        if (tag == 0xFF)
            platformExit(1);
        cp_info* entry = newConstant(tag);
        if (entry == nullptr)
            return false;
        // The slot owns the entry before load() runs, so a failed load does not leave it without
        // an owner.
        pool_[std::size_t(i)].reset(entry);
        if (!entry->load(in, *this))
            return false;
        // A Long or Double takes two indexes: one at 5 leaves slot 6 empty, and the next entry
        // goes to 7.
        if (tag == 5 || tag == 6)
            ++i;
    }
    // This needs a pass of its own because an entry may name a later one, as a Class at 1 with its
    // name at 2. Entries replaced earlier, on behalf of a reference, answer themselves here.
    for (int i = 1; i < constantCount_; ++i) {
        if (pool_[std::size_t(i)])
            resolvedConstant(i);
        if (failed_)
            return false;
    }

    accessFlags_ = JavaModifiers(in.readU2());
    thisClass_ = entryAt(in.readU2(), 7);
    if (thisClass_ == nullptr)
        return false;
    uint16_t superIndex = in.readU2();
    // With index 0 superClass_ keeps the null that clear() gave it.
    if (superIndex != 0) {
        superClass_ = entryAt(superIndex, 7);
        if (superClass_ == nullptr)
            return false;
    }
    uint16_t interfaceCount = in.readU2();
    if (!in.expect(uint64_t(interfaceCount) * 2))
        return false;
    interfaces_.reserve(interfaceCount);
    for (uint16_t i = 0; i < interfaceCount; ++i) {
        cp_info* entry = entryAt(in.readU2(), 7);
        if (entry == nullptr)
            return false;
        interfaces_.push_back(entry);
    }
    if (in.truncated())
        return false;
    // The calls follow the order of the file, fields, methods, then the class's own attributes, as
    // each starts where the last one left the cursor.
    return readMembers(in, false) && readMembers(in, true) && loadAttributes(in, attributes_);
}

bool ClassFile::load(const unsigned char* data, std::size_t size) {
    clear();
    // The count may include errors from before this load, so only an increase counts against this
    // file.
    int errorsBefore = messages_.errorCount();
    // Every text is a copy of input bytes with one terminator in place of
    // the three bytes of its entry's tag and length: room for all of them.
    textsSize_ = size + 1;
    // A text of 5 bytes takes 8 in the file and 6 here. The one byte added to the size keeps the
    // store from being empty for an empty input.
    texts_.reset(new char[textsSize_]);
    // The parts of a file take about twice its bytes and a few hundred
    // more: one chunk holds most. A huge file takes its memory as it is
    // used, a quarter megabyte at a time.
    arena_.setChunkSize(
        static_cast<int>(std::min<std::size_t>(2 * size + 512, std::size_t(1) << 18)));
    ClassFileInput in(data, size);
    // The input is known only while it is read, also when a fuzz build
    // throws out of the read.
    struct Reading {
        // A reference to the member input_ itself, so the destructor resets that and not a copy.
        // It has to be set before read(), since badIndex asks it whether the data ran out.
        ClassFileInput*& input;
        ~Reading() { input = nullptr; }
    } reading{input_ = &in};
    // A file cut short is reported once, unless something read from the
    // missing bytes was reported already.
    if (!read(in) && in.truncated() && !reported_)
        report("Truncated .class file");
    // Wherever read() gives false, failed_ is set by now, by a bad index, a report or the
    // truncation message above, so its result need not be kept.
    return !failed_ && messages_.errorCount() == errorsBefore;
}

bool ClassFile::load(std::istream& in) {
    std::string bytes;
    char buffer[8192];
    // The last read usually falls short and fails the stream, yet gcount() still tells what it
    // got: 10000 bytes arrive as 8192 and then 1808.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, std::size_t(in.gcount()));
    return load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool ClassFile::load(const Fileunit& unit) {
    std::string path = unit.path();
    if (!unit.entry().empty()) {
        // An archive the cache holds is known to exist; only the first read
        // of an archive probes for it.
        if (!zip_is_open(path) && !fileExists(path))
            return false;
        long size = 0;
        char* bytes = zip_read_entry(path, unit.entry(), size);
        bool loaded = bytes != nullptr && size > 0 &&
                      load(reinterpret_cast<const unsigned char*>(bytes), std::size_t(size));
        // Freed whether or not the load worked; free accepts null. The texts were copied, so
        // nothing loaded points into this buffer.
        std::free(bytes);
        return loaded;
    }
    // A plain file is not probed first: one that is missing, or no regular
    // file, does not open, and answers false as a failed probe would.
    int fd = platformOpenRawFile(path);
    if (fd < 0)
        return false;
    long long length = 0;
    std::string bytes;
    bool read = platformRawFileLength(fd, length) && length >= 0;
    if (read) {
        bytes.resize(std::size_t(length));
        // An empty file skips the read and still goes to load(), which reports it as truncated.
        read = length == 0 || platformReadRawFile(fd, 0, bytes.data(), bytes.size());
    }
    // Closed before the bytes are parsed, whether or not they could be read.
    platformCloseRawFile(fd);
    return read && load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
