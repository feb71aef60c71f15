// The trees the grammar actions build for classes, interfaces and their
// members: declarators and brackets, modifiers, owners, constructors,
// initializers, and the warnings of these actions.
#include "ParserTestEngine.h"

namespace {

// Feeds short Java sources to the parser and checks the trees that come back for types and their
// members. Each test calls parse() first, which leaves the tree to be read through firstType(),
// rootItems() or the parser's root, then picks members by name or by position and compares types,
// modifiers, owners and lines. Messages gather in the engine, so a test can require an exact
// warning or none. The lookups here are built on one another: member() searches what members()
// lists, and that is empty when no type was parsed. arrayShape() flattens an array type into a
// vector, so that one comparison covers every level.
class ParserDeclarations : public ParserTest {
protected:
    // The members of the first top-level type, in list order.
    std::vector<Node*> members() const {
        return firstType() ? items(firstType()->members()) : std::vector<Node*>();
    }

    // The member of the first type named so; none when there is none.
    Node* member(const char* name) const {
        for (Node* m : members()) {
            // A list may hold null entries, so each one is tested before its identifier is read.
            // Only the direct members of the first type are searched, and the first match wins.
            if (m != nullptr && m->getID() == id(name))
                return m;
        }
        return nullptr;
    }

    // The element types of an array type, outermost first, ending with the
    // innermost type's kind.
    static std::vector<int> arrayShape(Type* type) {
        std::vector<int> shape;
        // Each turn steps from an array type to its component, so int[][] gives ArrayType,
        // ArrayType, IntType.
        while (ArrayType* array = asArrayType(type)) {
            shape.push_back(NodeKind::ArrayType);
            type = array->component();
        }
        // A null type ends the shape with -1, so a missing component shows up as a failed
        // comparison and not as a crash here.
        shape.push_back(type ? type->kind() : -1);
        return shape;
    }
};

// The shapes of int[], int[][] and int as arrayShape() reports them.
const std::vector<int> intArray1 = {NodeKind::ArrayType, NodeKind::IntType};
const std::vector<int> intArray2 = {NodeKind::ArrayType, NodeKind::ArrayType, NodeKind::IntType};
const std::vector<int> intScalar = {NodeKind::IntType};

TEST_F(ParserDeclarations, BracketsAfterADeclaratorNameBelongToThatDeclarator) {
    // Brackets after the type count for all its declarators and brackets after a name for that one
    // only: in "int[] c[], d" c gets 1 + 1 = 2 levels and d keeps 1. The brackets after the
    // parameter list of f add to its return type in the same way.
    ASSERT_TRUE(parse("class A { int a, b[]; int[] c[], d; int f()[] { return null; }\n"
                      "  void g() { int x, y[]; } }"));
    EXPECT_EQ(arrayShape(asFieldDecl(member("a"))->type()), intScalar);
    EXPECT_EQ(arrayShape(asFieldDecl(member("b"))->type()), intArray1);
    EXPECT_EQ(arrayShape(asFieldDecl(member("c"))->type()), intArray2);
    EXPECT_EQ(arrayShape(asFieldDecl(member("d"))->type()), intArray1);
    EXPECT_EQ(arrayShape(asNamedFunctionDecl(member("f"))->returnType()), intArray1);

    auto* g = asNamedFunctionDecl(member("g"));
    ASSERT_NE(g, nullptr);
    std::vector<Node*> body = items(g->body()->statements());
    // Both locals come from one statement, so the body holds a single DeclStmt whose list has an
    // entry for each declarator.
    ASSERT_EQ(body.size(), 1u);
    DeclStmt* decl = asDeclStmt(body[0]);
    ASSERT_NE(decl, nullptr);
    std::vector<Node*> vars = items(decl->declarations());
    ASSERT_EQ(vars.size(), 2u);
    EXPECT_EQ(asVarDecl(vars[0])->getID(), id("x"));
    EXPECT_EQ(arrayShape(asVarDecl(vars[0])->type()), intScalar);
    EXPECT_EQ(arrayShape(asVarDecl(vars[1])->type()), intArray1);
}

// Blanks and line ends between the brackets of a dimension, wherever a
// dimension may stand, as real code writes them.
TEST_F(ParserDeclarations, BracketsWithBlanksBetweenThemAreADimension) {
    // The \n puts a real line end between two brackets. The parameter, the local, the cast and the
    // class literal are covered by the parse succeeding; the shapes below look at the fields and
    // the return type.
    ASSERT_TRUE(parse("class A { int a [ ], b; int [ ] [\n] c; int f() [ ] { return null; }\n"
                      "  void g(String [ ] args) { int x [ ] = new int [ ] { 1 };\n"
                      "    Object o = (String [ ]) null; Class k = String [ ] .class; } }"));
    EXPECT_EQ(arrayShape(asFieldDecl(member("a"))->type()), intArray1);
    EXPECT_EQ(arrayShape(asFieldDecl(member("b"))->type()), intScalar);
    EXPECT_EQ(arrayShape(asFieldDecl(member("c"))->type()), intArray2);
    EXPECT_EQ(arrayShape(asNamedFunctionDecl(member("f"))->returnType()), intArray1);
}

TEST_F(ParserDeclarations, EveryDeclaratorGetsTheDeclarationsModifiers) {
    // The anonymous class in the first initializer has public members and an
    // instanceof with a class type: neither changes the declaration around.
    ASSERT_TRUE(parse("class A {\n"
                      "  private static Runnable r = new Runnable() { public void run() {} }, s;\n"
                      "  protected int i = o instanceof String ? 1 : 2, j;\n"
                      "  int k;\n"
                      "}\n"));
    auto* r = asFieldDecl(member("r"));
    auto* s = asFieldDecl(member("s"));
    ASSERT_NE(r, nullptr);
    ASSERT_NE(s, nullptr);
    const uint32_t privateStatic = JavaModifiers::Private | JavaModifiers::Static;
    EXPECT_EQ(r->modifiers().word(), privateStatic);
    EXPECT_EQ(s->modifiers().word(), privateStatic);
    // The type, like the modifiers, has to outlast the initializer of r, which brings in a class
    // body with declarations of its own before s is reached.
    EXPECT_EQ(s->type()->getID(), id("Runnable"));
    EXPECT_EQ(asFieldDecl(member("i"))->modifiers().word(), uint32_t(JavaModifiers::Protected));
    EXPECT_EQ(asFieldDecl(member("j"))->modifiers().word(), uint32_t(JavaModifiers::Protected));
    EXPECT_EQ(asFieldDecl(member("j"))->type(), IntType::theInt);
    EXPECT_EQ(asFieldDecl(member("k"))->modifiers().word(), 0u);

    // An anonymous class is listed among the members of the class around it, under a number as its
    // name.
    auto* anonymous = asLocalClass(member("1"));
    ASSERT_NE(anonymous, nullptr);
    auto* run = asNamedFunctionDecl(items(anonymous->members())[0]);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->modifiers().word(), uint32_t(JavaModifiers::Public));
    // The owner is the anonymous class and not A, although the method is written inside a field of
    // A.
    EXPECT_EQ(run->owner(), anonymous);
}

