// The types the resolver gives expressions, and what it binds names to.
#include "ResolveTestSupport.h"
#include "semantic/conversions.h"

namespace {

using namespace resolvetest;

// A type named like its text: a primitive by its keyword, a class or
// interface by its simple name.
std::string typeName(Type* type) {
    if (type == nullptr)
        return "(none)";
    switch (type->kind()) {
    case NodeKind::BooleanType:
        return "boolean";
    case NodeKind::ByteType:
        return "byte";
    case NodeKind::CharType:
        return "char";
    case NodeKind::ShortType:
        return "short";
    case NodeKind::IntType:
        return "int";
    case NodeKind::LongType:
        return "long";
    case NodeKind::FloatType:
        return "float";
    case NodeKind::DoubleType:
        return "double";
    case NodeKind::UnknownType:
        return "unknown";
    case NodeKind::ArrayType:
        return typeName(static_cast<ArrayType*>(type)->component()) + "[]";
    default:
        break;
    }
    if (type->isA(NodeCategory::ClassOrInterface))
        return wcsToString(static_cast<UserType*>(type)->name()->simpleName());
    return "kind " + std::to_string(type->kind());
}

struct TypedCase {
    const char* variable;
    const char* type;
};

std::ostream& operator<<(std::ostream& out, const TypedCase& c) {
    return out << c.variable;
}

const char* typedSource = "class T {\n"
                          "  void f(byte b, boolean c, String s, int[] arr, Object o) {\n"
                          "    String s1 = \"a\" + 1;\n"
                          "    String s2 = 1 + \"a\";\n"
                          "    int e1 = true + 1;\n"
                          "    int i1 = b << 2;\n"
                          "    long l1 = 1L << 2;\n"
                          "    int i2 = 1 << 2.0;\n"
                          "    int i3 = 'a' + 'b';\n"
                          "    char c1 = -'a';\n"
                          "    int i4 = -b;\n"
                          "    float f1 = 1.5f * 2;\n"
                          "    double d1 = 1.5 / 2L;\n"
                          "    boolean z1 = true & c;\n"
                          "    long l2 = 1L | 2;\n"
                          "    short h1 = c ? (short) 1 : (byte) 2;\n"
                          "    char c2 = c ? 1 : 'x';\n"
                          "    long l3 = c ? 1 : 2L;\n"
                          "    String s3 = c ? \"s\" : null;\n"
                          "    int e2 = c ? s : 1;\n"
                          "    int a1 = arr[0];\n"
                          "    String s4 = (String) o;\n"
                          "    int n1 = arr.length;\n"
                          "    Object o1 = arr.clone();\n"
                          "    int h2 = s.hashCode();\n"
                          "    String s5 = s.substring(1);\n"
                          "    String s6 = String.valueOf(1);\n"
                          "    Object o2 = new int[3];\n"
                          "  }\n"
                          "}\n";

const TypedCase typedCases[] = {
    {"s1", "String"}, {"s2", "String"},  {"e1", "int"},    {"i1", "int"},    {"l1", "long"},
    {"i2", "int"},    {"i3", "int"},     {"c1", "char"},   {"i4", "int"},    {"f1", "float"},
    {"d1", "double"}, {"z1", "boolean"}, {"l2", "long"},   {"h1", "short"},  {"c2", "char"},
    {"l3", "long"},   {"s3", "String"},  {"e2", "(none)"}, {"a1", "int"},    {"s4", "String"},
    {"n1", "int"},    {"o1", "Object"},  {"h2", "int"},    {"s5", "String"}, {"s6", "String"},
    {"o2", "int[]"},
};

class ResolveTypes : public EngineTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(ResolveTypes, GivesTheInitializerItsType) {
    write("T.java", typedSource);
    ASSERT_TRUE(run({"T.java"}, false));
    VarDecl* variable = findVariable(root("T.java"), GetParam().variable);
    ASSERT_NE(variable, nullptr);
    ASSERT_NE(variable->initializer(), nullptr);
    Type* type = variable->initializer()->type();
    EXPECT_EQ(typeName(type), GetParam().type);
    // The String of a string expression is java.lang.String of the class path.
    if (std::string(GetParam().type) == "String") {
        EXPECT_EQ(type->kind(), NodeKind::RemoteUserType);
    }
}

INSTANTIATE_TEST_SUITE_P(Expressions, ResolveTypes, testing::ValuesIn(typedCases),
                         [](const testing::TestParamInfo<TypedCase>& info) {
                             return std::string(info.param.variable);
                         });

// The member of a call on an interface-typed value that the interface does
// not declare is found in java.lang.Object.
TEST_F(EngineTest, InterfaceReceiverCallsBindToObject) {
    write("T.java", "interface I {}\n"
                    "class T { void f(I s) { int h = s.hashCode(); } }\n");
    ASSERT_TRUE(run({"T.java"}, false));
    VarDecl* h = findVariable(root("T.java"), "h");
    ASSERT_NE(h, nullptr);
    auto* call = static_cast<ExplicitCallExpr*>(h->initializer());
    ASSERT_EQ(call->kind(), NodeKind::ExplicitCallExpr);
    ComponentRef* access = asComponentRef(call->callee());
    ASSERT_NE(access, nullptr);
    FunctionDecl* method = asNamedFunction(access->member());
    ASSERT_NE(method, nullptr);
    EXPECT_TRUE(isJavaLangObject(method->owner()));
}

// A class reached from a cast gets only its header there, and its body when
// the walk reaches its declaration; a class used as a local variable's type
// is resolved in full at that point, also when another file declares it.
TEST_F(EngineTest, ClassesAreResolvedInFullWhereTheyAreNamed) {
    write("A.java", "class A { void f() { B b = null; } }\n");
    write("B.java", "class B { void g() { Vector v = null; } }\n");
    write("C.java", "import java.util.Vector;\n"
                    "class C { Object f(Object o) { return (D) o; } }\n"
                    "class D { int g() { return true + 1; } }\n");
    ASSERT_TRUE(run({"A.java", "C.java", "B.java"}));
    // Vector is not imported in B.java: B's body was resolved once, with its
    // own imports, when A.java named B; D's body when C.java's walk reached
    // its declaration.
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Unable to resolve class or interface \"Vector\"",
                                        "Bad type for declaration", "Illegal initialization type.",
                                        "Illegal type in '+' expression."}));
    EXPECT_EQ(recorder.messages[0].file, path("B.java"));
    EXPECT_EQ(recorder.messages[0].line, "1");
    EXPECT_EQ(recorder.messages[3].file, path("C.java"));
    EXPECT_EQ(recorder.messages[3].line, "3");
}

