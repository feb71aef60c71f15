// The expressions, literals and types the grammar actions build.
#include "ParserTestEngine.h"
#include "frontend/Recon.h"

#include <sstream>

namespace {

// Checks the nodes that the parser builds for expressions, literals, casts and class literals.
// Most tests go through expression(), which wraps a piece of Java as the initializer of a local
// variable, parses the whole class and walks down to that initializer; the test then compares
// kinds, operands and texts. Tables of cases cover the literals and operators, with the source
// text added to each failure. Names in these trees are mostly still unresolved, so operands are
// compared by identifier. A few tests parse a complete class themselves, where the statement form,
// an anonymous class or the printed text matters.
class ParserExpressions : public ParserTest {
protected:
    // The initializer of "Object v = <expression>;" in a method body.
    Node* expression(const std::string& text) {
        bool ok = parse("class A { void f() { Object v = " + text + "; } }");
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and so
        // cannot be used in a function that returns a Node*.
        EXPECT_TRUE(ok) << text;
        EXPECT_EQ(syntaxOutput, "") << text;
        ClassOrInterfaceType* a = firstType();
        // Without a type there is nothing to walk, and the null result leaves it to the calling
        // test to stop.
        if (a == nullptr)
            return nullptr;
        // This relies on f being the first member of A. An anonymous class in the expression joins
        // the same list, so a test with one has to search the members instead.
        auto* f = asNamedFunctionDecl(a->members()->item());
        DeclStmt* decl = asDeclStmt(f->body()->statements()->item());
        return asVarDecl(decl->declarations()->item())->initializer();
    }

