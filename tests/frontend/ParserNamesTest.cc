// Names bound while parsing: to the declarations the symbol table finds, to
// the classes and packages of a (fake) class path, or to placeholders for the
// resolver; the source searches names start; and the warnings of these
// operations.
#include "ParserTestEngine.h"

namespace {

// Parses short classes and checks what node each name in them becomes: a declaration of the same
// file, a class or package that the test engine offers, or a placeholder for the resolver. Names
// are bound during the parse, so a test first adds its packages and classes to the engine, then
// parses, then compares nodes, often by address. The helpers lead from a method's name to its
// statements and on to an expression, a declared variable or its initializer. Where a name cannot
// be used at all, the file is abandoned: parse() still returns true, but the root is null and a
// warning is recorded.
class ParserNames : public ParserTest {
protected:
    // Skips members that are not named functions and takes the first with the name. If none
    // matches the result is empty, which the size assertions in the tests catch before an element
    // is used.
    std::vector<Node*> methodBody(const char* method) const {
        for (Node* m : items(firstType()->members())) {
            if (NamedFunctionDecl* f = asNamedFunctionDecl(m); f && f->getID() == id(method))
                return items(f->body()->statements());
        }
        return {};
    }
    static Node* expressionOf(Node* statement) {
        CompoundStmt* stmt = asCompoundStmt(statement);
        return stmt ? stmt->expression() : nullptr;
    }
    // Gives only the first variable of the statement. For `int w = 3, w2 = w` a test has to walk
    // declarations() itself.
    static Node* declared(Node* statement) {
        DeclStmt* decl = asDeclStmt(statement);
        return decl ? decl->declarations()->item() : nullptr;
    }
    // Reads the first variable alone, as it goes through declared().
    static Node* initializerOf(Node* statement) {
        VarDecl* var = asVarDecl(declared(statement));
        return var ? var->initializer() : nullptr;
    }
};

TEST_F(ParserNames, ANameInAnExpressionIsItsDeclaration) {
    ASSERT_TRUE(parse("class A {\n"
                      "  int x;\n"
                      "  void f(int p) {\n"
                      "    int v = 1;\n"
                      "    v = x;\n"
                      "    { int x = 2; x = p; }\n"
                      "    int w = 3, w2 = w;\n"
                      "  }\n"
                      "}\n"));
    Node* field = firstType()->members()->item();
    std::vector<Node*> body = methodBody("f");
    // Four statements: the declaration of v, the assignment, the block, and the declaration of w
    // and w2.
    ASSERT_EQ(body.size(), 4u);
    auto* assign = static_cast<ModifyExpr*>(expressionOf(body[1]));
    ASSERT_EQ(assign->kind(), NodeKind::ModifyExpr);
    // Compared by address: the use of a name is the declaration's own node, with no reference node
    // in between.
    EXPECT_EQ(assign->left(), declared(body[0]));
    EXPECT_EQ(assign->right(), field);

    // An inner local shadows the field; the parameter is found in the
    // method's scope.
    std::vector<Node*> inner = items(static_cast<BlockStmt*>(body[2])->statements());
    auto* shadowed = static_cast<ModifyExpr*>(expressionOf(inner[1]));
    EXPECT_EQ(shadowed->left(), declared(inner[0]));
    // The helpers do not lead to the parameter's node, so it is known by its name, category and
    // type instead of its address.
    EXPECT_EQ(shadowed->right()->getID(), id("p"));
    EXPECT_TRUE(shadowed->right()->isA(NodeCategory::Variable));
    EXPECT_EQ(shadowed->right()->type(), IntType::theInt);

    std::vector<Node*> pair = items(asDeclStmt(body[3])->declarations());
    // A variable is in scope as soon as its own part is read, so in `int w = 3, w2 = w` the second
    // initializer is already the node of w.
    EXPECT_EQ(asVarDecl(pair[1])->initializer(), pair[0]);
}

TEST_F(ParserNames, UnknownNamesArePlaceholders) {
    ASSERT_TRUE(parse("class A { void f() { a = b; g(1); c.d = 2; e.h(); } }"));
    std::vector<Node*> body = methodBody("f");
    ASSERT_EQ(body.size(), 4u);
    auto* assign = static_cast<ModifyExpr*>(expressionOf(body[0]));
    // The place of a name decides its placeholder: a, and c before a dot, become fields, while g
    // and h before an argument list become functions.
    EXPECT_EQ(assign->left()->kind(), NodeKind::UnresolvedFieldDecl);
    EXPECT_EQ(assign->left()->getID(), id("a"));
    auto* call = static_cast<ExplicitCallExpr*>(expressionOf(body[1]));
    ASSERT_EQ(call->kind(), NodeKind::ExplicitCallExpr);
    EXPECT_EQ(call->callee()->kind(), NodeKind::UnresolvedFunctionDecl);
    EXPECT_EQ(call->callee()->getID(), id("g"));

    ComponentRef* member = asComponentRef(static_cast<ModifyExpr*>(expressionOf(body[2]))->left());
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->qualifier()->kind(), NodeKind::UnresolvedFieldDecl);
    EXPECT_EQ(member->member()->kind(), NodeKind::UnresolvedFieldDecl);