// Names in a class are resolved with the imports of its own file, and a
// simple type name prefers a class of the file's own package to one that an
// import on demand or another package of the sources offers.
TEST_F(EngineTest, NamesResolveInTheirOwnFileAndPackage) {
    write("p/A.java", "package p;\nimport java.util.*;\n"
                      "class A { void f() { q.B b = null; Vector v = b.make(); } }\n");
    write("q/B.java", "package q;\nimport java.io.*;\n"
                      "public class B { public java.util.Vector make() { return null; }"
                      " void g(InputStream in) { Vector v = null; } }\n");
    write("q/Vector.java", "package q;\npublic class Vector { }\n");
    write("q/C.java", "package q;\nimport java.util.Vector;\n"
                      "class C { void g() { Vector v = null; } }\n");
    write("r/Vector.java", "package r;\npublic class Vector { }\n");
    ASSERT_TRUE(run({"r/Vector.java", "p/A.java", "q/B.java", "q/Vector.java", "q/C.java"}, true,
                    dir.path()));
    EXPECT_EQ(texts(), std::vector<std::string>());
    VarDecl* inA = findVariable(root("p/A.java"), "v");
    VarDecl* inB = findVariable(root("q/B.java"), "v");
    VarDecl* inC = findVariable(root("q/C.java"), "v");
    ASSERT_NE(inA, nullptr);
    ASSERT_NE(inB, nullptr);
    ASSERT_NE(inC, nullptr);
    EXPECT_EQ(inA->type()->kind(), NodeKind::RemoteUserType);
    // A single-type import comes before the file's own package.
    EXPECT_EQ(inC->type()->kind(), NodeKind::RemoteUserType);
    ASSERT_EQ(inB->type()->kind(), NodeKind::LocalClass);
    EXPECT_EQ(static_cast<LocalClass*>(inB->type())->position().file, path("q/Vector.java"));
}

// The inner part of a qualified type name is a member of the outer part,
// not some other class of the same simple name.
TEST_F(EngineTest, QualifiedTypeNamesNameMembersOfTheirQualifier) {
    write("p/SorterTest.java", "package p;\nclass SorterTest {\n"
                               "  static class Swapper implements Sorter.Swapper {"
                               " public void swap() {} }\n}\n");
    write("p/Sorter.java", "package p;\npublic class Sorter {\n"
                           "  public interface Swapper { void swap(); }\n}\n");
    ASSERT_TRUE(run({"p/SorterTest.java", "p/Sorter.java"}, true, dir.path()));
    EXPECT_EQ(texts(), std::vector<std::string>());
}

