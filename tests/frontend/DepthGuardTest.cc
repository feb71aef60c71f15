// The walker's and the printer's depth guards: on a thread whose stack is
// too short for the tree, the walk and the text stop where the stack runs
// short and say so; nothing overflows, and a tree that fits is whole.
#include "TreeBuilder.h"

#include "frontend/Recon.h"
#include "frontend/SearchVisitor.h"
#include "frontend/javanode.h"
#include "support/StackLimit.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <string>

namespace {

class DepthGuardTest : public TreeBuilder {
protected:
    // a + (a + (a + ... )): each term one level of every recursive walk.
    Node* rightNestedSum(int terms) {
        VarDecl* a = var("a");
        Node* sum = a;
        for (int i = 1; i < terms; ++i)
            sum = new PlusExpr(a, sum);
        return sum;
    }
};

// The guards keep their findings per thread, so the work and its checks run
// on the thread of the given stack.
void onThread(std::size_t stackBytes, const std::function<void()>& work) {
    ASSERT_TRUE(runOnStack(stackBytes, work));
}

struct TermCounter : SearchVisitor {
    void visitVarDecl(VarDecl*) override { ++terms; }
    int terms = 0;
};

TEST_F(DepthGuardTest, WalkStopsWhereTheStackRunsShort) {
    Node* deep = rightNestedSum(1000000);
    Node* shallow = rightNestedSum(1000);
    onThread(std::size_t(8) << 20, [&] {
        clearTooDeep();
        TermCounter walker;
        deep->accept(walker);
        EXPECT_TRUE(tooDeep());
        EXPECT_GT(walker.terms, 0);
        EXPECT_LT(walker.terms, 1000000);
        EXPECT_EQ(walker.parentCount(), 0);
        EXPECT_EQ(walker.expressionDepth(), 0);

        clearTooDeep();
        TermCounter whole;
        shallow->accept(whole);
        EXPECT_FALSE(tooDeep());
        EXPECT_EQ(whole.terms, 1000);
    });
}

TEST_F(DepthGuardTest, PrinterStopsWhereTheStackRunsShort) {
    Node* deep = rightNestedSum(1000000);
    Node* shallow = rightNestedSum(1000);
    onThread(std::size_t(8) << 20, [&] {
        clearTooDeep();
        const std::string cut = nodeToString(deep);
        EXPECT_TRUE(tooDeep());
        EXPECT_TRUE(cut.starts_with("a + (a + (")) << cut.substr(0, 40);
        EXPECT_LT(cut.size(), std::size_t(1000000) * 4);

        clearTooDeep();
        const std::string whole = nodeToString(shallow);
        EXPECT_FALSE(tooDeep());
        std::string nested;
        for (int i = 2; i < 1000; ++i)
            nested += "a + (";
        EXPECT_EQ(whole, nested + "a + a" + std::string(998, ')'));
    });
}

// The parser's stack follows the thread's: a small stack holds fewer
// entries, a large one at most 1,000,000.
TEST(ParserStackLimitTest, FollowsTheThreadsStack) {
    long small = 0;
    long large = 0;
    onThread(std::size_t(1) << 20, [&] { small = parserStackLimit(); });
    onThread(std::size_t(256) << 20, [&] { large = parserStackLimit(); });
    EXPECT_EQ(small, 16384);
    EXPECT_EQ(large, 1000000);
}

} // namespace
