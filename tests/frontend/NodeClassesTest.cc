// One table of every node class: its kind code, its categories, its operator
// precedence and the visit operation its accept calls; and one table of the
// cast functions, checked against every class.
#include "TreeFixture.h"

#include "frontend/javanode.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The visit operations in their fixed order.
// clang-format off
#define VISIT_OPERATIONS(X) \
    X(NodeList) \
    X(InitializerList) \
    X(StmtList) \
    X(IdentifierList) \
    X(UserTypeList) \
    X(UnknownType) \
    X(UndefinedType) \
    X(UnresolvedUserType) \
    X(ArrayType) \
    X(ScopedType) \
    X(VoidType) \
    X(BooleanType) \
    X(StringType) \
    X(ByteType) \
    X(ShortType) \
    X(IntType) \
    X(LongType) \
    X(NullType) \
    X(FloatType) \
    X(DoubleType) \
    X(NumberType) \
    X(CharType) \
    X(LocalClass) \
    X(LocalInterface) \
    X(EcmaObjectType) \
    X(RemoteUserType) \
    X(ImportDecl) \
    X(PackageDecl) \
    X(VarDecl) \
    X(BuiltinFieldDecl) \
    X(UnresolvedFieldDecl) \
    X(UnresolvedFunctionDecl) \
    X(FieldDecl) \
    X(ParmDecl) \
    X(NamedFunctionDecl) \
    X(ExplicitConstructorDecl) \
    X(ImplicitConstructorDecl) \
    X(InitializerDecl) \
    X(ThisDecl) \
    X(SuperDecl) \
    X(IntConstant) \
    X(LongConstant) \
    X(BooleanConstant) \
    X(FloatConstant) \
    X(DoubleConstant) \
    X(NumberConstant) \
    X(CharacterConstant) \
    X(StringConstant) \
    X(NullConstant) \
    X(UnaryPlusExpr) \
    X(NegateExpr) \
    X(BitNotExpr) \
    X(TruthNotExpr) \
    X(ArrayRef) \
    X(ComponentRef) \
    X(CompoundExpr) \
    X(ModifyExpr) \
    X(PlusModifyExpr) \
    X(MinusModifyExpr) \
    X(MultModifyExpr) \
    X(DivModifyExpr) \
    X(ModModifyExpr) \
    X(AndModifyExpr) \
    X(XorModifyExpr) \
    X(IorModifyExpr) \
    X(LShiftModifyExpr) \
    X(RShiftModifyExpr) \
    X(ZeroRShiftModifyExpr) \
    X(ExplicitCallExpr) \
    X(ThisCallExpr) \
    X(SuperCallExpr) \
    X(PlusExpr) \
    X(MinusExpr) \
    X(MultExpr) \
    X(DivExpr) \
    X(ModExpr) \
    X(CastExpr) \
    X(LShiftExpr) \
    X(RShiftExpr) \
    X(ZeroRShiftExpr) \
    X(InstanceOfExpr) \
    X(BitIorExpr) \
    X(BitXorExpr) \
    X(BitAndExpr) \
    X(TruthAndExpr) \
    X(TruthOrExpr) \
    X(LTExpr) \
    X(LEExpr) \
    X(GTExpr) \
    X(GEExpr) \
    X(EQExpr) \
    X(NEExpr) \
    X(PreDecrementExpr) \
    X(PostDecrementExpr) \
    X(PreIncrementExpr) \
    X(PostIncrementExpr) \
    X(NewExpr) \
    X(CondExpr) \
    X(LabelStmt) \
    X(SwitchLabelStmt) \
    X(ClassObjectDecl) \
    X(ClassDeclStmt) \
    X(AnonymousType) \
    X(IfStmt) \
    X(BlockStmt) \
    X(WhileStmt) \
    X(ReturnStmt) \
    X(ThrowStmt) \
    X(SynchronizedStmt) \
    X(CatchStmt) \
    X(FinallyStmt) \
    X(CompoundStmt) \
    X(DoWhileStmt) \
    X(ForStmt) \
    X(SwitchStmt) \
    X(DeclStmt) \
    X(TryBlockStmt) \
    X(BreakStmt) \
    X(ContinueStmt) \
    X(DocNode) \
    X(DocTagNode) \
    X(DocTagList) \
    X(DocStringNode) \
    X(DeleteExpr) \
    X(VoidExpr) \
    X(TypeofExpr)
// clang-format on

