// The class-file reader: versions, the constant pool and its resolution,
// members, attributes, and files that are damaged or cut short.
#include "semantic/ClassFile.h"

#include "ClassFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Feeds byte strings to a ClassFile through a string stream, then checks what the reader answers
// and which messages it left on its channel. Bytes come mostly from ClassFileBuilder, often by
// taking the sample class and damaging one part, and otherwise from the test library or literal
// text. Loaded ties a reader to a recording channel, so a test can look at the result, the tables
// and the texts together. Refused input is expected to leave a single message, except where the
// process ends or the channel's error limit holds the message back. Those process-ending inputs
// run as death tests, and the cut test has to skip them.
struct Loaded {
    // Must stay declared before file: members are initialised in declaration order, and file is
    // built from messages.channel.
    RecordingChannel messages;
    ClassFile file{messages.channel};
    bool ok = false;
    explicit Loaded(const std::string& bytes) { ok = load(bytes); }
    // Can be called again on the same reader. Clearing the texts first means that texts() holds
    // just the messages of the latest load.
    bool load(const std::string& bytes) {
        messages.texts().clear();
        std::istringstream in(bytes);
        return file.load(in);
    }
    std::vector<std::string>& texts() { return messages.texts(); }
};

// Answers the empty string when the file can't be opened, so a caller has to check for that before
// blaming the reader.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A small class with one of everything the reader keeps.
ClassFileBuilder sampleClass() {
    ClassFileBuilder b;
    // Runs before anything else is added, so slot 1 is the Utf8 "p/Sample" and slot 2 its Class.
    // The damage cases further down use slot 1 as a known Utf8.
    b.setClass("p/Sample", "java/lang/Object");
    b.interfaces.push_back(unsigned(b.classNamed("java/lang/Runnable")));
    // Names and values used inside attributes need their slots first, because attribute() encodes
    // the index into bytes straight away.
    unsigned constant = unsigned(b.utf8("ConstantValue"));
    unsigned value = unsigned(b.integer(42));
    b.addField(0x19, "LIMIT", "I", {ClassFileBuilder::attribute(constant, u2(value))});
    b.addField(0x2, "name", "Ljava/lang/String;");
    unsigned code = unsigned(b.utf8("Code"));
    unsigned lines = unsigned(b.utf8("LineNumberTable"));
    std::string lineTable = ClassFileBuilder::attribute(lines, u2(1) + u2(0) + u2(7));
    // In order: stack 1, locals 1, a code length of 1 with its single byte, no exception handlers,
    // then one nested attribute. The code length takes four bytes, the other counts two.
    std::string body = u2(1) + u2(1) + u4(1) + u1(0xb1) + u2(0) + u2(1) + lineTable;
    b.addMethod(0x1, "<init>", "()V", {ClassFileBuilder::attribute(code, body)});
    b.addMethod(0x1, "run", "()V");
    unsigned source = unsigned(b.utf8("SourceFile"));
    b.attributes.push_back(
        ClassFileBuilder::attribute(source, u2(unsigned(b.utf8("Sample.java")))));
    return b;
}

