// The node and string pools as parse engines use them: acquired by each
// engine, reset by the last release, usable again afterwards.
#include "frontend/javanode.h"
#include "support/Poison.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Probe : public Node {
public:
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }
    int kind() const override { return NodeKind::NodeList; }
    void accept(Visitor&) override {}

private:
    int* destroyed_;
};

class ProbeClass : public LocalClass {
public:
    explicit ProbeClass(int* destroyed)
        : LocalClass(nullptr, Identifier::intern("Probe"), "Probe.java", 1), destroyed_(destroyed) {
    }
    ~ProbeClass() override { ++*destroyed_; }

private:
    int* destroyed_;
};

void acquire() {
    NodePool::instance().addUser();
    IdentifierTable::instance().addUser();
}

void release() {
    NodePool::instance().removeUser();
    IdentifierTable::instance().removeUser();
}

// Only sanitizer builds mark the memory that went back to a pool; elsewhere
// this holds for any address, and a test that checks nothing else skips.
bool freed(const void* p) {
#ifdef LINTARA_ASAN
    return __asan_address_is_poisoned(p);
#else
    (void)p;
    return true;
#endif
}

// A file's worth of nodes that hold memory of their own: positions with long
// file names, literal texts, javadoc text, label chains.
Node* smallTree(int round) {
    std::string file =
        "/a/rather/long/directory/name/for/the/source/File" + std::to_string(round) + ".java";
    auto* cls = new LocalClass(nullptr, Identifier::intern("C" + std::to_string(round)), file, 1);
    auto* i = new VarDecl(Identifier::intern("counter"), IntType::theInt, SourceInfo(file, 2));
    i->setInitializer(new StringConstant(u"\"a literal text long enough\"", cls));
    auto* label =
        new LabelStmt(nullptr, new CompoundStmt(nullptr, SourceInfo(file, 3)), SourceInfo(file, 3));
    label->addLabel(new NameLabel(Identifier::intern("again")));
    cls->setDocComment(
        new DocNode(new DocStringNode(std::string(100, 'x')), nullptr, true, SourceInfo(file, 1)));
    cls->setMembers(new NodeList(i, new NodeList(label)));
    cls->addDefaultConstructor();
    return cls;
}

TEST(NodePool, LastReleaseDestroysEveryNodeAtOnce) {
    int destroyed = 0;
    acquire();
    Node* kept = new Probe(&destroyed);
    Node* dropped = new Probe(&destroyed);
    new Probe(&destroyed);
    delete dropped;
    EXPECT_EQ(destroyed, 1);
    release();
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(freed(kept));
}

TEST(NodePool, SecondEngineSharesThePoolsUntilBothAreGone) {
    int destroyed = 0;
    acquire();
    acquire();
    Node* first = new Probe(&destroyed);
    Identifier* name = Identifier::intern("shared");
    release();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(Identifier::intern("shared"), name);
    EXPECT_EQ(first->kind(), NodeKind::NodeList);
    release();
    EXPECT_EQ(destroyed, 1);
}

TEST(NodePool, ProcessWideNodesSurviveResetsAndTheNextEngineWorks) {
    for (int round = 0; round < 20; ++round) {
        acquire();
        Node* tree = smallTree(round);
        EXPECT_EQ(tree->kind(), NodeKind::LocalClass);
        EXPECT_EQ(NodeList::length(static_cast<LocalClass*>(tree)->members()), 3);
        release();
        EXPECT_TRUE(freed(tree));
        // Built at load, outside the pool.
        EXPECT_EQ(IntType::theInt->kind(), NodeKind::IntType);
        EXPECT_EQ(NullConstant::theNull->type(), NullType::theNullType);
        EXPECT_TRUE(BooleanConstant::theTrue->value());
        EXPECT_FALSE(BooleanConstant::theFalse->value());
        EXPECT_EQ(NullType::theNullType->name(), Identifier::intern(""));
    }
}

TEST(NodePool, SharedNodesAreNotDeletedByTheirHolders) {
    int destroyed = 0;
    acquire();
    auto* cls = new ProbeClass(&destroyed);
    auto* literal = new ClassObjectDecl(cls, cls, SourceInfo("A.java", 4));
    auto* stmt = new ClassDeclStmt(cls, SourceInfo("A.java", 5));
    auto* use = new ComponentRef(cls, nullptr); // the same class used by name
    delete literal;
    delete stmt;
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(use->qualifier()->kind(), NodeKind::LocalClass);
    new ClassObjectDecl(cls, cls, SourceInfo());
    new ClassDeclStmt(cls, SourceInfo());
    release();
    EXPECT_EQ(destroyed, 1); // once, by the reset
}

TEST(NodePool, LiteralTextsGoBackToTheStringPool) {
#ifndef LINTARA_ASAN
    GTEST_SKIP() << "only sanitizer builds mark the texts that went back to the string pool";
#endif
    acquire();
    auto* literal = new IntConstant(1, u"1");
    const char16_t* first = literal->text();
    literal->setText(u"0x1");
    EXPECT_TRUE(freed(first));
    const char16_t* second = literal->text();
    release();
    EXPECT_TRUE(freed(second));
}

// Statements, expressions, lists, literals and most declarations hold
// nothing outside the pools: deleting one returns its block for the next node
// of its size, and a reset drops the rest with their chunks.
TEST(NodePool, NodesThatHoldNothingElseGoWithTheirChunks) {
    acquire();
    auto* dropped = new CompoundStmt(nullptr, SourceInfo("A.java", 1));
    delete dropped;
    auto* again = new CompoundStmt(nullptr, SourceInfo("A.java", 2));
    EXPECT_EQ(static_cast<void*>(again), static_cast<void*>(dropped));
    auto* literal = new StringConstant(u"\"kept until the reset\"", nullptr);
    const char16_t* text = literal->text();
    Node* kept[] = {again, new CompoundExpr(literal, nullptr), new NodeList(again), literal,
                    new VarDecl(Identifier::intern("v"), IntType::theInt, SourceInfo("A.java", 3))};
    release();
    for (Node* node : kept)
        EXPECT_TRUE(freed(node)) << node;
    EXPECT_TRUE(freed(text));
}

TEST(NodePool, PlainBlocksAreReusedAndDroppedByTheReset) {
    acquire();
    NodePool& pool = NodePool::instance();
    void* a = pool.allocate(24);
    pool.release(a);
    EXPECT_EQ(pool.allocate(24), a);
    auto* link = new NodeLink(nullptr, nullptr);
    release();
    EXPECT_TRUE(freed(link));
}

} // namespace