class Recorder : public Visitor {
public:
    // Grows by appending, so the number of visits shows as well as the operation: one visit of an
    // IfStmt leaves "IfStmt", two leave "IfStmtIfStmt" and none leaves an empty string. Only the
    // first equals the row's name.
    std::string called;
    // The argument of the latest visit, kept as a plain Node pointer and not owned. Comparing it
    // with the node whose accept ran shows that the node passed itself and not a child.
    Node* node = nullptr;
// Each entry of the list becomes one override that records its own name as text. The entry must
// therefore be the class name and also the name used in the table of rows. Because of override, an
// entry that Visitor lacks, or that it declares with another parameter type, stops compilation.
#define RECORD(C)                                                                                  \
    void visit##C(C* n) override {                                                                 \
        called += #C;                                                                              \
        node = n;                                                                                  \
    }
    VISIT_OPERATIONS(RECORD)
#undef RECORD
};

// The vtable slot of a virtual member function (Itanium ABI: the pointer
// holds 1 + the byte offset of the slot).
template <class F>
long slotOf(F function) {
    // Receives only the first word of the member pointer. The function passed in has to be
    // virtual, because for a non-virtual one that word is a code address and the arithmetic below
    // would yield a meaningless number.
    uintptr_t raw;
    // Keeps the copy below from reading past the end of the member pointer, which is larger than
    // one word in this ABI because it also carries an adjustment of the object pointer.
    static_assert(sizeof function >= sizeof raw);
    // The bytes are copied because the language has no cast from a member function pointer to an
    // integer.
    std::memcpy(&raw, &function, sizeof raw);
    // With 8-byte pointers, the function in slot 2 lies at byte offset 16, so the word holds 17
    // and (17 - 1) / 8 gives 2 again.
    return static_cast<long>((raw - 1) / sizeof(void*));
}

// Packs category numbers into a bit mask, bit c standing for category c. For example cats({1, 2,
// 5}) is 2 + 4 + 32 = 38. An empty list gives 0, and a repeated number changes nothing. Numbers
// must stay within 0 to 31, the width of the mask.
uint32_t cats(std::initializer_list<int> list) {
    uint32_t mask = 0;
    for (int c : list)
        mask |= 1u << c;
    return mask;
}

// What is expected of one node class. The values are written out as plain numbers and not taken
// from NodeKind, so renumbering a kind makes a test fail instead of silently changing the
// expectation along with the code.
struct ClassRow {
    const char* name;
    // Builds the node on demand. Depending on the row, a call gives a new node or the same shared
    // one again, as with IntType::theInt or the captured class, so callers must neither delete the
    // result nor count on it being fresh.
    std::function<Node*()> make;
    int kind;
    uint32_t categories;
    // The first value precedence() has to write. A larger number binds tighter: 22 for MultExpr,
    // 21 for PlusExpr, 10 for CompoundExpr. Rows outside the operator ladder expect 100, and so do
    // the calls, NewExpr, DeleteExpr, TypeofExpr and VoidExpr.
    int level;
    // The second value precedence() has to write, 1 or 0. It is an int because it is compared
    // directly with the int that precedence() fills in. It does not follow from the level: calls
    // expect 1 at level 100, where constants expect 0.
    int rightAssociative;
};

// Gives the first three tests the same table, so that a new class needs a single row to be checked
// for its kind, its dispatch and against every cast.
class NodeClasses : public TreeTest {
protected:
    std::vector<ClassRow> rows();
};

