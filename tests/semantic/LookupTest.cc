// Member lookups of class and interface types and the lookup clients.
#include "semantic/conversions.h"

#include "CountingAllocator.h"
#include "SemanticFixture.h"

#include <map>

namespace {

// Checks which nodes a lookup by name offers, in what order, and which of them each client keeps.
// A type passes its own members and then those of related types to the client until the client
// accepts one, so a collecting client shows the full search path and a first-match client the
// nearest hit. LookupOrder builds a small web of types, each declaring x, and maps every such
// field to its owner, which turns a lookup result into a readable path. The remaining tests cover
// class-file types, the overload and constructor clients, type equality, allocation-free lookups
// and classes with many members.
class Lookup : public SemanticTest {};

// Inner is nested in Outer and extends Base implements I, J; Outer extends
// OuterBase; Base implements K. Every one of them declares a field x.
class LookupOrder : public Lookup {
protected:
    void SetUp() override {
        Lookup::SetUp();
        k = makeInterface("K");
        outerBase = makeClass("OuterBase");
        outer = makeClass("Outer", outerBase);
        base = makeClass("Base", nullptr, {k});
        i = makeInterface("I");
        j = makeInterface("J");
        inner = makeClass("Outer$Inner", base, {i, nullptr, j});
        inner->setEnclosingClass(outer);
        // Inner is left out, so each test decides whether it has members of its own. The y in
        // front of x makes sure a lookup matches by name and does not simply take the first
        // member.
        for (ClassOrInterfaceType* type :
             std::initializer_list<ClassOrInterfaceType*>{k, outerBase, outer, base, i, j})
            type->setMembers(nodeList({field("y"), xOf(type)}));
    }

    FieldDecl* xOf(ClassOrInterfaceType* type) {
        FieldDecl* x = field("x");
        // Every x has to be made through xOf, or ownersOf cannot tell where it came from.
        owners[x] = type;
        return x;
    }

    // The owners of the nodes a lookup of x offers, in order.
    std::vector<ClassOrInterfaceType*> ownersOf(const std::vector<Node*>& nodes) {
        std::vector<ClassOrInterfaceType*> answer;
        // A node that was never recorded yields a null owner, which makes the comparison with the
        // expected list fail.
        for (Node* node : nodes)
            answer.push_back(owners[node]);
        return answer;
    }