TEST_F(ParserDeclarations, ModifierWordsMapToTheirFlags) {
    // The three access modifiers exclude one another in Java, yet the parse succeeds and each
    // leaves its flag in the word.
    ASSERT_TRUE(parse("abstract class A { public protected private static final native "
                      "synchronized transient volatile int x; }"));
    EXPECT_EQ(firstType()->getModifiers().word(), uint32_t(JavaModifiers::Abstract));
    // Nine separate bits that add up to 511, so a modifier that set no flag, or the flag of
    // another one, would leave a gap in the sum.
    EXPECT_EQ(asFieldDecl(member("x"))->modifiers().word(),
              1u | 4u | 2u | 8u | 16u | 256u | 32u | 128u | 64u);
}

TEST_F(ParserDeclarations, ClassesWithoutExtendsGetObject) {
    ASSERT_TRUE(parse("class A {} class B extends A {}"));
    std::vector<Node*> types = rootItems();
    ASSERT_EQ(types.size(), 2u);
    auto* a = asLocalClass(types[0]);
    auto* b = asLocalClass(types[1]);
    ASSERT_NE(a->superclass(), nullptr);
    EXPECT_EQ(a->superclass(), engine_->objectClass());
    // The name after extends is resolved to the very node of the class declared earlier in the
    // same source.
    EXPECT_EQ(b->superclass(), a);
}