// Builds the operands once per call and returns factories that hold copies of the pointers.
// Nothing in the result refers to a local of this function, so the factories can be called after
// it has returned. The order of the rows carries no meaning, since the tests go by the kind and
// the category mask of each row.
std::vector<ClassRow> NodeClasses::rows() {
    const SourceInfo at("A.java", 3);
    // These few nodes serve as operands of many different parents. That works because the tests
    // ask a parent only about itself and never walk down to its children.
    Identifier* x = id("x");
    Node* a = new IntConstant(1, u"1");
    Node* b = new IntConstant(2, u"2");
    // The LocalClass row hands out this very node, and it is also the owner, type or member class
    // in many other rows.
    auto* cls = new LocalClass(nullptr, id("C"), "A.java", 1);
    // The masks nest, so a class carries its broader categories too: ctor holds 7, 8 and 9, and
    // such a node must pass asDeclaration, asNamedFunction and asConstructorDecl alike. A missing
    // broader number would make the cast test expect null where the node is due. CondExpr is given
    // 12 alone, as it has three operands and is neither unary nor binary, and the lists have the
    // mask 0.
    const uint32_t type = cats({1}), prim = cats({1, 2}), integral = cats({1, 2, 5}),
                   floating = cats({1, 2, 6}), ref = cats({1, 3}), klass = cats({1, 3, 4}),
                   decl = cats({7}), var = cats({7, 10}), func = cats({7, 8}),
                   ctor = cats({7, 8, 9}), constant = cats({11}), unary = cats({12, 13}),
                   binary = cats({12, 14}), call = cats({12, 14, 15}), stmt = cats({16}),
                   doc = cats({18});
    // Wraps a two-operand constructor call into a factory without arguments. The outer lambda
    // captures by reference and is used only while this function runs. The inner one is what gets
    // stored in the row, and it must capture by value, or it would refer to a and b after they are
    // gone.
    auto bin = [&](auto make) { return [=] { return make(a, b); }; };
    // Two rows may share a kind, as UnknownType and UndefinedType do with 18; they differ in the
    // visit operation, which is compared by name. Several factories capture nothing and still call
    // id(), so id() has to remain callable without a fixture object.
    return {
        // Types.
        {"ArrayType", [] { return new ArrayType(IntType::theInt); }, 0, type, 100, 0},
        {"BooleanType", [] { return BooleanType::theBoolean; }, 1, prim, 100, 0},
        {"ByteType", [] { return ByteType::theByte; }, 2, integral, 100, 0},
        {"CharType", [] { return CharType::theChar; }, 4, integral, 100, 0},
        {"DoubleType", [] { return DoubleType::theDouble; }, 6, floating, 100, 0},
        {"FloatType", [] { return FloatType::theFloat; }, 7, floating, 100, 0},
        {"IntType", [] { return IntType::theInt; }, 8, integral, 100, 0},
        {"LocalClass", [=] { return cls; }, 10, klass, 100, 0},
        {"LocalInterface", [] { return new LocalInterface(nullptr, id("I"), "A.java", 2); }, 11,
         klass, 100, 0},
        {"LongType", [] { return LongType::theLong; }, 12, integral, 100, 0},
        {"NullType", [] { return NullType::theNullType; }, 13, ref, 100, 0},
        {"RemoteUserType", [] { return new RemoteUserType(nullptr, id("R"), id("R")); }, 14, klass,
         100, 0},
        {"ScopedType", [=] { return new ScopedType(cls, cls); }, 15, ref, 100, 0},
        {"AnonymousType", [] { return new AnonymousType(nullptr, id("1"), "A.java", 4); }, 16,
         klass, 100, 0},
        {"ShortType", [] { return ShortType::theShort; }, 17, integral, 100, 0},
        {"UnknownType", [] { return UnknownType::theUnknown; }, 18, type, 100, 0},
        {"UndefinedType", [] { return new UndefinedType; }, 18, type, 100, 0},
        {"UnresolvedUserType", [] { return new UnresolvedUserType(id("U")); }, 19, klass, 100, 0},
        {"VoidType", [] { return VoidType::theVoid; }, 20, type, 100, 0},
        {"StringType", [] { return StringType::theString; }, 123, prim, 100, 0},
        {"NumberType", [] { return NumberType::theNumber; }, 127, floating, 100, 0},
        {"EcmaObjectType", [] { return new EcmaObjectType; }, 128, type, 100, 0},
        // Declarations.
        {"ImportDecl", [=] { return new ImportDecl(x, at); }, 21, decl, 100, 0},
        {"PackageDecl", [=] { return new PackageDecl(nullptr, x); }, 22, decl, 100, 0},
        {"ClassObjectDecl", [=] { return new ClassObjectDecl(cls, cls, at); }, 23, decl, 100, 0},
        {"NamedFunctionDecl",
         [=] {
             return new NamedFunctionDecl(cls, x, IntType::theInt, nullptr, nullptr, nullptr, at);
         },
         24, func, 100, 0},
        {"ExplicitConstructorDecl",
         [=] { return new ExplicitConstructorDecl(cls, nullptr, nullptr, nullptr, at); }, 25, ctor,
         100, 0},
        {"ImplicitConstructorDecl", [=] { return new ImplicitConstructorDecl(cls); }, 26, ctor, 100,
         0},
        {"InitializerDecl", [=] { return new InitializerDecl(cls, nullptr); }, 27, decl, 100, 0},
        {"VarDecl", [=] { return new VarDecl(x, IntType::theInt, at); }, 28, var, 100, 0},
        {"FieldDecl", [=] { return new FieldDecl(x, IntType::theInt, at); }, 29, var, 100, 0},
        {"ParmDecl", [=] { return new ParmDecl(x, IntType::theInt, at); }, 30, var, 100, 0},
        {"ThisDecl", [=] { return new ThisDecl(cls); }, 32, var, 100, 0},
        {"SuperDecl", [=] { return new SuperDecl(cls); }, 33, var, 100, 0},
        {"BuiltinFieldDecl", [] { return new BuiltinFieldDecl(id("length")); }, 34, decl, 100, 0},
        {"UnresolvedFieldDecl", [=] { return new UnresolvedFieldDecl(x); }, 35, decl, 100, 0},
        {"UnresolvedFunctionDecl", [=] { return new UnresolvedFunctionDecl(x); }, 36, decl, 100, 0},
        // Constants.
        {"BooleanConstant", [] { return BooleanConstant::theTrue; }, 37, constant, 100, 0},
        {"IntConstant", [] { return new IntConstant(7, u"7"); }, 38, constant, 100, 0},
        {"LongConstant", [] { return new LongConstant(u"7L"); }, 39, constant, 100, 0},
        {"NullConstant", [] { return NullConstant::theNull; }, 40, constant, 100, 0},
        {"FloatConstant", [] { return new FloatConstant(u"1f"); }, 41, constant, 100, 0},
        {"DoubleConstant", [] { return new DoubleConstant(u"1.0"); }, 42, constant, 100, 0},
        {"CharacterConstant", [] { return new CharacterConstant(u'a', u"'a'"); }, 43, constant, 100,
         0},
        {"StringConstant", [=] { return new StringConstant(u"\"s\"", cls); }, 44, constant, 100, 0},
        {"NumberConstant", [] { return new NumberConstant(u"1"); }, 129, constant, 100, 0},
        // Lists.
        {"NodeList", [=] { return new NodeList(a); }, 46, 0, 100, 0},
        {"InitializerList", [=] { return new InitializerList(a); }, 47, 0, 100, 0},
        {"StmtList", [] { return new StmtList(nullptr); }, 48, 0, 100, 0},
        {"IdentifierList", [=] { return new IdentifierList(x); }, 49, 0, 100, 0},
        {"UserTypeList", [=] { return new UserTypeList(cls); }, 50, 0, 100, 0},
        // Expressions.
        {"ArrayRef", bin([](Node* l, Node* r) { return new ArrayRef(l, r); }), 51, binary, 26, 0},
        {"ComponentRef", bin([](Node* l, Node* r) { return new ComponentRef(l, r); }), 52, binary,
         26, 0},
        {"CompoundExpr", bin([](Node* l, Node* r) { return new CompoundExpr(l, r); }), 53, binary,
         10, 0},
        {"ModifyExpr", bin([](Node* l, Node* r) { return new ModifyExpr(l, r); }), 54, binary, 11,
         1},
        {"CondExpr", [=] { return new CondExpr(a, b, a); }, 55, cats({12}), 12, 1},
        {"PlusModifyExpr", bin([](Node* l, Node* r) { return new PlusModifyExpr(l, r); }), 56,
         binary, 11, 1},
        {"MinusModifyExpr", bin([](Node* l, Node* r) { return new MinusModifyExpr(l, r); }), 57,
         binary, 11, 1},
        {"MultModifyExpr", bin([](Node* l, Node* r) { return new MultModifyExpr(l, r); }), 58,
         binary, 11, 1},
        {"DivModifyExpr", bin([](Node* l, Node* r) { return new DivModifyExpr(l, r); }), 59, binary,
         11, 1},
        {"ModModifyExpr", bin([](Node* l, Node* r) { return new ModModifyExpr(l, r); }), 60, binary,
         11, 1},
        {"AndModifyExpr", bin([](Node* l, Node* r) { return new AndModifyExpr(l, r); }), 61, binary,
         11, 1},
        {"XorModifyExpr", bin([](Node* l, Node* r) { return new XorModifyExpr(l, r); }), 62, binary,
         11, 1},
        {"IorModifyExpr", bin([](Node* l, Node* r) { return new IorModifyExpr(l, r); }), 63, binary,
         11, 1},
        {"LShiftModifyExpr", bin([](Node* l, Node* r) { return new LShiftModifyExpr(l, r); }), 64,
         binary, 11, 1},
        {"RShiftModifyExpr", bin([](Node* l, Node* r) { return new RShiftModifyExpr(l, r); }), 65,
         binary, 11, 1},
        {"ZeroRShiftModifyExpr",
         bin([](Node* l, Node* r) { return new ZeroRShiftModifyExpr(l, r); }), 66, binary, 11, 1},
        {"ExplicitCallExpr", bin([](Node* l, Node* r) { return new ExplicitCallExpr(l, r); }), 67,
         call, 100, 1},
        {"ThisCallExpr", bin([](Node* l, Node* r) { return new ThisCallExpr(l, r); }), 68, call,
         100, 1},
        {"SuperCallExpr", bin([](Node* l, Node* r) { return new SuperCallExpr(l, r); }), 69, call,
         100, 1},
        {"PlusExpr", bin([](Node* l, Node* r) { return new PlusExpr(l, r); }), 70, binary, 21, 0},
        {"MinusExpr", bin([](Node* l, Node* r) { return new MinusExpr(l, r); }), 71, binary, 21, 0},
        {"MultExpr", bin([](Node* l, Node* r) { return new MultExpr(l, r); }), 72, binary, 22, 0},
        {"DivExpr", bin([](Node* l, Node* r) { return new DivExpr(l, r); }), 73, binary, 22, 0},
        {"ModExpr", bin([](Node* l, Node* r) { return new ModExpr(l, r); }), 74, binary, 22, 0},
        {"CastExpr", [=] { return new CastExpr(a, IntType::theInt); }, 75, unary, 23, 1},
        {"UnaryPlusExpr", [=] { return new UnaryPlusExpr(a); }, 76, unary, 24, 1},
        {"NegateExpr", [=] { return new NegateExpr(a); }, 77, unary, 24, 1},
        {"LShiftExpr", bin([](Node* l, Node* r) { return new LShiftExpr(l, r); }), 78, binary, 20,
         0},
        {"RShiftExpr", bin([](Node* l, Node* r) { return new RShiftExpr(l, r); }), 79, binary, 20,
         0},
        {"InstanceOfExpr", bin([](Node* l, Node* r) { return new InstanceOfExpr(l, r); }), 80,
         binary, 19, 0},
        {"ZeroRShiftExpr", bin([](Node* l, Node* r) { return new ZeroRShiftExpr(l, r); }), 81,
         binary, 20, 0},
        {"BitIorExpr", bin([](Node* l, Node* r) { return new BitIorExpr(l, r); }), 82, binary, 15,
         0},
        {"BitXorExpr", bin([](Node* l, Node* r) { return new BitXorExpr(l, r); }), 83, binary, 16,
         0},
        {"BitAndExpr", bin([](Node* l, Node* r) { return new BitAndExpr(l, r); }), 84, binary, 17,
         0},
        {"BitNotExpr", [=] { return new BitNotExpr(a); }, 85, unary, 24, 1},
        {"TruthAndExpr", bin([](Node* l, Node* r) { return new TruthAndExpr(l, r); }), 86, binary,
         14, 0},
        {"TruthOrExpr", bin([](Node* l, Node* r) { return new TruthOrExpr(l, r); }), 87, binary, 13,
         0},
        {"TruthNotExpr", [=] { return new TruthNotExpr(a); }, 88, unary, 24, 1},
        {"LTExpr", bin([](Node* l, Node* r) { return new LTExpr(l, r); }), 89, binary, 19, 0},
        {"LEExpr", bin([](Node* l, Node* r) { return new LEExpr(l, r); }), 90, binary, 19, 0},
        {"GTExpr", bin([](Node* l, Node* r) { return new GTExpr(l, r); }), 91, binary, 19, 0},
        {"GEExpr", bin([](Node* l, Node* r) { return new GEExpr(l, r); }), 92, binary, 19, 0},
        {"EQExpr", bin([](Node* l, Node* r) { return new EQExpr(l, r); }), 93, binary, 18, 0},
        {"NEExpr", bin([](Node* l, Node* r) { return new NEExpr(l, r); }), 94, binary, 18, 0},
        {"PreDecrementExpr", [=] { return new PreDecrementExpr(a); }, 95, unary, 24, 1},
        {"PreIncrementExpr", [=] { return new PreIncrementExpr(a); }, 96, unary, 24, 1},
        {"PostDecrementExpr", [=] { return new PostDecrementExpr(a); }, 97, unary, 26, 1},
        {"PostIncrementExpr", [=] { return new PostIncrementExpr(a); }, 98, unary, 26, 1},
        {"NewExpr", [=] { return new NewExpr(nullptr, cls, nullptr); }, 99, unary, 100, 1},
        {"DeleteExpr", [=] { return new DeleteExpr(a); }, 124, unary, 100, 1},
        {"TypeofExpr", [=] { return new TypeofExpr(a); }, 125, unary, 100, 1},
        {"VoidExpr", [=] { return new VoidExpr(a); }, 126, unary, 100, 1},
        // Statements.
        {"BlockStmt", [=] { return new BlockStmt(nullptr, at); }, 100, stmt, 100, 0},
        {"BreakStmt", [=] { return new BreakStmt(nullptr, at); }, 101, stmt, 100, 0},
        {"CatchStmt", [=] { return new CatchStmt(nullptr, nullptr, at); }, 102, stmt, 100, 0},
        {"CompoundStmt", [=] { return new CompoundStmt(a, at); }, 103, stmt, 100, 0},
        {"ContinueStmt", [=] { return new ContinueStmt(x, at); }, 104, stmt, 100, 0},
        {"DeclStmt", [=] { return new DeclStmt(nullptr, at); }, 105, stmt, 100, 0},
        {"DoWhileStmt", [=] { return new DoWhileStmt(nullptr, a, at); }, 106, stmt, 100, 0},
        {"FinallyStmt", [=] { return new FinallyStmt(nullptr, at); }, 107, stmt, 100, 0},
        {"ForStmt", [=] { return new ForStmt(nullptr, nullptr, nullptr, nullptr, at); }, 108, stmt,
         100, 0},
        {"IfStmt", [=] { return new IfStmt(a, nullptr, nullptr, at); }, 109, stmt, 100, 0},
        {"ClassDeclStmt", [=] { return new ClassDeclStmt(cls, at); }, 110, stmt, 100, 0},
        {"LabelStmt", [=] { return new LabelStmt(nullptr, nullptr, at); }, 111, stmt, 100, 0},
        {"SwitchLabelStmt", [=] { return new SwitchLabelStmt(nullptr, nullptr, at); }, 112, stmt,
         100, 0},
        {"ReturnStmt", [=] { return new ReturnStmt(nullptr, at); }, 113, stmt, 100, 0},
        {"SwitchStmt", [=] { return new SwitchStmt(a, nullptr, at); }, 114, stmt, 100, 0},
        {"SynchronizedStmt", [=] { return new SynchronizedStmt(a, nullptr, at); }, 115, stmt, 100,
         0},
        {"ThrowStmt", [=] { return new ThrowStmt(a, at); }, 116, stmt, 100, 0},
        {"TryBlockStmt", [=] { return new TryBlockStmt(nullptr, nullptr, nullptr, at); }, 117, stmt,
         100, 0},
        {"WhileStmt", [=] { return new WhileStmt(a, nullptr, at); }, 118, stmt, 100, 0},
        // Javadoc.
        {"DocNode", [=] { return new DocNode(nullptr, nullptr, true, at); }, 119, doc, 100, 0},
        {"DocTagNode", [=] { return new DocTagNode("@see", nullptr, at); }, 120, doc, 100, 0},
        {"DocTagList", [] { return new DocTagList(nullptr); }, 121, 0, 100, 0},
        {"DocStringNode", [] { return new DocStringNode("text"); }, 122, doc, 100, 0},
    };
}

