// What the node classes answer beyond their kind: types, names, positions,
// lists, labels, literal texts, promotions and javadoc nodes.
#include "TreeFixture.h"

#include "frontend/javanode.h"

#include <string>

namespace {

// Builds syntax tree nodes by hand, without a parser, and checks the answers of their accessors
// and of the free helpers for types and promotion. The fixture adds nothing to TreeTest. Nodes
// made with new are mostly left for its reset, while short-lived ones sit on the stack. Many tests
// fill a table of inputs and expected answers and walk it in a loop. Identifiers, types and nodes
// are compared as pointers, so equal means the very same object, while names and literal texts are
// copied into strings first.
class Nodes : public TreeTest {};

TEST_F(Nodes, TypesOfDeclarationsAndExpressions) {
    auto* cls = new LocalClass(nullptr, id("Point"), "Point.java", 1);
    auto* ctor = new ExplicitConstructorDecl(cls, nullptr, nullptr, nullptr, SourceInfo());
    auto* method = new NamedFunctionDecl(cls, id("size"), LongType::theLong, nullptr, nullptr,
                                         nullptr, SourceInfo());
    // A constructor is the case where the two questions part: it declares no return type, so
    // declaredType() is null, while type() names the class it builds. For the method below both
    // answer long. Its identifier and name also come from the class.
    EXPECT_EQ(ctor->declaredType(), nullptr);
    EXPECT_EQ(ctor->type(), cls);
    EXPECT_EQ(ctor->getID(), cls->getID());
    EXPECT_EQ(std::u16string(ctor->nameText()), u"Point");
    EXPECT_EQ(method->declaredType(), LongType::theLong);
    EXPECT_EQ(method->type(), LongType::theLong);

    auto* s = new VarDecl(id("s"), ShortType::theShort, SourceInfo());
    auto* c = new VarDecl(id("c"), CharType::theChar, SourceInfo());
    auto* f = new VarDecl(id("f"), FloatType::theFloat, SourceInfo());
    // Every row is checked against both type() and declaredType(). An assignment takes the type of
    // its left side, so float = short is float, and a ComponentRef takes that of its member, or
    // null without one. Unary plus on a short is int at once, while negation of the same short has
    // no type yet. An ArrayType answers its element type, but a basic type or a class answers
    // null.
    struct {
        Node* node;
        Type* type;
    } cases[] = {
        {new UnaryPlusExpr(s), IntType::theInt}, // promoted at construction
        {new BitNotExpr(c), CharType::theChar},
        {new NegateExpr(s), nullptr},
        {new PostIncrementExpr(s), ShortType::theShort},
        {new ModifyExpr(f, s), FloatType::theFloat},
        {new LTExpr(s, c), BooleanType::theBoolean},
        {new TruthNotExpr(s), BooleanType::theBoolean},
        {new ComponentRef(cls, f), FloatType::theFloat},
        {new ComponentRef(cls, nullptr), nullptr},
        {new PlusExpr(s, c), nullptr}, // the resolver sets it
        {new CastExpr(s, ByteType::theByte), ByteType::theByte},
        {new ArrayType(IntType::theInt), IntType::theInt},
        {new ScopedType(cls, cls), cls},
        {new UnresolvedFieldDecl(id("u")), UnknownType::theUnknown},
        {new UnresolvedFunctionDecl(id("u")), UnknownType::theUnknown},
        {new BuiltinFieldDecl(id("length")), IntType::theInt},
        {new ClassObjectDecl(IntType::theInt, cls, SourceInfo()), cls},
        {NullConstant::theNull, NullType::theNullType},
        {BooleanConstant::theFalse, BooleanType::theBoolean},
        {new CharacterConstant(u'a', u"'a'"), CharType::theChar},
        {new DoubleConstant(u"1.5"), DoubleType::theDouble},
        {new ThisDecl(cls), cls},
        {IntType::theInt, nullptr},
        {cls, nullptr},
    };
    // This c is a table row and hides the char variable above, which the table has already used by
    // now.
    for (const auto& c : cases) {
        EXPECT_EQ(c.node->type(), c.type) << "kind " << c.node->kind();
        EXPECT_EQ(c.node->declaredType(), c.type) << "kind " << c.node->kind();
    }
}

TEST_F(Nodes, NamesAndPositions) {
    // Only the part after the '$' is shown as the name, so "Outer$inner" reads "inner".
    auto* parm = new ParmDecl(id("Outer$inner"), IntType::theInt, SourceInfo("B.java", 12));
    EXPECT_EQ(std::u16string(parm->nameText()), u"inner");
    EXPECT_EQ(parm->line(), 12);
    EXPECT_EQ(parm->sourceInfo().file, "B.java");

    auto* self = new ThisDecl(nullptr);
    EXPECT_EQ(self->getID(), id("this"));
    EXPECT_EQ(std::u16string(self->nameText()), u"this");
    // A declaration built without a position answers line -1 and a fixed file name, so callers can
    // print both without a check.
    EXPECT_EQ(self->line(), -1);
    EXPECT_EQ(self->sourceInfo().file, "UNKNOWN FILE");
    EXPECT_EQ(SuperDecl(nullptr).getID(), id("super"));
    // A u16string can't be built from a null pointer, so a nameless declaration must hand back an
    // empty text, not null.
    EXPECT_EQ(std::u16string(InitializerDecl(nullptr, nullptr).nameText()), u"");
    EXPECT_EQ(std::u16string(ClassObjectDecl(nullptr, nullptr, SourceInfo()).nameText()),
              u"It's a ClassObjectDecl!");
    // The text above is for display only; there is no identifier behind it, so code that looks
    // names up must expect null here.
    EXPECT_EQ(ClassObjectDecl(nullptr, nullptr, SourceInfo()).getID(), nullptr);

    // Positions of statements, class types and comments; none for the rest.
    EXPECT_EQ((new IfStmt(nullptr, nullptr, nullptr, SourceInfo("C.java", 7)))->line(), 7);
    // Held as a plain Node*, so the position is asked for through the base class, as code that
    // doesn't know the kind would do.
    Node* cls = new LocalClass(nullptr, id("C"), "C.java", 3);
    EXPECT_EQ(cls->line(), 3);
    EXPECT_EQ(cls->sourceInfo().file, "C.java");
    EXPECT_EQ((new DocNode(nullptr, nullptr, false, SourceInfo("C.java", 2)))->line(), 2);
    EXPECT_EQ((new PlusExpr(nullptr, nullptr))->line(), -1);
}

TEST_F(Nodes, SharedDeclarationIsOneNode) {
    // int i = 0; i + i: both operands are the declaration itself.
    auto* i = new VarDecl(id("i"), IntType::theInt, SourceInfo("A.java", 1));
    i->setInitializer(new IntConstant(0, u"0"));
    auto* sum = new PlusExpr(i, i);
    auto* body = new StmtList(new DeclStmt(new NodeList(i), SourceInfo("A.java", 1)),
                              new StmtList(new CompoundStmt(sum, SourceInfo("A.java", 2))));
    // The cast is unchecked; it holds because the first cell of body was built around a DeclStmt.
    auto* declared = static_cast<DeclStmt*>(body->item())->declarations()->item();
    // The list and both operands must hold the same pointer. A copy with equal name and type would
    // fail, and a later change to the declaration would not reach all its uses.
    EXPECT_EQ(declared, i);
    EXPECT_EQ(sum->left(), i);
    EXPECT_EQ(sum->right(), i);
}

TEST_F(Nodes, ListCellsAppendMeasureAndIndex) {
    Node* items[] = {new IntConstant(1, u"1"), new IntConstant(2, u"2"), new IntConstant(3, u"3")};
    auto* list = new NodeList(items[0]);
    // append() takes a whole chain, not just one cell: the list of one grows by two here, to
    // three. Appending null on the next line changes nothing.
    list->append(new NodeList(items[1], new NodeList(items[2])));
    list->append(nullptr);
    EXPECT_EQ(NodeList::length(list), 3);
    // An empty list is a null pointer, which is why length() is static and takes the list as its
    // argument.
    EXPECT_EQ(NodeList::length(nullptr), 0);
    // Indexes start at 0. One below the range gives the first item, and one past the end gives
    // null: with three cells, -1 answers item 0 while 3 and 5 answer null.
    struct {
        int n;
        Node* item;
    } cases[] = {{-1, items[0]}, {0, items[0]}, {1, items[1]},
                 {2, items[2]},  {3, nullptr},  {5, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(list->nth(c.n), c.item) << c.n;

    auto* tags = new DocTagList(nullptr);
    tags->append(new DocTagList(nullptr));
    // Cells are counted, not items: both tags here are null and the length is still 2.
    EXPECT_EQ(DocTagList::length(tags), 2);
}

TEST_F(Nodes, LongListsNeedNoRecursion) {
    // Deep enough that a walk using one stack frame per cell would risk running out of stack, both
    // in the calls below and when the lists are dropped.
    const int count = 100000;
    StmtList* list = nullptr;
    // Each new cell goes in front of the list so far, so building takes one step per cell instead
    // of a walk to the end each time.
    for (int i = 0; i < count; ++i)
        list = new StmtList(new CompoundStmt(nullptr, SourceInfo()), list);
    auto* init = new InitializerList(nullptr);
    // Here the depth is in the items and not in the chain: every list is the single item of the
    // next, so code that only loops over the cells of a chain would still recurse.
    for (int i = 0; i < count; ++i)
        init = new InitializerList(init, nullptr); // nested: {{{...}}}
    EXPECT_EQ(StmtList::length(list), count);
    // The last valid index is 99999; index 100000 is already past the end.
    EXPECT_NE(list->nth(count - 1), nullptr);
    EXPECT_EQ(list->nth(count), nullptr);
    list->append(new StmtList(nullptr));
    EXPECT_EQ(StmtList::length(list), count + 1);
    // The fixture's reset drops both lists at once.
}

TEST_F(Nodes, LabelChains) {
    Identifier* outer = id("outer");
    auto* labelled = new LabelStmt(nullptr, nullptr, SourceInfo());
    EXPECT_FALSE(labelled->hasLabel(outer));
    // A chain may mix kinds of label. The case label has no name to match, so the search has to
    // pass over it and go on to the next.
    labelled->addLabel(new CaseLabel(new IntConstant(1, u"1")));
    labelled->addLabel(new NameLabel(id("inner")));
    EXPECT_FALSE(labelled->hasLabel(outer));
    labelled->addLabel(new NameLabel(outer));
    EXPECT_TRUE(labelled->hasLabel(outer));
    // Null matches nothing, even with a case label in the chain that has no name of its own.
    EXPECT_FALSE(labelled->hasLabel(nullptr));
    EXPECT_EQ(asNamedLabel(labelled->labels()->label())->value(), outer); // newest first

    // case 1: case 2: arrives as a chain listing case 2 first.
    auto* group = new SwitchLabelStmt(nullptr, nullptr, SourceInfo());
    // Each label goes to the front, so after these three calls the chain reads default, 2, 1. That
    // is why the default label is found first and the cell after it holds the value 2.
    group->addLabel(new CaseLabel(new IntConstant(1, u"1")));
    group->addLabel(new CaseLabel(new IntConstant(2, u"2")));
    group->addLabel(new DefaultLabel);
    EXPECT_FALSE(group->hasLabel(outer));
    EXPECT_NE(asDefaultLabel(group->labels()->label()), nullptr);
    EXPECT_EQ(asIntConstant(asCaseLabel(group->labels()->next->label())->value())->value(), 2);
    delete group; // returns its chain cells; the labels stay with the pool
    delete labelled;
}

TEST_F(Nodes, LiteralTexts) {
    IntConstant literal(5, u"5");
    EXPECT_EQ(std::u16string(literal.text()), u"5");
    // setText() replaces the earlier text, also with a longer one: "5" has one character,
    // "0x7fffffff" has ten, and the last call wins.
    literal.setText(u"-5");
    literal.setText(u"0x7fffffff");
    EXPECT_EQ(std::u16string(literal.text()), u"0x7fffffff");
    LongConstant none(nullptr);
    // A literal made without text answers null and not an empty text, and can still be given one
    // later.
    EXPECT_EQ(none.text(), nullptr);
    none.setText(u"1L");
    EXPECT_EQ(std::u16string(none.text()), u"1L");
    // A character beyond 255 is kept as written.
    StringConstant wide(u"\"\u20ac\"", nullptr);
    // The euro sign is U+20AC, or 8364, so keeping one byte per character would lose it.
    EXPECT_EQ(std::u16string(wide.text()), u"\"\u20ac\"");
}

TEST_F(Nodes, Promotions) {
    // The promotions take operand nodes, not types, so each type is wrapped in a fresh variable. A
    // null type gives an operand whose type is not known.
    auto var = [](Type* type) { return new VarDecl(id("v"), type, SourceInfo()); };
    // Byte and short widen to int; char, int and long stay as they are. An operand without a type,
    // or no operand at all, gives null.
    struct {
        Type* operand;
        Type* promoted;
    } unary[] = {{ByteType::theByte, IntType::theInt},   {ShortType::theShort, IntType::theInt},
                 {CharType::theChar, CharType::theChar}, {LongType::theLong, LongType::theLong},
                 {IntType::theInt, IntType::theInt},     {nullptr, nullptr}};
    for (const auto& c : unary)
        EXPECT_EQ(unaryPromotion(var(c.operand)), c.promoted);
    EXPECT_EQ(unaryPromotion(nullptr), nullptr);

    // The wider type wins whichever side it stands on, and float counts as wider than long. Two
    // small types meet at int, as byte with char does. One unknown side makes the result unknown.
    struct {
        Type* left;
        Type* right;
        Type* promoted;
    } binary[] = {
        {IntType::theInt, LongType::theLong, LongType::theLong},
        {FloatType::theFloat, LongType::theLong, FloatType::theFloat},
        {DoubleType::theDouble, FloatType::theFloat, DoubleType::theDouble},
        {ByteType::theByte, CharType::theChar, IntType::theInt},
        {IntType::theInt, nullptr, nullptr},
    };
    for (const auto& c : binary)
        EXPECT_EQ(binaryPromotion(var(c.left), var(c.right)), c.promoted);
    EXPECT_EQ(binaryPromotion(nullptr, var(IntType::theInt)), nullptr);

    auto* cls = new LocalClass(nullptr, id("C"), "", 1);
    EXPECT_TRUE(hasReferenceType(var(cls)));
    EXPECT_TRUE(hasReferenceType(var(new ArrayType(IntType::theInt))));
    // The null literal counts as a reference, while a missing operand, two lines down, does not.
    EXPECT_TRUE(hasReferenceType(NullConstant::theNull));
    EXPECT_FALSE(hasReferenceType(var(IntType::theInt)));
    EXPECT_FALSE(hasReferenceType(nullptr));
}

// Anything below 1 gives 1, a power of two stays itself, and other values go up to the next one:
// 2048 stays, 2049 becomes 4096.
TEST(RoundUpToPowerOfTwo, Table) {
    struct {
        int n, expected;
    } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {2048, 2048}, {2049, 4096}};
    for (const auto& c : cases)
        EXPECT_EQ(roundUpToPowerOfTwo(c.n), c.expected) << c.n;
}

TEST_F(Nodes, NewExprForms) {
    auto* args = new NodeList(new IntConstant(1, u"1"));
    auto* cls = new LocalClass(nullptr, id("C"), "", 1);
    NewExpr call(args, cls, nullptr);
    EXPECT_EQ(call.arguments(), args);
    EXPECT_EQ(call.type(), cls);
    EXPECT_EQ(call.constructor(), nullptr);
    auto* init = new InitializerList(new IntConstant(1, u"1"));
    auto* array = new ArrayType(IntType::theInt, new IntConstant(3, u"3"));
    // Creating an array uses a constructor of its own: the values in braces go to
    // arrayInitializer() and arguments() stays null, so the two forms can be told apart.
    NewExpr creation(array, init);
    EXPECT_EQ(creation.arguments(), nullptr);
    EXPECT_EQ(creation.arrayInitializer(), init);
    EXPECT_EQ(creation.type(), array);
}

TEST_F(Nodes, DocCommentNodes) {
    // Words must match exactly, with the '@' and in the same case, or the code is 0. Some words
    // share a code: "@exception" and "@throws" are both 6, so the word can't be recovered from the
    // code.
    struct {
        const char* word;
        int code;
    } tags[] = {{"@see", 1},       {"@version", 2},   {"@author", 3},      {"@param", 4},
                {"@return", 5},    {"@exception", 6}, {"@throws", 6},      {"@deprecated", 7},
                {"@since", 8},     {"@serial", 9},    {"@serialData", 10}, {"@serialField", 10},
                {"@beaninfo", 12}, {"@hide", 12},     {"@Param", 0},       {"@foo", 0},
                {"see", 0}};
    for (const auto& t : tags)
        EXPECT_EQ(DocTagNode(t.word, nullptr, SourceInfo()).tagKind(), t.code) << t.word;

    auto* text = new DocStringNode("Counts things.");
    text->append(new DocStringNode("Twice. Or more"));
    // The pieces of a chain are joined with one space between them, and asking the first piece
    // gives the whole text.
    EXPECT_EQ(text->text(), "Counts things. Twice. Or more");
    // The first sentence ends before the first period and leaves the period out. Without a period
    // it is the whole text, and without any text it is empty.
    struct {
        DocStringNode* text;
        std::string first;
    } sentences[] = {{text, "Counts things"},
                     {new DocStringNode("No period here"), "No period here"},
                     {nullptr, ""}};
    for (const auto& s : sentences)
        EXPECT_EQ(DocNode(s.text, nullptr, false, SourceInfo()).firstSentence(), s.first);

    auto* tagList = new DocTagList(new DocTagNode("@param", nullptr, SourceInfo("D.java", 4)));
    DocNode comment(nullptr, tagList, true, SourceInfo("D.java", 3));
    EXPECT_TRUE(comment.closingFlag());
    EXPECT_EQ(comment.tags()->item()->tagKind(), 4);
    // A tag keeps its own line, 4 here, apart from the line where the comment starts, 3.
    EXPECT_EQ(comment.tags()->item()->line(), 4);
    EXPECT_EQ(comment.line(), 3);
    EXPECT_EQ(comment.fileName(), "D.java");
    EXPECT_EQ(comment.getID(), nullptr);
    EXPECT_EQ(comment.type(), nullptr);

    auto* field = new FieldDecl(id("f"), IntType::theInt, SourceInfo());
    auto* method = new NamedFunctionDecl(nullptr, id("m"), VoidType::theVoid, nullptr, nullptr,
                                         nullptr, SourceInfo());
    EXPECT_EQ(field->docComment(), nullptr);
    // The declaration keeps the pointer it is given, so a field and a method can share one
    // comment.
    field->setDocComment(&comment);
    method->setDocComment(&comment);
    EXPECT_EQ(field->docComment(), &comment);
    EXPECT_EQ(method->docComment(), &comment);
}

TEST_F(Nodes, Modifiers) {
    auto* field = new FieldDecl(id("f"), IntType::theInt, SourceInfo());
    EXPECT_FALSE(field->hasModifier(JavaModifiers::Public | JavaModifiers::Static));
    field->setModifiers(JavaModifiers(JavaModifiers::Static | JavaModifiers::Final));
    // A mask with several bits asks whether at least one is set: the field is not public, but its
    // static bit is enough.
    EXPECT_TRUE(field->hasModifier(JavaModifiers::Public | JavaModifiers::Static));
    EXPECT_FALSE(field->hasModifier(JavaModifiers::Private));
    auto* method =
        new NamedFunctionDecl(nullptr, id("m"), nullptr, nullptr, nullptr, nullptr, SourceInfo());
    method->setModifiers(JavaModifiers(JavaModifiers::Native));
    EXPECT_TRUE(method->hasModifier(JavaModifiers::Native));
}

} // namespace