TEST(ClassFileReader, ReadsTheSampleClass) {
    ClassFileBuilder b = sampleClass();
    Loaded l(b.bytes());
    // The first recorded message is printed on failure; the empty check keeps texts()[0] from
    // being read when there is none.
    ASSERT_TRUE(l.ok) << (l.texts().empty() ? "" : l.texts()[0]);
    EXPECT_TRUE(l.texts().empty());
    ClassFile& f = l.file;
    EXPECT_EQ(f.accessFlags().word(), 0x21u);
    EXPECT_STREQ(f.thisClass()->str(), "p/Sample");
    EXPECT_STREQ(f.superClassName(), "java/lang/Object");
    ASSERT_EQ(f.interfaceCount(), 1);
    EXPECT_STREQ(f.interfaceName(0), "java/lang/Runnable");
    // The count is the one stored in the file, one more than the last slot, since slot 0 is never
    // used. The sample fills slots 1 to 20, so both sides are 21.
    EXPECT_EQ(f.constantCount(), b.nextSlot);

    ASSERT_EQ(f.fieldCount(), 2);
    EXPECT_STREQ(f.field(0)->name(), "LIMIT");
    EXPECT_STREQ(f.field(0)->descriptor(), "I");
    EXPECT_EQ(f.field(0)->accessFlags().word(), 0x19u);
    ASSERT_EQ(f.field(0)->attributeCount(), 1);
    // The cast succeeds only if the reader built the class that belongs to the attribute's name,
    // so this checks the choice of type as well as the contents.
    auto* cv = dynamic_cast<ConstantValue_attribute*>(f.field(0)->attribute(0));
    ASSERT_NE(cv, nullptr);
    EXPECT_EQ(f.constant(cv->valueIndex())->className(), std::string("CONSTANT_Integer_info"));
    EXPECT_STREQ(f.field(1)->descriptor(), "Ljava/lang/String;");

    ASSERT_EQ(f.methodCount(), 2);
    EXPECT_STREQ(f.method(0)->name(), "<init>");
    auto* code = dynamic_cast<Code_attribute*>(f.method(0)->attribute(0));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->codeLength(), 1u);
    ASSERT_EQ(code->attributes().size(), 1u);
    auto* lineTable = dynamic_cast<LineNumberTable_attribute*>(code->attributes()[0].get());
    ASSERT_NE(lineTable, nullptr);
    ASSERT_EQ(lineTable->rows().size(), 1u);
    EXPECT_EQ(lineTable->rows()[0].lineNumber, 7);
    EXPECT_EQ(f.method(1)->attributeCount(), 0);

    ASSERT_EQ(f.attributeCount(), 1);
    auto* source = dynamic_cast<SourceFile_attribute*>(f.attribute(0));
    ASSERT_NE(source, nullptr);
    EXPECT_STREQ(f.constant(source->sourceFileIndex())->str(), "Sample.java");
    std::ostringstream dumped;
    // For a SourceFile the dump is the attribute's name alone, without the file name it refers to.
    f.attribute(0)->dump(dumped);
    EXPECT_EQ(dumped.str(), "SourceFile");

    // Out-of-range indexes answer none instead of reading past the tables.
    EXPECT_EQ(f.constant(0), nullptr);
    EXPECT_EQ(f.constant(f.constantCount()), nullptr);
    EXPECT_EQ(f.field(2), nullptr);
    EXPECT_EQ(f.method(-1), nullptr);
    EXPECT_EQ(f.interfaceName(1), nullptr);
}

TEST(ClassFileReader, ReadsTheTestLibrary) {
    std::string bytes = readFile(classLibrary() + "/classes/java/lang/String.class");
    ASSERT_FALSE(bytes.empty());
    Loaded l(bytes);
    ASSERT_TRUE(l.ok);
    EXPECT_STREQ(l.file.thisClass()->str(), "java/lang/String");
    EXPECT_STREQ(l.file.superClassName(), "java/lang/Object");
    EXPECT_FALSE(l.file.accessFlags().isSet(JavaModifiers::Interface));
    EXPECT_GT(l.file.methodCount(), 5);

    Loaded object(readFile(classLibrary() + "/classes/java/lang/Object.class"));
    ASSERT_TRUE(object.ok);
    // java/lang/Object has no super class. Its index is 0, which is allowed here and gives a null
    // name rather than an error.
    EXPECT_EQ(object.file.superClassName(), nullptr);

    Loaded runnable(readFile(classLibrary() + "/classes/java/lang/Runnable.class"));
    ASSERT_TRUE(runnable.ok);
    EXPECT_TRUE(runnable.file.accessFlags().isSet(JavaModifiers::Interface));
}