// Runs in two passes: the first compares every row with a real node, the second checks that the
// rows together cover the kind codes. The second pass is what reports a new kind for which nobody
// added a row.
TEST_F(NodeClasses, KindsCategoriesPrecedenceAndDispatch) {
    std::vector<ClassRow> table = rows();
    // Indexed by the row's kind without a range check, so every kind in the table must be below
    // NodeKind::count. The highest one is 129, which means the count has to be 130: a smaller one
    // would put the index out of range, and a larger one would leave a code without a row in the
    // second pass.
    std::vector<bool> seen(NodeKind::count, false);
    for (const ClassRow& row : table) {
        SCOPED_TRACE(row.name);
        Node* node = row.make();
        // An ASSERT and not an EXPECT, because everything after it calls through the pointer.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->kind(), row.kind);
        // Marks the code the table expects, not the one the node answered. A wrong kind() is thus
        // reported once, by the comparison above, and not again as a gap in the coverage.
        seen[row.kind] = true;
        // Tests both directions: a category in the mask must be answered with true, and every
        // other number from 0 to 19 with false. For an integral type the mask is 38, so 38 >> 5 &
        // 1 is 1 and 38 >> 4 & 1 is 0. No mask contains 0, 17 or 19, so every node must deny
        // these.
        for (int c = 0; c <= 19; ++c)
            EXPECT_EQ(node->isA(c), (row.categories >> c & 1) != 0) << "category " << c;
        // No row expects -1, so an override of precedence() that forgets to write one of the two
        // values is noticed.
        int level = -1, right = -1;
        node->precedence(level, right);
        EXPECT_EQ(level, row.level);
        EXPECT_EQ(right, row.rightAssociative);
        // Must be new for each row, because the recorded names accumulate.
        Recorder recorder;
        node->accept(recorder);
        EXPECT_EQ(recorder.called, row.name);
        EXPECT_EQ(recorder.node, node);
    }
    // Every code has a class, except the labels (not nodes), 9 (unused) and
    // 45 (the class-file members of the class-path dictionaries).
    for (int code = 0; code < NodeKind::count; ++code) {
        // The comparison below works both ways: these five codes must stay without a row, just as
        // all others need one. Giving one of them to a node class means removing it here as well.
        bool elsewhere = code == 3 || code == 5 || code == 31 || code == 9 || code == 45;
        EXPECT_EQ(seen[code], !elsewhere) << "code " << code;
    }
}

