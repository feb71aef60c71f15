// The class-file dictionary: placeholders and the declarations they become,
// descriptors, super classes and interfaces found on the class path,
// inherited members, and hierarchies that are cyclic, long or damaged.
#include "../support/ZipTestArchive.h"
#include "ClassFileTestSupport.h"
#include "CountingAllocator.h"
#include "semantic/conversions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Keeps every node offered and never stops.
class CollectingClient : public LookupClient {
public:
    bool accept(Node* node) override {
        nodes.push_back(node);
        return false;
    }
    std::vector<Node*> nodes;
};

class ClassFileDictionaryTest : public ClassPathTest {
protected:
    // The test library's directory, then the tree of the test's own classes.
    GlobalDictionary& withTree() { return classPath({tree.path(), classLibrary() + "/classes"}); }
    // The class p/NAME written from the builder and read: its dictionary, or
    // none when it could not be read.
    ClassFileDictionary* loaded(const std::string& name, ClassFileBuilder& b) {
        // The file is written before withTree() sets the class path, so the class is on disk by
        // the time remote() searches for it. The builder must be complete here, since members
        // added to it later do not reach the file.
        tree.write("p/" + name + ".class", b.bytes());
        withTree();
        RemoteUserType* type = remote(("p/" + name).c_str());
        if (type == nullptr || !type->ensureLoaded())
            return nullptr;
        // The cast is unchecked. It holds because the type was found through the class file just
        // written under p/, so its dictionary is one made over a class file.
        return static_cast<ClassFileDictionary*>(type->dictionary());
    }

    // Collects every match in the order the lookup offers them, own members ahead of inherited
    // ones. Nothing is sorted or dropped here, so tests can check both the order and the number of
    // matches.
    std::vector<Node*> members(RemoteUserType* type, const char* name) {
        CollectingClient client;
        type->lookup(id(name), client);
        return client.nodes;
    }
    // Answers the match that wins the lookup, or null when the name is found nowhere. The node
    // outlives the client, so two calls can be compared by address to see whether the same
    // declaration came back.
    Node* first(RemoteUserType* type, const char* name) {
        FirstMatchClient client(type, id(name));
        return client.result();
    }

    // Each test gets its own fixture object and so its own tree. Classes written by one test are
    // not in the tree of another, even where names such as p/Base or p/Orphan recur.
    ClassTree tree;
};

// Spells a type as text. For an array the component is written first and this array's own bracket
// last, so the outermost dimension ends up on the right: "[2[I" is an array of 2 over an array of
// int and gives "int[][2]".
std::string describe(Type* type) {
    if (type == nullptr)
        return "none";
    if (ArrayType* array = asArrayType(type)) {
        std::string text = describe(array->component()) + "[";
        // Only a constant dimension is printed. An array without one keeps empty brackets, as
        // "[[I" does in "int[][]".
        if (IntConstant* dimension = asIntConstant(array->dimension()))
            text += std::to_string(dimension->value());
        return text + "]";
    }
    // Primitive types are matched by address, so there must be one shared object for each. The
    // table copies these pointers once and is not refilled, so they have to be set before the
    // first call.
    static const std::pair<Type*, const char*> primitives[] = {
        {BooleanType::theBoolean, "boolean"},
        {ByteType::theByte, "byte"},
        {CharType::theChar, "char"},
        {ShortType::theShort, "short"},
        {IntType::theInt, "int"},
        {LongType::theLong, "long"},
        {FloatType::theFloat, "float"},
        {DoubleType::theDouble, "double"},
        {VoidType::theVoid, "void"},
    };
    for (const auto& [primitive, name] : primitives) {
        if (type == primitive)
            return name;
    }
    std::ostringstream out;
    out << type->getID();
    // The question mark sets a type that could not be found apart from a real one with the same
    // simple name. An expected text such as "Object" therefore also checks that the class was
    // resolved.
    if (asUnresolvedUserType(type) != nullptr)
        out << "?";
    return out.str();
}

