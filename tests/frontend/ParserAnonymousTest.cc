// Anonymous classes: their names, where they join a member list, their
// headers, and the super declaration each class declaration has of its own.
#include "ParserTestEngine.h"

namespace {

// Parses short Java sources and looks at where the parser puts anonymous classes in the tree and
// what it gives them. Each test calls parse() first and then reads the result through rootItems()
// or firstType(). The static helpers turn member lists and method bodies into vectors and find
// members by name, so expectations can be written as plain lists. Anonymous classes are found by
// their names, which are the numbers "1", "2" and so on.
class ParserAnonymous : public ParserTest {
protected:
    static std::vector<std::string> memberNames(ClassOrInterfaceType* type) {
        std::vector<std::string> names;
        for (Node* m : items(type->members())) {
            // Shown under a fixed name, so that a constructor the source doesn't spell out stands
            // apart from the written members in the expected lists.
            if (m->kind() == NodeKind::ImplicitConstructorDecl)
                names.push_back("<init>");
            else
                names.push_back(text(m->getID()));
        }
        return names;
    }
    static LocalClass* memberClass(ClassOrInterfaceType* type, const char* name) {
        for (Node* m : items(type->members())) {
            // Identifiers are compared as pointers, which works because id() gives the same
            // pointer for the same name. Null means there is no such class in the list.
            if (LocalClass* cls = asLocalClass(m); cls && cls->getID() == id(name))
                return cls;
        }
        return nullptr;
    }

    // The statements of the body of the named method of the type.
    static std::vector<Node*> bodyOf(ClassOrInterfaceType* type, const char* method) {
        for (Node* m : items(type->members())) {
            // The method must have a body, since body() is followed unchecked. An empty result
            // means either an empty body or no method of that name.
            if (NamedFunctionDecl* f = asNamedFunctionDecl(m); f && f->getID() == id(method))
                return items(f->body()->statements());
        }
        return {};
    }

    // The qualifier of a statement "q.name(...);".
    static Node* callQualifier(Node* statement) {
        CompoundStmt* stmt = asCompoundStmt(statement);
        if (stmt == nullptr || stmt->expression()->kind() != NodeKind::ExplicitCallExpr)
            return nullptr;
        // The cast relies on the kind check above. For "super.a();" the callee is a ComponentRef
        // and its qualifier the super declaration; a plain "g();" has no ComponentRef, so the
        // answer is null.
        auto* call = static_cast<ExplicitCallExpr*>(stmt->expression());
        ComponentRef* ref = asComponentRef(call->callee());
        return ref ? ref->qualifier() : nullptr;
    }
};

TEST_F(ParserAnonymous, NamedPerEnclosingClassAndJoinTheMembersAfterTheirMember) {
    ASSERT_TRUE(
        parse("class A {\n"
              "  void f() { new Object() {}; g(new Runnable() { public void run() {} }); }\n"
              "  int x;\n"
              "  Object o = new Object() {};\n"
              "}\n"
              "class B { Object p = new Object() {}; }\n"));
    std::vector<Node*> types = rootItems();
    auto* a = asLocalClass(types[0]);
    auto* b = asLocalClass(types[1]);
    // The classes of one member go in front of the waiting list, so they
    // stand last first after that member.
    EXPECT_EQ(memberNames(a), (std::vector<std::string>{"f", "2", "1", "x", "o", "3", "<init>"}));
    // The count starts again in each enclosing class: A has used 1 to 3, and B's first is 1 once
    // more.
    EXPECT_EQ(memberNames(b), (std::vector<std::string>{"p", "1", "<init>"}));

    LocalClass* one = memberClass(a, "1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->enclosingClass(), a);
    // The whole word is compared, so final must be set and no other modifier with it.
    EXPECT_EQ(one->getModifiers().word(), uint32_t(JavaModifiers::Final));
    EXPECT_EQ(one->superclass()->getID(), id("Object"));
    // An empty body still gets its implicit constructor.
    EXPECT_EQ(memberNames(one), std::vector<std::string>{"<init>"});
    EXPECT_EQ(memberNames(memberClass(a, "2")), (std::vector<std::string>{"run", "<init>"}));
}

TEST_F(ParserAnonymous, TheCreationHoldsTheClassAndItsArguments) {
    ASSERT_TRUE(parse("class A { Object o = new Thread(\"t\", 1) { }; }"));
    auto* o = asFieldDecl(firstType()->members()->item());
    ASSERT_NE(o, nullptr);
    NewExpr* creation = asNewExpr(o->initializer());
    ASSERT_NE(creation, nullptr);
    // With a class body, the type of the creation is the new class itself, and Thread is only its
    // superclass.
    LocalClass* cls = asLocalClass(creation->type());
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->getID(), id("1"));
    EXPECT_EQ(cls->superclass()->getID(), id("Thread"));
    EXPECT_EQ(creation->arguments(), nullptr);
    EXPECT_EQ(creation->anonymousBody(), nullptr);
    // The two arguments, "t" and 1, are kept as a list in arrayInitializer(), while arguments() is
    // null. Code that wants the arguments of such a creation must look here.
    EXPECT_EQ(NodeList::length(asNodeList(creation->arrayInitializer())), 2);
}

TEST_F(ParserAnonymous, AClassInsideAnAnonymousClassJoinsThatClass) {
    ASSERT_TRUE(parse("class A {\n"
                      "  Object o = new Object() {\n"
                      "    void g() { new Object() {}; }\n"
                      "  };\n"
                      "}\n"));
    auto* a = asLocalClass(firstType());
    EXPECT_EQ(memberNames(a), (std::vector<std::string>{"o", "1", "<init>"}));
    LocalClass* outer = memberClass(a, "1");
    ASSERT_NE(outer, nullptr);
    // Numbers count per directly enclosing class, so the inner one is "1" as well and the two are
    // told apart only by enclosingClass().
    EXPECT_EQ(memberNames(outer), (std::vector<std::string>{"g", "1", "<init>"}));
    LocalClass* inner = memberClass(outer, "1");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->enclosingClass(), outer);
}

