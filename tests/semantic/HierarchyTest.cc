// Subtype walks over hand-built hierarchies: the answers of ordinary ones,
// and that cyclic, diamond-shaped and very deep ones end.
#include "semantic/conversions.h"

#include "SemanticFixture.h"

namespace {

class Hierarchy : public SemanticTest {};

TEST_F(Hierarchy, SubtypeAndDistance) {
    buildJavaLang();
    LocalInterface* a = makeInterface("A");
    LocalInterface* b = makeInterface("B", {a});
    LocalInterface* c = makeInterface("C");
    LocalClass* top = makeClass("Top", object, {c});
    LocalClass* mid = makeClass("Mid", top, {nullptr, b}); // an empty entry is skipped
    LocalClass* low = makeClass("Low", mid);
    auto* remoteMid = new RemoteUserType(nullptr, id("Mid"), id("Mid"));
    struct {
        Type* s;
        Type* t;
        int distance;
        const char* what;
    } rows[] = {
        {low, low, 0, "itself"},
        {low, mid, 1, "superclass"},
        {low, top, 2, "superclass of the superclass"},
        {low, object, 3, "Object"},
        {mid, b, 1, "direct interface"},
        {mid, a, 2, "interface of an interface"},
        {low, a, 3, "interface of an interface of the superclass"},
        {low, c, 3, "interface of the superclass's superclass"},
        {top, mid, -1, "subclass"},
        {b, a, 1, "interface extends interface"},
        {a, b, -1, "the other way"},
        {low, remoteMid, 1, "a class-file class of the same name"},
        {new ScopedType(top, low), mid, 1, "scoped source"},
        {low, new ScopedType(top, mid), 1, "scoped target"},
        {new ScopedType(top, IntType::theInt), mid, -1, "scoped non-class"},
        {IntType::theInt, mid, -1, "primitive"},
        {new ArrayType(low), mid, -1, "array"},
        {nullptr, mid, -1, "nothing"},
        {low, nullptr, -1, "to nothing"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(inheritanceDistance(row.s, row.t), row.distance) << row.what;
        EXPECT_EQ(isSubtype(row.s, row.t), row.distance >= 0) << row.what;
    }
}

TEST_F(Hierarchy, InterfacesAreSearchedBeforeTheSuperclass) {
    // Low extends Target implements I, and I extends Target: through the
    // superclass Target is 1 away, through the interface 2, and the interface
    // is searched first.
    LocalClass* target = makeClass("Target");
    LocalInterface* i = makeInterface("I", {target});
    LocalClass* low = makeClass("Low", target, {i});
    EXPECT_EQ(inheritanceDistance(low, target), 2);
    EXPECT_EQ(inheritanceDistance(makeClass("Plain", target), target), 1);
}

TEST_F(Hierarchy, CyclesEnd) {
    buildJavaLang();
    LocalClass* self = makeClass("Self");
    self->setSuperclass(self);
    LocalClass* ping = makeClass("Ping");
    LocalClass* pong = makeClass("Pong", ping);
    ping->setSuperclass(pong);
    LocalInterface* i = makeInterface("I");
    LocalInterface* j = makeInterface("J", {i});
    i->setInterfaces(typeList({j}));
    LocalClass* user = makeClass("User", ping, {i});
    LocalClass* unrelated = makeClass("Unrelated", object);
    struct {
        Type* s;
        Type* t;
        int distance;
        const char* what;
    } rows[] = {
        {self, self, 0, "self-extending class to itself"},
        {self, object, -1, "self-extending class to Object"},
        {ping, pong, 1, "mutual superclasses"},
        {pong, ping, 1, "mutual superclasses, the other way"},
        {ping, unrelated, -1, "mutual superclasses to an unrelated class"},
        {i, j, 1, "mutual interfaces"},
        {j, i, 1, "mutual interfaces, the other way"},
        {user, j, 2, "a class implementing a cycle of interfaces"},
        {user, pong, 2, "a class extending a cycle of classes"},
        {user, unrelated, -1, "a class on both cycles to an unrelated class"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(inheritanceDistance(row.s, row.t), row.distance) << row.what;

    // The conversion rules over the same types end as well.
    EXPECT_FALSE(unrelated->isAssignableFrom(valueOf(user)));
    EXPECT_FALSE(unrelated->isCastableTo(self));
    EXPECT_EQ(unrelated->invocationDistance(valueOf(ping)), -1);
    EXPECT_EQ(i->invocationDistance(valueOf(user)), 1);
    FirstMatchClient client(user, id("missing"));
    EXPECT_EQ(client.result(), nullptr);
}

TEST_F(Hierarchy, DiamondsAreSearchedOnce) {
    // Each level's interface extends two interfaces that both extend the next
    // level's: 2^40 paths lead to the bottom, which a walk without memory would
    // follow one by one.
    LocalInterface* bottom = makeInterface("Bottom");
    bottom->setMembers(nodeList({field("deep")}));
    LocalInterface* level = bottom;
    for (int n = 0; n < 40; ++n) {
        std::string tag = std::to_string(n);
        LocalInterface* left = makeInterface(("L" + tag).c_str(), {level});
        LocalInterface* right = makeInterface(("R" + tag).c_str(), {level});
        level = makeInterface(("T" + tag).c_str(), {left, right});
    }
    LocalClass* cls = makeClass("Diamonds", nullptr, {level});
    EXPECT_EQ(inheritanceDistance(cls, bottom), 81);
    EXPECT_FALSE(isSubtype(cls, makeClass("Elsewhere")));
    CollectingClient everything;
    cls->lookup(id("deep"), everything);
    EXPECT_EQ(everything.seen.size(), 1u); // the bottom's field, offered once
    CollectingClient nothing;
    EXPECT_FALSE(cls->lookup(id("missing"), nothing));
    EXPECT_TRUE(nothing.seen.empty());
}

TEST_F(Hierarchy, DeepHierarchiesDoNotExhaustTheStack) {
    // 100,000 superclasses and 100,000 extended interfaces in a line: the
    // walks keep their own stacks.
    const int depth = 100000;
    LocalClass* last = makeClass("C0");
    last->setMembers(nodeList({field("root")}));
    LocalClass* first = last;
    LocalInterface* lastInterface = makeInterface("I0");
    LocalInterface* firstInterface = lastInterface;
    // The walks tell types apart by identity, so the ones between may share
    // a name.
    for (int n = 1; n < depth; ++n) {
        first = makeClass("Between", first);
        firstInterface = makeInterface("Between", {firstInterface});
    }
    EXPECT_EQ(inheritanceDistance(first, last), depth - 1);
    EXPECT_EQ(inheritanceDistance(firstInterface, lastInterface), depth - 1);
    LocalClass* implementer = makeClass("Impl", first, {firstInterface});
    EXPECT_EQ(inheritanceDistance(implementer, lastInterface), depth);
    EXPECT_FALSE(isSubtype(implementer, makeClass("Elsewhere")));
    FirstMatchClient client(first, id("root"));
    EXPECT_EQ(client.result(), last->members()->item());
}

} // namespace