// Gives a field as its type alone and a method as its parameters followed by its return type, so
// "(IJ" comes out as "(int,long)int".
std::string signature(Node* node) {
    std::string text;
    FunctionDecl* function = asNamedFunction(node);
    if (function == nullptr)
        return describe(node->type());
    text = "(";
    for (NodeList* cell = function->parameters(); cell != nullptr; cell = cell->next()) {
        if (cell != function->parameters())
            text += ",";
        text += describe(cell->item()->type());
    }
    text += ")";
    // A constructor's type() is its own class, not a return type, so it is left out and "(I)V" on
    // a constructor reads "(int)".
    if (node->kind() != NodeKind::ExplicitConstructorDecl)
        text += describe(node->type());
    return text;
}

// Packs every descriptor into one class, as members named m0, m1 and so on, then looks each up and
// compares its spelled type. Where a descriptor breaks off or holds an unknown letter, int stands
// in for the missing type. A class name without its semicolon runs to the end of the text, and a
// dimension too large for an int is held at 2147483647.
TEST_F(ClassFileDictionaryTest, DescriptorsBecomeTypes) {
    ClassFileBuilder b;
    b.setClass("p/Shapes", "java/lang/Object");
    struct {
        bool method;
        const char* descriptor;
        const char* expected;
    } cases[] = {
        {true, "(I[Ljava/lang/String;J)V", "(int,String[],long)void"},
        {false, "[[I", "int[][]"},
        {false, "[3I", "int[3]"},
        {false, "[2[I", "int[][2]"},
        {false, "Ljava/lang/Object;", "Object"},
        {false, "Z", "boolean"},
        {true, "(BCDFSZ)Ljava/util/Vector;", "(byte,char,double,float,short,boolean)Vector"},
        {true, "()[[Ljava/lang/Integer;", "()Integer[][]"},
        // Damaged descriptors: never past their end.
        {true, "V", "()int"},
        {true, "(IJ", "(int,long)int"},
        {true, "([", "(int[])int"},
        {true, "(Ljava/lang/String", "(String)int"},
        {true, "()", "()int"},
        {false, "", "int"},
        {false, "[", "int[]"},
        {false, "Q", "int"},
        {false, "[99999999999I", "int[2147483647]"},
    };
    int i = 0;
    for (const auto& c : cases) {
        std::string name = "m" + std::to_string(i++);
        if (c.method)
            b.addMethod(0x1, name, c.descriptor);
        else
            b.addField(0x1, name, c.descriptor);
    }
    tree.write("p/Shapes.class", b.bytes());
    withTree();
    RemoteUserType* shapes = remote("p/Shapes");
    ASSERT_NE(shapes, nullptr);
    // The counter starts again so that both loops give a case the same name. The two loops must
    // walk the cases in the same order, or a descriptor would be checked against another member.
    i = 0;
    for (const auto& c : cases) {
        std::string name = "m" + std::to_string(i++);
        Node* member = first(shapes, name.c_str());
        ASSERT_NE(member, nullptr) << c.descriptor;
        // The kind also shows that the lookup handed out a finished declaration, because a
        // placeholder would answer ClassFileMemberDecl.
        EXPECT_EQ(member->kind(), c.method ? NodeKind::NamedFunctionDecl : NodeKind::FieldDecl);
        EXPECT_EQ(signature(member), c.expected) << c.descriptor;
    }
    EXPECT_TRUE(engine.texts().empty());
}

