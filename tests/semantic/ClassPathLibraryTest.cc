// The full class library a user puts on the class path, made from the
// installed JDK by tools/make-classlib: every class loads without a
// message, and everything it names is on the class path.
#include "ClassFileTestSupport.h"
#include "support/Zip.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

// Keeps each node a lookup offers it. Because accept answers false, it never settles on one, so
// the library test can examine all the nodes found under a member's name.
class CollectingClient : public LookupClient {
public:
    bool accept(Node* node) override {
        nodes.push_back(node);
        return false;
    }
    // One client serves the members in turn, so the nodes of the previous name must go too; left
    // in place, they would hide a lookup that finds nothing.
    void reset() override {
        LookupClient::reset();
        nodes.clear();
    }
    std::vector<Node*> nodes;
};

class ClassPathLibrary : public ClassPathTest {
protected:
    // Runs once, so the suite shares one archive. Without java it returns with directory still
    // null, which SetUp takes as the sign to skip; a script that fails leaves directory set and
    // built false, and SetUp then fails the test.
    static void SetUpTestSuite() {
        if (runShell("command -v java >/dev/null 2>&1") != 0)
            return;
        directory = new TempDir;
        archive = directory->file("classes.zip");
        built = runShell("'" LINTARA_SOURCE_DIR "/tools/make-classlib' '" + archive +
                         "' >/dev/null") == 0;
    }
    static void TearDownTestSuite() {
        delete directory;
        directory = nullptr;
    }
    void SetUp() override {
        ClassPathTest::SetUp();
        if (directory == nullptr)
            GTEST_SKIP() << "java is not installed: the full class library cannot be made";
        ASSERT_TRUE(built) << "tools/make-classlib failed";
    }

    static TempDir* directory;
    static std::string archive;
    static bool built;
};

TempDir* ClassPathLibrary::directory = nullptr;
std::string ClassPathLibrary::archive;
bool ClassPathLibrary::built = false;

TEST_F(ClassPathLibrary, EveryClassLoadsAndFindsAllItNames) {
    GlobalDictionary& global = classPath({archive});
    std::vector<std::string> classes;
    int count = zip_entry_count(archive);
    for (int i = 0; i < count; ++i) {
        std::string name = zip_entry_name(i);
        // The size test leaves out an entry named just ".class", which would give an empty class
        // name.
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".class") == 0)
            classes.push_back(name.substr(0, name.size() - 6));
    }
    ASSERT_GT(classes.size(), 3000u);

    RemoteUserType* object = remote("java/lang/Object");
    ASSERT_NE(object, nullptr);
    size_t members = 0;
    CollectingClient client;
    for (const std::string& name : classes) {
        RemoteUserType* type = asRemoteUserType(global.lookupPath(name));
        ASSERT_NE(type, nullptr) << name;
        ASSERT_TRUE(type->ensureLoaded()) << name;
        auto* dictionary = static_cast<ClassFileDictionary*>(type->dictionary());
        ASSERT_TRUE(dictionary->isLoaded()) << name;
        ClassFile& reader = dictionary->reader();

        // Every member resolves: each type its descriptors name is found.
        for (int i = 0; i < reader.fieldCount() + reader.methodCount(); ++i) {
            // One index runs over fields and then methods: with 3 fields and 2 methods, i = 3 is
            // method 0 and i = 4 is method 1.
            const char* member = i < reader.fieldCount()
                                     ? reader.field(i)->name()
                                     : reader.method(i - reader.fieldCount())->name();
            // Constructors and static initialisers are named <init> and <clinit> in class files.
            if (member[0] == '<')
                continue;
            client.reset();
            type->lookup(GlobalDictionary::internText(member), client);
            ASSERT_FALSE(client.nodes.empty()) << name << "." << member;
            for (Node* node : client.nodes)
                ASSERT_FALSE(node->isA(NodeCategory::ClassFileMember)) << name << "." << member;
            // Overloads share a name that is looked up once for each of them, so this total is no
            // count of distinct members and is only held against a lower bound.
            members += client.nodes.size();
        }
        EXPECT_EQ(UserTypeList::length(type->interfaces()), reader.interfaceCount()) << name;

        // The super-class chain reaches Object; a cycle would end the walk.
        std::unordered_set<ReferenceType*> seen;
        ReferenceType* top = type;
        while (top->superclass() != nullptr && seen.insert(top).second)
            top = top->superclass();
        EXPECT_EQ(top, object) << name;
        // Checked per class, so that a failure names the class that caused the message. The
        // streamed part is evaluated only on failure, when texts() has an element 0.
        ASSERT_TRUE(engine.texts().empty()) << name << ": " << engine.texts()[0];
    }
    EXPECT_GT(members, 30000u);
}

} // namespace