TEST_F(ParserDeclarations, JavaLangObjectItselfHasNoSuperclass) {
    engine_->addPackage("java.lang");
    // The package line has no semicolon, and the parse still succeeds with the package and the
    // class as two separate root items.
    ASSERT_TRUE(parse("package java.lang\nclass Object {}"));
    std::vector<Node*> items = rootItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->kind(), NodeKind::PackageDecl);
    auto* object = asLocalClass(items[1]);
    ASSERT_NE(object, nullptr);
    // Giving this class the default superclass, as other classes get, would make Object its own
    // ancestor.
    EXPECT_EQ(object->superclass(), nullptr);
    EXPECT_EQ(object->package(), items[0]);
}

TEST_F(ParserDeclarations, MembersBelongToTheInnermostClassOrInterface) {
    ASSERT_TRUE(parse("class A {\n"
                      "  interface I { void m(); }\n"
                      "  class B { void n() {} static { } }\n"
                      "  void o() {}\n"
                      "}\n"));
    auto* a = asLocalClass(firstType());
    auto* i = asLocalInterface(member("I"));
    auto* b = asLocalClass(member("B"));
    ASSERT_NE(i, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(asNamedFunctionDecl(items(i->members())[0])->owner(), i);
    std::vector<Node*> bMembers = items(b->members());
    EXPECT_EQ(asNamedFunctionDecl(bMembers[0])->owner(), b);
    // A static block becomes an InitializerDecl, which has an owner just as a method does.
    ASSERT_EQ(bMembers[1]->kind(), NodeKind::InitializerDecl);
    EXPECT_EQ(static_cast<InitializerDecl*>(bMembers[1])->owner(), b);
    EXPECT_EQ(asNamedFunctionDecl(member("o"))->owner(), a);
    // The method n belongs to B, and the lookup does not descend into nested types.
    EXPECT_EQ(member("n"), nullptr);
    EXPECT_EQ(b->enclosingClass(), a);
    EXPECT_EQ(a->enclosingClass(), nullptr);
}

TEST_F(ParserDeclarations, ConstructorsAndMethodsWithoutReturnType) {
    // Only the name tells the two apart: A(int x) matches the class and is a constructor, while
    // B() does not and is taken as a method whose return type was left out.
    ASSERT_TRUE(parse("class A {\n  A(int x) {}\n  B() {}\n}\n"));
    std::vector<Node*> all = members();
    ASSERT_EQ(all.size(), 2u) << "no implicit constructor beside an explicit one";
    ASSERT_EQ(all[0]->kind(), NodeKind::ExplicitConstructorDecl);
    auto* constructor = static_cast<ExplicitConstructorDecl*>(all[0]);
    EXPECT_EQ(constructor->owner(), firstType());
    EXPECT_EQ(constructor->line(), 2);
    EXPECT_EQ(NodeList::length(constructor->parameters()), 1);
    auto* method = asNamedFunctionDecl(all[1]);
    ASSERT_NE(method, nullptr);
    // The missing type stays null and is not replaced by void, so code that reads return types
    // must expect null here.
    EXPECT_EQ(method->returnType(), nullptr);
    EXPECT_EQ(engine_->texts(), std::vector<std::string>{"Method 'B' missing return type"});
    EXPECT_EQ(engine_->seen()[0].line, "3");
    EXPECT_FALSE(engine_->seen()[0].error);
}

TEST_F(ParserDeclarations, AClassWithoutConstructorGetsOneLast) {
    ASSERT_TRUE(parse("class A { int x; void f() {} }"));
    std::vector<Node*> all = members();
    ASSERT_EQ(all.size(), 3u);
    // The implicit constructor follows the declared members, which leaves the indexes of x and f
    // as they stand in the source.
    EXPECT_EQ(all[2]->kind(), NodeKind::ImplicitConstructorDecl);
}

TEST_F(ParserDeclarations, AConstructorInAnInterfaceAbandonsTheFile) {
    // The parse still returns true, because this is not a syntax error: a caller learns of the
    // abandoned file from the null root and the message.
    EXPECT_TRUE(parse("interface I { I() {} }"));
    EXPECT_EQ(parser_->root(), nullptr);
    EXPECT_EQ(syntaxOutput, "");
    EXPECT_EQ(engine_->texts(), std::vector<std::string>{"Interfaces cannot have constructors"});
    // Also for an interface nested in a class, whatever its name.
    EXPECT_TRUE(parse("class A { interface I { A() {} } }"));
    EXPECT_EQ(parser_->root(), nullptr);
}

TEST_F(ParserDeclarations, ParametersAreParmDeclsAndFinalIsTheirOnlyModifier) {
    // Neither the leading comma nor the default value is Java, but both get through the parser.
    // The comma adds no entry, so the list has three parameters.
    ASSERT_TRUE(parse("class A { public void f(, final int x, String[] y[], int z = 3) {} }"));
    auto* f = asNamedFunctionDecl(member("f"));
    ASSERT_NE(f, nullptr);
    // The final of x must not reach the method, and the public of the method must not reach its
    // parameters.
    EXPECT_EQ(f->modifiers().word(), uint32_t(JavaModifiers::Public));
    std::vector<Node*> params = items(f->parameters());
    ASSERT_EQ(params.size(), 3u);
    auto* x = asParmDecl(params[0]);
    auto* y = asParmDecl(params[1]);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->modifiers().word(), uint32_t(JavaModifiers::Final));
    EXPECT_EQ(x->type(), IntType::theInt);
    EXPECT_EQ(y->modifiers().word(), 0u);
    ASSERT_NE(asArrayType(y->type()), nullptr);
    // One level comes from the type and one from the brackets after the name.
    EXPECT_NE(asArrayType(asArrayType(y->type())->component()), nullptr);
    EXPECT_EQ(asParmDecl(params[2])->getID(), id("z"));
}

