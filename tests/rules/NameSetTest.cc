// The rules' name set: one entry per name, the first node kept, removal by
// name whatever node is given, ascending name order.
#include "rules/NameSet.h"

#include "tests/frontend/TreeBuilder.h"

#include <string>
#include <vector>

namespace {

class NameSetTest : public TreeBuilder {
protected:
    template <class Decl>
    static std::string names(const NameSet<Decl>& set) {
        std::string text;
        for (Decl* decl : set)
            text += (text.empty() ? "" : " ") + wcsToString(decl->getID()->text());
        return text;
    }
};

TEST_F(NameSetTest, OneEntryPerNameInByteOrder) {
    NameSet<VarDecl> set;
    VarDecl* first = var("x");
    VarDecl* second = var("x");
    for (const char* name : {"zeta", "a", "B", "ab", "_"})
        EXPECT_TRUE(set.insert(var(name)));
    EXPECT_TRUE(set.insert(first));
    EXPECT_FALSE(set.insert(second));
    EXPECT_EQ(names(set), "B _ a ab x zeta");
    EXPECT_EQ(set.size(), 6u);
    // The node present first stays; the other is found under its name.
    EXPECT_EQ(set.find(second), first);
    EXPECT_TRUE(set.contains(second));
    EXPECT_TRUE(set.contains(id("ab")));
    EXPECT_FALSE(set.contains(id("A")));
    EXPECT_EQ(set.find(id("missing")), nullptr);
}

TEST_F(NameSetTest, RemovalIsByName) {
    NameSet<FieldDecl> fields;
    FieldDecl* a = field("a");
    fields.insert(a);
    fields.insert(field("b"));
    // A local variable or parameter of the same name removes the field.
    EXPECT_TRUE(fields.remove(var("a")));
    EXPECT_FALSE(fields.remove(a));
    EXPECT_FALSE(fields.contains(a));
    EXPECT_TRUE(fields.remove(id("b")));
    EXPECT_TRUE(fields.empty());
    EXPECT_FALSE(fields.remove(parm("c")));
}

// Two-pass rules copy the set of one pass into a working set and empty it
// per class or method.
TEST_F(NameSetTest, CopiesAreIndependentAndClearEmpties) {
    NameSet<FieldDecl> fields;
    fields.insert(field("a"));
    fields.insert(field("b"));
    NameSet<FieldDecl> working = fields;
    working.remove(id("a"));
    EXPECT_EQ(names(fields), "a b");
    EXPECT_EQ(names(working), "b");
    fields.clear();
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(names(working), "b");
}

// Names above 127 order by their 16-bit value, after the ASCII ones; two
// such names stay two entries.
TEST_F(NameSetTest, NamesBeyondAsciiKeepTheirOwnEntries) {
    NameSet<Node> set;
    const char16_t accented[] = {u'\u00e9', 0};
    const char16_t greek[] = {u'\u03b1', 0};
    set.insert(new VarDecl(Identifier::intern(greek), IntType::theInt, at()));
    set.insert(new VarDecl(Identifier::intern(accented), IntType::theInt, at()));
    set.insert(var("z"));
    ASSERT_EQ(set.size(), 3u);
    std::vector<const Identifier*> order;
    for (Node* node : set)
        order.push_back(node->getID());
    EXPECT_EQ(order, (std::vector<const Identifier*>{id("z"), Identifier::intern(accented),
                                                     Identifier::intern(greek)}));
}

} // namespace