TEST(ClassFileReader, VersionsOtherThan45Point3AreRefused) {
    // A null message marks the version that must load. The 3.45 case holds the right numbers in
    // the wrong places, so a reader that took major before minor would accept it and fail the
    // test.
    struct {
        unsigned major, minor;
        const char* message;
    } cases[] = {
        {45, 3, nullptr},
        {45, 0, "Unsupported version of .class file: 45.0 (expected 45.3)"},
        {46, 0, "Unsupported version of .class file: 46.0 (expected 45.3)"},
        {3, 45, "Unsupported version of .class file: 3.45 (expected 45.3)"},
        {65535, 65535, "Unsupported version of .class file: 65535.65535 (expected 45.3)"},
    };
    for (const auto& c : cases) {
        ClassFileBuilder b = sampleClass();
        b.major = c.major;
        b.minor = c.minor;
        Loaded l(b.bytes());
        EXPECT_EQ(l.ok, c.message == nullptr) << c.major << "." << c.minor;
        if (c.message != nullptr) {
            EXPECT_EQ(l.texts(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(l.texts().empty());
        }
    }
}

TEST(ClassFileReader, AnotherMagicSkipsFourBytesWithoutAWord) {
    // The version comes from bytes 9 to 12 then: minor "or", major "ld".
    Loaded text("Hello, world! This is no class file.");
    // "Hell" stands where the magic would be and "o, w" is the skipped word. Then "or" is 0x6f72,
    // or 28530, and "ld" is 0x6c64, or 27748.
    EXPECT_FALSE(text.ok);
    EXPECT_EQ(text.texts(),
              std::vector<std::string>{"Unsupported version of .class file: 27748.28530 "
                                       "(expected 45.3)"});

    ClassFileBuilder b = sampleClass();
    b.magic = 0x12345678;
    std::string bytes = b.bytes();
    // Offset 4 is just behind the magic. Read as a version, the inserted word would be 3.45 and be
    // refused, so a successful load shows that it was skipped.
    bytes.insert(4, u4(0x2d0003)); // an ignored word, then the real version
    Loaded shifted(bytes);
    EXPECT_TRUE(shifted.ok);
    EXPECT_STREQ(shifted.file.thisClass()->str(), "p/Sample");
}

TEST(ClassFileReader, BadTagsAreReported) {
    // 0 and 13 lie just outside the tags 1 to 12, and 254 is the last value before 255, which
    // behaves differently (next test).
    for (unsigned tag : {0u, 13u, 100u, 254u}) {
        ClassFileBuilder b;
        b.utf8("A");
        b.entry(u1(tag) + u2(1));
        b.classRef(1);
        Loaded l(b.bytes());
        EXPECT_FALSE(l.ok);
        // A single message shows that reading stops at the bad tag: this class is 0 here too, and
        // would otherwise be reported as a bad index.
        EXPECT_EQ(l.texts(),
                  std::vector<std::string>{"Bad tag in .class file (" + std::to_string(tag) + ")"});
    }
}

TEST(ClassFileReaderDeath, TagByte255EndsTheProcess) {
    ClassFileBuilder b;
    b.utf8("A");
    b.entry(u1(255));
    std::string bytes = b.bytes();
    // The braces matter: Loaded(bytes); as a statement would declare a variable named bytes
    // instead of loading anything. The pattern "^$" demands that nothing is written to standard
    // error.
    EXPECT_EXIT(Loaded{bytes}, testing::ExitedWithCode(1), "^$");
}

TEST(ClassFileReaderDeath, EndOfInputAtATagEndsTheProcess) {
    ClassFileBuilder b = sampleClass();
    // Only the head is used, so the input ends right behind the last pool entry. With the full
    // bytes, the access flags would be read as the extra entry's tag.
    std::string head = b.head();
    // The pool says one entry more than there are bytes for.
    head[9] = char(head[9] + 1);
    EXPECT_EXIT(Loaded{head}, testing::ExitedWithCode(1), "^$");
    // The count itself cut short reads as 0xFF..: the first tag is missing.
    EXPECT_EXIT(Loaded{head.substr(0, 9)}, testing::ExitedWithCode(1), "^$");
}

TEST(ClassFileReader, EmptyPools) {
    // Slot 0 is counted but never stored, so a count of 1 holds no entries, just like a count of
    // 0.
    for (int count : {0, 1}) {
        ClassFileBuilder b;
        b.poolCountOverride = count;
        // The input can end after this class, because index 0 is refused before the super class is
        // read.
        std::string bytes = b.head() + u2(0x21) + u2(0);
        Loaded l(bytes);
        EXPECT_EQ(l.file.constantCount(), count);
        EXPECT_EQ(l.file.constant(1), nullptr);
        // No class can be named in an empty pool.
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.texts(),
                  std::vector<std::string>{"Bad constant-pool index in .class file (0)"});
    }
}

TEST(ClassFileReader, ReferencesResolveWhateverTheSlotOrder) {
    ClassFileBuilder b;
    // Slots: 1 Methodref(2, 3), 2 Class(4), 3 NameAndType(5, 6), 4..6 Utf8.
    b.ref(10, 2, 3);
    b.classRef(4);
    b.nameAndType(5, 6);
    b.utf8("p/Owner");
    b.utf8("run");
    b.utf8("(I)V");
    b.ref(9, 2, 3);
    b.ref(11, 2, 3);
    b.string(5);
    // Takes slots 10 and 11, which puts the Double in 12 and 13, the Float in 14 and the Unicode
    // entry in 15.
    b.longValue(1, 2);
    b.entry(u1(6) + u4(3) + u4(4), 2);
    b.entry(u1(4) + u4(0x3f800000));
    // The length counts 16-bit characters, not bytes: 2 here, followed by four bytes. A reader
    // that took it as bytes would be two bytes off for the rest of the file.
    b.entry(u1(2) + u2(2) + u2('h') + u2('i'));
    b.thisClass = 2;
    Loaded l(b.bytes());
    ASSERT_TRUE(l.ok) << (l.texts().empty() ? "" : l.texts()[0]);
    ClassFile& f = l.file;
    struct {
        int slot;
        const char* className;
        int tag;
        const char* str;
        const char* dump;
    } expected[] = {
        {1, "CONSTANT_Methodref_info", 10, "", "p/Owner::run::(I)V"},
        {2, "CONSTANT_Class_info", 7, "p/Owner", "p/Owner"},
        {3, "CONSTANT_NameAndType_info", 12, "", "run::(I)V"},
        {4, "CONSTANT_Utf8_info", 1, "p/Owner", "p/Owner"},
        {7, "CONSTANT_Fieldref_info", 9, "", "p/Owner::run::(I)V"},
        {8, "CONSTANT_InterfaceMethodref_info", 11, "", "p/Owner::run::(I)V"},
        {9, "CONSTANT_String_info", 8, "", "\"run\""},
        {10, "CONSTANT_Long_info", 5, "", ""},
        {12, "CONSTANT_Double_info", 6, "", ""},
        {14, "CONSTANT_Float_info", 4, "", ""},
        {15, "CONSTANT_Unicode_info", 2, "", "Unicode"},
    };
    for (const auto& e : expected) {
        cp_info* entry = f.constant(e.slot);
        ASSERT_NE(entry, nullptr) << e.slot;
        EXPECT_STREQ(entry->className(), e.className) << e.slot;
        EXPECT_EQ(entry->tag(), e.tag) << e.slot;
        // Of these entries only Class and Utf8 answer a text here. A String entry shows its text
        // through dump(), in quotes.
        EXPECT_STREQ(entry->str(), e.str) << e.slot;
        std::ostringstream out;
        entry->dump(out);
        EXPECT_EQ(out.str(), e.dump) << e.slot;
        EXPECT_EQ(f.resolvedConstant(e.slot), entry) << "resolved entries answer themselves";
    }
    // The slot after a Long or a Double stays empty.
    EXPECT_EQ(f.constant(11), nullptr);
    EXPECT_EQ(f.constant(13), nullptr);
    // The unchecked cast is sound because the loop above has already found slot 1 to be a
    // Methodref.
    auto* method = static_cast<ref_info*>(f.constant(1));
    EXPECT_EQ(method->nameAndType(), f.constant(3));
    // Texts are shared with the Utf8 entry, not copied.
    EXPECT_EQ(f.constant(2)->str(), f.constant(4)->str());
}

TEST(ClassFileReader, EntriesThatNameEachOtherEnd) {
    // Class entries whose names are other Class entries get the empty
    // name, also when they name each other or themselves.
    ClassFileBuilder b;
    // Slots 1 and 2 name each other and slot 3 names itself. The Integer is added before the Class
    // that refers to it, so it takes slot 4 and that Class slot 5.
    b.classRef(2);
    b.classRef(1);
    b.classRef(3);
    b.classRef(unsigned(b.integer(5)));
    b.thisClass = 1;
    Loaded l(b.bytes());
    ASSERT_TRUE(l.ok);
    for (int slot : {1, 2, 3, 5})
        EXPECT_STREQ(l.file.constant(slot)->str(), "") << slot;

    // A reference to itself is no class: the load fails instead of looping.
    ClassFileBuilder self;
    // Slot 1 gives itself as both class and name-and-type. The message names index 1, not the
    // unset this class 0, so the pool is resolved before this class is looked at.
    self.ref(10, 1, 1);
    Loaded s(self.bytes());
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.texts(), std::vector<std::string>{"Bad constant-pool index in .class file (1)"});
}

