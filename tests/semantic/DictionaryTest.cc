// Dictionaries, packages and imports: bucket choice, name identity,
// duplicates, the order of package and import lookups, and who frees what.
#include "semantic/ImportDictionary.h"

#include "SemanticFixture.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

// The two helpers return the nodes a lookup hands out, in the order it hands them out. Tests
// compare the whole vector, so a wrong order, a missing node and a surplus node all fail.
class Dictionaries : public SemanticTest {
protected:
    static std::vector<Node*> offered(Dictionary& dictionary, const char* name) {
        CollectingClient client;
        dictionary.lookup(id(name), client);
        return client.seen;
    }
    // This goes through the package and so through the dictionaries added to it. The order seen
    // here is not the order of precedence: of two class-path entries, the one added later is
    // offered first.
    static std::vector<Node*> offered(PackageDecl* package, const char* name) {
        CollectingClient client;
        package->lookup(id(name), client);
        return client.seen;
    }
};

// A class-file dictionary stand-in that counts its destruction.
class CountedDictionary : public LoadableDictionary {
public:
    CountedDictionary() : LoadableDictionary(nullptr, nullptr, Fileunit("A.class"), 16) {}
    // Overriding the destructor makes the count work when a class type deletes the object through
    // a base pointer.
    ~CountedDictionary() override { ++destroyed; }
    // The count runs on across the tests of one process, so a test reads it first and checks the
    // difference.
    static inline int destroyed = 0;
};

// Requests are rounded up to a power of two and to at least 1, so 3 gives 4, 257 gives 512 and -5
// gives 1. The bucket choice relies on this, since it masks the hash with the count minus one.
TEST_F(Dictionaries, BucketCountIsAPowerOfTwo) {
    struct {
        int requested;
        int buckets;
    } rows[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {256, 256}, {257, 512}};
    for (const auto& row : rows) {
        Dictionary dictionary(nullptr, Fileunit(), row.requested);
        EXPECT_EQ(dictionary.bucketCount(), row.buckets) << row.requested;
    }
}

TEST_F(Dictionaries, NodesGoToTheBucketOfTheirNamesHash) {
    Dictionary dictionary(nullptr, Fileunit(), 8);
    std::vector<FieldDecl*> fields;
    for (int n = 0; n < 24; ++n) {
        fields.push_back(field(("name" + std::to_string(n)).c_str()));
        dictionary.add(fields.back());
    }
    for (FieldDecl* f : fields) {
        // With 8 buckets the low three bits of the hash choose: a hash of 29 gives 29 & 7 = 5.
        int home = f->getID()->hash() & 7;
        // All buckets are searched, not just the home one, so a node that is also linked into a
        // wrong bucket fails the test.
        for (int b = 0; b < dictionary.bucketCount(); ++b) {
            bool found = false;
            for (NodeLink* link = dictionary.bucket(b); link != nullptr; link = link->next)
                found = found || link->node() == f;
            EXPECT_EQ(found, b == home) << f->getID() << " in bucket " << b;
        }
    }
}