    std::map<Node*, ClassOrInterfaceType*> owners;
    LocalInterface* k = nullptr;
    LocalClass* outerBase = nullptr;
    LocalClass* outer = nullptr;
    LocalClass* base = nullptr;
    LocalInterface* i = nullptr;
    LocalInterface* j = nullptr;
    LocalClass* inner = nullptr;
};

TEST_F(LookupOrder, EnclosingClassBeforeInheritedMembers) {
    // Two fields x with a z between them show that a search goes through the whole member list and
    // does not stop at the first hit.
    inner->setMembers(nodeList({xOf(inner), field("z"), xOf(inner)}));
    CollectingClient client;
    // The result is false because the client accepted nothing, even though it was offered eight
    // nodes.
    EXPECT_FALSE(inner->lookup(id("x"), client));
    // Own members in list order, then the whole of the enclosing class (its
    // members, its superclass), then the superclass (and its interface), then
    // the interfaces in list order.
    std::vector<ClassOrInterfaceType*> expected{inner, inner, outer, outerBase, base, k, i, j};
    EXPECT_EQ(ownersOf(client.seen), expected);
}

TEST_F(LookupOrder, FirstMatchStopsAtTheNearest) {
    // A field of the outer class hides the field the class inherits.
    FirstMatchClient fromInner(inner, id("x"));
    // Inner has no members here, so the search goes on to the enclosing class and reaches Outer
    // before Base.
    EXPECT_EQ(owners[fromInner.result()], outer);
    EXPECT_TRUE(fromInner.done());
    FirstMatchClient fromBase(base, id("x"));
    EXPECT_EQ(owners[fromBase.result()], base);
    // With Base emptied, the search from it falls through to its interface K.
    base->setMembers(nullptr);
    FirstMatchClient fromBaseInterface(base, id("x"));
    EXPECT_EQ(owners[fromBaseInterface.result()], k);
    FirstMatchClient missing(inner, id("missing"));
    EXPECT_EQ(missing.result(), nullptr);
    // done tells a search that found something from one that ran to its end.
    EXPECT_FALSE(missing.done());
}

TEST_F(LookupOrder, InterfacesSearchOnlyWhatTheyExtend) {
    // An interface nested in a class: no enclosing class, no superclass.
    LocalInterface* nested = makeInterface("Outer$Nested", {i, j});
    nested->setEnclosingClass(outer);
    CollectingClient client;
    nested->lookup(id("x"), client);
    std::vector<ClassOrInterfaceType*> expected{i, j};
    EXPECT_EQ(ownersOf(client.seen), expected);
}

TEST_F(LookupOrder, ScopedAndClassFileSupertypes) {
    // A superclass written as a scoped name is searched as its inner type; a
    // class-file superclass without its dictionary has nothing to offer.
    auto* remote = new RemoteUserType(nullptr, id("Remote"), id("Remote"));
    // Outer is merely the qualifier of the scoped name, so its own x is not offered. The
    // class-file type stands in the interface list and adds nothing, as its dictionary is null.
    LocalClass* viaScoped = makeClass("ViaScoped", new ScopedType(outer, base), {remote});
    CollectingClient client;
    viaScoped->lookup(id("x"), client);
    std::vector<ClassOrInterfaceType*> expected{base, k};
    EXPECT_EQ(ownersOf(client.seen), expected);
}

// A class-file dictionary stand-in: entries entered at load.
class MemberDictionary : public LoadableDictionary {
public:
    MemberDictionary(std::vector<Node*> entries)
        : LoadableDictionary(nullptr, nullptr, Fileunit("Remote.class"), 16),
          entries_(std::move(entries)) {}
    // Counts each call and enters the nodes only now, so a test can see both when loading happens
    // and that it happens once. The loaded mark is set after all entries are in.
    void load() override {
        ++loads;
        for (Node* node : entries_)
            add(node);
        setLoaded(true);
    }
    int loads = 0;

private:
    // Held back until load, so the dictionary starts out empty like one whose class file has not
    // been read yet.
    std::vector<Node*> entries_;
};

TEST_F(Lookup, ClassFileTypesLookThroughTheirDictionary) {
    auto* remote = new RemoteUserType(nullptr, id("Remote"), id("Remote"));
    FieldDecl* x = field("x");
    auto* dictionary = new MemberDictionary({x, field("y")});
    remote->setDictionary(dictionary);
    EXPECT_EQ(remote->members(), nullptr);
    // Asking for members does not load the class file; the first lookup below does.
    EXPECT_EQ(dictionary->loads, 0);
    FirstMatchClient direct(remote, id("x"));
    EXPECT_EQ(direct.result(), x);
    EXPECT_EQ(dictionary->loads, 1);
    EXPECT_EQ(remote->members(), nullptr); // found by lookup only
    // Inherited by a class of the sources, after its own members.
    LocalClass* local = makeClass("Local", remote);
    FieldDecl* own = field("x");
    local->setMembers(nodeList({own}));
    CollectingClient client;
    local->lookup(id("x"), client);
    // The class's own x comes before the inherited one, and the count checked next stays at 1
    // because the dictionary was already loaded.
    EXPECT_EQ(client.seen, (std::vector<Node*>{own, x}));
    EXPECT_EQ(dictionary->loads, 1);
}

TEST_F(Lookup, ClientsKeepWhatTheyAccept) {
    buildJavaLang();
    auto* remote = new RemoteUserType(nullptr, id("R"), id("R"));
    LocalClass* cls = makeClass("C");
    LocalInterface* iface = makeInterface("F");
    FieldDecl* fieldNode = field("f");
    NamedFunctionDecl* methodNode = method(cls, "m", {});
    auto* constructor = new ExplicitConstructorDecl(cls, nullptr, nullptr, nullptr, SourceInfo());
    auto* package = new PackageDecl(nullptr, id("p"));
    // The order matters: each position here corresponds to one character of the keeps strings
    // below. A new node has to be added at the same place in all four of them.
    Node* nodes[] = {fieldNode, methodNode, constructor, cls, iface, remote, package};
    struct Client {
        const char* name;
        LookupClient* client;
        // Each client has its own result method, so a lambda casts the base pointer back to the
        // concrete class. The cast must name the class of the client in the same row.
        Node* (*result)(LookupClient*);
        const char* keeps; // per node above, '1' when kept
    };
    FirstMatchClient first;
    ReferenceTypeClient reference;
    FieldOrTypeClient fieldOrType(nullptr, nullptr);
    FunctionClient function(nullptr, nullptr);
    Client clients[] = {
        {"FirstMatchClient", &first,
         [](LookupClient* c) { return static_cast<FirstMatchClient*>(c)->result(); }, "1111111"},
        {"ReferenceTypeClient", &reference,
         [](LookupClient* c) { return static_cast<ReferenceTypeClient*>(c)->result(); }, "0001110"},
        {"FieldOrTypeClient", &fieldOrType,
         [](LookupClient* c) { return static_cast<FieldOrTypeClient*>(c)->result(); }, "1001100"},
        {"FunctionClient", &function,
         [](LookupClient* c) { return static_cast<FunctionClient*>(c)->result(); }, "0110000"},
    };
    for (const Client& c : clients) {
        for (size_t n = 0; n < std::size(nodes); ++n) {
            // Without the reset, a node kept in the previous round would still be reported and
            // hide a wrong refusal.
            c.client->reset();
            bool kept = c.keeps[n] == '1';
            // Three answers have to agree for each node: the return value, done, and the stored
            // result. For example, "0110000" means that FunctionClient keeps the method and the
            // constructor and refuses the other five.
            EXPECT_EQ(c.client->acceptAndRecord(nodes[n]), kept) << c.name << " node " << n;
            EXPECT_EQ(c.client->done(), kept) << c.name << " node " << n;
            EXPECT_EQ(c.result(c.client), kept ? nodes[n] : nullptr) << c.name << " node " << n;
        }
        c.client->reset();
        EXPECT_FALSE(c.client->done());
        EXPECT_EQ(c.result(c.client), nullptr) << c.name;
    }
    // A first-match client offered more after it said stop keeps the last.
    first.acceptAndRecord(fieldNode);
    // There is no reset between the two calls, so the second node replaces the first.
    first.acceptAndRecord(cls);
    EXPECT_EQ(first.result(), cls);
}

TEST_F(Lookup, OverloadClientCollectsEachSignatureOnce) {
    // f(int) in the class and again in its superclass: only the class's own
    // is kept; the superclass's f(long) becomes a second candidate.
    LocalClass* super = makeClass("Super");
    LocalClass* sub = makeClass("Sub", super);
    NamedFunctionDecl* subInt = method(sub, "f", {IntType::theInt});
    NamedFunctionDecl* superInt = method(super, "f", {IntType::theInt});
    NamedFunctionDecl* superLong = method(super, "f", {LongType::theLong});
    NamedFunctionDecl* superPair = method(super, "f", {IntType::theInt, IntType::theInt});
    sub->setMembers(nodeList({subInt, field("f")}));
    super->setMembers(nodeList({superInt, superLong, superPair}));
    // The constructor runs the lookup itself, so the candidates are ready at once. The client
    // never reports done, because it has to see the overloads of the superclass too.
    OverloadClient client(nullptr, sub, id("f"));
    EXPECT_FALSE(client.done());
    std::vector<Node*> candidates;
    for (NodeList* cell = client.candidates(); cell != nullptr; cell = cell->next())
        candidates.push_back(cell->item());
    // New candidates go to the front, so the list is the reverse of the order found: subInt,
    // superLong, superPair. The field f is not a function and is left out, and superInt repeats
    // the parameters of subInt.
    EXPECT_EQ(candidates, (std::vector<Node*>{superPair, superLong, subInt}));
    client.reset();
    EXPECT_EQ(client.candidates()->item(), superPair); // reset keeps the list
}

TEST_F(Lookup, ConstructorClientCollectsTheConstructors) {
    LocalClass* cls = makeClass("Made");
    auto* first = new ExplicitConstructorDecl(cls, nullptr, nullptr, nullptr, SourceInfo());
    auto* second = new ExplicitConstructorDecl(
        cls, nodeList({new ParmDecl(id("n"), IntType::theInt, SourceInfo())}), nullptr, nullptr,
        SourceInfo());
    // The method Made has the name of the class but is no constructor; placed between the two real
    // ones, it must be skipped.
    cls->setMembers(nodeList({first, method(cls, "Made", {}), second}));
    ConstructorClient client(cls);
    EXPECT_FALSE(client.done());
    ASSERT_NE(client.constructors(), nullptr);
    // As with overloads, the constructor found last stands first.
    EXPECT_EQ(client.constructors()->item(), second);
    EXPECT_EQ(client.constructors()->nth(1), first);
    EXPECT_EQ(NodeList::length(client.constructors()), 2);

    LocalClass* plain = makeClass("Plain");
    // A class without a written constructor gets an implicit one, which the client collects like
    // an explicit one.
    plain->addDefaultConstructor();
    ConstructorClient implicit(plain);
    ASSERT_EQ(NodeList::length(implicit.constructors()), 1);
    EXPECT_EQ(implicit.constructors()->item()->kind(), NodeKind::ImplicitConstructorDecl);
}

TEST_F(Lookup, SameTypesAndParameterLists) {
    LocalClass* a = makeClass("A");
    LocalClass* alsoA = makeClass("A");
    auto* ints = new ArrayType(IntType::theInt);
    // Primitives and classes are the same only when they are one object, so two classes named A
    // differ. Arrays are compared by their components, level by level: two separately made int[][]
    // are the same, while int[][] and int[] part at the second level.
    struct {
        Type* a;
        Type* b;
        bool same;
        const char* what;
    } rows[] = {
        {IntType::theInt, IntType::theInt, true, "one primitive"},
        {IntType::theInt, LongType::theLong, false, "two primitives"},
        {a, a, true, "one class"},
        {a, alsoA, false, "two classes of one name"},
        {ints, new ArrayType(IntType::theInt), true, "two int[]"},
        {new ArrayType(ints), new ArrayType(new ArrayType(IntType::theInt)), true, "two int[][]"},
        {new ArrayType(ints), ints, false, "int[][] and int[]"},
        {ints, new ArrayType(LongType::theLong), false, "int[] and long[]"},
        {new ArrayType(a), new ArrayType(alsoA), false, "arrays of two classes"},
        {ints, nullptr, false, "int[] and nothing"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(sameType(row.a, row.b), row.same) << row.what;

    NamedFunctionDecl* f1 = method(a, "f", {IntType::theInt, ints});
    // The second parameter is a fresh int[] object, so f1 and f2 match only if the lists are
    // compared by sameType's rule and not by pointer.
    NamedFunctionDecl* f2 = method(a, "f", {IntType::theInt, new ArrayType(IntType::theInt)});
    NamedFunctionDecl* f3 = method(a, "f", {IntType::theInt});
    NamedFunctionDecl* f4 = method(a, "f", {IntType::theInt, LongType::theLong});
    EXPECT_TRUE(sameParameterTypes(f1->parameters(), f2->parameters()));
    // Lists of different length are tried both ways round, as either one may end first. f4 has the
    // same length as f1 and differs in its second type alone.
    EXPECT_FALSE(sameParameterTypes(f1->parameters(), f3->parameters()));
    EXPECT_FALSE(sameParameterTypes(f3->parameters(), f1->parameters()));
    EXPECT_FALSE(sameParameterTypes(f1->parameters(), f4->parameters()));
    EXPECT_TRUE(sameParameterTypes(nullptr, nullptr));
}

TEST_F(LookupOrder, LookupsDoNotAllocate) {
    buildJavaLang();
    // Wrapping the superclass in a scoped type brings its unwrapping into the measured stretch as
    // well.
    inner->setSuperclass(new ScopedType(outer, base));
    auto* dictionary = new LoadableImportDictionary(nullptr);
    dictionary->add(inner);
    auto* package = new PackageDecl(nullptr, id("pkg"));
    auto* part = new PreparedDictionary("lib", package, {base});
    package->addDictionary(part);
    dictionary->linkPackage(package);
    // Identifiers and value nodes are made before counting starts, since making them may allocate
    // and would be charged to the lookups.
    Identifier* x = id("x");
    Identifier* missing = id("missing");
    Identifier* baseName = id("Base");
    Node* intValue = valueOf(IntType::theInt);
    Node* innerValue = valueOf(inner);

    // Only the stretch between the two settings of countingAllocations is measured. Results go
    // into local variables and are checked afterwards, because the checks and the owners map may
    // allocate themselves.
    allocations = 0;
    countingAllocations = true;
    FirstMatchClient found(inner, x);
    FirstMatchClient notFound(inner, missing);
    FirstMatchClient inDictionary;
    dictionary->lookup(baseName, inDictionary);
    FirstMatchClient inPackage;
    package->lookup(baseName, inPackage);
    bool subtype = isSubtype(inner, j);
    // Inner reaches Base in one step through its scoped superclass, hence the distance of 1
    // expected below.
    int distance = base->invocationDistance(innerValue);
    bool assignable = k->isAssignableFrom(innerValue);
    bool castable = inner->isCastableTo(base);
    int primitive = LongType::theLong->invocationDistance(intValue);
    countingAllocations = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(owners[found.result()], outer);
    EXPECT_EQ(notFound.result(), nullptr);
    EXPECT_EQ(inDictionary.result(), base);
    EXPECT_EQ(inPackage.result(), base);
    EXPECT_TRUE(subtype);
    EXPECT_EQ(distance, 1);
    EXPECT_TRUE(assignable);
    EXPECT_TRUE(castable);
    // Widening int to long counts as one step.
    EXPECT_EQ(primitive, 1);
    delete dictionary;
}

// A class of many members answers through its table of names: the members
// of a name in list order, stopping where the client stops, and the list as
// it is when it grew, was replaced, or had a member replaced.
TEST_F(Lookup, ManyMembersAnswerInListOrder) {
    LocalClass* big = makeClass("Big");
    std::vector<Node*> members;
    const char* names[] = {"a", "b", "c", "a", "d"};
    // The five names repeat twelve times. Since "a" appears twice in each round, at offsets 0 and
    // 3, it has 24 members, and the others have 12 each.
    for (int i = 0; i < 60; ++i)
        members.push_back(field(names[i % 5]));
    NodeList* list = nullptr;
    // Cells are added at the front, so walking the vector backwards leaves the list in the same
    // order as members.
    for (auto at = members.rbegin(); at != members.rend(); ++at)
        list = new NodeList(*at, list);
    big->setMembers(list);

    auto seen = [&](const char* name) {
        CollectingClient client;
        big->lookup(id(name), client);
        return client.seen;
    };
    // The reference answer: a plain walk over the current list, with empty cells skipped. It reads
    // the list afresh on each call, so it also follows the changes made further down.
    auto scanned = [&](const char* name) {
        std::vector<Node*> expected;
        for (NodeList* cell = big->members(); cell != nullptr; cell = cell->next()) {
            if (cell->item() != nullptr && cell->item()->getID() == id(name))
                expected.push_back(cell->item());
        }
        return expected;
    };
    // Each name is asked twice, so an answer from a table already built is checked as well as the
    // first one. The name "missing" must give an empty list both times.
    for (const char* name : {"a", "b", "c", "d", "missing"}) {
        EXPECT_EQ(seen(name), scanned(name)) << name;
        EXPECT_EQ(seen(name), scanned(name)) << name << ", asked again";
    }
    EXPECT_EQ(seen("a").size(), 24u);
    // A first-match client stops at the first member of the name.
    FirstMatchClient first(big, id("d"));
    // The first "d" is the fifth member, at index 4.
    EXPECT_EQ(first.result(), members[4]);

    // Grown at its end, a member replaced by another of its name, or, with
    // word, by any node, the list replaced whole.
    NodeList* last = list;
    while (last->next() != nullptr)
        last = last->next();
    // The cell is appended straight to the list without telling the class, so the lookup itself
    // has to notice that the list grew.
    last->setNext(new NodeList(field("e")));
    EXPECT_EQ(seen("e"), scanned("e"));
    EXPECT_EQ(seen("e").size(), 1u);
    // The second cell held a "b" and gets another field of that name. No notice is given here
    // either, yet the lookup must return the new node in the old one's place.
    list->next()->setItem(field("b"));
    EXPECT_EQ(seen("b"), scanned("b"));
    EXPECT_EQ(seen("b")[0], list->next()->item());
    list->next()->next()->setItem(field("f"));
    // A changed name needs this call: the third cell was a "c" and is now an "f", so what the
    // class remembers about both names is out of date. Afterwards "f" must be found and "c" must
    // have one member fewer.
    big->membersReplaced();
    EXPECT_EQ(seen("f"), scanned("f"));
    EXPECT_EQ(seen("f").size(), 1u);
    EXPECT_EQ(seen("c"), scanned("c"));
    // The new list has just two members, so nothing remembered from the long one may show: "c" has
    // a single member and "a" has none.
    big->setMembers(nodeList({field("c"), field("g")}));
    EXPECT_EQ(seen("c"), scanned("c"));
    EXPECT_EQ(seen("c").size(), 1u);
    EXPECT_EQ(seen("a"), std::vector<Node*>{});
}

} // namespace