TEST(ClassFileReader, IndexesMustNameWhatTheirContextNeeds) {
    // Each case damages one index of an otherwise good class.
    struct Case {
        const char* what;
        void (*damage)(ClassFileBuilder&);
        unsigned index;
    };
    // Some cases only append a bad Fieldref, Methodref, NameAndType or String that nothing refers
    // to. They must fail as well, because pool entries are checked whether used or not.
    const Case cases[] = {
        {"this class 0", [](ClassFileBuilder& b) { b.thisClass = 0; }, 0},
        {"this class beyond the pool",
         [](ClassFileBuilder& b) { b.thisClass = unsigned(b.nextSlot); }, 0},
        {"this class a Utf8", [](ClassFileBuilder& b) { b.thisClass = 1; }, 1},
        {"super class the empty slot after a Long",
         [](ClassFileBuilder& b) { b.superClass = unsigned(b.longValue(0, 0) + 1); }, 0},
        {"interface 65535", [](ClassFileBuilder& b) { b.interfaces = {65535}; }, 65535},
        {"field name a Class", [](ClassFileBuilder& b) { b.fields[1].name = b.thisClass; }, 0},
        {"method descriptor 0", [](ClassFileBuilder& b) { b.methods[1].descriptor = 0; }, 0},
        {"Fieldref class a Utf8", [](ClassFileBuilder& b) { b.ref(9, 1, 1); }, 1},
        {"Methodref name-and-type a Class",
         [](ClassFileBuilder& b) { b.ref(10, b.thisClass, b.thisClass); }, 0},
        {"NameAndType name an Integer",
         [](ClassFileBuilder& b) { b.nameAndType(unsigned(b.integer(1)), 1); }, 0},
        {"String beyond the pool", [](ClassFileBuilder& b) { b.string(60000); }, 60000},
        {"ConstantValue a Utf8",
         [](ClassFileBuilder& b) {
             b.fields[0].attributes = {
                 ClassFileBuilder::attribute(unsigned(b.utf8("ConstantValue")), u2(1))};
         },
         1},
        {"SourceFile an empty slot",
         [](ClassFileBuilder& b) {
             // The two arguments may be evaluated in either order. The index lies beyond the pool
             // both ways, since utf8() adds a single slot and the index is five past nextSlot.
             b.attributes = {ClassFileBuilder::attribute(unsigned(b.utf8("SourceFile")),
                                                         u2(unsigned(b.nextSlot + 5)))};
         },
         0},
    };
    for (const Case& c : cases) {
        ClassFileBuilder b = sampleClass();
        c.damage(b);
        // An index of 0 in the table: only the start of the text is
        // checked.
        Loaded l(b.bytes());
        EXPECT_FALSE(l.ok) << c.what;
        ASSERT_EQ(l.texts().size(), 1u) << c.what;
        const std::string prefix = "Bad constant-pool index in .class file (";
        // rfind with position 0 can match only at the start, so this is a starts-with test.
        EXPECT_EQ(l.texts()[0].rfind(prefix, 0), 0u) << c.what << ": " << l.texts()[0];
        if (c.index != 0) {
            EXPECT_EQ(l.texts()[0], prefix + std::to_string(c.index) + ")") << c.what;
        }
    }
}

