// The method a call chooses among overloads, by invocation distance and, when
// the distances do not decide, by the more specific declaration.
#include "semantic/overload.h"
#include "ResolveTestSupport.h"

#include <sstream>

namespace {

using namespace resolvetest;

struct OverloadCase {
    const char* name;
    const char* declarations;
    const char* call;
    const char* chosen; // the signature of the method called, or "" for none
};

std::ostream& operator<<(std::ostream& out, const OverloadCase& c) {
    return out << c.name;
}

const OverloadCase overloadCases[] = {
    {"IntBeforeLong", "void f(int a) {} void f(long a) {}", "f(1)", "void f(int)"},
    {"IntAfterLong", "void f(long a) {} void f(int a) {}", "f(1)", "void f(int)"},
    {"LongArgument", "void f(int a) {} void f(long a) {}", "f(1L)", "void f(long)"},
    {"BooleanArgument", "void f(int a) {} void f(long a) {}", "f(true)", ""},
    {"StringBeforeObject", "void f(Object a) {} void f(String a) {}", "f(\"s\")", "void f(String)"},
    {"StringAfterObject", "void f(String a) {} void f(Object a) {}", "f(\"s\")", "void f(String)"},
    {"ShortBeatsByteForLiteral", "void f(byte a) {} void f(short a) {}", "f(5)", "void f(short)"},
    {"ByteVariable", "void f(byte a) {} void f(short a) {}", "f(b)", "void f(byte)"},
    {"CharWidensToInt", "void f(long a) {} void f(int a) {}", "f('c')", "void f(int)"},
    {"BestAtEveryPosition", "void f(long a, long b) {} void f(int a, long b) {}", "f(1, 2)",
     "void f(int, long)"},
    {"CrossedPositions", "void f(int a, long b) {} void f(long a, int b) {}", "f(1, 2)", ""},
    {"WrongArity", "void f(int a) {}", "f(1, 2)", ""},
    {"NullArgument", "void f(int a) {} void f(String a) {}", "f(null)", "void f(String)"},
    {"ArrayToObject", "void f(Object a) {} void f(int a) {}", "f(arr)", "void f(Object)"},
};

class Overloads : public EngineTest, public testing::WithParamInterface<OverloadCase> {};

TEST_P(Overloads, ChooseTheBestCandidate) {
    const OverloadCase& c = GetParam();
    write("T.java", std::string("class T {\n  ") + c.declarations +
                        "\n  void g(byte b, int[] arr) {\n    " + c.call + ";\n  }\n}\n");
    ASSERT_TRUE(run({"T.java"}, false));
    std::vector<Node*> calls = findAll(root("T.java"), NodeKind::ExplicitCallExpr);
    ASSERT_EQ(calls.size(), 1u);
    auto* call = static_cast<ExplicitCallExpr*>(calls[0]);
    FunctionDecl* callee = asNamedFunction(call->callee());
    ASSERT_NE(callee, nullptr);
    std::ostringstream signature;
    printSignature(signature, callee);
    if (*c.chosen == '\0') {
        // Without a choice the call keeps what the parser bound and no type.
        EXPECT_EQ(call->type(), callee->type());
        return;
    }
    EXPECT_EQ(signature.str(), c.chosen);
    EXPECT_EQ(call->type(), callee->type());
}

INSTANTIATE_TEST_SUITE_P(Calls, Overloads, testing::ValuesIn(overloadCases),
                         [](const testing::TestParamInfo<OverloadCase>& info) {
                             return std::string(info.param.name);
                         });

// A method overridden in a subclass is collected once, from the subclass.
TEST_F(EngineTest, OverriddenMethodIsChosenFromTheSubclass) {
    write("T.java", "class A { int f(int a) { return 0; } }\n"
                    "class B extends A { int f(int a) { return 1; } void g() { f(1); } }\n");
    ASSERT_TRUE(run({"T.java"}));
    EXPECT_EQ(texts(), std::vector<std::string>());
    std::vector<Node*> calls = findAll(root("T.java"), NodeKind::ExplicitCallExpr);
    ASSERT_EQ(calls.size(), 1u);
    FunctionDecl* callee = asNamedFunction(static_cast<CallExprNode*>(calls[0])->callee());
    ASSERT_NE(callee, nullptr);
    EXPECT_EQ(nameOfOwner(callee), "B");
}

// Three applicable candidates of which none is more specific than the
// others: every one is listed, in declaration order.
TEST_F(EngineTest, AmbiguousCallListsEveryApplicableCandidate) {
    write("T.java", "class T { void f(long a, int b) {} void f(int a, long b) {}"
                    " void f(long a, long b) {} void g() { f(1, 2); } }\n");
    ASSERT_TRUE(run({"T.java"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Call to function f is ambiguous.  Possible matches: "
                           "\n\tvoid f(long, int)\n\tvoid f(int, long)\n\tvoid f(long, long)"}));
}

// The more specific of two declarations: the one whose parameters convert to
// the other's at every position, or whose class lies below the other's.
TEST_F(EngineTest, MoreSpecificComparesParametersAndClasses) {
    write("T.java", "class A { void f(Object o) {} void f(String s) {} void h(int a, long b) {}"
                    " void h(long a, int b) {} void k(String s) {} }\n"
                    "class B extends A { void k(Object o) {} void k(String s) {} }\n");
    ASSERT_TRUE(run({"T.java"}, false));
    auto methods = [&](const char* cls, const char* name) {
        std::vector<FunctionDecl*> found;
        for (NodeList* cell = asNodeList(root("T.java")); cell != nullptr; cell = cell->next()) {
            LocalClass* c = asLocalClass(cell->item());
            if (c == nullptr || wcsToString(c->name()->text()) != cls)
                continue;
            for (NodeList* m = c->members(); m != nullptr; m = m->next()) {
                FunctionDecl* f = asNamedFunction(m->item());
                if (f != nullptr && f->kind() == NodeKind::NamedFunctionDecl &&
                    wcsToString(f->getID()->text()) == name)
                    found.push_back(f);
            }
        }
        return found;
    };
    std::vector<FunctionDecl*> f = methods("A", "f");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(moreSpecific(f[0], f[1]), f[1]);
    EXPECT_EQ(moreSpecific(f[1], f[0]), f[1]);
    std::vector<FunctionDecl*> h = methods("A", "h");
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(moreSpecific(h[0], h[1]), nullptr);
    // Classes one below the other decide only while no position is equal.
    FunctionDecl* inA = methods("A", "k")[0];
    std::vector<FunctionDecl*> inB = methods("B", "k");
    ASSERT_EQ(inB.size(), 2u);
    EXPECT_EQ(moreSpecific(inA, inB[1]), nullptr);
    // The class says B, the parameter says A: neither.
    EXPECT_EQ(moreSpecific(inA, inB[0]), nullptr);
}

} // namespace
