// The data of the type model: the singletons, modifiers, class and interface
// types, scoped and null types.
#include "frontend/javanode.h"
#include "semantic/Dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Registers each test as a user of the node pool and the identifier table, and signs off in the
// reverse role afterwards. The tests build small type graphs with new and read them back; names
// are compared as pointers, which works because id() interns its text and gives the same
// Identifier for equal texts.
class ClassTypes : public testing::Test {
protected:
    void SetUp() override {
        NodePool::instance().addUser();
        IdentifierTable::instance().addUser();
    }
    void TearDown() override {
        NodePool::instance().removeUser();
        IdentifierTable::instance().removeUser();
    }
    static Identifier* id(const char* text) { return Identifier::intern(text); }
};

TEST(JavaModifiers, FlagWord) {
    struct {
        JavaModifiers::Modifier flag;
        uint32_t value;
    } flags[] = {{JavaModifiers::Public, 1},     {JavaModifiers::Private, 2},
                 {JavaModifiers::Protected, 4},  {JavaModifiers::Static, 8},
                 {JavaModifiers::Final, 16},     {JavaModifiers::Synchronized, 32},
                 {JavaModifiers::Volatile, 64},  {JavaModifiers::Transient, 128},
                 {JavaModifiers::Native, 256},   {JavaModifiers::Interface, 512},
                 {JavaModifiers::Abstract, 1024}};
    JavaModifiers all;
    for (const auto& f : flags) {
        EXPECT_EQ(static_cast<uint32_t>(f.flag), f.value);
        EXPECT_FALSE(JavaModifiers().isSet(f.flag));
        all.add(f.flag);
        EXPECT_TRUE(all.isSet(f.flag));
    }
    // The eleven flags are the single bits 1 to 1024, so together they make 2048 - 1 = 2047. Two
    // flags sharing a bit, or one missing, would give a smaller number.
    EXPECT_EQ(all.word(), 2047u);
    JavaModifiers copy;
    // The word is 16 + 8 = 24. It shares no bit with Public | Private, which is 1 + 2 = 3, so
    // asking for that pair must give false.
    copy = JavaModifiers(JavaModifiers::Final | JavaModifiers::Static);
    EXPECT_TRUE(copy.isSet(JavaModifiers::Static));
    EXPECT_FALSE(copy.isSet(JavaModifiers::Public | JavaModifiers::Private));
}