    static std::string constantText(Node* node) {
        // The cast is unchecked: the caller must know that the node is a constant that keeps its
        // text.
        auto* constant = static_cast<TextConstantNode*>(node);
        return text(constant->text());
    }
};

// The value is compared for int constants only, and a null text means that the node has no literal
// text to compare.
struct FoldCase {
    const char* source;
    int kind;
    int32_t value;
    const char* text;
};

TEST_F(ParserExpressions, MinusSignsFoldIntoIntegerLiterals) {
    // A minus before an int literal is absorbed into the constant and its text, which keeps its
    // radix: "-0x10" is -16 and still reads "-0x10". A second minus takes the sign away again, so
    // "- -5" is 5. A long literal keeps its minus as a NegateExpr, while a plus before either kind
    // of literal vanishes. 2147483648 is one more than the largest int and wraps to INT32_MIN,
    // with or without the sign.
    const FoldCase cases[] = {
        {"-5", NodeKind::IntConstant, -5, "-5"},
        {"- -5", NodeKind::IntConstant, 5, "5"},
        {"+7", NodeKind::IntConstant, 7, "7"},
        {"-0x10", NodeKind::IntConstant, -16, "-0x10"},
        {"-2147483648", NodeKind::IntConstant, INT32_MIN, "-2147483648"},
        {"2147483648", NodeKind::IntConstant, INT32_MIN, "2147483648"},
        {"-5L", NodeKind::NegateExpr, 0, nullptr},
        {"+5L", NodeKind::LongConstant, 0, "5L"},
        {"+x", NodeKind::UnaryPlusExpr, 0, nullptr},
        {"-x", NodeKind::NegateExpr, 0, nullptr},
    };
    for (const FoldCase& c : cases) {
        Node* e = expression(c.source);
        ASSERT_NE(e, nullptr) << c.source;
        EXPECT_EQ(e->kind(), c.kind) << c.source;
        if (c.kind == NodeKind::IntConstant) {
            EXPECT_EQ(asIntConstant(e)->value(), c.value) << c.source;
        }
        // Cases such as "-x" build an operator node, on which constantText() must not be called.
        if (c.text) {
            EXPECT_EQ(constantText(e), c.text) << c.source;
        }
    }
    EXPECT_TRUE(engine_->seen().empty());
}

TEST_F(ParserExpressions, TheSmallestIntCannotBeNegatedAgain) {
    // The inner minus folds to -2147483648. Its negation, 2147483648, does not fit in 32 bits, so
    // the constant keeps its value and text and the overflow is reported once.
    Node* e = expression("- -2147483648");
    EXPECT_EQ(asIntConstant(e)->value(), INT32_MIN);
    EXPECT_EQ(constantText(e), "-2147483648");
    EXPECT_EQ(engine_->texts(), std::vector<std::string>{"Numeric overflow on integer constant"});
}

// The value counts for int and character constants; the other kinds are judged by kind and text
// alone.
struct LiteralCase {
    const char* source;
    int kind;
    const char* text;
    int value;
};

TEST_F(ParserExpressions, Literals) {
    const LiteralCase cases[] = {
        {"017", NodeKind::IntConstant, "017", 15},
        {"0x1F", NodeKind::IntConstant, "0x1F", 31},
        {"0", NodeKind::IntConstant, "0", 0},
        {"10L", NodeKind::LongConstant, "10L", 0},
        {"0x10l", NodeKind::LongConstant, "0x10l", 0},
        {"1.5f", NodeKind::FloatConstant, "1.5f", 0},
        {"1.5", NodeKind::DoubleConstant, "1.5", 0},
        {".5e3D", NodeKind::DoubleConstant, ".5e3D", 0},
        {"'a'", NodeKind::CharacterConstant, "'a'", 'a'},
        {"'\\u0041'", NodeKind::CharacterConstant, "'\\u0041'", 'A'},
        {"'\\0'", NodeKind::CharacterConstant, "'\\u0000'", 0},
        {"'\\u0000'", NodeKind::CharacterConstant, "'\\u0000'", 0},
        {"\"a\\tb\"", NodeKind::StringConstant, "\"a\\tb\"", 0},
    };
    for (const LiteralCase& c : cases) {
        Node* e = expression(c.source);
        ASSERT_NE(e, nullptr) << c.source;
        EXPECT_EQ(e->kind(), c.kind) << c.source;
        EXPECT_EQ(constantText(e), c.text) << c.source;
        if (c.kind == NodeKind::IntConstant) {
            EXPECT_EQ(asIntConstant(e)->value(), c.value) << c.source;
        }
        if (c.kind == NodeKind::CharacterConstant) {
            EXPECT_EQ(static_cast<CharacterConstant*>(e)->value(), c.value) << c.source;
        }
    }
    EXPECT_EQ(expression("\"s\"")->type(), engine_->stringClass());
    // These literals are shared objects, so the comparison is one of pointers: a new node for each
    // true, false or null would fail here.
    EXPECT_EQ(expression("true"), BooleanConstant::theTrue);
    EXPECT_EQ(expression("false"), BooleanConstant::theFalse);
    EXPECT_EQ(expression("null"), NullConstant::theNull);
}

struct OperatorCase {
    const char* op;
    int kind;
};

TEST_F(ParserExpressions, EveryOperatorBuildsItsClass) {
    // Assignments stand in the same table because they too are nodes with a left and a right
    // operand.
    const OperatorCase binary[] = {
        {"||", NodeKind::TruthOrExpr},
        {"&&", NodeKind::TruthAndExpr},
        {"|", NodeKind::BitIorExpr},
        {"^", NodeKind::BitXorExpr},
        {"&", NodeKind::BitAndExpr},
        {"==", NodeKind::EQExpr},
        {"!=", NodeKind::NEExpr},
        {">", NodeKind::GTExpr},
        {"<", NodeKind::LTExpr},
        {"<=", NodeKind::LEExpr},
        {">=", NodeKind::GEExpr},
        {"<<", NodeKind::LShiftExpr},
        {">>", NodeKind::RShiftExpr},
        {">>>", NodeKind::ZeroRShiftExpr},
        {"+", NodeKind::PlusExpr},
        {"-", NodeKind::MinusExpr},
        {"*", NodeKind::MultExpr},
        {"/", NodeKind::DivExpr},
        {"%", NodeKind::ModExpr},
        {"=", NodeKind::ModifyExpr},
        {"+=", NodeKind::PlusModifyExpr},
        {"-=", NodeKind::MinusModifyExpr},
        {"*=", NodeKind::MultModifyExpr},
        {"/=", NodeKind::DivModifyExpr},
        {"&=", NodeKind::AndModifyExpr},
        {"|=", NodeKind::IorModifyExpr},
        {"^=", NodeKind::XorModifyExpr},
        {"%=", NodeKind::ModModifyExpr},
        {"<<=", NodeKind::LShiftModifyExpr},
        {">>=", NodeKind::RShiftModifyExpr},
        {">>>=", NodeKind::ZeroRShiftModifyExpr},
    };
    for (const OperatorCase& c : binary) {
        Node* e = expression(std::string("a ") + c.op + " b");
        ASSERT_NE(e, nullptr) << c.op;
        EXPECT_EQ(e->kind(), c.kind) << c.op;
        // The cast holds for each entry of the table, as they all take two operands; an operator
        // with another shape needs a check of its own.
        auto* b = static_cast<BinaryExprNode*>(e);
        // Looking at both names catches operands that were swapped, which the kind alone would not
        // show.
        EXPECT_EQ(b->left()->getID(), id("a")) << c.op;
        EXPECT_EQ(b->right()->getID(), id("b")) << c.op;
    }
    const OperatorCase unary[] = {{"~", NodeKind::BitNotExpr},
                                  {"!", NodeKind::TruthNotExpr},
                                  {"++", NodeKind::PreIncrementExpr},
                                  {"--", NodeKind::PreDecrementExpr}};
    for (const OperatorCase& c : unary)
        EXPECT_EQ(expression(std::string(c.op) + "a")->kind(), c.kind) << c.op;
    // The same signs after the operand must give the post forms and not the pre forms of the table
    // above.
    EXPECT_EQ(expression("a++")->kind(), NodeKind::PostIncrementExpr);
    EXPECT_EQ(expression("a--")->kind(), NodeKind::PostDecrementExpr);
    EXPECT_EQ(expression("a ? b : c")->kind(), NodeKind::CondExpr);
}

TEST_F(ParserExpressions, AssociativityAndPrecedence) {
    // Assignment groups to the right, as a = (b = c), so the nested node is the right operand.
    auto* chained = static_cast<BinaryExprNode*>(expression("a = b = c"));
    ASSERT_EQ(chained->kind(), NodeKind::ModifyExpr);
    EXPECT_EQ(chained->left()->getID(), id("a"));
    ASSERT_EQ(chained->right()->kind(), NodeKind::ModifyExpr);
    EXPECT_EQ(static_cast<BinaryExprNode*>(chained->right())->left()->getID(), id("b"));

    // Subtraction groups to the left, as (a - b) - c. Grouped the other way, 9 - 3 - 2 would give
    // 8 instead of 4.
    auto* minus = static_cast<BinaryExprNode*>(expression("a - b - c"));
    ASSERT_EQ(minus->kind(), NodeKind::MinusExpr);
    EXPECT_EQ(minus->left()->kind(), NodeKind::MinusExpr);
    EXPECT_EQ(minus->right()->getID(), id("c"));

    // The expected grouping is ((a + (b * c)) < d) || (e && f), so the loosest operator is the
    // root and the tighter ones lie deeper.
    auto* sum = static_cast<BinaryExprNode*>(expression("a + b * c < d || e && f"));
    ASSERT_EQ(sum->kind(), NodeKind::TruthOrExpr);
    auto* less = static_cast<BinaryExprNode*>(sum->left());
    ASSERT_EQ(less->kind(), NodeKind::LTExpr);
    EXPECT_EQ(static_cast<BinaryExprNode*>(less->left())->right()->kind(), NodeKind::MultExpr);
    EXPECT_EQ(sum->right()->kind(), NodeKind::TruthAndExpr);

    // The second conditional belongs to the false branch of the first, as a ? b : (c ? d : e).
    auto* cond = static_cast<CondExpr*>(expression("a ? b : c ? d : e"));
    EXPECT_EQ(cond->ifFalse()->kind(), NodeKind::CondExpr);
}

TEST_F(ParserExpressions, ArrayCreationKeepsItsDimensionsInnermostFirst) {
    // Reading from the outer type inwards gives no dimension, then 4, then 3, then int. The first
    // size written is therefore next to the element type, the reverse of its place in the source,
    // and code that prints or allocates from this chain has to turn it round.
    auto* creation = asNewExpr(expression("new int[3][4][]"));
    ASSERT_NE(creation, nullptr);
    ArrayType* outer = asArrayType(creation->type());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->dimension(), nullptr);
    ArrayType* middle = asArrayType(outer->component());
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(asIntConstant(middle->dimension())->value(), 4);
    ArrayType* inner = asArrayType(middle->component());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(asIntConstant(inner->dimension())->value(), 3);
    EXPECT_EQ(inner->component(), IntType::theInt);
    // The sizes live in the type, which leaves the arguments for constructor calls.
    EXPECT_EQ(creation->arguments(), nullptr);