// A dictionary of many buckets keeps the few in use apart until they are
// many: every bucket and every lookup answer the same as the whole array
// would, across the change from one to the other.
TEST_F(Dictionaries, BucketsAnswerTheSameAtEveryFill) {
    // The same bucket counts are filled lightly and heavily. In the rows with more names than
    // buckets, such as 300 in 256, some chains must hold several nodes.
    struct {
        int buckets;
        int names;
    } rows[] = {{8, 30}, {256, 10}, {256, 33}, {256, 300}, {1024, 40}, {1024, 129}, {1024, 3000}};
    for (const auto& row : rows) {
        Dictionary dictionary(nullptr, Fileunit(), row.buckets);
        // The model is a plain array with one vector per bucket, each in the order its chain
        // should have.
        std::vector<std::vector<Node*>> expected(row.buckets);
        std::vector<FieldDecl*> firsts;
        for (int n = 0; n < row.names; ++n) {
            FieldDecl* f = field(("member" + std::to_string(n)).c_str());
            dictionary.add(f);
            firsts.push_back(f);
            auto& chain = expected[f->getID()->hash() & (row.buckets - 1)];
            // A new node goes to the front of its chain, so the model inserts at the beginning.
            chain.insert(chain.begin(), f);
        }
        // A second entry of a name, behind the first.
        FieldDecl* again = field("member0");
        // The new link comes right after the existing entry of the same name. As member0 was added
        // first, it is the last of its chain, and the second entry becomes the new end.
        dictionary.addBehind(again);
        auto& home = expected[again->getID()->hash() & (row.buckets - 1)];
        // Equal names have equal hashes, so the first member0 is sure to be in this chain. If it
        // were not, the + 1 would step past the end.
        home.insert(std::find(home.begin(), home.end(), firsts[0]) + 1, again);
        for (int b = 0; b < row.buckets; ++b) {
            std::vector<Node*> chain;
            for (NodeLink* link = dictionary.bucket(b); link != nullptr; link = link->next)
                chain.push_back(link->node());
            // The assertion ends the test at the first wrong bucket, so a broken chain does not
            // produce up to 1024 failures.
            ASSERT_EQ(chain, expected[b])
                << row.buckets << " buckets, " << row.names << " names, bucket " << b;
        }
        // The entries start as null. A bucket that the walk skips stays null and then matches only
        // if bucket() reports it as empty too, so empty buckets may be left out but filled ones
        // may not.
        std::vector<NodeLink*> visited(row.buckets);
        dictionary.forEachChain([&](int b, NodeLink* chain) {
            EXPECT_EQ(visited[b], nullptr) << "bucket " << b << " twice";
            visited[b] = chain;
        });
        for (int b = 0; b < row.buckets; ++b)
            EXPECT_EQ(visited[b], dictionary.bucket(b)) << row.buckets << " buckets, bucket " << b;
        EXPECT_EQ(offered(dictionary, "member0"), (std::vector<Node*>{firsts[0], again}));
        // The newest name, member9 in the row of 10, has a single entry and is found at each fill.
        EXPECT_EQ(offered(dictionary, ("member" + std::to_string(row.names - 1)).c_str()),
                  std::vector<Node*>{firsts.back()});
        EXPECT_TRUE(offered(dictionary, "absent").empty());
    }
}

TEST_F(Dictionaries, NamesCompareByIdentifier) {
    // One bucket holds everything: only the identifier itself selects. Map$Entry
    // and Entry share their simple name but are two identifiers.
    Dictionary dictionary(nullptr, Fileunit(), 1);
    FieldDecl* entry = field("Entry");
    FieldDecl* mapEntry = field("Map$Entry");
    FieldDecl* other = field("Other");
    for (Node* node : std::initializer_list<Node*>{entry, mapEntry, other})
        dictionary.add(node);
    EXPECT_EQ(offered(dictionary, "Entry"), std::vector<Node*>{entry});
    EXPECT_EQ(offered(dictionary, "Map$Entry"), std::vector<Node*>{mapEntry});
    EXPECT_TRUE(offered(dictionary, "Missing").empty());
    // The lookup by text must reach the same node as one by identifier would.
    FirstMatchClient byText;
    EXPECT_TRUE(dictionary.lookup(u"Other", byText));
    EXPECT_EQ(byText.result(), other);
    CollectingClient none;
    // The cast selects the overload for identifiers. A null identifier is a plain miss, reported
    // as false.
    EXPECT_FALSE(dictionary.lookup(static_cast<Identifier*>(nullptr), none));
}

TEST_F(Dictionaries, TheLastAddedIsOfferedFirst) {
    Dictionary dictionary(nullptr, Fileunit(), 256);
    FieldDecl* older = field("x");
    FieldDecl* newer = field("x");
    dictionary.add(older);
    dictionary.add(newer);
    // Both nodes stay in the dictionary: the newer one hides the older only from a client that
    // stops at the first match.
    EXPECT_EQ(offered(dictionary, "x"), (std::vector<Node*>{newer, older}));
    FirstMatchClient client;
    EXPECT_TRUE(dictionary.lookup(id("x"), client));
    EXPECT_EQ(client.result(), newer);
}

TEST_F(Dictionaries, UnnamedNodesAreNotEntered) {
    Dictionary dictionary(nullptr, Fileunit(), 4);
    // An initializer has no name to choose a bucket by, and a null pointer is not even a node.
    // Both calls must leave the chains empty.
    dictionary.add(new InitializerDecl(nullptr, nullptr));
    dictionary.add(nullptr);
    for (int b = 0; b < dictionary.bucketCount(); ++b)
        EXPECT_EQ(dictionary.bucket(b), nullptr);
}

