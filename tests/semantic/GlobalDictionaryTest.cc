// The global dictionary: the test library from a directory, a deflated jar
// and a stored zip; class-path order and normalising; the fatal exits; path
// lookups; which entry wins, and what linked dictionaries see.
#include "../support/ZipTestArchive.h"
#include "ClassFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// Builds class paths from directories and archives and checks what a GlobalDictionary then offers
// for a name. The classPath helper sets up the dictionary for one list of entries, and remote and
// engine.global then answer from it, so the loops over several class paths fetch their types anew
// in each round. CollectingClient refuses every node and thereby sees all candidates of a name in
// the order offered, while FirstMatchClient shows just the winner. To compare archive forms,
// summary renders a loaded class as text, with names taken from its class-file reader and
// declarations from lookups.
class CollectingClient : public LookupClient {
public:
    bool accept(Node* node) override {
        nodes.push_back(node);
        return false;
    }
    std::vector<Node*> nodes;
};

// Recurses through array components, so an int[][] becomes the text of int followed by "[][]". A
// null type gives "none", which lets callers pass a superclass or member type without checking it
// first.
std::string typeText(Type* type) {
    if (type == nullptr)
        return "none";
    if (ArrayType* array = asArrayType(type))
        return typeText(array->component()) + "[]";
    std::ostringstream out;
    out << type->getID();
    return out.str();
}

// What a user of the class path sees of one class: flags, super class,
// interfaces and every member with its type.
std::string summary(RemoteUserType* type) {
    std::ostringstream out;
    out << type->name() << " flags " << type->getModifiers().word() << " interface "
        << type->isInterface() << " super " << typeText(type->superclass());
    for (UserTypeList* cell = type->interfaces(); cell != nullptr; cell = cell->next())
        out << " implements " << typeText(cell->item());
    // The cast holds for types loaded with an engine. A type from a dictionary without one has a
    // null dictionary, as WithoutAnEngineClassesHaveNoDictionary shows, and must not be passed
    // here.
    auto* dictionary = static_cast<ClassFileDictionary*>(type->dictionary());
    ClassFile& reader = dictionary->reader();
    // A set, because overloads share a name and one lookup already returns all of them; asking
    // once per method would list each overload several times.
    std::set<std::string> names;
    for (int i = 0; i < reader.fieldCount(); ++i)
        names.insert(reader.field(i)->name());
    for (int i = 0; i < reader.methodCount(); ++i)
        names.insert(reader.method(i)->name());
    std::vector<std::string> lines;
    // Takes each name by value, since the loop may rewrite it and the elements of a set are
    // constant.
    for (std::string name : names) {
        // The class file calls constructors "<init>", but lookups know them by the name of the
        // class, so the name is swapped before asking.
        if (name == "<init>") {
            std::ostringstream simple;
            simple << type->name();
            name = simple.str();
        }
        CollectingClient client;
        type->lookup(Identifier::intern(name), client);
        for (Node* node : client.nodes) {
            std::ostringstream line;
            line << "  " << name << " kind " << node->kind() << " " << typeText(node->type());
            // Functions add their parameter types and modifiers, fields just their modifiers. A
            // node of another kind keeps the kind and type already written.
            if (FunctionDecl* function = asNamedFunction(node)) {
                line << " (";
                for (NodeList* p = function->parameters(); p != nullptr; p = p->next())
                    line << typeText(p->item()->type()) << ";";
                line << ") " << function->modifiers().word();
            } else if (FieldDecl* field = asFieldDecl(node)) {
                line << " " << field->modifiers().word();
            }
            lines.push_back(line.str());
        }
    }
    // Sorting makes the text independent of the order in which lookups offer members, so two
    // summaries differ only when their contents do.
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines)
        out << "\n" << line;
    return out.str();
}

std::vector<std::string> libraryClassNames() {
    std::vector<std::string> names;
    std::filesystem::path root = classLibrary() + "/classes";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Directories and other files turn up in the recursive walk too; the extension test drops
        // them.
        if (entry.path().extension() != ".class")
            continue;
        std::string relative = std::filesystem::relative(entry.path(), root).string();
        // The 6 is the length of ".class": "java/lang/String.class" becomes "java/lang/String",
        // the slash form that remote is given.
        names.push_back(relative.substr(0, relative.size() - 6));
    }
    // A directory iterator promises no order; sorting gives a stable list and so readable
    // failures.
    std::sort(names.begin(), names.end());
    return names;
}

using GlobalDictionaryTest = ClassPathTest;