    auto* initialized = asNewExpr(expression("new int[][] { {1, 2}, {}, }"));
    ASSERT_NE(initialized, nullptr);
    EXPECT_NE(asArrayType(asArrayType(initialized->type())->component()), nullptr);
    auto* list = static_cast<InitializerList*>(initialized->arrayInitializer());
    ASSERT_EQ(list->kind(), NodeKind::InitializerList);
    // The comma before the closing brace adds no element, so the outer list has two entries, {1,
    // 2} and {}.
    EXPECT_EQ(InitializerList::length(list), 2);
    EXPECT_EQ(InitializerList::length(static_cast<InitializerList*>(list->item())), 2);
    auto* empty = static_cast<InitializerList*>(list->next()->item());
    // An empty pair of braces is still a list cell, but one with a null item, so the item must be
    // tested before use.
    EXPECT_EQ(empty->item(), nullptr);
}

TEST_F(ParserExpressions, CastsAndTheirTargets) {
    auto* primitive = static_cast<CastExpr*>(expression("(int) x"));
    ASSERT_EQ(primitive->kind(), NodeKind::CastExpr);
    EXPECT_EQ(primitive->type(), IntType::theInt);
    EXPECT_EQ(primitive->operand()->getID(), id("x"));

    auto* primitiveArray = static_cast<CastExpr*>(expression("(int[][]) x"));
    EXPECT_NE(asArrayType(asArrayType(primitiveArray->type())->component()), nullptr);

    auto* named = static_cast<CastExpr*>(expression("(String) x"));
    ASSERT_EQ(named->kind(), NodeKind::CastExpr);
    // A class name in a cast is left as an unresolved type, unlike int, which is at once the
    // shared type object.
    EXPECT_EQ(named->type()->kind(), NodeKind::UnresolvedUserType);
    EXPECT_EQ(named->type()->getID(), id("String"));

    auto* namedArray = static_cast<CastExpr*>(expression("(String[]) x"));
    // The brackets wrap the unresolved name, so the element type must be reached through the
    // array.
    EXPECT_EQ(asArrayType(namedArray->type())->component()->getID(), id("String"));

    // Parentheses alone make no node.
    EXPECT_EQ(expression("(x)")->kind(), NodeKind::UnresolvedFieldDecl);
    // The parentheses survive only in the shape of the tree: the sum lies below the product,
    // although * binds tighter.
    EXPECT_EQ(expression("(a + b) * c")->kind(), NodeKind::MultExpr);
}