TEST(ClassFileReader, AttributeNames) {
    ClassFileBuilder b = sampleClass();
    // "Codex" begins with "Code" and is read as a Code attribute; "Cod" is one letter short of it
    // and is not. The pair pins down how the name is matched.
    unsigned codex = unsigned(b.utf8("Codex"));
    unsigned cod = unsigned(b.utf8("Cod"));
    unsigned sourceFile = unsigned(b.utf8("SourceFile"));
    unsigned name = unsigned(b.utf8("A.java"));
    // Stack 2, locals 3, two code bytes, no handlers and no nested attributes: a complete Code
    // body, so it can be read without relying on the stated length.
    std::string code = u2(2) + u2(3) + u4(2) + u2(0) + u2(0) + u2(0);
    b.methods[1].attributes = {
        // Read as Code whatever its length says.
        ClassFileBuilder::attributeWithLength(codex, 1000, code),
        // Skipped by its length.
        ClassFileBuilder::attribute(cod, "xyzzy"),
    };
    // A SourceFile whose length says 6 still takes exactly two bytes.
    b.attributes = {ClassFileBuilder::attributeWithLength(sourceFile, 6, u2(name))};
    Loaded l(b.bytes());
    ASSERT_TRUE(l.ok) << (l.texts().empty() ? "" : l.texts()[0]);
    ASSERT_EQ(l.file.method(1)->attributeCount(), 2);
    auto* asCode = dynamic_cast<Code_attribute*>(l.file.method(1)->attribute(0));
    ASSERT_NE(asCode, nullptr);
    EXPECT_EQ(asCode->maxStack(), 2);
    EXPECT_EQ(asCode->maxLocals(), 3);
    EXPECT_STREQ(l.file.method(1)->attribute(0)->name(), "Codex");
    // The skipped attribute still counts towards attributeCount() and keeps its name, though it
    // isn't a Code_attribute.
    EXPECT_EQ(dynamic_cast<Code_attribute*>(l.file.method(1)->attribute(1)), nullptr);
    EXPECT_STREQ(l.file.method(1)->attribute(1)->name(), "Cod");
    ASSERT_EQ(l.file.attributeCount(), 1);
    EXPECT_NE(dynamic_cast<SourceFile_attribute*>(l.file.attribute(0)), nullptr);
}