TEST_F(ClassFileDictionaryTest, PlaceholdersBecomeDeclarationsOnce) {
    ClassFileBuilder b;
    b.setClass("p/Init", "java/lang/Object");
    b.addMethod(0x8, "<clinit>", "()V");
    b.addMethod(0x4, "<init>", "(I)V");
    b.addField(0x19, "LIMIT", "I");
    ClassFileDictionary* dictionary = loaded("Init", b);
    ASSERT_NE(dictionary, nullptr);
    RemoteUserType* type = dictionary->type();

    // Before a lookup the entries are placeholders: declarations of kind
    // 45 and category 17, and nothing else.
    std::vector<Node*> placeholders;
    // The buckets are walked directly because a lookup by name would turn the entries into
    // declarations, and there would be no placeholders left to examine.
    for (int i = 0; i < dictionary->bucketCount(); ++i) {
        for (NodeLink* link = dictionary->bucket(i); link != nullptr; link = link->next)
            placeholders.push_back(link->node());
    }
    // Three members were written but two are entered: the class initializer gets no entry at all,
    // while the constructor and the field do.
    ASSERT_EQ(placeholders.size(), 2u);
    for (Node* node : placeholders) {
        EXPECT_EQ(node->kind(), NodeKind::ClassFileMemberDecl);
        for (int category = 1; category <= 18; ++category)
            EXPECT_EQ(node->isA(category), category == 7 || category == 17) << category;
        // A placeholder has no types yet, since its descriptor is read only when it is resolved.
        // Code that walks the buckets must expect null here.
        EXPECT_EQ(node->type(), nullptr);
        EXPECT_EQ(node->declaredType(), nullptr);
        EXPECT_EQ(node->sourceInfo().line(), -1);
    }

    // The class initializer is no member; the constructor is named after
    // the class.
    std::vector<Node*> constructors = members(type, "Init");
    ASSERT_EQ(constructors.size(), 1u);
    EXPECT_EQ(constructors[0]->kind(), NodeKind::ExplicitConstructorDecl);
    EXPECT_EQ(signature(constructors[0]), "(int)");
    // The flag 0x4 from the class file has to survive the change from placeholder to declaration.
    EXPECT_TRUE(asConstructorDecl(constructors[0])->hasModifier(JavaModifiers::Protected));
    EXPECT_EQ(constructors[0]->type(), type);
    EXPECT_TRUE(members(type, "<clinit>").empty());
    EXPECT_TRUE(members(type, "<init>").empty());

    Node* field = first(type, "LIMIT");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind(), NodeKind::FieldDecl);
    EXPECT_TRUE(asFieldDecl(field)->hasModifier(JavaModifiers::Final));
    EXPECT_EQ(asFieldDecl(field)->initializer(), nullptr);
    EXPECT_EQ(field->sourceInfo().file, "");
    // The same declaration at every later lookup.
    EXPECT_EQ(first(type, "LIMIT"), field);
    // Comparing addresses shows that the finished declaration took the placeholder's place. Other
    // code may therefore keep the node and compare it with later results.
    EXPECT_EQ(members(type, "Init")[0], constructors[0]);
    // Members that come from a class file live in the dictionary only. The type's own member list
    // stays null even after lookups, so it cannot be used to enumerate them.
    EXPECT_EQ(type->members(), nullptr);
}

// Each bucket of the 1024 holds its members most recently entered first
// (methods in table order, then fields), as its chain and in the dump.
TEST_F(ClassFileDictionaryTest, BucketsHoldTheMembersInTheOrderEntered) {
    ClassFileBuilder b;
    b.setClass("p/Many", "java/lang/Object");
    b.addMethod(0x1, "f", "(I)V");
    b.addMethod(0x1, "f", "(J)V");
    b.addMethod(0x8, "<clinit>", "()V");
    b.addMethod(0x1, "<init>", "()V");
    // Lists the names in the order they are entered: the initializer is left out and the
    // constructor appears as "Many". The two entries "f" share a bucket whatever the hash is, so
    // at least one chain has more than one link.
    std::vector<std::string> entered = {"f", "f", "Many"};
    for (int i = 0; i < 300; ++i) {
        std::string name = "x" + std::to_string(i);
        b.addField(0x1, name, "I");
        entered.push_back(name);
    }
    ClassFileDictionary* dictionary = loaded("Many", b);
    ASSERT_NE(dictionary, nullptr);
    RemoteUserType* type = dictionary->type();
    ASSERT_EQ(dictionary->bucketCount(), 1024);

    std::vector<std::vector<std::string>> expected(1024);
    for (const std::string& name : entered) {
        // The mask keeps the low ten bits of the hash, which gives a bucket from 0 to 1023. It
        // must match the dictionary's own choice of bucket, and it works only because 1024 is a
        // power of two.
        auto& chain = expected[std::size_t(id(name.c_str())->hash() & 1023)];
        chain.insert(chain.begin(), name);
    }
    std::ostringstream dump;
    for (int i = 0; i < 1024; ++i) {
        std::vector<std::string> chain;
        for (NodeLink* link = dictionary->bucket(i); link != nullptr; link = link->next)
            chain.push_back(wcsToString(link->node()->getID()->text()));
        EXPECT_EQ(chain, expected[std::size_t(i)]) << i;
        // Empty buckets print no line. Others print their number and their names from newest to
        // oldest, so "a" entered before "b" in bucket 5 would read "5: b, a".
        if (expected[std::size_t(i)].empty())
            continue;
        dump << i << ": ";
        for (std::size_t n = 0; n < chain.size(); ++n)
            dump << (n > 0 ? ", " : "") << chain[n];
        dump << "\n";
    }
    testing::internal::CaptureStdout();
    dictionary->dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), dump.str());
    EXPECT_EQ(members(type, "f").size(), 2u);
    EXPECT_EQ(first(type, "x299")->kind(), NodeKind::FieldDecl);
}