// Tries every cast on every row. The cast has to return the same pointer for a matching node and
// null for all others, so a cast that accepts too much fails as surely as one that accepts too
// little.
TEST_F(NodeClasses, CastsAnswerTheNodeExactlyForTheirKindOrCategory) {
    using Cast = std::function<Node*(Node*)>;
    // Exactly one of kind and category may be -1. With both at -1 the match below would shift by a
    // negative amount, which is undefined. The lambdas bring the differing result types of the
    // casts to Node*, so that one function type holds them all and the result can be compared with
    // the argument.
    struct CastRow {
        const char* name;
        Cast cast;
        int kind;     // -1: tested by category
        int category; // -1: tested by kind
    } casts[] = {
        {"asType", [](Node* n) { return asType(n); }, -1, 1},
        {"asReferenceType", [](Node* n) { return asReferenceType(n); }, -1, 3},
        {"asClassOrInterfaceType", [](Node* n) { return asClassOrInterfaceType(n); }, -1, 4},
        {"asIntegralType", [](Node* n) { return asIntegralType(n); }, -1, 5},
        {"asDeclaration", [](Node* n) { return asDeclaration(n); }, -1, 7},
        {"asNamedFunction", [](Node* n) { return asNamedFunction(n); }, -1, 8},
        {"asConstructorDecl", [](Node* n) { return asConstructorDecl(n); }, -1, 9},
        {"asVariable", [](Node* n) { return asVariable(n); }, -1, 10},
        {"asStmt", [](Node* n) { return asStmt(n); }, -1, 16},
        {"asArrayType", [](Node* n) { return asArrayType(n); }, 0, -1},
        {"asLocalClass", [](Node* n) { return asLocalClass(n); }, 10, -1},
        {"asLocalInterface", [](Node* n) { return asLocalInterface(n); }, 11, -1},
        {"asRemoteUserType", [](Node* n) { return asRemoteUserType(n); }, 14, -1},
        {"asScopedType", [](Node* n) { return asScopedType(n); }, 15, -1},
        {"asUnresolvedUserType", [](Node* n) { return asUnresolvedUserType(n); }, 19, -1},
        {"asFieldDecl", [](Node* n) { return asFieldDecl(n); }, 29, -1},
        {"asNodeList", [](Node* n) { return asNodeList(n); }, 46, -1},
        {"asStmtList", [](Node* n) { return asStmtList(n); }, 48, -1},
        {"asIntConstant", [](Node* n) { return asIntConstant(n); }, 38, -1},
        {"asLongConstant", [](Node* n) { return asLongConstant(n); }, 39, -1},
        {"asNewExpr", [](Node* n) { return asNewExpr(n); }, 99, -1},
        {"asComponentRef", [](Node* n) { return asComponentRef(n); }, 52, -1},
        {"asCompoundStmt", [](Node* n) { return asCompoundStmt(n); }, 103, -1},
        {"asDeclStmt", [](Node* n) { return asDeclStmt(n); }, 105, -1},
        {"asFinallyStmt", [](Node* n) { return asFinallyStmt(n); }, 107, -1},
        {"asLabelStmt", [](Node* n) { return asLabelStmt(n); }, 111, -1},
        {"asPackageDecl", [](Node* n) { return asPackageDecl(n); }, 22, -1},
        {"asNamedFunctionDecl", [](Node* n) { return asNamedFunctionDecl(n); }, 24, -1},
        {"asVarDecl", [](Node* n) { return asVarDecl(n); }, 28, -1},
        {"asParmDecl", [](Node* n) { return asParmDecl(n); }, 30, -1},
    };
    std::vector<ClassRow> table = rows();
    for (const CastRow& c : casts) {
        // Null has to pass through as null, which means a cast may not ask its argument for a kind
        // or category before testing it.
        EXPECT_EQ(c.cast(nullptr), nullptr) << c.name;
        for (const ClassRow& row : table) {
            // Built again for each pair of cast and row, though rows with a shared node return the
            // same one each time.
            Node* node = row.make();
            // The test is >= 0 and not > 0 because ArrayType has kind 0. By kind,
            // asNamedFunctionDecl matches only 24. By category, asNamedFunction matches each row
            // with bit 8, which adds the constructors with kinds 25 and 26.
            bool match = c.kind >= 0 ? row.kind == c.kind : (row.categories >> c.category & 1) != 0;
            EXPECT_EQ(c.cast(node), match ? node : nullptr) << c.name << " of " << row.name;
        }
    }
}