    auto* method = static_cast<ExplicitCallExpr*>(expressionOf(body[3]));
    ComponentRef* callee = asComponentRef(method->callee());
    ASSERT_NE(callee, nullptr);
    EXPECT_EQ(callee->member()->kind(), NodeKind::UnresolvedFunctionDecl);
    EXPECT_EQ(callee->member()->getID(), id("h"));
    // Unknown names are not reported here; the placeholders leave the decision to the resolver.
    EXPECT_TRUE(engine_->seen().empty());
}

TEST_F(ParserNames, MembersOfVariablesDependOnTheirType) {
    ASSERT_TRUE(parse("class A { void f(String s) { int[] a = null;\n"
                      "  int n = a.length; Object o = a.clone; Object t = s.x; } }"));
    std::vector<Node*> body = methodBody("f");
    ASSERT_EQ(body.size(), 4u);
    ComponentRef* length = asComponentRef(initializerOf(body[1]));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->qualifier(), declared(body[0]));
    // The length of an array is a built-in field, bound at once. After the same variable, `clone`
    // becomes a function placeholder even without parentheses, and x after a String variable
    // becomes a field placeholder.
    EXPECT_EQ(length->member()->kind(), NodeKind::BuiltinFieldDecl);
    EXPECT_EQ(asComponentRef(initializerOf(body[2]))->member()->kind(),
              NodeKind::UnresolvedFunctionDecl);
    EXPECT_EQ(asComponentRef(initializerOf(body[3]))->member()->kind(),
              NodeKind::UnresolvedFieldDecl);
}

TEST_F(ParserNames, AMemberOfAPrimitiveVariableAbandonsTheFile) {
    // The text is correct by the grammar, so there is no syntax output. The file is lost because i
    // is an int, and an int has no members.
    EXPECT_TRUE(parse("class A { void f() { int i = 0; i.x = 1; } }"));
    EXPECT_EQ(parser_->root(), nullptr);
    EXPECT_EQ(syntaxOutput, "");
    EXPECT_EQ(engine_->texts(), std::vector<std::string>{"Unable to take component of non-type."});
}

// A source that the grammar accepts but whose use of a name is refused, with the one warning this
// must give.
struct AbandonCase {
    const char* source;
    const char* warning;
};

TEST_F(ParserNames, NamesThatCannotBeUsedAbandonTheFileWithAWarning) {
    engine_->addPackage("java");
    LocalClass* base = engine_->addClass("Base");
    // Gives Base a method m, so that `m.z` in its subclass finds a function where something with
    // members is needed. The package java above likewise serves the cast to `java []`, whose
    // target is a package and no type.
    base->setMembers(new NodeList(new NamedFunctionDecl(base, id("m"), IntType::theInt, nullptr,
                                                        nullptr, nullptr, SourceInfo())));
    const AbandonCase cases[] = {
        {"class A { void f() { null[0] = 1; } }", "Bad argument in declaration context"},
        {"class A { void f() { A.this(); } }", "Unexpected lhs of call expression"},
        {"class A { int[] a; void f() { a.length(); } }", "Unexpected lhs of call expression"},
        {"class A { int[] a; int b = a.length.x; }", "Bad component reference"},
        {"class A extends Base { int y = m.z; }", "Bad left hand side of component reference"},
        {"class A { int i; int j = i.k; }", "Unable to take component of non-type."},
        // A cast whose target names no type.
        {"class A { Object o = (1 + 2) x; }", "Bad argument in type context"},
        {"class A { Object o = (java []) x; }", "Bad argument in type context"},
    };
    for (const AbandonCase& c : cases) {
        // Messages pile up over the parses of one engine, and each case compares the whole list,
        // so the list must start empty.
        engine_->clearMessages();
        EXPECT_TRUE(parse(c.source)) << c.source;
        // An empty output proves that the file was abandoned for the name and not for a syntax
        // error, which would leave the root null as well.
        EXPECT_EQ(syntaxOutput, "") << c.source;
        EXPECT_EQ(parser_->root(), nullptr) << c.source;
        EXPECT_EQ(engine_->texts(), std::vector<std::string>{c.warning}) << c.source;
    }
}