TEST_F(GlobalDictionaryTest, TheLibraryLoadsAlikeFromADirectoryAJarAndAStoredZip) {
    std::vector<std::string> names = libraryClassNames();
    // Guards against an empty or misplaced library, with which the loops below would compare
    // nothing and still pass.
    ASSERT_GT(names.size(), 40u);
    std::vector<std::string> reference;
    for (const std::string& form : libraryForms()) {
        classPath({form});
        std::vector<std::string> summaries;
        for (const std::string& name : names) {
            RemoteUserType* type = remote(name.c_str());
            ASSERT_NE(type, nullptr) << form << ": " << name;
            summaries.push_back(summary(type));
        }
        // The message may index the first text because the streamed part is evaluated only when
        // the expectation fails, that is, when there is at least one text.
        EXPECT_TRUE(engine.texts().empty()) << form << ": " << engine.texts()[0];
        // The first form read becomes the reference and each later one is compared with it, class
        // by class in the order of names.
        if (reference.empty())
            reference = summaries;
        else
            EXPECT_EQ(summaries, reference) << form;
    }

    // A few facts, from the last form read.
    RemoteUserType* string = remote("java/lang/String");
    EXPECT_EQ(string->superclass(), remote("java/lang/Object"));
    EXPECT_TRUE(string->hasModifier(JavaModifiers::Final));
    ASSERT_NE(string->interfaces(), nullptr);
    EXPECT_EQ(string->interfaces()->item(), remote("java/io/Serializable"));
    RemoteUserType* hashtable = remote("java/util/Hashtable");
    EXPECT_EQ(hashtable->superclass(), remote("java/util/Dictionary"));
    EXPECT_EQ(UserTypeList::length(hashtable->interfaces()), 3);
    // A nested class is looked up by its binary name, with "$" between the outer and the inner
    // name.
    RemoteUserType* entry = remote("java/util/Map$Entry");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isInterface());
    Node* max = FirstMatchClient(remote("java/lang/Integer"), id("MAX_VALUE")).result();
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->kind(), NodeKind::FieldDecl);
    EXPECT_EQ(max->type(), IntType::theInt);
    // 0x19 is public (0x01), static (0x08) and final (0x10) together.
    EXPECT_EQ(asFieldDecl(max)->modifiers().word(), 0x19u);
}

TEST_F(GlobalDictionaryTest, ClassPathOrderAndNormalising) {
    std::string cwd = std::filesystem::current_path().string();
    // Both ";" and ":" separate entries and empty pieces vanish, so this value yields three
    // entries: env1, /abs/x and env2. They are expected ahead of the appended ones.
    ScopedEnv classPathVariable("CLASSPATH", "env1;;/abs/x/:./env2/.;");
    GlobalDictionary global(&engine);
    // Each entry tries one rule: "c/../d" drops c, "/e\\f" has its backslash turned into a slash,
    // "/g/h/.." climbs to /g, and "/." is the root. Relative entries get the working directory in
    // front. "a//b" equals the first entry once normalised and is still kept, so duplicates are
    // not merged.
    global.appendClassPath({"a/./b/", "c/../d", "/e\\f", "/g/h/..", "/", "/.", "a//b"});
    std::vector<std::string> expected = {cwd + "/env1", "/abs/x",    cwd + "/env2", cwd + "/a/b",
                                         cwd + "/d",    "/e/f",      "/g",          "/",
                                         "/",           cwd + "/a/b"};
    // The count must agree before the loop, which indexes expected by the dictionary's own number
    // of entries.
    ASSERT_EQ(global.numClassPathEntries(), int(expected.size()));
    for (int i = 0; i < global.numClassPathEntries(); ++i)
        EXPECT_EQ(global.classPathEntry(i), expected[size_t(i)]) << i;
    // An entry written with a final separator or a "." step is the plain
    // directory.
    EXPECT_EQ(GlobalDictionary::normalizeEntry(classLibrary() + "/./classes/"),
              GlobalDictionary::normalizeEntry(classLibrary() + "/classes"));
}

TEST_F(GlobalDictionaryTest, WithoutJavaTheProcessEnds) {
    TempDir empty;
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test
    // program. The pattern is anchored at both ends, so the message has to be the whole error
    // output.
    EXPECT_EXIT(classPath({empty.path()}), testing::ExitedWithCode(1),
                "^Failed to find package java, check classpath\n$");
    EXPECT_EXIT(classPath({}), testing::ExitedWithCode(1),
                "^Failed to find package java, check classpath\n$");
    // This tree has a package java but no java.lang, so the first check passes and the second one
    // names the missing package.
    ClassTree util;
    util.writeClass("java/util/Thing", "");
    EXPECT_EXIT(classPath({util.path()}), testing::ExitedWithCode(1),
                "^Failed to find package java.lang, check classpath\n$");
}

