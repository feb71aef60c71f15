// Damaged class files kept from fuzzing: each fails its load with its
// message, through the reader and through a class-file dictionary (whose
// reader skips more attributes by their length, and so stops elsewhere),
// and the one whose pool runs into the tag 255 ends the process.
#include "ClassFileTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::string fixture(const char* name) {
    return LINTARA_SOURCE_DIR "/tests/data/classfile/" + std::string(name);
}

struct Fixture {
    const char* file;
    const char* readerMessage;     // none: it loads
    const char* dictionaryMessage; // the same through a dictionary
};

const Fixture fixtures[] = {
    {"bad-index.class", "Bad constant-pool index in .class file (65299)", nullptr},
    {"truncated.class", "Truncated .class file", "Truncated .class file"},
    {"bad-tag.class", "Bad tag in .class file (115)", "Bad tag in .class file (115)"},
    {"bad-attribute.class", "Bad attribute: type 3",
     "Bad constant-pool index in .class file (1280)"},
    {"mutated.class", nullptr, nullptr},
};

using ClassFileFixtures = ClassPathTest;

TEST_F(ClassFileFixtures, TheReaderAnswersEachWithItsMessage) {
    for (const Fixture& f : fixtures) {
        RecordingChannel messages;
        ClassFile reader(messages.channel);
        EXPECT_EQ(reader.load(Fileunit(fixture(f.file))), f.readerMessage == nullptr) << f.file;
        if (f.readerMessage == nullptr) {
            EXPECT_TRUE(messages.texts().empty()) << f.file;
        } else {
            EXPECT_EQ(messages.texts(), std::vector<std::string>{f.readerMessage}) << f.file;
        }
    }
}

TEST_F(ClassFileFixtures, DictionariesOverThemStayUsable) {
    classPath({classLibrary() + "/classes"});
    for (const Fixture& f : fixtures) {
        engine.texts().clear();
        Identifier* name = id("Fixture");
        auto* type = new RemoteUserType(nullptr, name, name);
        auto* dictionary = new ClassFileDictionary(&engine, type, Fileunit(fixture(f.file)));
        type->setDictionary(dictionary);
        EXPECT_TRUE(type->ensureLoaded()) << f.file;
        if (f.dictionaryMessage != nullptr) {
            EXPECT_FALSE(dictionary->isLoaded()) << f.file;
            EXPECT_EQ(engine.texts(),
                      (std::vector<std::string>{f.dictionaryMessage,
                                                "Unable to read .class file: " + fixture(f.file)}))
                << f.file;
            EXPECT_EQ(FirstMatchClient(type, id("length")).result(), nullptr);
        } else {
            ASSERT_TRUE(dictionary->isLoaded()) << f.file;
            // Every member resolves, whatever its descriptor names.
            ClassFile& reader = dictionary->reader();
            // Constructors are named after the class the file names.
            std::string self = reader.thisClass()->str();
            Identifier* constructorName =
                GlobalDictionary::internText(self.substr(self.rfind('/') + 1));
            for (int i = 0; i < reader.fieldCount() + reader.methodCount(); ++i) {
                const char* member = i < reader.fieldCount()
                                         ? reader.field(i)->name()
                                         : reader.method(i - reader.fieldCount())->name();
                if (member[0] == '<' && member[1] == 'c')
                    continue;
                Identifier* memberId =
                    member[0] == '<' ? constructorName : GlobalDictionary::internText(member);
                Node* found = FirstMatchClient(type, memberId).result();
                ASSERT_NE(found, nullptr) << f.file << ": " << member;
                EXPECT_FALSE(found->isA(NodeCategory::ClassFileMember)) << member;
            }
        }
        delete type;
    }
    // The mutated file names an interface and a type that do not exist.
    EXPECT_EQ(engine.texts(),
              (std::vector<std::string>{"Cannot find interface java/io/Serializqble for class "
                                        "Fixture",
                                        "Unable to find type java/lang/\x13tring"}));
}

TEST_F(ClassFileFixtures, APoolThatRunsIntoTheTag255EndsTheProcess) {
    RecordingChannel messages;
    ClassFile reader(messages.channel);
    EXPECT_EXIT(reader.load(Fileunit(fixture("ends-at-a-tag.class"))), testing::ExitedWithCode(1),
                "^$");
}

} // namespace