TEST_F(ParserNames, TypeNamesOfTheClassPathAndOfTheFile) {
    LocalClass* vector = engine_->addClass("Vector");
    ASSERT_TRUE(parse("class B {} class A { Vector v; B b; C c; }"));
    std::vector<Node*> types = rootItems();
    std::vector<Node*> fields = items(asLocalClass(types[1])->members());
    EXPECT_EQ(asFieldDecl(fields[0])->type(), vector);
    // B stands before A in the file, so its name gives the node of that very class.
    EXPECT_EQ(asFieldDecl(fields[1])->type(), types[0]);
    Type* unknown = asFieldDecl(fields[2])->type();
    EXPECT_EQ(unknown->kind(), NodeKind::UnresolvedUserType);
    EXPECT_EQ(unknown->getID(), id("C"));
    // The unknown type started a search for its source: the class path
    // first, then the file's own directory.
    EXPECT_EQ(engine_->searched.back(), "C");
    std::string dir = testing::TempDir();
    // The temporary directory may end with a slash; without this the expected path could hold two
    // before C.java.
    if (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    EXPECT_EQ(engine_->listedAt.back(), dir + "/C.java");
}

TEST_F(ParserNames, QualifiedNamesThroughPackages) {
    // Adding java.util gives a package whose parent, java, is compared at the end of this test.
    PackageDecl* util = engine_->addPackage("java.util");
    LocalClass* vector = engine_->addClass("Vector", util);
    // One unknown member is enough to lose the whole file, although Vector beside it is known.
    ASSERT_TRUE(parse("class A { java.util.Vector v; java.util.Nope n; }"));
    EXPECT_EQ(parser_->root(), nullptr) << "an unknown member of a package abandons the file";
    EXPECT_EQ(engine_->texts().back(), "Unsupported field \"Nope\" in package java.util");

    ASSERT_TRUE(parse("class A { java.util.Vector v; }"));
    // A qualified type keeps its path: the inner part is Vector itself, the outer part a reference
    // with java as qualifier and util as member.
    ScopedType* scoped = asScopedType(asFieldDecl(firstType()->members()->item())->type());
    ASSERT_NE(scoped, nullptr);
    EXPECT_EQ(scoped->inner(), vector);
    ComponentRef* qualifier = asComponentRef(scoped->outer());
    ASSERT_NE(qualifier, nullptr);
    EXPECT_EQ(qualifier->member(), util);
    EXPECT_EQ(qualifier->qualifier(), util->parent());
}

TEST_F(ParserNames, AMemberOfAPackageWithASourceBecomesAPlaceholder) {
    engine_->addPackage("java.util");
    // This source on record is what parts Later from Nope in the test above: the name is no class
    // yet, but it can become one, so the file is kept.
    engine_->sources.insert("Later");
    ASSERT_TRUE(parse("class A { java.util.Later v; }"));
    ScopedType* scoped = asScopedType(asFieldDecl(firstType()->members()->item())->type());
    ASSERT_NE(scoped, nullptr);
    EXPECT_EQ(scoped->inner()->kind(), NodeKind::UnresolvedUserType);
    EXPECT_EQ(scoped->inner()->getID(), id("Later"));
}

TEST_F(ParserNames, ImportsBindTypeNames) {
    PackageDecl* util = engine_->addPackage("java.util");
    // Vector belongs to java.util and File to java.io, so the plain names in A can be bound only
    // through the imports: the first by its own name, the second through `.*`.
    LocalClass* vector = engine_->addClass("Vector", util);
    PackageDecl* io = engine_->addPackage("java.io");
    LocalClass* file = engine_->addClass("File", io);
    ASSERT_TRUE(parse("import java.util.Vector; import java.io.*;\n"
                      "class A { Vector v; File f; }"));
    std::vector<Node*> all = rootItems();
    ASSERT_EQ(all.size(), 3u);
    // An import keeps its whole name as written, the `.*` included.
    EXPECT_EQ(text(all[0]->getID()), "java.util.Vector");
    EXPECT_EQ(text(all[1]->getID()), "java.io.*");
    std::vector<Node*> fields = items(asLocalClass(all[2])->members());
    EXPECT_EQ(asFieldDecl(fields[0])->type(), vector);
    EXPECT_EQ(asFieldDecl(fields[1])->type(), file);
    EXPECT_TRUE(engine_->seen().empty());
}

TEST_F(ParserNames, ImportsThatCannotBeLocatedAreReportedAlways) {
    // Warnings are off, and still the messages below arrive: a failed import does not depend on
    // this switch.
    engine_->setParserWarnings(false);
    engine_->addPackage("java.util");
    // Four imports give two messages. The engine knows java.util, and not every one of the three
    // unknown imports is reported, so the exact list matters here.
    ASSERT_TRUE(parse("import nowhere.Thing; import nothing.deeper.*; import nothing.*;\n"
                      "import java.util.*; class A {}"));
    EXPECT_EQ(engine_->texts(),
              (std::vector<std::string>{"Unable to locate import, check classpath",
                                        "Unable to locate import, check classpath"}));
    for (const SeenMessage& m : engine_->seen()) {
        EXPECT_FALSE(m.error);
        EXPECT_EQ(m.className, "JavaParserMessage");
    }
}

TEST_F(ParserNames, TheFilesPackageIsImported) {
    PackageDecl* p = engine_->addPackage("org.p");
    LocalClass* sibling = engine_->addClass("Sibling", p);
    ASSERT_TRUE(parse("package org.p; class A { Sibling s; }"));
    std::vector<Node*> all = rootItems();
    ASSERT_EQ(all.size(), 2u);
    auto* package = asPackageDecl(all[0]);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->getID(), id("p"));
    EXPECT_EQ(package->parent(), p->parent());
    // Sibling is named without an import; it is found because the file's own package is searched
    // as if it were imported.
    EXPECT_EQ(asFieldDecl(asLocalClass(all[1])->members()->item())->type(), sibling);
    EXPECT_TRUE(engine_->seen().empty());

    // A package of no class-path package warns only with parser warnings.
    ASSERT_TRUE(parse("package mine; class A {}"));
    EXPECT_EQ(engine_->texts().back(), "Unable to find package, check classpath");
}