// Takes the values on both sides of the limits: a byte holds -128 to 127, while char is unsigned
// and holds 0 to 65535. The smallest int is written as -2147483647 - 1 because 2147483648 does not
// fit an int, so negating that literal would not give an int.
TEST(TypeSingletons, FitsConstant) {
    struct {
        IntegralType* type;
        int value;
        bool fits;
    } cases[] = {
        {ByteType::theByte, 127, true},
        {ByteType::theByte, -128, true},
        {ByteType::theByte, 128, false},
        {ByteType::theByte, -129, false},
        {CharType::theChar, 65535, true},
        {CharType::theChar, -1, false},
        {CharType::theChar, 0, true},
        {CharType::theChar, 65536, false},
        {ShortType::theShort, 32767, true},
        {ShortType::theShort, -32769, false},
        {IntType::theInt, -2147483647 - 1, true},
        {LongType::theLong, 2147483647, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.type->fitsConstant(c.value), c.fits) << c.type->kind() << " " << c.value;
}

TEST_F(ClassTypes, LocalClassData) {
    auto* pkg = new PackageDecl(nullptr, id("lang"));
    auto* outer = new LocalClass(pkg, id("Outer"), "Outer.java", 3);
    auto* cls = new LocalClass(pkg, id("Outer$Inner"), "Outer.java", 9);
    auto* iface = new LocalInterface(pkg, id("Shape"), "Outer.java", 20);
    // The same class serves as enclosing class and as superclass, but the two links are separate:
    // outer has no enclosing class of its own.
    cls->setEnclosingClass(outer);
    cls->setSuperclass(outer);
    cls->setInterfaces(new UserTypeList(iface));
    // A single flag is added to those already set, so Final is still there after Static is given.
    cls->setModifer(JavaModifiers::Final);
    cls->setModifer(JavaModifiers::Static);

    EXPECT_EQ(cls->getID(), id("Outer$Inner"));
    EXPECT_EQ(cls->name(), id("Outer$Inner"));
    EXPECT_EQ(cls->package(), pkg);
    EXPECT_EQ(cls->enclosingClass(), outer);
    EXPECT_EQ(outer->enclosingClass(), nullptr);
    EXPECT_EQ(cls->superclass(), outer);
    EXPECT_EQ(cls->interfaces()->item(), iface);
    EXPECT_EQ(cls->line(), 9);
    EXPECT_EQ(cls->sourceInfo().file, "Outer.java");
    EXPECT_TRUE(cls->hasModifier(JavaModifiers::Final));
    EXPECT_TRUE(cls->hasModifier(JavaModifiers::Static));
    // A JavaModifiers value, unlike a single flag, replaces the whole set: Final and Static are
    // gone afterwards and exactly Public is left.
    cls->setModifer(JavaModifiers(JavaModifiers::Public));
    EXPECT_EQ(cls->getModifiers(), JavaModifiers(JavaModifiers::Public));
    EXPECT_FALSE(cls->isInterface());
    EXPECT_TRUE(iface->isInterface());
    EXPECT_EQ(iface->superclass(), nullptr);
    EXPECT_EQ(cls->self(), cls);
    EXPECT_EQ(cls->qualifier(), nullptr);
    EXPECT_EQ(cls->declaredType(), nullptr);
    EXPECT_EQ(cls->docComment(), nullptr);
}

TEST_F(ClassTypes, DefaultConstructorOnlyWithoutAnExplicitOne) {
    struct {
        const char* name;
        bool explicitConstructor;
        int members; // before
    } cases[] = {{"Empty", false, 0}, {"Fields", false, 2}, {"Built", true, 2}};
    for (const auto& c : cases) {
        auto* cls = new LocalClass(nullptr, id(c.name), "A.java", 1);
        NodeList* members = nullptr;
        for (int i = 0; i < c.members; ++i) {
            // In the "Built" case the field comes first and the constructor second, so
            // addDefaultConstructor has to look past the first member to find it.
            Node* member = c.explicitConstructor && i == 1
                               ? static_cast<Node*>(new ExplicitConstructorDecl(
                                     cls, nullptr, nullptr, nullptr, SourceInfo("A.java", 2)))
                               : new FieldDecl(id("f"), IntType::theInt, SourceInfo());
            // A list has no empty form: the first member creates it and later ones are appended.
            // With no members it stays null, and the "Empty" case hands that null to setMembers.
            if (members)
                members->append(new NodeList(member));
            else
                members = new NodeList(member);
        }
        cls->setMembers(members);
        // Must follow setMembers, as it decides by the members the class has at this moment.
        cls->addDefaultConstructor();
        // "Empty" goes from 0 to 1 and "Fields" from 2 to 3, while "Built" stays at 2 because it
        // brings its own constructor.
        int expected = c.members + (c.explicitConstructor ? 0 : 1);
        ASSERT_EQ(NodeList::length(cls->members()), expected) << c.name;
        if (!c.explicitConstructor) {
            // nth counts from 0, so this is the last member: the default constructor goes behind
            // the existing ones.
            Node* last = cls->members()->nth(expected - 1);
            ASSERT_EQ(last->kind(), NodeKind::ImplicitConstructorDecl);
            auto* ctor = static_cast<ImplicitConstructorDecl*>(last);
            EXPECT_EQ(ctor->owner(), cls);
            EXPECT_EQ(ctor->type(), cls);
            EXPECT_EQ(ctor->getID(), id(c.name));
            EXPECT_EQ(ctor->parameters(), nullptr);
            // The constructor stands nowhere in the source, so it must not borrow the position of
            // its class: line -1 and a placeholder file name.
            EXPECT_EQ(ctor->line(), -1);
            EXPECT_EQ(ctor->sourceInfo().file, "UNKNOWN FILE");
        }
    }
}

TEST_F(ClassTypes, AnonymousNamesCountPerClass) {
    auto* first = new LocalClass(nullptr, id("First"), "A.java", 1);
    auto* second = new LocalClass(nullptr, id("Second"), "A.java", 9);
    // Each class has its own counter starting at 1, so the three names drawn from first do not
    // move the one second gives out.
    EXPECT_EQ(first->nextAnonymousName(), id("1"));
    EXPECT_EQ(first->nextAnonymousName(), id("2"));
    EXPECT_EQ(first->nextAnonymousName(), id("3"));
    EXPECT_EQ(second->nextAnonymousName(), id("1"));
}

TEST_F(ClassTypes, PlaceholderIgnoresItsModifiers) {
    auto* unresolved = new UnresolvedUserType(id("Missing"));
    unresolved->setModifer(JavaModifiers::Public);
    // The two questions differ on purpose in this check: hasModifier denies the flag, while
    // getModifiers still returns the word that was stored.
    EXPECT_FALSE(unresolved->hasModifier(JavaModifiers::Public));
    EXPECT_EQ(unresolved->getModifiers(), JavaModifiers(JavaModifiers::Public));
    EXPECT_EQ(unresolved->getID(), id("Missing"));
    EXPECT_FALSE(unresolved->isInterface());
    EXPECT_EQ(unresolved->members(), nullptr);
    EXPECT_EQ(unresolved->interfaces(), nullptr);
    EXPECT_EQ(unresolved->package(), nullptr);
    EXPECT_EQ(unresolved->superclass(), nullptr);
}

TEST_F(ClassTypes, RemoteTypeWithoutDictionary) {
    auto* pkg = new PackageDecl(nullptr, id("java"));
    auto* remote = new RemoteUserType(pkg, id("Map$Entry"), id("Map$Entry"));
    remote->setModifer(JavaModifiers::Final); // no effect
    // With no dictionary to ask, the type answers true here, although nothing says that Map$Entry
    // is an interface. Callers cannot take this answer as knowledge about the class before it is
    // loaded.
    EXPECT_TRUE(remote->isInterface());
    EXPECT_EQ(remote->superclass(), nullptr);
    EXPECT_EQ(remote->interfaces(), nullptr);
    EXPECT_EQ(remote->members(), nullptr);
    EXPECT_FALSE(remote->hasModifier(JavaModifiers::Final));
    EXPECT_EQ(remote->getModifiers(), JavaModifiers());
    EXPECT_EQ(remote->package(), pkg);
    EXPECT_EQ(remote->fileName(), id("Map$Entry"));
    // The file shown to the user is the part of the name after the '$', while fileName() keeps the
    // full Map$Entry.
    EXPECT_EQ(remote->sourceInfo().file, "Entry");
    EXPECT_EQ(remote->line(), -1);
    // There is no dictionary to read the class from, so loading reports failure.
    EXPECT_FALSE(remote->ensureLoaded());
}

TEST_F(ClassTypes, ScopedTypeAnswersForItsInnerType) {
    auto* pkg = new PackageDecl(nullptr, id("p"));
    auto* outer = new LocalClass(pkg, id("Outer"), "Outer.java", 1);
    auto* inner = new LocalInterface(pkg, id("Outer$Inner"), "Outer.java", 2);
    inner->setInterfaces(new UserTypeList(outer));
    inner->setMembers(new NodeList(new FieldDecl(id("f"), IntType::theInt, SourceInfo())));
    // The scoped type has only its qualifier to itself. Name, package, members and interfaces come
    // from the inner type, while getID gives null, so code that wants the class's identifier has
    // to go through self() or name().
    auto* scoped = new ScopedType(outer, inner);

    EXPECT_TRUE(scoped->isInterface());
    EXPECT_EQ(scoped->members(), inner->members());
    EXPECT_EQ(scoped->interfaces(), inner->interfaces());
    EXPECT_EQ(scoped->package(), pkg);
    EXPECT_EQ(scoped->name(), inner->name());
    EXPECT_EQ(scoped->getID(), nullptr);
    EXPECT_EQ(scoped->self(), inner);
    EXPECT_EQ(scoped->qualifier(), outer);
    EXPECT_EQ(scoped->superclass(), nullptr);
    // Nothing is stored in the scoped type: the flag lands on the inner type, and every other
    // reference to that type sees it.
    scoped->setModifer(JavaModifiers::Abstract);
    EXPECT_TRUE(inner->hasModifier(JavaModifiers::Abstract));
    EXPECT_TRUE(scoped->hasModifier(JavaModifiers::Abstract));
    scoped->setModifer(JavaModifiers(JavaModifiers::Public));
    EXPECT_EQ(scoped->getModifiers(), JavaModifiers(JavaModifiers::Public));

    // A scoped type whose inner part is not a class answers as an empty one.
    ScopedType odd(outer, IntType::theInt);
    EXPECT_FALSE(odd.isInterface());
    EXPECT_EQ(odd.members(), nullptr);
    EXPECT_EQ(odd.name(), nullptr);
    EXPECT_FALSE(odd.hasModifier(JavaModifiers::Public));
}

TEST_F(ClassTypes, NullTypeIsAnEmptyClass) {
    // This is the one shared null type, not a fresh node, so a flag that stuck to it would show up
    // in later tests. Unlike the unresolved type above, it does not even keep the word for
    // getModifiers.
    NullType* null = NullType::theNullType;
    null->setModifer(JavaModifiers::Public);
    EXPECT_FALSE(null->isInterface());
    EXPECT_EQ(null->members(), nullptr);
    EXPECT_EQ(null->interfaces(), nullptr);
    EXPECT_EQ(null->superclass(), nullptr);
    EXPECT_EQ(null->package(), nullptr);
    EXPECT_EQ(null->qualifier(), nullptr);
    EXPECT_FALSE(null->hasModifier(JavaModifiers::Public));
    EXPECT_EQ(null->getModifiers(), JavaModifiers());
    EXPECT_EQ(null->name(), id(""));
    EXPECT_EQ(null->getID(), nullptr);
}

TEST_F(ClassTypes, ArrayTypeChains) {
    // int[][] with the dimension 3 on the outer level.
    auto* dimension = new IntConstant(3, u"3");
    auto* inner = new ArrayType(IntType::theInt);
    // The outer level is built from the finished inner one. The dimension belongs to the level it
    // is given to, so inner has none, and type() goes down one level at a time, not straight to
    // int.
    auto* outer = new ArrayType(inner, dimension);
    EXPECT_EQ(outer->component(), inner);
    EXPECT_EQ(outer->dimension(), dimension);
    EXPECT_EQ(inner->dimension(), nullptr);
    EXPECT_EQ(outer->type(), inner);
    EXPECT_EQ(inner->type(), IntType::theInt);
}

TEST_F(ClassTypes, PackagesKeepTheirDictionariesNewestFirst) {
    auto* java = new PackageDecl(nullptr, id("java"));
    auto* lang = new PackageDecl(java, id("lang"), SourceInfo());
    EXPECT_EQ(lang->parent(), java);
    EXPECT_EQ(lang->dictionaries(), nullptr);
    auto* first = new PackageDictionary(nullptr, id("lang"), Fileunit("a"), lang, nullptr);
    auto* second = new PackageDictionary(nullptr, id("lang"), Fileunit("b"), lang, nullptr);
    // Each dictionary is put at the front: after a and then b the chain is b, a, null. A search
    // from the head therefore meets the one added last first.
    lang->addDictionary(first);
    lang->addDictionary(second);
    ASSERT_NE(lang->dictionaries(), nullptr);
    EXPECT_EQ(lang->dictionaries()->dictionary, second);
    EXPECT_EQ(lang->dictionaries()->next->dictionary, first);
    EXPECT_EQ(lang->dictionaries()->next->next, nullptr);
    EXPECT_EQ(lang->line(), -1);
    EXPECT_EQ(first->owningPackage(), lang);
    delete lang; // returns its cells and deletes its dictionaries
}

} // namespace