TEST_F(ClassFileDictionaryTest, MissingTypesAreReportedAtTheFirstLookup) {
    ClassFileBuilder b;
    b.setClass("p/Uses", "java/lang/Object");
    b.addField(0x1, "gone", "Lq/Nope;");
    b.addField(0x1, "parsed", "Lq/Parsed;");
    tree.write("p/Uses.class", b.bytes());
    withTree();
    // A class of the parsed sources is found by its simple name.
    auto* parsed = new LocalClass(nullptr, id("Parsed"), "Parsed.java", 1);
    engine.parsed.push_back(parsed);
    RemoteUserType* uses = remote("p/Uses");
    // Loading reads the file but does not resolve the descriptors, so the missing q/Nope goes
    // unreported until the field itself is looked up.
    ASSERT_TRUE(uses->ensureLoaded());
    EXPECT_TRUE(engine.texts().empty());

    // The message names the full path q/Nope, while the field receives an unresolved type that
    // carries only the simple name. The field stays usable, and because it is resolved once, the
    // second lookup adds no second message.
    Node* gone = first(uses, "gone");
    EXPECT_EQ(engine.texts(), std::vector<std::string>{"Unable to find type q/Nope"});
    UnresolvedUserType* unresolved = asUnresolvedUserType(gone->type());
    ASSERT_NE(unresolved, nullptr);
    EXPECT_EQ(unresolved->name(), id("Nope"));
    first(uses, "gone");
    EXPECT_EQ(engine.texts().size(), 1u);

    EXPECT_EQ(first(uses, "parsed")->type(), parsed);
    EXPECT_EQ(engine.texts().size(), 1u);
}

