// Input that is deep or cyclic: long operator chains resolve without
// recursion, and hierarchies that loop in erroneous sources end.
#include "ResolveTestSupport.h"

#include <functional>
#include <sstream>

namespace {

using namespace resolvetest;

// The initializer of the first local variable of a method m, reached
// without walking the tree.
Node* firstInitializer(Node* root) {
    for (NodeList* cell = asNodeList(root); cell != nullptr; cell = cell->next()) {
        LocalClass* cls = asLocalClass(cell->item());
        if (cls == nullptr)
            continue;
        for (NodeList* member = cls->members(); member != nullptr; member = member->next()) {
            NamedFunctionDecl* method = asNamedFunctionDecl(member->item());
            if (method == nullptr || wcsToString(method->name()->text()) != "m" ||
                method->body() == nullptr)
                continue;
            for (StmtList* s = method->body()->statements(); s != nullptr; s = s->next()) {
                DeclStmt* declaration = asDeclStmt(s->item());
                if (declaration == nullptr || declaration->declarations() == nullptr)
                    continue;
                VarDecl* variable = asVarDecl(declaration->declarations()->item());
                if (variable != nullptr)
                    return variable->initializer();
            }
        }
    }
    return nullptr;
}

std::string repeat(const std::string& text, int n) {
    std::string out;
    out.reserve(text.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

struct DeepCase {
    const char* name;
    const char* declared;
    std::string expression;
    int kind; // of the initializer's type
};

std::ostream& operator<<(std::ostream& out, const DeepCase& c) {
    return out << c.name;
}

std::vector<DeepCase> deepCases() {
    std::string plusChain = "1";
    for (int i = 1; i < 10000; ++i)
        plusChain += " + 1";
    return {
        {"PlusChainOfTenThousandTerms", "int", plusChain, NodeKind::IntType},
        {"TwentyThousandParentheses", "long", repeat("(", 20000) + "1L" + repeat(")", 20000),
         NodeKind::LongType},
        {"NestedRightHandSums", "double", repeat("(1 + ", 20000) + "1.5" + repeat(")", 20000),
         NodeKind::DoubleType},
        {"NestedSigns", "char", repeat("-(", 20000) + "'c'" + repeat(")", 20000),
         NodeKind::CharType},
        {"StringConcatenation", "String", "\"s\"" + repeat(" + 1", 10000),
         NodeKind::RemoteUserType},
        {"MixedOperators", "int", repeat("(~(1 << ", 5000) + "2" + repeat(")) * 3", 5000),
         NodeKind::IntType},
        {"NestedCasts", "long", repeat("(long) -((int) (", 10000) + "1.5" + repeat("))", 10000),
         NodeKind::LongType},
    };
}

class DeepExpressions : public EngineTest, public testing::WithParamInterface<DeepCase> {};

// Runs the work on a thread with a stack of that size: how deep a file may
// be follows from the stack it is checked on.
void onStack(std::size_t bytes, const std::function<void()>& work) {
    ASSERT_TRUE(runOnStack(bytes, work));
}

// As the host runs it, on a 512 MB stack (instrumented builds take more of
// it per level than the 8 MB of a test's main thread hold).
void onHostStack(const std::function<void()>& work) {
    onStack(std::size_t(512) << 20, work);
}

TEST_P(DeepExpressions, ResolveToTheirType) {
    write("E.java", std::string("class E {\n  void m() {\n    ") + GetParam().declared +
                        " value =\n" + GetParam().expression + ";\n  }\n}\n");
    bool ran = false;
    onHostStack([&] { ran = run({"E.java"}); });
    ASSERT_TRUE(ran);
    EXPECT_EQ(texts(), std::vector<std::string>());
    Node* value = firstInitializer(root("E.java"));
    ASSERT_NE(value, nullptr);
    ASSERT_NE(value->type(), nullptr);
    EXPECT_EQ(value->type()->kind(), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Chains, DeepExpressions, testing::ValuesIn(deepCases()),
                         [](const testing::TestParamInfo<DeepCase>& info) {
                             return std::string(info.param.name);
                         });

// Deep nesting of each kind the walks recurse on, too deep for a 2 MB
// stack: the file is abandoned with one line naming it (its tree has no
// root, as after a syntax error); the other file of the run is resolved,
// and the same shapes at a depth of 1,000 are not abandoned.
struct NestingCase {
    const char* name;
    std::string (*source)(int depth);
    int tooDeep = 100000;
};

std::ostream& operator<<(std::ostream& out, const NestingCase& c) {
    return out << c.name;
}

std::string inMethod(const std::string& body) {
    return "class N {\n  int f(int x) { return x; }\n  int m(boolean b) {\n" + body +
           "\n    return 0;\n  }\n}\n";
}

const NestingCase nestingCases[] = {
    {"Blocks", [](int n) { return inMethod(repeat("{", n) + repeat("}", n)); }},
    {"Ifs", [](int n) { return inMethod(repeat("if (b) ", n) + ";"); }},
    {"Loops", [](int n) { return inMethod(repeat("while (b) ", n) + ";"); }},
    {"Calls",
     [](int n) { return inMethod("int y = " + repeat("f(", n) + "1" + repeat(")", n) + ";"); }},
    {"RightHandSums",
     [](int n) { return inMethod("int y = " + repeat("(1 + ", n) + "1" + repeat(")", n) + ";"); }},
    {"LeftHandSums", [](int n) { return inMethod("int y = 1" + repeat(" + 1", n * 10) + ";"); }},
    {"Conditionals", [](int n) { return inMethod("int y = " + repeat("b ? 1 : ", n) + "0;"); }},
    {"Signs",
     [](int n) { return inMethod("int y = " + repeat("-(", n) + "1" + repeat(")", n) + ";"); }},
    {"ArrayInitializers",
     [](int n) { return inMethod("Object[] y = " + repeat("{", n) + repeat("}", n) + ";"); }},
    {"Classes",
     [](int n) { return "class N {\n" + repeat("class C {\n", n) + repeat("}\n", n) + "}\n"; }},
    // Flat to the parser and the walker, deep to the resolver, which
    // follows each superclass to its declaration.
    {"SuperclassChain",
     [](int n) {
         std::string text = "class N extends C0 { }\n";
         for (int i = 0; i < n; ++i)
             text +=
                 "class C" + std::to_string(i) + " extends C" + std::to_string(i + 1) + " { }\n";
         return text + "class C" + std::to_string(n) + " { }\n";
     },
     5000},
};

class DeepNesting : public EngineTest, public testing::WithParamInterface<NestingCase> {};

TEST_P(DeepNesting, TooDeepForTheStackIsAbandoned) {
    write("N.java", GetParam().source(GetParam().tooDeep));
    write("Ok.java", "class Ok {\n  int v = 1 + 2;\n}\n");
    bool ran = false;
    testing::internal::CaptureStderr();
    onStack(std::size_t(2) << 20, [&] { ran = run({"N.java", "Ok.java"}); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Nesting too deep, file skipped: " + path("N.java") + "\n");
    EXPECT_TRUE(ran);
    EXPECT_EQ(root("N.java"), nullptr);
    EXPECT_NE(root("Ok.java"), nullptr);

    write("N.java", GetParam().source(1000));
    ASSERT_TRUE(run({"N.java"}));
    EXPECT_NE(root("N.java"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeepNesting, testing::ValuesIn(nestingCases),
                         [](const testing::TestParamInfo<NestingCase>& info) {
                             return std::string(info.param.name);
                         });

struct CycleCase {
    const char* name;
    const char* source;
};

std::ostream& operator<<(std::ostream& out, const CycleCase& c) {
    return out << c.name;
}

// Each ends; what it reports is whatever the hierarchy allows.
const CycleCase cycleCases[] = {
    {"ClassExtendsItself", "class A extends A { void f() { g(); int y = x; new A().f(); } }"},
    {"TwoClassesExtendEachOther",
     "class A extends B { void f() { g(); int y = x; Object o = (B) this; } }\n"
     "class B extends A { void h(A a) { a.f(); a.nothing(); int z = a.y; } }"},
    {"InterfacesExtendEachOther",
     "interface I extends J { int X = Y; }\ninterface J extends I { int Y = X; }\n"
     "class C implements I { void f(I i) { int z = X + Y + Z; i.m(); } }"},
    {"NestedClassExtendsItsOuter",
     "class O { int v; class N extends O { int w = v; N n = new N(); } void f() { N n = null;"
     " n.n.n.w = 1; } }"},
    {"SelfInitializers",
     "class A { int x = x + 1; static boolean b = !b; A a = a; A() { this(1); } A(int i) {"
     " this(); } }"},
    {"RecursiveCalls",
     "class A { A f(A a) { return f(f(a)).f(this); } static int g(int i) { return g(g(i)); } }"},
    {"ClassUsedInsideItsOwnHeader",
     "class A extends B.C { }\nclass B extends A { static class C extends A { C c; } }"},
    {"QualifiedSelfSuperclass", "class Vector extends java.util.Vector { Vector v; }"},
};

class Cycles : public EngineTest, public testing::WithParamInterface<CycleCase> {};

TEST_P(Cycles, ResolutionEnds) {
    write("T.java", GetParam().source);
    ASSERT_TRUE(run({"T.java"}));
    ASSERT_NE(engine->parseTree(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sources, Cycles, testing::ValuesIn(cycleCases),
                         [](const testing::TestParamInfo<CycleCase>& info) {
                             return std::string(info.param.name);
                         });

// Two files whose classes extend each other, each reached first from the
// other file's resolution.
TEST_F(EngineTest, HierarchyLoopingAcrossFilesEnds) {
    write("A.java", "class A extends B { void f() { B b = null; b.g(); q(); } }\n");
    write("B.java", "class B extends A { void g() { A a = null; a.f(); r(); } }\n");
    ASSERT_TRUE(run({"A.java", "B.java"}));
    // B, the superclass A's header names, is resolved in full before A's
    // own body.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Unable to resolve function \"r\"",
                                                 "Left hand side of call expression is bad",
                                                 "Unable to resolve function \"q\"",
                                                 "Left hand side of call expression is bad"}));
}

} // namespace
