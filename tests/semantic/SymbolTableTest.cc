// The parser's symbol table: scopes, the class and function stacks, and the
// order of its lookup.
#include "semantic/SymbolTable.h"

#include "tests/frontend/ParserTestEngine.h"

namespace {

// Helpers for probing a SymbolTable by name. The tests compare node addresses, not names, so
// several declarations can share a name and the one returned shows which place was searched first.
class SymbolTableTest : public ParserTest {
protected:
    static VarDecl* variable(const char* name) {
        return new VarDecl(id(name), IntType::theInt, SourceInfo());
    }
    // Gives the first node the lookup offers, or null if it offers none.
    static Node* find(SymbolTable& table, const char* name) {
        FirstMatchClient client;
        table.lookup(id(name), client);
        return client.result();
    }
};

TEST_F(SymbolTableTest, InnerScopesShadowOuterOnesAndTheNewestComesFirst) {
    SymbolTable table(*engine_);
    EXPECT_EQ(engine_->scans, 1);
    VarDecl* outer = variable("x");
    // Succeeds without a pushScope, so a new table already has one scope open.
    ASSERT_TRUE(table.insert(outer));
    table.pushScope();
    VarDecl* first = variable("x");
    VarDecl* second = variable("x");
    table.insert(first);
    table.insert(second);
    // Two declarations of one name in the same scope are both accepted, and the later one hides
    // the earlier.
    EXPECT_EQ(find(table, "x"), second);
    ASSERT_TRUE(table.popScope());
    EXPECT_EQ(find(table, "x"), outer);
    // The scope the table started with can be popped as well. After that a further pop and any
    // insert report false, and x is no longer found.
    ASSERT_TRUE(table.popScope());
    EXPECT_FALSE(table.popScope());
    EXPECT_FALSE(table.insert(variable("y"))) << "no scope";
    EXPECT_EQ(find(table, "x"), nullptr);
}

TEST_F(SymbolTableTest, ADeclarationWithoutNameIsNotInserted) {
    SymbolTable table(*engine_);
    // An initializer block has no identifier to be entered under. It is refused with false, as a
    // null node is.
    EXPECT_FALSE(table.insert(new InitializerDecl(nullptr, nullptr)));
    EXPECT_FALSE(table.insert(nullptr));
}

TEST_F(SymbolTableTest, TheClassAndFunctionStacks) {
    SymbolTable table(*engine_);
    EXPECT_EQ(table.currentClass(), nullptr);
    EXPECT_FALSE(table.popClass());
    auto* a = new LocalClass(nullptr, id("A"), "f", 1);
    auto* b = new LocalClass(nullptr, id("B"), "f", 2);
    table.pushClass(a);
    table.pushClass(b);
    EXPECT_EQ(table.currentClass(), b);
    EXPECT_TRUE(table.popClass());
    EXPECT_EQ(table.currentClass(), a);
    auto* i = new LocalInterface(nullptr, id("I"), "f", 3);
    // An interface serves as the function here, to show that the two stacks are separate: pushing
    // it leaves A as the current class.
    table.pushFunction(i);
    EXPECT_EQ(table.currentFunction(), i);
    EXPECT_EQ(table.currentClass(), a);
    EXPECT_TRUE(table.popFunction());
    EXPECT_FALSE(table.popFunction());
    EXPECT_EQ(table.currentFunction(), nullptr);
}

// Gives one name, x, to an inherited field, an import and a class of the file, so that each lookup
// reveals the order. Without a current class the import wins; once A is pushed, the field of its
// superclass comes first.
TEST_F(SymbolTableTest, TheSuperclassIsSearchedBeforeImportsAndTheFilesClasses) {
    SymbolTable table(*engine_);
    auto* base = new LocalClass(nullptr, id("Base"), "f", 1);
    auto* inherited = new FieldDecl(id("x"), IntType::theInt, SourceInfo());
    base->setMembers(new NodeList(inherited));
    auto* cls = new LocalClass(nullptr, id("A"), "f", 2);
    cls->setSuperclass(base);
    auto* imported = new LocalClass(nullptr, id("x"), "f", 3);
    table.imports()->addImport(imported);
    auto* own = new LocalClass(nullptr, id("x"), "f", 4);
    table.addClass(own);
    EXPECT_EQ(find(table, "x"), imported) << "no class is current yet";
    table.pushClass(cls);
    EXPECT_EQ(find(table, "x"), inherited);
    // The class's own members are not searched: they are found only where
    // the parser inserted them.
    cls->setMembers(new NodeList(new FieldDecl(id("y"), IntType::theInt, SourceInfo())));
    EXPECT_EQ(find(table, "y"), nullptr);
}

TEST_F(SymbolTableTest, InterfacesAreSearchedInOrderSkippingEmptyEntries) {
    SymbolTable table(*engine_);
    auto* i = new LocalInterface(nullptr, id("I"), "f", 1);
    auto* constant = new FieldDecl(id("K"), IntType::theInt, SourceInfo());
    i->setMembers(new NodeList(constant));
    auto* cls = new LocalClass(nullptr, id("A"), "f", 2);
    // The first cell of the list holds no type. The search has to step over it and go on to I, not
    // end there.
    cls->setInterfaces(new UserTypeList(nullptr, new UserTypeList(i)));
    table.pushClass(cls);
    EXPECT_EQ(find(table, "K"), constant);
}

// Adds the candidates from the last place searched to the first, so each new Thing must hide the
// one found before it.
TEST_F(SymbolTableTest, ImportsComeBeforeTheFilesClassesAndTheClassPathLast) {
    SymbolTable table(*engine_);
    LocalClass* onClassPath = engine_->addClass("Thing");
    EXPECT_EQ(find(table, "Thing"), onClassPath);
    auto* own = new LocalClass(nullptr, id("Thing"), "f", 1);
    table.addClass(own);
    EXPECT_EQ(find(table, "Thing"), own);
    auto* imported = new LocalClass(nullptr, id("Thing"), "f", 2);
    table.imports()->addClassImport(imported);
    EXPECT_EQ(find(table, "Thing"), imported);
    table.addClass(nullptr);
}

// The take calls pass ownership to the caller, which is why the results go into unique_ptrs and
// the table's own accessors return null afterwards.
TEST_F(SymbolTableTest, TheDictionariesAreHandedOver) {
    auto table = std::make_unique<SymbolTable>(*engine_);
    auto* own = new LocalClass(nullptr, id("Own"), "f", 1);
    table->addClass(own);
    std::unique_ptr<ImportDictionary> imports(table->takeImports());
    std::unique_ptr<Dictionary> classes(table->takeUserClasses());
    ASSERT_NE(imports, nullptr);
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(table->imports(), nullptr);
    EXPECT_EQ(table->userClasses(), nullptr);
    // Without its dictionaries the table still answers from its scopes and
    // the class path.
    EXPECT_EQ(find(*table, "Own"), nullptr);
    // Destroys the table before the dictionary is used, to prove that the classes handed over
    // don't depend on it.
    table.reset();
    FirstMatchClient client;
    classes->lookup(id("Own"), client);
    EXPECT_EQ(client.result(), own);
}

} // namespace