// Labels answer code() instead of kind(), but their codes come from the same numbering: 3, 5 and
// 31 are among those that the coverage check above leaves without a node class.
TEST_F(NodeClasses, LabelCastsGoByCode) {
    CaseLabel caseLabel(nullptr);
    DefaultLabel defaultLabel;
    NameLabel nameLabel(id("outer"));
    // Has the same order as the codes below and as the indices 0, 1 and 2 in the cast checks, so
    // the three must be changed together.
    Label* labels[] = {&caseLabel, &defaultLabel, &nameLabel};
    const int codes[] = {3, 5, 31};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i]->code(), codes[i]);
        // Together with the next two lines this shows that each label is accepted by its own cast
        // and refused by the other two.
        EXPECT_EQ(asCaseLabel(labels[i]) != nullptr, i == 0);
        EXPECT_EQ(asDefaultLabel(labels[i]) != nullptr, i == 1);
        EXPECT_EQ(asNamedLabel(labels[i]) != nullptr, i == 2);
        // Category 0 separates labels from nodes, since the table of rows requires every node to
        // answer false to it. The check after this one makes sure that a label does not pass as a
        // statement, which is category 16.
        EXPECT_TRUE(labels[i]->isA(0));
        EXPECT_FALSE(labels[i]->isA(16));
    }
}

