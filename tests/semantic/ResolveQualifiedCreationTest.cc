// Creations with an outer instance (outer.new Inner()) create the member
// class of the outer instance's class; class literals of array types name
// the array type. Both resolve without a word on valid code.
#include "ClassFileTestSupport.h"
#include "ResolveTestSupport.h"

namespace {

using namespace resolvetest;

// The class a creation makes, or the class its anonymous class extends, as
// Outer.Inner: its enclosing class's name, a dot and its own name.
std::string createdName(NewExpr* creation) {
    ReferenceType* type = asReferenceType(creation->type());
    if (LocalClass* cls = asLocalClass(type); cls != nullptr && cls->isAnonymous())
        type = cls->superclass();
    if (type == nullptr ||
        (type->kind() != NodeKind::LocalClass && type->kind() != NodeKind::RemoteUserType))
        return "(none)";
    std::string name = wcsToString(type->getID()->text());
    if (UserType* enclosing = static_cast<ClassOrInterfaceType*>(type)->enclosingClass())
        name = wcsToString(enclosing->getID()->text()) + "." + name;
    return name;
}

std::vector<std::string> createdNames(Node* root) {
    std::vector<std::string> names;
    for (Node* node : findAll(root, NodeKind::NewExpr))
        names.push_back(createdName(static_cast<NewExpr*>(node)));
    return names;
}

TEST_F(EngineTest, AQualifiedCreationMakesTheMemberClassOfTheOuterInstance) {
    write("Outer.java", "public class Outer {\n"
                        "    public class Inner {\n"
                        "        public int x;\n"
                        "        public Inner(int v) { x = v; }\n"
                        "        public class Deep { }\n"
                        "    }\n"
                        "    public class Sub extends Inner { public Sub() { super(0); } }\n"
                        "}\n");
    // User has an Inner of its own, without the constructor the creations
    // call.
    write("User.java", "public class User {\n"
                       "    class Inner { }\n"
                       "    void f(Outer o) {\n"
                       "        Outer.Inner a = o.new Inner(1);\n"
                       "        int n = o.new Inner(2).x;\n"
                       "        Object d = a.new Deep();\n"
                       "        Outer.Sub s = o.new Sub();\n"
                       "        Object e = s.new Deep();\n"
                       "        Object anon = o.new Inner(3) { int y; };\n"
                       "        Inner mine = this.new Inner();\n"
                       "        o.new Inner(4);\n"
                       "    }\n"
                       "}\n");
    for (const std::vector<std::string>& order :
         {std::vector<std::string>{"Outer.java", "User.java"},
          std::vector<std::string>{"User.java", "Outer.java"}}) {
        recorder.messages.clear();
        ASSERT_TRUE(run(order)) << order[0];
        EXPECT_EQ(texts(), std::vector<std::string>()) << order[0];
        EXPECT_EQ(
            createdNames(root("User.java")),
            (std::vector<std::string>{"Outer.Inner", "Outer.Inner", "Inner.Deep", "Outer.Sub",
                                      "Inner.Deep", "Outer.Inner", "User.Inner", "Outer.Inner"}))
            << order[0];
    }
}

// A class of a class file: its member class Inner is the class Outer$Inner
// of its package, also for a subclass.
TEST_F(EngineTest, AQualifiedCreationFindsTheMemberClassOfAClassFile) {
    ClassTree tree;
    tree.writeClass("p/Outer", "java/lang/Object");
    tree.writeClass("p/Outer$Inner", "java/lang/Object");
    tree.writeClass("p/Sub", "p/Outer");
    write("T.java", "import p.*;\n"
                    "class T {\n"
                    "    void f(Outer o, Sub s) { Object a = o.new Inner(); a = s.new Inner(); }\n"
                    "}\n");
    ASSERT_TRUE(run({"T.java"}, true, tree.path()));
    EXPECT_EQ(texts(), std::vector<std::string>());
    std::vector<Node*> creations = findAll(root("T.java"), NodeKind::NewExpr);
    ASSERT_EQ(creations.size(), 2u);
    for (Node* creation : creations) {
        Node* type = static_cast<NewExpr*>(creation)->type();
        ASSERT_NE(asRemoteUserType(type), nullptr);
        EXPECT_EQ(wcsToString(type->getID()->text()), "Outer$Inner");
    }
}

// A name that is no member of the outer class is resolved as it stands, and
// reported when it names nothing.
TEST_F(EngineTest, AQualifiedCreationOfNoMemberClassIsReported) {
    write("T.java", "class T {\n"
                    "    class Inner { }\n"
                    "    void f(Object v) { Object a = v.new Nope(); a = v.new Inner(); }\n"
                    "}\n");
    ASSERT_TRUE(run({"T.java"}));
    EXPECT_EQ(texts(), std::vector<std::string>{"Unable to resolve class or interface \"Nope\""});
    EXPECT_EQ(recorder.messages[0].line, "3");
    EXPECT_EQ(createdNames(root("T.java")), (std::vector<std::string>{"(none)", "T.Inner"}));
}

TEST_F(EngineTest, ClassLiteralsOfArrayTypesNameTheArrayType) {
    write("T.java", "class T {\n"
                    "    void f() {\n"
                    "        Class a = String[].class;\n"
                    "        Class b = int[][].class;\n"
                    "        String n = T[].class.getName() + int.class.getName();\n"
                    "        Class c = Nope[].class;\n"
                    "    }\n"
                    "}\n");
    ASSERT_TRUE(run({"T.java"}));
    EXPECT_EQ(texts(), std::vector<std::string>{"Unable to resolve class or interface \"Nope\""});
    EXPECT_EQ(recorder.messages[0].line, "6");
    VarDecl* a = findVariable(root("T.java"), "a");
    ASSERT_NE(a, nullptr);
    auto* literal = static_cast<ClassObjectDecl*>(a->initializer());
    ASSERT_EQ(literal->kind(), NodeKind::ClassObjectDecl);
    ArrayType* array = asArrayType(literal->namedType());
    ASSERT_NE(array, nullptr);
    ASSERT_NE(asRemoteUserType(array->component()), nullptr);
    EXPECT_EQ(wcsToString(array->component()->getID()->text()), "String");
    EXPECT_EQ(wcsToString(literal->type()->getID()->text()), "Class");
}

} // namespace