// A class of the analysed sources takes the place of a class read from a
// class file that has its name: here the return type of a library method.
TEST_F(EngineTest, SourceClassTakesThePlaceOfTheCompiledOne) {
    write("T.java", "class T { void f() { Object o = new java.util.Vector().elements(); } }\n");
    write("Enumeration.java", "class Enumeration {}\n");
    ASSERT_TRUE(run({"T.java", "Enumeration.java"}));
    VarDecl* o = findVariable(root("T.java"), "o");
    ASSERT_NE(o, nullptr);
    ASSERT_NE(o->initializer()->type(), nullptr);
    EXPECT_EQ(o->initializer()->type()->kind(), NodeKind::LocalClass);
}

// An abstract class is reported at its allocation, and its constructor is
// still chosen.
TEST_F(EngineTest, AbstractAllocationStillChoosesTheConstructor) {
    write("T.java", "abstract class A { A(int i) {} A(String s) {} }\n"
                    "class T { void f() { Object o = new A(\"s\"); } }\n");
    ASSERT_TRUE(run({"T.java"}));
    EXPECT_EQ(texts(), std::vector<std::string>{"Allocation of abstract type \"A\" is illegal"});
    std::vector<Node*> creations = findAll(root("T.java"), NodeKind::NewExpr);
    ASSERT_EQ(creations.size(), 1u);
    ConstructorDecl* constructor = static_cast<NewExpr*>(creations[0])->constructor();
    ASSERT_NE(constructor, nullptr);
    ParmDecl* parameter = asParmDecl(constructor->parameters()->item());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->type()->kind(), NodeKind::RemoteUserType);
}

// A simple type name found through an import on demand of a package of the
// sources is that package's class, whatever the order of the files and
// however many other packages declare the name.
TEST_F(EngineTest, ImportOnDemandFindsItsOwnPackagesSourceInAnyOrder) {
    write("p/S.java", "package p;\npublic abstract class S {}\n");
    write("r/S.java", "package r;\npublic class S {}\n");
    write("q/U.java", "package q;\nimport r.*;\nclass U { void f() { S s = new S(); } }\n");
    const std::vector<std::vector<std::string>> orders = {
        {"p/S.java", "q/U.java", "r/S.java"},
        {"r/S.java", "q/U.java", "p/S.java"},
        {"q/U.java", "p/S.java", "r/S.java"},
        {"p/S.java", "r/S.java", "q/U.java"},
    };
    for (const std::vector<std::string>& order : orders) {
        SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2]);
        recorder.messages.clear();
        ASSERT_TRUE(run(order, true, dir.path()));
        EXPECT_EQ(texts(), std::vector<std::string>());
        VarDecl* s = findVariable(root("q/U.java"), "s");
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->type()->kind(), NodeKind::LocalClass);
        EXPECT_EQ(static_cast<LocalClass*>(s->type())->position().file, path("r/S.java"));
    }
}

// A subclass naming its superclass, declared in a file parsed later, means
// the class, not the superclass constructor that bears the same name.
TEST_F(EngineTest, SuperclassNameInASubclassIsTheClass) {
    write("Derived.java", "class Derived extends Base {\n"
                          "  void f() { Object k = Base.class; int n = Base.count; }\n"
                          "}\n");
    write("Base.java", "class Base { static int count; Base() {} Base(int s) {} }\n");
    ASSERT_TRUE(run({"Derived.java", "Base.java"}));
    EXPECT_EQ(texts(), std::vector<std::string>());
    VarDecl* k = findVariable(root("Derived.java"), "k");
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->initializer()->kind(), NodeKind::ClassObjectDecl);
    Node* named = static_cast<ClassObjectDecl*>(k->initializer())->namedType();
    ASSERT_NE(named, nullptr);
    ASSERT_EQ(named->kind(), NodeKind::LocalClass);
    EXPECT_EQ(static_cast<LocalClass*>(named)->position().file, path("Base.java"));
    VarDecl* n = findVariable(root("Derived.java"), "n");
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->initializer()->type(), nullptr);
    EXPECT_EQ(n->initializer()->type()->kind(), NodeKind::IntType);
}

} // namespace