TEST_F(GlobalDictionaryTest, AClassNamedJavaIsNoPackage) {
    // Found, but no package: no implicit import, and no exit either.
    ClassTree tree;
    tree.writeClass("java", "");
    classPath({tree.path()});
    EXPECT_NE(asRemoteUserType(engine.global->lookupPath("java")), nullptr);
    FirstMatchClient client;
    // Object would normally be found by its plain name through the implicit import of java.lang,
    // so a null result shows that no import was set up.
    engine.global->lookup(id("Object"), client);
    EXPECT_EQ(client.result(), nullptr);
}

TEST_F(GlobalDictionaryTest, WithoutAnEngineClassesHaveNoDictionary) {
    GlobalDictionary global(nullptr);
    global.appendClassPath({classLibrary() + "/classes.jar"});
    // The dictionary is made by hand here, not through classPath, so the test itself has to ask
    // for the scan.
    global.scan();
    RemoteUserType* string = asRemoteUserType(global.lookupPath("java/lang/String"));
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->dictionary(), nullptr);
    // With an engine the superclass of String is Object, as the first test checks; here the class
    // is known by name but its contents are not read.
    EXPECT_EQ(string->superclass(), nullptr);
}

TEST_F(GlobalDictionaryTest, PathLookups) {
    GlobalDictionary& global = classPath({classLibrary() + "/classes"});
    Node* string = global.lookupPath("java/lang/String");
    ASSERT_NE(asRemoteUserType(string), nullptr);
    // A path must name a class: "java/lang" ends at a package and "java/lang/String/x" tries to go
    // below a class, so both fail. The bare "String" succeeds through the implicit import, and an
    // empty step in the middle is not skipped.
    struct {
        const char* path;
        bool found;
    } types[] = {
        {"java/lang/String", true},
        {"java/lang/Nope", false},
        {"java/lang/String/x", false},
        {"java/lang", false},
        {"java", false},
        {"String", true},
        {"", false},
        {"java//lang/String", false},
    };
    for (const auto& c : types)
        EXPECT_EQ(global.lookupPath(c.path) != nullptr, c.found) << c.path;

    PackageDecl* util = global.lookupPackage("java.util");
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(util->name(), id("util"));
    EXPECT_EQ(util->parent(), global.lookupPackage("java"));
    // An unknown last step yields the deepest package reached, so "java.util.nothere" gives util.
    // A path that runs into a class gives null, and so does one whose first step is unknown.
    struct {
        const char* path;
        PackageDecl* expected;
    } packages[] = {
        {"java.util.nothere", util},
        {"java.util", util},
        {"nothere", nullptr},
        {"java.lang.String", nullptr},
        {"java.lang.String.x", nullptr},
    };
    for (const auto& c : packages)
        EXPECT_EQ(global.lookupPackage(c.path), c.expected) << c.path;
}

TEST_F(GlobalDictionaryTest, TheEarliestEntryWins) {
    ClassTree one, two;
    for (ClassTree* tree : {&one, &two}) {
        tree->writeClass("java/lang/Object", "");
        ClassFileBuilder dup;
        dup.setClass("java/lang/Dup", "java/lang/Object");
        // The two versions of Dup differ in the name of their one field, which tells from a lookup
        // which entry the class was read from.
        dup.addField(0x1, tree == &one ? "one" : "two", "I");
        tree->write("java/lang/Dup.class", dup.bytes());
    }
    ClassTree onlyTwo;
    onlyTwo.writeClass("java/lang/Single", "java/lang/Object");

    // Both orders are tried, so the winner has to follow the class path and not, say, the names of
    // the directories.
    for (bool oneFirst : {true, false}) {
        GlobalDictionary& global = oneFirst ? classPath({one.path(), two.path(), onlyTwo.path()})
                                            : classPath({two.path(), one.path(), onlyTwo.path()});
        const char* winner = oneFirst ? "one" : "two";
        const char* loser = oneFirst ? "two" : "one";
        // Through the package, and through the implicit import.
        RemoteUserType* dup = remote("java/lang/Dup");
        ASSERT_NE(dup, nullptr);
        EXPECT_NE(FirstMatchClient(dup, id(winner)).result(), nullptr);
        // The losing class must not add its members: the two versions of Dup are not merged.
        EXPECT_EQ(FirstMatchClient(dup, id(loser)).result(), nullptr);
        FirstMatchClient plain;
        global.lookup(id("Dup"), plain);
        EXPECT_EQ(plain.result(), dup);
        EXPECT_NE(global.lookupPath("java/lang/Single"), nullptr);

        // One package node, one dictionary per entry that holds it.
        PackageDecl* lang = global.lookupPackage("java.lang");
        ASSERT_NE(lang, nullptr);
        int parts = 0;
        for (PackageDictList* cell = lang->dictionaries(); cell != nullptr; cell = cell->next)
            ++parts;
        // All three trees contain java/lang, the third with Single alone, so the package holds
        // three dictionaries.
        EXPECT_EQ(parts, 3);
        CollectingClient all;
        global.lookup(id("Dup"), all);
        // A client that refuses the first Dup is offered the other tree's version next; the third
        // tree has none, which makes two.
        EXPECT_EQ(all.nodes.size(), 2u);
        EXPECT_EQ(all.nodes[0], dup);
    }
}