TEST(ClassFileReader, AnAttributeNameMustBeUtf8) {
    ClassFileBuilder b = sampleClass();
    // Slot 2, the sample's own Class entry, serves as the attribute name. The 7 in the message is
    // that entry's tag, not its index.
    b.attributes = {ClassFileBuilder::attribute(b.thisClass, "")};
    Loaded l(b.bytes());
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.texts(), std::vector<std::string>{"Bad attribute: type 7"});
}

TEST(ClassFileReader, NestedAttributesAreBounded) {
    ClassFileBuilder b = sampleClass();
    unsigned code = unsigned(b.utf8("Code"));
    // Builds from the inside out: an empty Code first, then depth - 1 wrappers that each hold the
    // previous one, with correct lengths throughout. The test fixes that 8 levels load and 50
    // don't, not where the limit lies between.
    auto nest = [&](int depth) {
        std::string attribute =
            ClassFileBuilder::attribute(code, u2(0) + u2(0) + u4(0) + u2(0) + u2(0));
        for (int i = 1; i < depth; ++i)
            attribute = ClassFileBuilder::attribute(code, u2(0) + u2(0) + u4(0) + u2(0) + u2(1) +
                                                              attribute);
        return attribute;
    };
    b.methods[1].attributes = {nest(8)};
    Loaded ok(b.bytes());
    EXPECT_TRUE(ok.ok) << (ok.texts().empty() ? "" : ok.texts()[0]);
    b.methods[1].attributes = {nest(50)};
    Loaded deep(b.bytes());
    EXPECT_FALSE(deep.ok);
    EXPECT_EQ(deep.texts(),
              std::vector<std::string>{"Attributes nested too deeply in .class file"});
}

TEST(ClassFileReader, LargeCountsAndIndexesAreOrdinary) {
    ClassFileBuilder b;
    // Pushes the slots that matter past 32767: "Big" gets 40001 and "high" 40005. Held in a signed
    // 16-bit value, such an index would turn negative.
    for (int i = 0; i < 40000; ++i)
        b.integer(uint32_t(i));
    b.setClass("Big", "java/lang/Object");
    unsigned high = unsigned(b.utf8("high"));
    // The flags word has just its top bit set, so sign extension would show up as a value other
    // than 0x8000.
    b.fields.push_back({0x8000, high, unsigned(b.utf8("J")), {}});
    ASSERT_GT(b.nextSlot, 40000);
    Loaded l(b.bytes());
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.file.constantCount(), b.nextSlot);
    EXPECT_STREQ(l.file.thisClass()->str(), "Big");
    EXPECT_STREQ(l.file.field(0)->name(), "high");
    EXPECT_EQ(l.file.field(0)->accessFlags().word(), 0x8000u);
}