TEST_F(ParserNames, ASuperclassNameResolvesItsMembersAgainstItself) {
    ASSERT_TRUE(parse("class B { static int x; }\n"
                      "class C extends B { int y = B.x; B b; }\n"));
    std::vector<Node*> types = rootItems();
    auto* b = asLocalClass(types[0]);
    std::vector<Node*> fields = items(asLocalClass(types[1])->members());
    ComponentRef* access = asComponentRef(asFieldDecl(fields[0])->initializer());
    ASSERT_NE(access, nullptr);
    // The qualifier is the class node itself, but x stays a placeholder although B declares it in
    // the same file. A member reached through a superclass's name is left to the resolver.
    EXPECT_EQ(access->qualifier(), b);
    EXPECT_EQ(access->member()->kind(), NodeKind::UnresolvedFieldDecl);
    // Alone, the superclass's name stands for the resolver to settle.
    Type* type = asFieldDecl(fields[1])->type();
    // In a class that does not extend B, the same name is bound to the class at once, as the test
    // of type names shows.
    EXPECT_EQ(type->kind(), NodeKind::UnresolvedUserType);
    EXPECT_EQ(type->getID(), id("B"));
}

TEST_F(ParserNames, CyclicSuperclassChainsEnd) {
    LocalClass* p = engine_->addClass("P");
    LocalClass* q = engine_->addClass("Q");
    // P and Q are each other's superclass, and P also implements Q. A search that only followed
    // the links upward would go from P to Q and back without end.
    p->setSuperclass(q);
    q->setSuperclass(p);
    p->setInterfaces(new UserTypeList(q));
    // R is declared nowhere, so the search for it cannot stop early at a match and has to deal
    // with the whole circle.
    ASSERT_TRUE(parse("class C extends P implements Q { Object o = R.x; void f() { P.g(); } }"));
    EXPECT_NE(parser_->root(), nullptr);
    // Enters the circle from its other class, Q.
    ASSERT_TRUE(parse("class D extends Q { P p; }"));
    Type* type = asFieldDecl(firstType()->members()->item())->type();
    // The engine knows P, but it is also a superclass of Q and thus of D, so the name alone gives
    // a placeholder, as for a direct superclass.
    EXPECT_EQ(type->kind(), NodeKind::UnresolvedUserType);
}

TEST_F(ParserNames, NamesFoundThroughTheSuperclass) {
    LocalClass* base = engine_->addClass("Base");
    auto* inherited = new FieldDecl(id("inherited"), IntType::theInt, SourceInfo());
    // The field is put into the class by hand and is in no source text, so the name can be found
    // only by looking into the members of the superclass.
    base->setMembers(new NodeList(inherited));
    ASSERT_TRUE(parse("class A extends Base { void f() { inherited = 1; } }"));
    auto* assign = static_cast<ModifyExpr*>(expressionOf(methodBody("f")[0]));
    EXPECT_EQ(assign->left(), inherited);
}

TEST_F(ParserNames, SuperFromAClassWithoutSuperclassWarns) {
    // Without this package the parse would also warn that it cannot find java.lang, and the
    // comparison of the whole list below would fail.
    engine_->addPackage("java.lang");
    // The package and the class name together make this java.lang.Object, the one class in Java
    // that has no superclass for `super` to mean.
    ASSERT_TRUE(parse("package java.lang; class Object { Object o = super; }"));
    EXPECT_EQ(engine_->texts(), std::vector<std::string>{"Can't use \"super\" from Object"});
}

} // namespace