TEST_F(Dictionaries, DumpListsTheNonEmptyBuckets) {
    Dictionary dictionary(nullptr, Fileunit(), 4);
    const char* names[] = {"alpha", "beta", "gamma", "delta", "alpha"};
    std::vector<std::string> buckets(4);
    for (const char* name : names) {
        dictionary.add(field(name));
        std::string& line = buckets[id(name)->hash() & 3];
        // Names are put in front because chains run from newest to oldest. The two alphas share a
        // bucket, and both are listed: with no other name there, the line reads "alpha, alpha".
        line = line.empty() ? name : std::string(name) + ", " + line;
    }
    std::ostringstream expected;
    for (int b = 0; b < 4; ++b) {
        if (!buckets[b].empty())
            expected << b << ": " << buckets[b] << "\n";
    }
    testing::internal::CaptureStdout();
    dictionary.dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected.str());
}

TEST(Fileunit, PathAndEntryTests) {
    // The archive test ignores case and looks at the end of the path, so A.JAR counts and a.zipx
    // does not. The entry test respects case, so Foo.CLASS does not end with .class. In both, the
    // text must be longer than the suffix, which is why an empty entry fails even for an empty
    // suffix.
    struct {
        const char* path;
        const char* entry;
        // Only the path decides this: "dir" with no entry is not empty.
        bool empty;
        bool archive;
        const char* suffix;
        bool endsWith;
    } rows[] = {
        {"lib/classes.zip", "java/lang/", false, true, "/", true},
        {"A.JAR", "", false, true, "/", false},
        {"x.Zip", "Foo.class", false, true, ".class", true},
        {".zip", ".class", false, false, ".class", false}, // not longer than the suffix
        {"a.zipx", "Foo.CLASS", false, false, ".class", false},
        {"dir", "", false, false, "", false},
        {"", "", true, false, "", false},
    };
    for (const auto& row : rows) {
        Fileunit unit(row.path, row.entry);
        EXPECT_EQ(unit.isEmpty(), row.empty) << row.path;
        EXPECT_EQ(unit.isArchive(), row.archive) << row.path;
        EXPECT_EQ(unit.entryEndsWith(row.suffix), row.endsWith) << row.entry;
        EXPECT_EQ(unit.path(), row.path);
        EXPECT_EQ(unit.entry(), row.entry);
    }
    Fileunit unit("first");
    unit.setPath("second");
    EXPECT_EQ(unit.path(), "second");
}

TEST_F(Dictionaries, AnEmptyPathLoadsNothing) {
    LoadableDictionary empty(nullptr, nullptr, Fileunit(), 256);
    // With no path, load() returns without marking the dictionary as loaded.
    empty.load();
    EXPECT_FALSE(empty.isLoaded());
    LoadableDictionary entry(nullptr, nullptr, Fileunit("some/dir"), 256);
    // A path is enough to be marked as loaded, even with null for both leading arguments.
    entry.load();
    EXPECT_TRUE(entry.isLoaded());
    EXPECT_EQ(entry.owningPackage(), nullptr);
}

TEST_F(Dictionaries, PackagesAskEveryDictionaryAndTheEarliestEntryWins) {
    // java.lang in two class-path entries, the earlier one added first.
    buildJavaLang();
    auto* earlyString = new RemoteUserType(lang, id("String"), id("String"));
    auto* lateString = new RemoteUserType(lang, id("String"), id("String"));
    // Both dictionaries hold a String, but as separate nodes, so the result shows which entry it
    // came from.
    auto* early = new PreparedDictionary("/early/java/lang", lang, {earlyString});
    auto* late = new PreparedDictionary("/late/java/lang", lang, {lateString, field("Extra")});
    lang->addDictionary(early);
    lang->addDictionary(late);

    FirstMatchClient client;
    EXPECT_TRUE(lang->lookup(id("String"), client));
    EXPECT_EQ(client.result(), earlyString);
    // One lookup has loaded both dictionaries: the search does not end at the first one that has
    // the name.
    EXPECT_EQ(early->loads, 1);
    EXPECT_EQ(late->loads, 1);
    // The late entry is asked first and the early one last, yet the first-match client above ends
    // up with the early node. Reversing this order would change which class-path entry wins.
    EXPECT_EQ(offered(lang, "String"), (std::vector<Node*>{lateString, earlyString}));
    EXPECT_EQ(early->loads, 1); // loaded once
    FirstMatchClient missing;
    EXPECT_FALSE(lang->lookup(id("Missing"), missing));
    EXPECT_EQ(missing.result(), nullptr);
}