TEST_F(GlobalDictionaryTest, TopLevelClassesOfTheEarliestEntryWin) {
    // A class of the unnamed package in a directory and in a jar, and a
    // stray class named java in a last entry.
    auto marked = [](const std::string& name, const std::string& field) {
        // Builds a class with one marker field. Object gets an empty superclass name, since it is
        // the root and cannot extend itself.
        ClassFileBuilder b;
        b.setClass(name, name == "java/lang/Object" ? "" : "java/lang/Object");
        b.addField(0x1, field, "I");
        return b.bytes();
    };
    ClassTree dir;
    dir.writeClass("java/lang/Object", "");
    dir.write("Top.class", marked("Top", "fromDir"));
    TempDir archive;
    std::string jar = archive.write(
        "top.jar",
        buildZip({ZipTestEntry("java/lang/Object.class", marked("java/lang/Object", "o")),
                  ZipTestEntry("Top.class", marked("Top", "fromJar"))})
            .bytes);
    ClassTree stray;
    stray.writeClass("java", "");

    for (bool dirFirst : {true, false}) {
        // The stray class java stays last in both orders; just the directory and the jar change
        // places.
        GlobalDictionary& global = dirFirst ? classPath({dir.path(), jar, stray.path()})
                                            : classPath({jar, dir.path(), stray.path()});
        RemoteUserType* top = remote("Top");
        ASSERT_NE(top, nullptr);
        EXPECT_NE(FirstMatchClient(top, id(dirFirst ? "fromDir" : "fromJar")).result(), nullptr)
            << dirFirst;
        FirstMatchClient plain;
        global.lookup(id("Top"), plain);
        EXPECT_EQ(plain.result(), top);
        CollectingClient all;
        global.lookup(id("Top"), all);
        // Stops the test unless there are exactly two nodes, one from the directory and one from
        // the jar, before the first is read.
        ASSERT_EQ(all.nodes.size(), 2u);
        EXPECT_EQ(all.nodes[0], top);
        // The package java of the first entries, not the later class java,
        // gives the implicit import.
        EXPECT_NE(global.lookupPackage("java"), nullptr);
        FirstMatchClient object;
        global.lookup(id("Object"), object);
        EXPECT_NE(object.result(), nullptr) << dirFirst;
    }
}

TEST_F(GlobalDictionaryTest, LinkedDictionariesAreSeenAsAtLinkTime) {
    GlobalDictionary& global = classPath({classLibrary() + "/classes"});
    PackageDecl* lang = global.lookupPackage("java.lang");
    ASSERT_NE(lang, nullptr);
    auto* late = new LocalClass(lang, id("Late"), "Late.java", 1);
    // Adds the class to the first part of a package that is already linked. The package asks its
    // parts at lookup time and finds it, while the implicit import answers from what it took over
    // when linked.
    lang->dictionaries()->dictionary->add(late);
    FirstMatchClient throughPackage;
    lang->lookup(id("Late"), throughPackage);
    EXPECT_EQ(throughPackage.result(), late);
    FirstMatchClient throughImport;
    global.lookup(id("Late"), throughImport);
    EXPECT_EQ(throughImport.result(), nullptr);

    // A second scan changes nothing.
    global.scan();
    CollectingClient strings;
    global.lookup(id("String"), strings);
    // Had the second scan linked java.lang again, a client that refuses everything would be
    // offered String more than once.
    EXPECT_EQ(strings.nodes.size(), 1u);
}

} // namespace