TEST_F(ClassFileDictionaryTest, OwnMembersComeBeforeInheritedOnes) {
    ClassFileBuilder base;
    base.setClass("p/Base", "java/lang/Object");
    base.addField(0x1, "x", "I");
    base.addMethod(0x1, "run", "()V");
    tree.write("p/Base.class", base.bytes());
    ClassFileBuilder derived;
    derived.setClass("p/Derived", "p/Base");
    derived.addField(0x1, "x", "J");
    tree.write("p/Derived.class", derived.bytes());
    withTree();
    RemoteUserType* derivedType = remote("p/Derived");
    RemoteUserType* baseType = remote("p/Base");
    ASSERT_NE(derivedType, nullptr);
    EXPECT_EQ(derivedType->superclass(), baseType);

    EXPECT_EQ(describe(first(derivedType, "x")->type()), "long");
    std::vector<Node*> both = members(derivedType, "x");
    // A field of the same name does not remove the inherited one from the lookup. It only comes
    // first, so a client that stops at the first match sees long, and one that goes on sees int as
    // well.
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(describe(both[0]->type()), "long");
    EXPECT_EQ(describe(both[1]->type()), "int");

    // An inherited method is resolved in its own class's dictionary, so the
    // super class answers the same declaration.
    Node* run = first(derivedType, "run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->kind(), NodeKind::NamedFunctionDecl);
    EXPECT_EQ(first(baseType, "run"), run);
    EXPECT_EQ(asNamedFunction(run)->owner(), baseType);

    // Members of java.lang.Object are seen through the whole chain.
    EXPECT_NE(first(derivedType, "hashCode"), nullptr);
    EXPECT_TRUE(engine.texts().empty());
}

// Interface members are seen through a class-file class as through a class
// of the sources: after the class's own and its ancestors' members, the
// super class's interfaces before the class's own, each to its end (extended
// interfaces included), every type once.
TEST_F(ClassFileDictionaryTest, InterfaceMembersComeAfterTheSuperClassChain) {
    // Writes one class or interface to the tree. An empty super name means an interface: it gets
    // the flags 0x601 (public, interface, abstract), Object as its super class, as the class-file
    // format requires, and public static final fields. The order of the interface list is kept,
    // because the lookup order depends on it.
    auto writeType = [this](const std::string& name, const std::string& super,
                            std::vector<std::string> interfaces,
                            std::vector<std::pair<std::string, std::string>> fields) {
        ClassFileBuilder b;
        bool isInterface = super.empty();
        b.flags = isInterface ? 0x601 : 0x21;
        b.setClass(name, isInterface ? "java/lang/Object" : super);
        for (const std::string& i : interfaces)
            b.interfaces.push_back(unsigned(b.classNamed(i)));
        for (const auto& [field, descriptor] : fields)
            b.addField(isInterface ? 0x19 : 0x1, field, descriptor);
        tree.write(name + ".class", b.bytes());
    };
    // Base implements More, which extends Consts; Widget extends Base and
    // implements Own, which extends Consts as well. Loop and Back extend
    // each other.
    writeType("p/Consts", "", {}, {{"LEFT", "I"}, {"SHARED", "I"}});
    writeType("p/More", "", {"p/Consts"}, {{"DEEP", "J"}});
    writeType("p/Own", "", {"p/Consts", "p/Loop"}, {{"LEFT", "Z"}, {"OWN", "C"}});
    writeType("p/Loop", "", {"p/Back"}, {{"AROUND", "S"}});
    writeType("p/Back", "", {"p/Loop"}, {{"BACK", "B"}});
    writeType("p/Base", "java/lang/Object", {"p/More"}, {{"SHARED", "D"}});
    writeType("p/Widget", "p/Base", {"p/Own"}, {});
    withTree();
    RemoteUserType* widget = remote("p/Widget");
    ASSERT_NE(widget, nullptr);

    // Joins the types of all matches with spaces, so a wrong order, a missing match or a duplicate
    // each changes the text.
    auto types = [&](const char* name) {
        std::string text;
        for (Node* node : members(widget, name))
            text += (text.empty() ? "" : " ") + describe(node->type());
        return text;
    };
    const struct {
        const char* name;
        const char* types;
    } cases[] = {
        {"LEFT", "int boolean"},  // Base's interfaces first; Consts once
        {"SHARED", "double int"}, // the class chain first
        {"DEEP", "long"},         {"OWN", "char"}, {"AROUND", "short"},
        {"BACK", "byte"},         {"nothing", ""},
    };
    // For LEFT, neither Widget nor Base has a field, so Base's interfaces are searched: More leads
    // to Consts and gives int. Then Own gives boolean, and its own way to Consts adds nothing
    // because Consts was already seen. AROUND and BACK go from Own to Loop to Back, where the way
    // back to Loop ends the walk.
    for (const auto& c : cases)
        EXPECT_EQ(types(c.name), c.types) << c.name;
    // Object's members come once, through the class chain, though every
    // interface's class file names Object as its super class.
    EXPECT_EQ(members(widget, "hashCode").size(), 1u);

    // A class of the sources sees the constant through its class-file
    // superclass, as the resolver looks a field up.
    auto* local = new LocalClass(nullptr, id("Panel"), "Panel.java", 1);
    local->setSuperclass(widget);
    // The search goes from Panel through Widget and Base to More and Consts. It stops at the int
    // there, before it reaches the boolean LEFT of Own.
    FieldOrTypeClient field(local, id("LEFT"));
    ASSERT_NE(field.result(), nullptr);
    EXPECT_EQ(field.result()->kind(), NodeKind::FieldDecl);
    EXPECT_EQ(describe(field.result()->type()), "int");
    EXPECT_TRUE(engine.texts().empty());
}

TEST_F(ClassFileDictionaryTest, ObjectLoadsWithoutAncestors) {
    withTree();
    RemoteUserType* object = remote("java/lang/Object");
    ASSERT_NE(object, nullptr);
    // Object is where every ordinary hierarchy ends. Both links are null without a message, and a
    // name not found here gives null.
    EXPECT_EQ(object->superclass(), nullptr);
    EXPECT_EQ(object->interfaces(), nullptr);
    EXPECT_NE(first(object, "toString"), nullptr);
    EXPECT_EQ(first(object, "nothing"), nullptr);
    EXPECT_TRUE(engine.texts().empty());
}

TEST_F(ClassFileDictionaryTest, CyclicHierarchiesEnd) {
    // A class that extends itself, and two that extend each other.
    ClassFileBuilder self;
    self.setClass("p/Self", "p/Self");
    self.addField(0x1, "s", "I");
    tree.write("p/Self.class", self.bytes());
    ClassFileBuilder a;
    a.setClass("p/A", "p/B");
    a.addField(0x1, "a", "I");
    tree.write("p/A.class", a.bytes());
    ClassFileBuilder b;
    b.setClass("p/B", "p/A");
    b.addField(0x1, "b", "I");
    tree.write("p/B.class", b.bytes());
    withTree();

    RemoteUserType* selfType = remote("p/Self");
    // The link is kept as the file states it, even in a cycle. Code that follows superclass()
    // until it meets null would never finish on such a class, so it needs its own check.
    EXPECT_EQ(selfType->superclass(), selfType);
    EXPECT_EQ(members(selfType, "s").size(), 1u);
    EXPECT_TRUE(members(selfType, "nothing").empty());

    RemoteUserType* aType = remote("p/A");
    RemoteUserType* bType = remote("p/B");
    // A is asked before B on purpose. The member counts below differ for the two types, and which
    // of them sees the other's members depends on the one that is loaded first.
    EXPECT_EQ(aType->superclass(), bType);
    EXPECT_EQ(bType->superclass(), aType);
    // A, loaded first, sees B's members; B stops at the cycle.
    EXPECT_EQ(members(aType, "a").size(), 1u);
    EXPECT_EQ(members(aType, "b").size(), 1u);
    EXPECT_EQ(members(bType, "b").size(), 1u);
    EXPECT_TRUE(members(bType, "a").empty());
    EXPECT_TRUE(engine.texts().empty());
}

TEST_F(ClassFileDictionaryTest, LongHierarchiesLoadInALoop) {
    // Loading each super class from within the load of the one below would nest 3000 levels deep.
    // C0 extends C1 and so on up to C2999, which extends Object.
    const int depth = 3000;
    for (int i = 0; i < depth; ++i) {
        ClassFileBuilder c;
        c.setClass("deep/C" + std::to_string(i),
                   i + 1 < depth ? "deep/C" + std::to_string(i + 1) : "java/lang/Object");
        c.addField(0x1, "f" + std::to_string(i), "I");
        tree.write("deep/C" + std::to_string(i) + ".class", c.bytes());
    }
    withTree();
    RemoteUserType* bottom = remote("deep/C0");
    ASSERT_NE(bottom, nullptr);
    // The field f2999 is declared only in the topmost class of the chain, so finding it from C0
    // shows that all the classes between were loaded and linked.
    EXPECT_NE(first(bottom, ("f" + std::to_string(depth - 1)).c_str()), nullptr);
    EXPECT_NE(first(bottom, "hashCode"), nullptr);
    EXPECT_TRUE(remote(("deep/C" + std::to_string(depth / 2)).c_str())->ensureLoaded());
    EXPECT_TRUE(engine.texts().empty());
}

TEST_F(ClassFileDictionaryTest, MissingSuperClassesAndInterfaces) {
    tree.writeClass("p/Orphan", "q/Gone", {"q/NoIface", "java/lang/Runnable"});
    withTree();
    RemoteUserType* orphan = remote("p/Orphan");
    ASSERT_NE(orphan, nullptr);
    // A missing super class leaves null, and a missing interface is left out of the list, so
    // Runnable becomes the first and only item. Neither is replaced by an unresolved type as a
    // field's type is.
    EXPECT_EQ(orphan->superclass(), nullptr);
    UserTypeList* interfaces = orphan->interfaces();
    ASSERT_NE(interfaces, nullptr);
    EXPECT_EQ(interfaces->item(), remote("java/lang/Runnable"));
    EXPECT_EQ(interfaces->next(), nullptr);
    EXPECT_EQ(engine.texts(), (std::vector<std::string>{"Cannot find super q/Gone for class Orphan",
                                                        "Cannot find interface q/NoIface for "
                                                        "class Orphan"}));
    EXPECT_TRUE(engine.sourceRequests.empty());

    // Along a chain of class files each super class is loaded as soon as it
    // is found, before the interfaces of the class below it are looked for.
    engine.texts().clear();
    tree.writeClass("p/Low", "p/Mid", {"q/NoLow"});
    tree.writeClass("p/Mid", "p/Orphan", {"q/NoMid"});
    withTree();
    ASSERT_NE(remote("p/Low"), nullptr);
    remote("p/Low")->ensureLoaded();
    // Low leads to Mid and Mid to Orphan before any interface is looked for. Orphan therefore
    // reports first, its super class and then its interface, followed by Mid and last by Low.
    // Orphan's messages appear again because the class path was set up anew.
    EXPECT_EQ(engine.texts(),
              (std::vector<std::string>{"Cannot find super q/Gone for class Orphan",
                                        "Cannot find interface q/NoIface for class Orphan",
                                        "Cannot find interface q/NoMid for class Mid",
                                        "Cannot find interface q/NoLow for class Low"}));
}

TEST_F(ClassFileDictionaryTest, WhileParsingAMissingSuperClassIsLookedForAsASource) {
    tree.writeClass("p/Orphan", "q/Gone");
    GlobalDictionary& global = withTree();
    engine.parsingFlag = true;
    RemoteUserType* orphan = remote("p/Orphan");
    ASSERT_TRUE(orphan->ensureLoaded());
    EXPECT_TRUE(engine.texts().empty());
    std::vector<std::pair<std::string, std::string>> expected;
    // While parsing, the missing class gives no message but one source request for each class path
    // entry, in class path order, each pairing the entry with the path q/Gone.
    for (int i = 0; i < global.numClassPathEntries(); ++i)
        expected.emplace_back(global.classPathEntry(i), "q/Gone");
    EXPECT_EQ(engine.sourceRequests, expected);
}

TEST_F(ClassFileDictionaryTest, UnreadableFilesAreReadAgainAtTheNextUse) {
    // The file has a valid magic number and version 45.3. Its pool count of 2 announces a single
    // entry, since index 0 is not used, and that entry starts with the tag 13, which the reader
    // refuses.
    std::string damaged = tree.write("p/Damaged.class", std::string("\xca\xfe\xba\xbe") + u2(3) +
                                                            u2(45) + u2(2) + u1(13));
    withTree();
    RemoteUserType* type = remote("p/Damaged");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> once{"Bad tag in .class file (13)",
                                  "Unable to read .class file: " + damaged};
    // Asking for the super class makes the dictionary read the file. The failure shows as null and
    // two messages, the reader's reason first and then the dictionary's with the file's path.
    EXPECT_EQ(type->superclass(), nullptr);
    EXPECT_EQ(engine.texts(), once);
    EXPECT_FALSE(type->dictionary()->isLoaded());
    EXPECT_FALSE(type->isInterface());

    // Mended, the file loads on the next use from an empty reader.
    engine.texts().clear();
    ClassFileBuilder b;
    b.setClass("p/Damaged", "java/lang/Object");
    b.addField(0x1, "ok", "I");
    tree.write("p/Damaged.class", b.bytes());
    // The type is the same object as before the mending. A failed load must leave nothing behind
    // in it, or the members read now would be mixed with leftovers of the first attempt.
    EXPECT_NE(first(type, "ok"), nullptr);
    EXPECT_TRUE(type->dictionary()->isLoaded());
    EXPECT_TRUE(engine.texts().empty());
}

TEST_F(ClassFileDictionaryTest, AnUnreadableArchiveEntryNamesTheArchive) {
    // An archive entry is taken without a look at its bytes; they are read
    // when the class is first used.
    TempDir dir;
    std::string jar = dir.file("bad.jar");
    dir.write("bad.jar", buildZip({ZipTestEntry("p/Bad.class", "not a class file at all")}).bytes);
    classPath({jar, classLibrary() + "/classes"});
    RemoteUserType* bad = remote("p/Bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->dictionary()->isLoaded());
    bad->ensureLoaded();
    ASSERT_EQ(engine.texts().size(), 2u);
    // A search backwards from position 0 can match only at the start, so this checks the beginning
    // of the message and leaves open the version number, which comes from arbitrary text.
    EXPECT_EQ(engine.texts()[0].rfind("Unsupported version of .class file: ", 0), 0u);
    EXPECT_EQ(engine.texts()[1], "Unable to read .class file: " + jar);
}

TEST_F(ClassFileDictionaryTest, LoadingIsNamedAtVerbosity2) {
    withTree();
    engine.verbosityLevel = 2;
    testing::internal::CaptureStderr();
    remote("java/lang/Runnable")->ensureLoaded();
    std::string out = testing::internal::GetCapturedStderr();
    // An interface's super class in its file is Object, loaded with it.
    EXPECT_EQ(out, "loading " + classLibrary() + "/classes/java/lang/Runnable.class\nloading " +
                       classLibrary() + "/classes/java/lang/Object.class\n");

    classPath({classLibrary() + "/classes.jar"});
    engine.verbosityLevel = 2;
    testing::internal::CaptureStderr();
    remote("java/lang/Runnable")->ensureLoaded();
    out = testing::internal::GetCapturedStderr();
    // For a class in an archive the line gives the entry first and the archive in parentheses,
    // where a class in a directory is named by its plain path.
    EXPECT_EQ(out, "loading java/lang/Runnable.class (" + classLibrary() +
                       "/classes.jar)\nloading java/lang/Object.class (" + classLibrary() +
                       "/classes.jar)\n");
}

TEST_F(ClassFileDictionaryTest, ConstantValuesAreNotUsed) {
    // A final field keeps no initializer, so it has no constant value.
    ClassFileBuilder b;
    b.setClass("p/Constants", "java/lang/Object");
    unsigned constant = unsigned(b.utf8("ConstantValue"));
    unsigned value = unsigned(b.integer(7));
    // The attribute holds a pool index that leads to the integer 7, so the file does offer a value
    // for the field. The checks below show that it is passed over.
    b.addField(0x19, "SEVEN", "I", {ClassFileBuilder::attribute(constant, u2(value))});
    tree.write("p/Constants.class", b.bytes());
    withTree();
    Node* seven = first(remote("p/Constants"), "SEVEN");
    ASSERT_NE(asFieldDecl(seven), nullptr);
    EXPECT_EQ(asFieldDecl(seven)->initializer(), nullptr);
    int result = 0;
    EXPECT_FALSE(intConstantValue(seven, result));
}

TEST_F(ClassFileDictionaryTest, LookupsOfLoadedClassesDoNotAllocate) {
    GlobalDictionary& global = withTree();
    RemoteUserType* string = remote("java/lang/String");
    // These lookups come before the count because the first use of a class reads files and builds
    // declarations, which allocates. Only repeated lookups are expected to do without.
    ASSERT_NE(first(string, "length"), nullptr);
    ASSERT_NE(first(string, "hashCode"), nullptr);
    // A name found nowhere loads the interfaces too.
    ASSERT_EQ(first(string, "nothing"), nullptr);
    // The identifiers are made before counting starts, so that the cost of interning a name is not
    // charged to the lookups.
    Identifier* length = id("length");
    Identifier* hashCode = id("hashCode");
    Identifier* nothing = id("nothing");
    allocations = 0;
    countingAllocations = true;
    bool found = true;
    for (int i = 0; i < 100; ++i) {
        FirstMatchClient own(string, length);
        FirstMatchClient inherited(string, hashCode);
        FirstMatchClient missing(string, nothing);
        // The outcomes are gathered in one flag and checked after counting has stopped, which
        // keeps the test framework's own allocations out of the count.
        found = found && own.result() != nullptr && inherited.result() != nullptr &&
                missing.result() == nullptr && global.lookupPath("java/lang/String") == string &&
                global.lookupPackage("java.util") != nullptr;
    }
    countingAllocations = false;
    EXPECT_TRUE(found);
    EXPECT_EQ(allocations, 0);
}

} // namespace