TEST_F(Dictionaries, ImportOrder) {
    // import a.*; import b.*; import c.Single; with X in a and b, and util
    // spread over two class-path entries.
    auto* a = new PackageDecl(nullptr, id("a"));
    auto* b = new PackageDecl(nullptr, id("b"));
    FieldDecl* aX = field("X");
    FieldDecl* bX = field("X");
    FieldDecl* single = field("X");
    a->addDictionary(new PreparedDictionary("/cp/a", a, {aX}));
    b->addDictionary(new PreparedDictionary("/cp/b", b, {bX}));
    ImportDictionary imports(nullptr);
    imports.importPackage(a);
    imports.importPackage(b);
    // The package imported last is offered first.
    EXPECT_EQ(offered(imports, "X"), (std::vector<Node*>{bX, aX}));
    imports.addImport(single);
    // The single import comes ahead of the types from both packages.
    EXPECT_EQ(offered(imports, "X"), (std::vector<Node*>{single, bX, aX}));

    auto* util = new PackageDecl(nullptr, id("util"));
    FieldDecl* earlyVector = field("Vector");
    FieldDecl* lateVector = field("Vector");
    auto* early = new PreparedDictionary("/cp1/java/util", util, {earlyVector});
    auto* late = new PreparedDictionary("/cp2/java/util", util, {lateVector});
    util->addDictionary(early);
    util->addDictionary(late);
    imports.importPackage(util);
    // Importing the package has loaded both of its dictionaries; no lookup in util has taken place
    // yet.
    EXPECT_TRUE(early->isLoaded());
    EXPECT_TRUE(late->isLoaded());
    ASSERT_EQ(imports.numImportPaths(), 4);
    EXPECT_EQ(imports.getImportPath(0), "/cp/a");
    EXPECT_EQ(imports.getImportPath(1), "/cp/b");
    // Paths are listed in the order they were linked. Within util the later dictionary is linked
    // first, so /cp2 stands before /cp1.
    EXPECT_EQ(imports.getImportPath(2), "/cp2/java/util");
    EXPECT_EQ(imports.getImportPath(3), "/cp1/java/util");
    // An index one past the end gives an empty string instead of failing.
    EXPECT_EQ(imports.getImportPath(4), "");
    // Within one package the earlier entry, linked last, comes first.
    EXPECT_EQ(offered(imports, "Vector"), (std::vector<Node*>{earlyVector, lateVector}));

    // A package without dictionaries adds no path, so the count stays at 4.
    imports.importPackage(new PackageDecl(nullptr, id("empty")));
    EXPECT_EQ(imports.numImportPaths(), 4);
}

TEST_F(Dictionaries, ClassImportsEnterTheInnerTypeOfAScopedName) {
    LocalClass* outer = makeClass("Outer");
    LocalClass* inner = makeClass("Outer$Inner");
    ImportDictionary imports(nullptr);
    imports.addClassImport(new ScopedType(outer, inner));
    imports.addClassImport(outer);
    // The scoped type is entered as its inner class, under that class's own name, and not as the
    // wrapper node.
    EXPECT_EQ(offered(imports, "Outer$Inner"), std::vector<Node*>{inner});
    // Exactly one node is expected, so the scoped import must not have entered the outer class as
    // well.
    EXPECT_EQ(offered(imports, "Outer"), std::vector<Node*>{outer});
}

TEST_F(Dictionaries, ImportsHoldReferencesOnly) {
    // import java.util; import java.util.Vector; import java.util.*; and then
    // the file's imports go away while the class path stays in use.
    auto* java = new PackageDecl(nullptr, id("java"));
    auto* util = new PackageDecl(java, id("util"));
    auto* vector = new RemoteUserType(util, id("Vector"), id("Vector"));
    vector->setDictionary(new CountedDictionary());
    auto* utilPart = new PreparedDictionary("/cp/java/util", util, {vector});
    util->addDictionary(utilPart);
    java->addDictionary(new PreparedDictionary("/cp/java", java, {util}));
    int dictionariesBefore = PreparedDictionary::destroyed;
    int classFilesBefore = CountedDictionary::destroyed;
    {
        // The dictionary dies at the end of this block, after naming util as a node, Vector as a
        // node and util's contents as a whole. None of the three may pass ownership to it.
        auto imports = std::make_unique<ImportDictionary>(nullptr);
        imports->addImport(util);
        imports->addImport(vector);
        imports->importPackage(util);
    }
    EXPECT_EQ(PreparedDictionary::destroyed, dictionariesBefore);
    EXPECT_EQ(CountedDictionary::destroyed, classFilesBefore);
    EXPECT_NE(vector->dictionary(), nullptr);
    // These lookups walk through the dictionaries that were imported, so they would read freed
    // memory if the imports had deleted them.
    EXPECT_EQ(offered(util, "Vector"), std::vector<Node*>{vector});
    FirstMatchClient utilAgain;
    java->lookup(id("util"), utilAgain);
    EXPECT_EQ(utilAgain.result(), util);
}