TEST_F(ParserDeclarations, InitializerBlocksDeclareLocals) {
    ASSERT_TRUE(parse("class A { { int x = 1; } static { int y; } }"));
    std::vector<Node*> all = members();
    // At least two and not exactly two, because a class without a constructor also gets an
    // implicit one at the end.
    ASSERT_GE(all.size(), 2u);
    auto* instance = static_cast<BlockStmt*>(all[0]);
    // An instance block stands in the member list as a bare BlockStmt, unlike the static block,
    // which is wrapped in an InitializerDecl.
    ASSERT_EQ(instance->kind(), NodeKind::BlockStmt);
    DeclStmt* decl = asDeclStmt(items(instance->statements())[0]);
    ASSERT_NE(decl, nullptr);
    EXPECT_EQ(decl->declarations()->item()->kind(), NodeKind::VarDecl);

    ASSERT_EQ(all[1]->kind(), NodeKind::InitializerDecl);
    auto* init = static_cast<InitializerDecl*>(all[1]);
    EXPECT_EQ(init->owner(), firstType());
    DeclStmt* local = asDeclStmt(items(init->body()->statements())[0]);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->declarations()->item()->kind(), NodeKind::VarDecl);
    // A field after the blocks is a field again.
    ASSERT_TRUE(parse("class A { { int x; } int y; }"));
    EXPECT_NE(asFieldDecl(member("y")), nullptr);
}