// Separately built visitors and checks (the user library) depend on the
// order of the operations, not only on their names.
TEST(VisitorInterface, OperationsKeepTheirFixedSlots) {
    // Starts at 0, so the first operation must also be the first virtual function of Visitor. A
    // virtual destructor declared before it would take two slots and shift every operation by 2.
    long expected = 0;
// The counter advances once per entry, as the test macro evaluates its arguments a single time.
// NodeList is compared with 0, InitializerList with 1 and TypeofExpr, the last, with 125, which
// leaves 126. Inserting an operation in the middle moves all later ones, so the first failure
// names the place where the orders part.
#define CHECK_SLOT(C) EXPECT_EQ(slotOf(&Visitor::visit##C), expected++) << "visit" #C;
    VISIT_OPERATIONS(CHECK_SLOT)
#undef CHECK_SLOT
    EXPECT_EQ(expected, 126);

    // The destructor takes the first two slots of a node.
    EXPECT_EQ(slotOf(&Node::kind), 2);
    EXPECT_EQ(slotOf(&Node::getID), 3);
    EXPECT_EQ(slotOf(&Node::accept), 4);
    EXPECT_EQ(slotOf(&Node::declaredType), 5);
    EXPECT_EQ(slotOf(&Node::type), 6);
    EXPECT_EQ(slotOf(&Node::isA), 7);
    EXPECT_EQ(slotOf(&Node::precedence), 8);
    // Node itself fills slots 0 to 8, and the first virtual function that Decl adds comes right
    // after them. A new virtual function in Node would therefore move the slots of its derived
    // classes too.
    EXPECT_EQ(slotOf(&Decl::nameText), 9);
    // Again 9, because Type continues the table of Node separately from Decl. The two functions
    // never share one table, so the equal number is no conflict.
    EXPECT_EQ(slotOf(&Type::isAssignableFrom), 9);
    EXPECT_EQ(slotOf(&Type::isCastableTo), 10);
    EXPECT_EQ(slotOf(&Type::invocationDistance), 11);
}

} // namespace