TEST_F(ParserExpressions, ClassLiteralsAndInstanceof) {
    auto* literal = static_cast<ClassObjectDecl*>(expression("int.class"));
    ASSERT_EQ(literal->kind(), NodeKind::ClassObjectDecl);
    // Two types meet in this node: namedType() is the one written before .class, and type() is
    // that of the expression itself, the Class class.
    EXPECT_EQ(literal->namedType(), IntType::theInt);
    EXPECT_EQ(literal->type(), engine_->classClass());
    auto* named = static_cast<ClassObjectDecl*>(expression("String.class"));
    ASSERT_EQ(named->kind(), NodeKind::ClassObjectDecl);
    EXPECT_EQ(named->namedType()->getID(), id("String"));

    auto* test = static_cast<InstanceOfExpr*>(expression("x instanceof String[]"));
    ASSERT_EQ(test->kind(), NodeKind::InstanceOfExpr);
    // The right side of instanceof is a type and not an expression, and it may be an array.
    EXPECT_NE(asArrayType(test->right()), nullptr);
}

TEST_F(ParserExpressions, MemberAccessesAndCalls) {
    auto* field = asComponentRef(expression("this.x"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->qualifier()->kind(), NodeKind::ThisDecl);
    // The this node already has the class around it as its type, while the member x stays
    // unresolved.
    EXPECT_EQ(field->qualifier()->type(), firstType());
    EXPECT_EQ(field->member()->kind(), NodeKind::UnresolvedFieldDecl);

    auto* outerThis = asComponentRef(expression("A.this"));
    ASSERT_NE(outerThis, nullptr);
    // In A.this the this node is the member and not the qualifier, the other way round from
    // this.x, yet its type is A again.
    EXPECT_EQ(outerThis->member()->kind(), NodeKind::ThisDecl);
    EXPECT_EQ(outerThis->member()->type(), firstType());

    auto* index = static_cast<ArrayRef*>(expression("a[i][j]"));
    ASSERT_EQ(index->kind(), NodeKind::ArrayRef);
    // The second index applies to the result of the first, so a[i] is the left operand of the
    // outer node.
    EXPECT_EQ(index->left()->kind(), NodeKind::ArrayRef);

    auto* call = static_cast<ExplicitCallExpr*>(expression("f(1, 2)"));
    ASSERT_EQ(call->kind(), NodeKind::ExplicitCallExpr);
    // The callee is a function node of its own kind, so a call to f is told apart from a field
    // named f even before names are resolved.
    EXPECT_EQ(call->callee()->kind(), NodeKind::UnresolvedFunctionDecl);
    EXPECT_EQ(call->callee()->getID(), id("f"));
    EXPECT_EQ(NodeList::length(asNodeList(call->arguments())), 2);

    ComponentRef* chained = asComponentRef(expression("new A().g().h"));
    ASSERT_NE(chained, nullptr);
    // Each further dot wraps what came before it: the call of g is the qualifier of h.
    EXPECT_EQ(chained->qualifier()->kind(), NodeKind::ExplicitCallExpr);
    EXPECT_EQ(chained->member()->getID(), id("h"));
}

// A creation with its outer instance is a member access whose member is the
// creation, whatever the outer instance is written as; the result is a
// primary like any other.
TEST_F(ParserExpressions, QualifiedCreationsTakeAnyPrimaryAsOuterInstance) {
    // The qualifier kind shows how the outer instance was read. Names such as a.b and A.this are
    // already member accesses, (outer) is the bare name without its parentheses, and a chain of
    // two creations has the first one, itself a ComponentRef, as the qualifier of the second.
    const struct {
        const char* source;
        int qualifierKind;
    } cases[] = {
        {"outer.new Inner()", NodeKind::UnresolvedFieldDecl},
        {"a.b.new Inner(1, 2)", NodeKind::ComponentRef},
        {"this.new Inner()", NodeKind::ThisDecl},
        {"A.this.new Inner()", NodeKind::ComponentRef},
        {"f().new Inner()", NodeKind::ExplicitCallExpr},
        {"a[0].new Inner()", NodeKind::ArrayRef},
        {"(outer).new Inner()", NodeKind::UnresolvedFieldDecl},
        {"new Outer().new Inner()", NodeKind::NewExpr},
        {"outer.new Middle().new Inner()", NodeKind::ComponentRef},
    };
    for (const auto& c : cases) {
        ComponentRef* creation = asComponentRef(expression(c.source));
        ASSERT_NE(creation, nullptr) << c.source;
        EXPECT_EQ(creation->qualifier()->kind(), c.qualifierKind) << c.source;
        NewExpr* inner = asNewExpr(creation->member());
        ASSERT_NE(inner, nullptr) << c.source;
        EXPECT_EQ(inner->type()->getID(), id("Inner")) << c.source;
    }
    auto* arguments = asNewExpr(asComponentRef(expression("a.b.new Inner(1, 2)"))->member());
    EXPECT_EQ(NodeList::length(asNodeList(arguments->arguments())), 2);

    // Members of the new object, and the same creation as a statement.
    auto* call = static_cast<ExplicitCallExpr*>(expression("outer.new Inner().run()"));
    ASSERT_EQ(call->kind(), NodeKind::ExplicitCallExpr);
    ComponentRef* callee = asComponentRef(call->callee());
    ASSERT_NE(callee, nullptr);
    EXPECT_EQ(callee->member()->getID(), id("run"));
    // The creation as a whole is the qualifier of run, so the NewExpr is found one level further
    // down, as the member of that qualifier.
    EXPECT_NE(asNewExpr(asComponentRef(callee->qualifier())->member()), nullptr);
    ComponentRef* field = asComponentRef(expression("this.new Inner().x"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(asComponentRef(field->qualifier())->qualifier()->kind(), NodeKind::ThisDecl);

    // A creation may stand alone as a statement; this goes past expression(), which would always
    // make it an initializer.
    ASSERT_TRUE(parse("class A { void f() { outer.new Inner(); } }"));
    auto* f = asNamedFunctionDecl(firstType()->members()->item());
    auto* statement = asCompoundStmt(f->body()->statements()->item());
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->expression()->kind(), NodeKind::ComponentRef);
    EXPECT_TRUE(engine_->seen().empty());
}

TEST_F(ParserExpressions, AQualifiedCreationMayDeclareAnAnonymousClass) {
    ASSERT_TRUE(parse("class A { void f() { Object v = outer.new Inner(1) { int x; }; } }"));
    EXPECT_EQ(syntaxOutput, "");
    ClassOrInterfaceType* a = firstType();
    LocalClass* anonymous = nullptr;
    NamedFunctionDecl* f = nullptr;
    // Both the anonymous class and f are members of A, and the loop finds each by its kind, so
    // their order does not matter.
    for (Node* member : items(a->members())) {
        if (asLocalClass(member) != nullptr)
            anonymous = asLocalClass(member);
        if (asNamedFunctionDecl(member) != nullptr)
            f = asNamedFunctionDecl(member);
    }
    ASSERT_NE(anonymous, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(anonymous->getID(), id("1"));
    // The class named after new becomes the superclass of the anonymous class.
    EXPECT_EQ(anonymous->superclass()->getID(), id("Inner"));
    DeclStmt* decl = asDeclStmt(f->body()->statements()->item());
    ComponentRef* creation = asComponentRef(asVarDecl(decl->declarations()->item())->initializer());
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->qualifier()->getID(), id("outer"));
    // The creation has the anonymous class itself as its type and not Inner, which is reached
    // through the superclass.
    EXPECT_EQ(asNewExpr(creation->member())->type(), anonymous);
}

TEST_F(ParserExpressions, ClassLiteralsOfArrayTypes) {
    // A null element skips the name check for that case, which leaves the number of levels to be
    // compared.
    const struct {
        const char* source;
        int dimensions;
        const char* element;
    } cases[] = {
        {"String[].class", 1, "String"},
        {"java.lang.String[][].class", 2, nullptr},
        {"int[].class", 1, nullptr},
        {"byte[][][].class", 3, nullptr},
    };
    for (const auto& c : cases) {
        auto* literal = static_cast<ClassObjectDecl*>(expression(c.source));
        ASSERT_EQ(literal->kind(), NodeKind::ClassObjectDecl) << c.source;
        EXPECT_EQ(literal->type(), engine_->classClass()) << c.source;
        Node* type = literal->namedType();
        // Peels off one array level for each pair of brackets. No level has a size, and the check
        // after the loop makes sure that none is left over.
        for (int i = 0; i < c.dimensions; ++i) {
            ArrayType* array = asArrayType(type);
            ASSERT_NE(array, nullptr) << c.source;
            EXPECT_EQ(array->dimension(), nullptr) << c.source;
            type = array->component();
        }
        EXPECT_EQ(asArrayType(type), nullptr) << c.source;
        if (c.element != nullptr) {
            EXPECT_EQ(type->getID(), id(c.element)) << c.source;
        }
    }
    // The table cannot name a primitive element, so int is compared here with its shared type
    // object.
    EXPECT_EQ(asArrayType(static_cast<ClassObjectDecl*>(expression("int[].class"))->namedType())
                  ->component(),
              IntType::theInt);
    // A class literal is a primary: its members can be used, in an
    // expression and as a statement.
    for (const char* source : {"int.class.getName()", "String[].class.getName()"}) {
        auto* call = static_cast<ExplicitCallExpr*>(expression(source));
        ASSERT_EQ(call->kind(), NodeKind::ExplicitCallExpr) << source;
        EXPECT_EQ(asComponentRef(call->callee())->qualifier()->kind(), NodeKind::ClassObjectDecl)
            << source;
    }
    EXPECT_TRUE(parse("class A { void f() { int[].class.getName(); } }"));
    EXPECT_EQ(syntaxOutput, "");
    EXPECT_TRUE(engine_->seen().empty());
}

// Printed as Java and read again, the tree prints the same text.
TEST_F(ParserExpressions, QualifiedCreationsAndArrayClassLiteralsRoundTripThroughThePrinter) {
    const std::string source =
        "class A {\n"
        "    class Inner { int x; Inner(int v) {} }\n"
        "    A outer;\n"
        "    A self() { return this; }\n"
        "    void f(A other) {\n"
        "        Inner a = outer.new Inner(1);\n"
        "        Inner b = this.new Inner(2);\n"
        "        Inner c = A.this.new Inner(3);\n"
        "        int d = other.self().new Inner(4).x;\n"
        "        Object e = new A().new Inner(5);\n"
        "        other.new Inner(6);\n"
        "        Class g = String[].class;\n"
        "        Class h = int[][].class;\n"
        "        String n = int.class.getName() + Object[].class.getName();\n"
        "    }\n"
        "}\n";
    // The same printer serves both rounds, so a difference between the two texts comes from the
    // trees.
    auto print = [](Node* root) {
        std::ostringstream out;
        Recon recon(&out);
        root->accept(recon);
        return out.str();
    };
    ASSERT_TRUE(parse(source));
    ASSERT_EQ(syntaxOutput, "");
    const std::string first = print(parser_->root());
    // Two equal prints would not be enough: a printer that dropped the outer instance each time
    // would also repeat itself. The pieces tie the first print to the source.
    for (const char* piece :
         {"outer.new Inner(1)", "this.new Inner(2)", "A.this.new Inner(3)",
          "other.self().new Inner(4).x", "new A().new Inner(5)", "other.new Inner(6);",
          "String[].class", "int[][].class", "int.class.getName()", "Object[].class.getName()"})
        EXPECT_NE(first.find(piece), std::string::npos) << piece << " in\n" << first;
    // The printed text goes through the parser as a source of its own, so the printer must write
    // Java that the grammar accepts.
    ASSERT_TRUE(parse(first, "Printed.java"));
    ASSERT_EQ(syntaxOutput, "") << first;
    // The second print is compared with the first and not with the source, whose layout the
    // printer need not keep.
    EXPECT_EQ(print(parser_->root()), first);
}

// One hundred thousand elements in a single list: a parser that went one call deeper for each
// element could run out of stack at this length.
TEST_F(ParserExpressions, AVeryLongInitializerParses) {
    std::string elements;
    for (int i = 0; i < 100000; ++i)
        elements += "1,";
    ASSERT_TRUE(parse("class A { int[] a = {" + elements + "}; }"));
    auto* a = asFieldDecl(firstType()->members()->item());
    // The source ends in a comma after the last element, and the exact count shows that it adds no
    // entry.
    EXPECT_EQ(InitializerList::length(static_cast<InitializerList*>(a->initializer())), 100000);
}

} // namespace