TEST_F(ParserDeclarations, InterfacesAndTheirExtendsLists) {
    ASSERT_TRUE(parse("interface I {} interface J extends I, int { int K = 1; }"));
    std::vector<Node*> types = rootItems();
    auto* j = asLocalInterface(types[1]);
    ASSERT_NE(j, nullptr);
    std::vector<ReferenceType*> extended;
    // Walking the cells one by one keeps a null entry in its place, so the comparison also proves
    // its position.
    for (UserTypeList* cell = j->interfaces(); cell; cell = cell->next())
        extended.push_back(cell->item());
    // A type that is no class leaves an empty entry.
    EXPECT_EQ(extended, (std::vector<ReferenceType*>{asReferenceType(types[0]), nullptr}));
    EXPECT_EQ(j->members()->item()->kind(), NodeKind::FieldDecl);
    EXPECT_EQ(asFieldDecl(j->members()->item())->initializer()->kind(), NodeKind::IntConstant);
}

TEST_F(ParserDeclarations, SuperTypeMustBeAClass) {
    ASSERT_TRUE(parse("class A extends int {}"));
    EXPECT_EQ(engine_->texts(), std::vector<std::string>{"Super type must be a class"});
    // After the warning the class falls back to Object, as if no extends clause had been written.
    EXPECT_EQ(asLocalClass(firstType())->superclass(), engine_->objectClass());
}

TEST_F(ParserDeclarations, WarningsOfTheActionsShowOnlyWithParserWarnings) {
    engine_->setParserWarnings(false);
    // This source has two causes for a warning, the int as super type and the method without a
    // return type; both stay silent and the parse still succeeds.
    ASSERT_TRUE(parse("class A extends int { B() {} }"));
    EXPECT_TRUE(engine_->seen().empty());
}

TEST_F(ParserDeclarations, TheRootListsThePackageImportsAndTypes) {
    ASSERT_TRUE(parse("package p;; import a.B; import c.*; class A {} ; interface I {}"));
    std::vector<Node*> all = rootItems();
    // The extra semicolons leave no entries: one package, two imports and two types make five.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0]->kind(), NodeKind::PackageDecl);
    EXPECT_EQ(all[1]->kind(), NodeKind::ImportDecl);
    EXPECT_EQ(text(all[1]->getID()), "a.B");
    EXPECT_EQ(text(all[2]->getID()), "c.*");
    // An import that ends in a star carries -1 in place of a line number.
    EXPECT_EQ(all[2]->line(), -1);
    EXPECT_EQ(all[3]->kind(), NodeKind::LocalClass);
    EXPECT_EQ(all[4]->kind(), NodeKind::LocalInterface);
    EXPECT_EQ(asLocalClass(all[3])->package(), all[0]);
    EXPECT_EQ(text(all[0]->getID()), "p");
}

TEST_F(ParserDeclarations, AnEmptyFileHasNoRoot) {
    // A source without declarations counts as parsed, so a true result does not promise a root.
    EXPECT_TRUE(parse(""));
    EXPECT_EQ(parser_->root(), nullptr);
    EXPECT_TRUE(parse("/** nothing */ ;;"));
    EXPECT_EQ(parser_->root(), nullptr);
}

TEST_F(ParserDeclarations, ClassPositions) {
    ASSERT_TRUE(parse("\n\npublic final class A\n  extends Object {\n  int x;\n}\n"));
    auto* a = asLocalClass(firstType());
    EXPECT_EQ(a->getModifiers().word(), uint32_t(JavaModifiers::Public | JavaModifiers::Final));
    EXPECT_EQ(a->line(), 4);
    EXPECT_EQ(a->sourceInfo().file, testPath("Test.java"));
    EXPECT_EQ(member("x")->line(), 5);
}

} // namespace
