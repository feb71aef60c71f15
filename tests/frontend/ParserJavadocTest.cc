// Documentation comments: how they are built and what they are attached to.
#include "ParserTestEngine.h"

namespace {

// Parses small sources with documentation comments and checks which declaration each comment ends
// up on, if any. The helpers form a chain over the tree of the latest parse: member() finds a
// declaration of the first type by name, docOf() takes the comment from it, and docText() makes a
// comparable string. The tests go from the structure of one comment, through the choice among
// several, to places where a comment belongs to nothing and to an engine with these comments
// switched off.
class ParserJavadoc : public ParserTest {
protected:
    Node* member(const char* name) const {
        for (Node* m : items(firstType()->members())) {
            if (m->getID() == id(name))
                return m;
        }
        return nullptr;
    }
    // "(none)" stands both for no comment and for a comment without text, so tests that must tell
    // the two apart compare the pointers with nullptr.
    static std::string docText(DocNode* doc) {
        return doc && doc->text() ? doc->text()->text() : std::string("(none)");
    }
    // Asks fields and named functions only. A class gives null here even if it has a comment,
    // which is why tests read that one through docComment().
    static DocNode* docOf(Node* node) {
        if (FieldDecl* field = asFieldDecl(node))
            return field->docComment();
        if (FunctionDecl* function = asNamedFunction(node))
            return function->docComment();
        return nullptr;
    }
};

TEST_F(ParserJavadoc, ACommentIsTextAndTags) {
    ASSERT_TRUE(parse("/**\n * Sums. Two values.\n * more\n * @param a the a\n * @return r\n"
                      " * @Return x */\nclass A {}"));
    ClassOrInterfaceType* a = firstType();
    DocNode* doc = a->docComment();
    ASSERT_NE(doc, nullptr);
    // The line break and the margin asterisk between the two lines shrink to a single blank.
    EXPECT_EQ(docText(doc), "Sums. Two values. more");
    // The sentence ends at the first period, which is not part of it.
    EXPECT_EQ(doc->firstSentence(), "Sums");
    EXPECT_FALSE(doc->closingFlag());
    // The comment is complete once the next token is read: its line.
    EXPECT_EQ(doc->line(), 7);
    std::vector<std::pair<int, std::string>> tags;
    for (DocTagList* cell = doc->tags(); cell != nullptr; cell = cell->next()) {
        DocTagNode* tag = cell->item();
        tags.emplace_back(tag->tagKind(), tag->text() ? tag->text()->text() : "");
    }
    // Tag names are case-sensitive: @param gives 4 and @return 5, but @Return is not recognized
    // and gives 0. The last text keeps the blank before the closing asterisk, while the others end
    // with their line.
    EXPECT_EQ(tags,
              (std::vector<std::pair<int, std::string>>{{4, "a the a"}, {5, "r"}, {0, "x "}}));
    EXPECT_EQ(doc->tags()->item()->line(), 4);
}

TEST_F(ParserJavadoc, TheClosingFlagTellsALongerEnd) {
    ASSERT_TRUE(parse("/** a **/ class A {}"));
    EXPECT_TRUE(firstType()->docComment()->closingFlag());
    ASSERT_TRUE(parse("/** a */ class A {}"));
    EXPECT_FALSE(firstType()->docComment()->closingFlag());
    // Only tags: no text.
    ASSERT_TRUE(parse("/** @see X */ class A {}"));
    EXPECT_EQ(firstType()->docComment()->text(), nullptr);
    // With no text the sentence is an empty string, so callers need not test text() first.
    EXPECT_EQ(firstType()->docComment()->firstSentence(), "");
}

TEST_F(ParserJavadoc, MembersTakeTheLastOfTheCommentsBeforeThem) {
    ASSERT_TRUE(parse("class A {\n"
                      "  /** one */ /** two */ /** three */\n"
                      "  void f() {}\n"
                      "  /** fields */ int x, y;\n"
                      "  /** constructor */ A() {}\n"
                      "  void g() {}\n"
                      "  /** inner */ class B {}\n"
                      "}\n"));
    // A text run keeps the blanks before the closing asterisk.
    EXPECT_EQ(docText(docOf(member("f"))), "three ");
    EXPECT_EQ(docText(docOf(member("x"))), "fields ");
    // One declaration makes both fields, and they share a single comment node, not two equal ones.
    EXPECT_EQ(docOf(member("x")), docOf(member("y")));
    EXPECT_EQ(docText(docOf(member("A"))), "constructor ");
    // The constructor before g() used up its comment; nothing may linger for the next member.
    EXPECT_EQ(docOf(member("g")), nullptr);
    EXPECT_EQ(docText(asLocalClass(member("B"))->docComment()), "inner ");
}

TEST_F(ParserJavadoc, AClassFirstInAMethodBodyDoesNotTakeTheMethodsComment) {
    ASSERT_TRUE(parse("class A {\n"
                      "  /** method */ void f() { class L {} }\n"
                      "  /** block */ { class M {} }\n"
                      "}\n"));
    auto* f = asNamedFunctionDecl(member("f"));
    EXPECT_EQ(docText(f->docComment()), "method ");
    // The cast comes before the check of the kind, so the ASSERT below must stand before the first
    // use of localClass().
    auto* statement = static_cast<ClassDeclStmt*>(f->body()->statements()->item());
    ASSERT_EQ(statement->kind(), NodeKind::ClassDeclStmt);
    // L is the first thing in the body and has no comment of its own. The one read before f()
    // already belongs to the method and must not be given out twice.
    EXPECT_EQ(asLocalClass(statement->localClass())->docComment(), nullptr);
    // A block has no name for member() to find, so it is taken by position: f() is 0, the block 1.
    auto* block = static_cast<BlockStmt*>(items(firstType()->members())[1]);
    ASSERT_EQ(block->kind(), NodeKind::BlockStmt);
    auto* m = static_cast<ClassDeclStmt*>(block->statements()->item());
    EXPECT_EQ(asLocalClass(m->localClass())->docComment(), nullptr);
}

// Where no declaration or statement can follow, a documentation comment is
// an ordinary comment: the file parses and the comment is no one's.
TEST_F(ParserJavadoc, CommentsInsideDeclarationsAndExpressionsAreOrdinaryComments) {
    ASSERT_TRUE(parse("public /** a */ class A /** b */ extends Object /** c */ {\n"
                      "  public /** d */ int x /** e */ = 1 /** f */;\n"
                      "  /** g */ void f(/** h */ int p, int q /** i */) /** j */ {\n"
                      "    int y = p + /** k */ q;\n"
                      "    if (y > 0) /** l */ y = 1; else /** m */ y = 2;\n"
                      "    w: /** q */ y = y > 0 ? 1 : /** r */ 2;\n"
                      "    switch (y) { case 1 > 0 ? 1 : 2: /** s */ y = 2; }\n"
                      "    return /** n */;\n"
                      "  }\n"
                      "  /** o */ int z = /** p */ 2;\n"
                      "}\n"));
    EXPECT_EQ(firstType()->docComment(), nullptr);
    // Comment d stands after `public`, within the declaration, and so does not count. Only one
    // before the whole declaration is taken, as g is for f() and o for z.
    EXPECT_EQ(docOf(member("x")), nullptr);
    EXPECT_EQ(docText(docOf(member("f"))), "g ");
    EXPECT_EQ(docText(docOf(member("z"))), "o ");
}

TEST_F(ParserJavadoc, CommentsWithNothingToAttachToAreHarmless) {
    ASSERT_TRUE(parse("/** file */ package p; /** after package */ import a.*; /** x */\n"
                      "class A { /** empty member */ ; /** before brace */ }\n"
                      "/** trailing */"));
    // The comments before the package and the import are not kept for the class, which takes the
    // one right before it.
    EXPECT_EQ(docText(firstType()->docComment()), "x ");
    // The empty member leaves no node, so the first in the list is the constructor made for A.
    EXPECT_EQ(firstType()->members()->item()->kind(), NodeKind::ImplicitConstructorDecl);
}

TEST_F(ParserJavadoc, ACommentAfterTheEqualsSign) {
    ASSERT_TRUE(parse("class A { int x = /** value */ 1; }"));
    // The comment must not wrap or replace the value: the initializer is the plain constant.
    EXPECT_EQ(asFieldDecl(member("x"))->initializer()->kind(), NodeKind::IntConstant);
}

TEST_F(ParserJavadoc, WithoutDocumentationCommentsNothingIsBuilt) {
    // Has to be set before the parse, since the comments are built or dropped while the text is
    // read.
    engine_->setJavadoc(false);
    ASSERT_TRUE(parse("/** c */ class A { /** f */ void f() { /** s */ } }"));
    EXPECT_EQ(firstType()->docComment(), nullptr);
    EXPECT_EQ(asNamedFunctionDecl(member("f"))->docComment(), nullptr);
    // The comment in the body leaves no statement behind, so the list is null.
    EXPECT_EQ(asNamedFunctionDecl(member("f"))->body()->statements(), nullptr);
}

} // namespace