TEST(ClassFileReader, Utf8BytesAreKeptAsStored) {
    ClassFileBuilder b;
    // The last three bytes encode a lone surrogate, which strict UTF-8 forbids. A reader that
    // validated or converted the text would not give the same bytes back.
    const std::string name = "p/Caf\xc3\xa9\xed\xa0\x80";
    b.setClass(name, "");
    Loaded l(b.bytes());
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(std::string(l.file.thisClass()->str()), name);
}

TEST(ClassFileReader, EveryCutFailsTheLoad) {
    ClassFileBuilder b = sampleClass();
    std::string bytes = b.bytes();
    std::vector<size_t> tags = b.tagOffsets();
    for (size_t length = 0; length < bytes.size(); ++length) {
        // Cuts in the pool count or just before a tag end the process (the
        // death tests above).
        if (length == 8 || length == 9 || std::count(tags.begin(), tags.end(), length) > 0)
            continue;
        Loaded l(bytes.substr(0, length));
        EXPECT_FALSE(l.ok) << length;
        // Also within the version: a version read past the end is none.
        EXPECT_EQ(l.texts(), std::vector<std::string>{"Truncated .class file"}) << length;
    }
}

TEST(ClassFileReader, HugeCountsInShortFilesFailAtOnce) {
    ClassFileBuilder b = sampleClass();
    std::string head = b.head() + u2(0x21) + u2(b.thisClass) + u2(0);
    // The tails put 65535 in turn on the interfaces, the fields and the attributes, with zero
    // counts before it and nothing behind it.
    for (std::string tail : {u2(65535), u2(0) + u2(65535), u2(0) + u2(0) + u2(0) + u2(65535)}) {
        Loaded l(head + tail);
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.texts(), std::vector<std::string>{"Truncated .class file"});
    }
    // A Utf8 entry longer than the file.
    ClassFileBuilder u;
    // Claims 60000 bytes of text but supplies three.
    u.entry(u1(1) + u2(60000) + "abc");
    Loaded l(u.head());
    EXPECT_EQ(l.texts(), std::vector<std::string>{"Truncated .class file"});
}

TEST(ClassFileReader, EveryLoadStartsFromAnEmptyReader) {
    ClassFileBuilder b = sampleClass();
    Loaded l(b.bytes());
    ASSERT_TRUE(l.ok);

    // Has no super class, members, interfaces or attributes, so anything left over from the sample
    // would show in the checks below.
    ClassFileBuilder other;
    other.setClass("q/Other", "");
    ASSERT_TRUE(l.load(other.bytes()));
    EXPECT_STREQ(l.file.thisClass()->str(), "q/Other");
    EXPECT_EQ(l.file.superClassName(), nullptr);
    EXPECT_EQ(l.file.fieldCount(), 0);
    EXPECT_EQ(l.file.methodCount(), 0);
    EXPECT_EQ(l.file.interfaceCount(), 0);
    EXPECT_EQ(l.file.attributeCount(), 0);

    // A failed load, then a good one on the same reader.
    ClassFileBuilder damaged = sampleClass();
    damaged.interfaces = {0};
    EXPECT_FALSE(l.load(damaged.bytes()));
    // Succeeds although the same channel has just been given an error: a failed load must not
    // count against the next one.
    ASSERT_TRUE(l.load(b.bytes()));
    EXPECT_TRUE(l.texts().empty());
    EXPECT_EQ(l.file.fieldCount(), 2);
    EXPECT_STREQ(l.file.interfaceName(0), "java/lang/Runnable");
}

TEST(ClassFileReader, ErrorsCountedOnTheChannelFailTheLoad) {
    // Even when the channel's limit refuses to pass the message on.
    ClassFileBuilder b = sampleClass();
    Loaded l(b.bytes());
    ASSERT_TRUE(l.ok);
    // With a limit of 1 even the first error is counted but not passed on. The load therefore has
    // to fail without any text having been recorded.
    l.messages.channel.setErrorLimit(1);
    b.major = 44;
    EXPECT_FALSE(l.load(b.bytes()));
    EXPECT_TRUE(l.texts().empty());
    EXPECT_EQ(l.messages.channel.errorCount(), 1);
}

} // namespace
