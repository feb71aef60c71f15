// The walker's own state: the parent stack, the inside-function flag, the
// expression depth, and the order of its virtual operations, on which
// separately built rules depend.
#include "TreeBuilder.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Drives a SearchVisitor by hand, without walking a tree: the fixture's tests push, pop, set and
// count directly and read the result back. The nodes are BreakStmt objects that serve only as
// distinct pointers to compare. The slot test needs no walker object; it reads pointers to virtual
// members, compares their positions with the order of LINTARA_WALK_OPERATIONS, and is built only
// where the GCC and x86-64 macros are defined.
class SearchVisitorStackTest : public TreeBuilder {};

TEST_F(SearchVisitorStackTest, NewWalkerHasNothingToPop) {
    SearchVisitor walker;
    EXPECT_EQ(walker.parentCount(), 0);
    EXPECT_EQ(walker.parentCapacity(), 0);
    // Popping an empty stack returns null; the second pop and the count check would expose a count
    // that had slipped below 0.
    EXPECT_EQ(walker.popParent(), nullptr);
    EXPECT_EQ(walker.popParent(), nullptr);
    EXPECT_EQ(walker.parentCount(), 0);
    EXPECT_EQ(walker.parentAt(0), nullptr);
    EXPECT_EQ(walker.insideFunction(), 0);
    EXPECT_FALSE(walker.inExpression());
}

TEST_F(SearchVisitorStackTest, GrowsBy256AndKeepsTheEntries) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 600; ++i)
        nodes.push_back(new BreakStmt(nullptr, at(i)));

    SearchVisitor walker;
    struct Step {
        int pushes;   // pushes so far
        int capacity; // capacity after them
    };
    // Capacity is the push count rounded up to a multiple of 256: push 256 still fits, push 257
    // moves to 512 and push 513 to 768.
    const Step steps[] = {{1, 256}, {255, 256}, {256, 256}, {257, 512}, {512, 512}, {513, 768}};
    int pushed = 0;
    for (const Step& step : steps) {
        while (pushed < step.pushes)
            walker.pushParent(nodes[pushed++]);
        SCOPED_TRACE(step.pushes);
        EXPECT_EQ(walker.parentCapacity(), step.capacity);
        ASSERT_EQ(walker.parentCount(), pushed);
        // parentAt counts from the top: after 257 pushes index 0 is nodes[256] and index 256 is
        // nodes[0]. Rechecking them all shows that growth kept the old entries.
        for (int i = 0; i < pushed; ++i)
            ASSERT_EQ(walker.parentAt(pushed - 1 - i), nodes[i]);
    }
    EXPECT_EQ(walker.parentAt(pushed), nullptr);
    EXPECT_EQ(walker.parentAt(-1), nullptr);

    for (int i = pushed - 1; i >= 0; --i)
        ASSERT_EQ(walker.popParent(), nodes[i]);
    EXPECT_EQ(walker.popParent(), nullptr);
    // Popping does not shrink the array.
    EXPECT_EQ(walker.parentCapacity(), 768);
    walker.pushParent(nodes[0]);
    EXPECT_EQ(walker.parentAt(0), nodes[0]);
    EXPECT_EQ(walker.parentCapacity(), 768);
}

TEST_F(SearchVisitorStackTest, FlagAndDepth) {
    SearchVisitor walker;
    walker.setInsideFunction();
    EXPECT_EQ(walker.insideFunction(), 1);
    // Setting twice needs only one clear, so this is a flag and not a counter like the depth
    // below.
    walker.setInsideFunction();
    EXPECT_EQ(walker.insideFunction(), 1);
    walker.clearInsideFunction();
    EXPECT_EQ(walker.insideFunction(), 0);

    walker.incExpressionDepth();
    walker.incExpressionDepth();
    EXPECT_TRUE(walker.inExpression());
    EXPECT_EQ(walker.expressionDepth(), 2);
    walker.decExpressionDepth();
    walker.decExpressionDepth();
    EXPECT_FALSE(walker.inExpression());
}

// Deleting a rule through the walker runs the rule's destructor.
TEST_F(SearchVisitorStackTest, DestructorIsVirtual) {
    struct Rule : SearchVisitor {
        explicit Rule(bool& destroyed) : destroyed(destroyed) {}
        ~Rule() override { destroyed = true; }
        bool& destroyed;
    };
    bool destroyed = false;
    std::unique_ptr<SearchVisitor> rule = std::make_unique<Rule>(destroyed);
    rule->pushParent(new BreakStmt(nullptr, at()));
    rule.reset();
    EXPECT_TRUE(destroyed);
}

#if defined(__GNUC__) && defined(__x86_64__)
// With the Itanium C++ ABI a pointer to a virtual member holds one plus the
// byte offset of its slot.
template <class Member>
std::ptrdiff_t slotOf(Member member) {
    std::uintptr_t word;
    static_assert(sizeof(Member) >= sizeof(word));
    // A member pointer is two words in this ABI and only the first identifies the slot.
    std::memcpy(&word, &member, sizeof(word));
    // Slot 126 is held as 1 + 126 * 8 = 1009, and (1009 - 1) / 8 gives 126 back.
    return static_cast<std::ptrdiff_t>((word - 1) / sizeof(void*));
}

struct SlotProbe : SearchVisitor {
    static std::ptrdiff_t binaryExprSlot() { return slotOf(&SlotProbe::visitBinaryExpr); }
};

TEST(SearchVisitorSlots, VisitOperationsThenBinaryExpr) {
    std::vector<std::ptrdiff_t> slots;
#define LINTARA_SLOT(Class) slots.push_back(slotOf(&SearchVisitor::visit##Class));
    LINTARA_WALK_OPERATIONS(LINTARA_SLOT)
#undef LINTARA_SLOT
    ASSERT_EQ(slots.size(), 126u);
    // The first operation must sit in slot 0, so a virtual declared ahead of it, the destructor
    // included, would shift the numbers.
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], static_cast<std::ptrdiff_t>(i)) << "operation " << i + 1;
    EXPECT_EQ(SlotProbe::binaryExprSlot(), 126);
}
#endif

} // namespace