TEST_F(Dictionaries, ClassTypesOwnTheirClassFileDictionary) {
    int before = CountedDictionary::destroyed;
    auto* remote = new RemoteUserType(nullptr, id("R"), id("R"));
    auto* first = new CountedDictionary();
    remote->setDictionary(first);
    // Setting the same pointer must not delete it first, or the type would be left holding a freed
    // dictionary.
    remote->setDictionary(first); // the same one again: kept
    EXPECT_EQ(CountedDictionary::destroyed, before);
    // Replacing a dictionary frees the previous one, and so does setting null below.
    remote->setDictionary(new CountedDictionary());
    EXPECT_EQ(CountedDictionary::destroyed, before + 1);
    remote->setDictionary(nullptr);
    EXPECT_EQ(CountedDictionary::destroyed, before + 2);
    // Without a dictionary there is nothing to load, and the call reports false.
    EXPECT_FALSE(remote->ensureLoaded());
    remote->setDictionary(new CountedDictionary());
    delete remote;
    EXPECT_EQ(CountedDictionary::destroyed, before + 3);
}

TEST(DictionaryOwnership, APoolResetFreesEveryDictionaryOnce) {
    // A class path as the scanners leave it: packages holding dictionaries
    // that hold packages and class-file classes, java.lang linked into the
    // global dictionary, and a file's imports naming some of it. The pool
    // reset destroys every node once and, with them, every dictionary once;
    // dictionaries outside the pool may go before or after the reset.
    NodePool::instance().addUser();
    // This test does not use the fixture, so it registers itself with the pool and the identifier
    // table, and must leave both again at the end.
    IdentifierTable::instance().addUser();
    int packageDictionaries = PreparedDictionary::destroyed;
    int classFiles = CountedDictionary::destroyed;
    auto global = std::make_unique<LoadableImportDictionary>(nullptr);
    auto imports = std::make_unique<ImportDictionary>(nullptr);
    {
        auto* java = new PackageDecl(nullptr, Identifier::intern("java"));
        auto* lang = new PackageDecl(java, Identifier::intern("lang"));
        auto* object =
            new RemoteUserType(lang, Identifier::intern("Object"), Identifier::intern("Object"));
        object->setDictionary(new CountedDictionary());
        auto* string =
            new RemoteUserType(lang, Identifier::intern("String"), Identifier::intern("String"));
        string->setDictionary(new CountedDictionary());
        lang->addDictionary(new PreparedDictionary("/a/java/lang", lang, {object}));
        lang->addDictionary(new PreparedDictionary("/b/java/lang", lang, {string}));
        java->addDictionary(new PreparedDictionary("/a/java", java, {lang}));
        java->addDictionary(new PreparedDictionary("/b/java", java, {}));
        global->add(java);
        // Linking makes the types of java.lang visible in the global dictionary by simple name;
        // String is found this way below, in the second of the two lang dictionaries.
        global->linkPackage(lang);
        imports->addImport(lang);
        imports->addImport(string);
        imports->importPackage(lang);
        FirstMatchClient found;
        global->lookup(Identifier::intern("String"), found);
        EXPECT_EQ(found.result(), string);
    }
    imports.reset(); // before the pool reset
    // The nodes go before the identifier table is released, since they refer to its identifiers.
    NodePool::instance().removeUser();
    IdentifierTable::instance().removeUser();
    // The four are the two parts of java.lang and the two of java; the two class files are those
    // of Object and String. Having been linked or imported as well must not free any of them a
    // second time.
    EXPECT_EQ(PreparedDictionary::destroyed, packageDictionaries + 4);
    EXPECT_EQ(CountedDictionary::destroyed, classFiles + 2);
    // The packages linked here no longer exist, so the destructor must not reach into them.
    global.reset(); // after it
}

} // namespace