TEST_F(ParserAnonymous, AnInterfaceOfTheFileGetsObjectAndBecomesTheInterface) {
    // Must come before parse(): the superclass below is then a class the engine knows, with the
    // kind LocalClass.
    engine_->addClass("Object");
    ASSERT_TRUE(parse("interface I {}\nclass A { I i = new I() {}; }"));
    std::vector<Node*> types = rootItems();
    auto* i = asLocalInterface(types[0]);
    auto* a = asLocalClass(types[1]);
    LocalClass* anonymous = memberClass(a, "1");
    ASSERT_NE(anonymous, nullptr);
    EXPECT_EQ(anonymous->superclass()->getID(), id("Object"));
    EXPECT_EQ(anonymous->superclass()->kind(), NodeKind::LocalClass);
    ASSERT_NE(anonymous->interfaces(), nullptr);
    // The type named after "new" has moved from superclass to interface, and it is the very node
    // of the declaration in the file.
    EXPECT_EQ(anonymous->interfaces()->item(), i);
}

TEST_F(ParserAnonymous, AnAnonymousClassWithoutACurrentClassStillGetsAName) {
    ASSERT_TRUE(parse("interface I { Object O = new Object() {}; Object P = new Object() {}; }"));
    std::vector<std::string> names;
    for (Node* m : items(firstType()->members())) {
        // Names are read from the creations and not from the member list, so nothing is claimed
        // here about where these classes are listed.
        if (FieldDecl* f = asFieldDecl(m))
            names.push_back(text(asNewExpr(f->initializer())->type()->getID()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2"}));
}

TEST_F(ParserAnonymous, EachClassDeclarationHasOneSuperDeclaration) {
    ASSERT_TRUE(parse("class A extends B {\n"
                      "  void f() {\n"
                      "    super.a();\n"
                      "    new Object() { void g() { super.b(); super.c(); } };\n"
                      "    super.d();\n"
                      "  }\n"
                      "  class Inner extends C { void h() { super.e(); } }\n"
                      "  void k() { super.f(); }\n"
                      "}\n"));
    auto* a = asLocalClass(firstType());
    std::vector<Node*> f = bodyOf(a, "f");
    // The three statements are super.a(), the creation and super.d(), so f[2] is the call that
    // follows the anonymous class.
    ASSERT_EQ(f.size(), 3u);
    Node* outerSuper = callQualifier(f[0]);
    ASSERT_NE(outerSuper, nullptr);
    EXPECT_EQ(outerSuper->kind(), NodeKind::SuperDecl);
    // The type of a super declaration is the class it belongs to, A, and not the superclass B.
    EXPECT_EQ(outerSuper->type(), a);
    // After the anonymous class ends, and after Inner ends for k(), the parser must be back at A's
    // own super declaration.
    EXPECT_EQ(callQualifier(f[2]), outerSuper);
    EXPECT_EQ(callQualifier(bodyOf(a, "k")[0]), outerSuper);

    std::vector<Node*> g = bodyOf(memberClass(a, "1"), "g");
    ASSERT_EQ(g.size(), 2u);
    Node* anonymousSuper = callQualifier(g[0]);
    EXPECT_NE(anonymousSuper, outerSuper);
    EXPECT_EQ(anonymousSuper->type(), memberClass(a, "1"));
    EXPECT_EQ(callQualifier(g[1]), anonymousSuper);

    Node* innerSuper = callQualifier(bodyOf(memberClass(a, "Inner"), "h")[0]);
    EXPECT_NE(innerSuper, outerSuper);
    EXPECT_EQ(innerSuper->type(), memberClass(a, "Inner"));
}

TEST_F(ParserAnonymous, QualifiedCreationOfAnAnonymousClass) {
    ASSERT_TRUE(parse("class A { void f() { Object o = outer.new Inner(1) { }; } }"));
    auto* a = asLocalClass(firstType());
    ASSERT_NE(a, nullptr);
    std::vector<Node*> body = bodyOf(a, "f");
    ASSERT_EQ(body.size(), 1u);
    auto* o = asVarDecl(asDeclStmt(body[0])->declarations()->item());
    ComponentRef* ref = asComponentRef(o->initializer());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->qualifier()->getID(), id("outer"));
    // In "outer.new Inner(1) { }" the creation is the member of a ComponentRef whose qualifier is
    // outer, so asking the initializer directly for a NewExpr would find nothing.
    NewExpr* creation = asNewExpr(ref->member());
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->type(), memberClass(a, "1"));
    EXPECT_EQ(memberClass(a, "1")->superclass()->getID(), id("Inner"));
}

} // namespace
