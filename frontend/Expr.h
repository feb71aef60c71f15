// Expression nodes. Operands are expressions or, for names, the declaration
// nodes themselves. A result type that is none at construction is filled in
// by the resolver.
#pragma once

#include "frontend/Node.h"
#include "frontend/visit.h"

// A forward declaration is enough, because NewExpr only stores and returns the pointer.
class ConstructorDecl;

// Root of the expression classes. It answers to the Expression category, and the unary, binary and
// call bases each add one of their own before falling back to it.
class ExprNode : public Node {
public:
    LINTARA_NO_TEARDOWN_AT_RESET
    bool isA(int category) const override;
};

// ---------------------------------------------------------------- unary

class UnaryExprNode : public ExprNode {
public:
    // The operand may be null, as it is for a NewExpr without arguments. The node keeps the bare
    // pointer and deletes nothing.
    explicit UnaryExprNode(Node* operand) : operand_(operand) {}
    bool isA(int category) const override;
    // The level of the prefix operators; a subclass that binds differently, such as a cast or a
    // postfix operator, overrides it.
    void precedence(int& level, int& rightAssociative) const override;

    Node* operand() const { return operand_; }
    // Changes the link only. A type stored by TypedUnaryExprNode stays as it was and needs its own
    // setType.
    void setOperand(Node* operand) { operand_ = operand; }

private:
    Node* operand_;
};

// "!"
class TruthNotExpr : public UnaryExprNode {
public:
    explicit TruthNotExpr(Node* operand) : UnaryExprNode(operand) {}
    int kind() const override { return NodeKind::TruthNotExpr; }
    void accept(Visitor& v) override { v.visitTruthNotExpr(this); }
    // Boolean whatever the operand is, so the answer is there even while the operand has no type
    // or is missing.
    Type* declaredType() const override;
    Type* type() const override;
};

// Increments and decrements: the type is the operand's, asked each time.
class IncDecExprNode : public UnaryExprNode {
public:
    using UnaryExprNode::UnaryExprNode;
    // Nothing is stored here, so a type the operand gains later shows through at once. Without an
    // operand the answer is null.
    Type* declaredType() const override;
    Type* type() const override;
};

// The prefix forms inherit level 24 from UnaryExprNode; only the postfix forms below override it.
class PreDecrementExpr : public IncDecExprNode {
public:
    explicit PreDecrementExpr(Node* operand) : IncDecExprNode(operand) {}
    int kind() const override { return NodeKind::PreDecrementExpr; }
    void accept(Visitor& v) override { v.visitPreDecrementExpr(this); }
};

class PreIncrementExpr : public IncDecExprNode {
public:
    explicit PreIncrementExpr(Node* operand) : IncDecExprNode(operand) {}
    int kind() const override { return NodeKind::PreIncrementExpr; }
    void accept(Visitor& v) override { v.visitPreIncrementExpr(this); }
};

class PostDecrementExpr : public IncDecExprNode {
public:
    explicit PostDecrementExpr(Node* operand) : IncDecExprNode(operand) {}
    int kind() const override { return NodeKind::PostDecrementExpr; }
    void accept(Visitor& v) override { v.visitPostDecrementExpr(this); }
    // Level 26 rather than 24, so "-a--" groups as "-(a--)".
    void precedence(int& level, int& rightAssociative) const override;
};

class PostIncrementExpr : public IncDecExprNode {
public:
    explicit PostIncrementExpr(Node* operand) : IncDecExprNode(operand) {}
    int kind() const override { return NodeKind::PostIncrementExpr; }
    void accept(Visitor& v) override { v.visitPostIncrementExpr(this); }
    // Must stay equal to the level of PostDecrementExpr, since both are postfix operators of the
    // same rank.
    void precedence(int& level, int& rightAssociative) const override;
};

// Base for unary nodes that store their result type instead of deriving it on demand. The declared
// type and the type are the same field, and both are null until one is given to the constructor or
// to setType.
class TypedUnaryExprNode : public UnaryExprNode {
public:
    TypedUnaryExprNode(Node* operand, Type* type) : UnaryExprNode(operand), type_(type) {}
    Type* declaredType() const override { return type_; }
    Type* type() const override { return type_; }

    // For a cast or an allocation this also replaces the target or created type, which is kept
    // nowhere else in the node.
    void setType(Type* type) { type_ = type; }

private:
    Type* type_;
};

// "+": typed with the unary promotion of the operand at construction.
class UnaryPlusExpr : public TypedUnaryExprNode {
public:
    // Defined in the source file: an inline body could not name unaryPromotion, which is declared
    // only at the end of this header.
    explicit UnaryPlusExpr(Node* operand);
    int kind() const override { return NodeKind::UnaryPlusExpr; }
    void accept(Visitor& v) override { v.visitUnaryPlusExpr(this); }
};

// "~": typed with the unary promotion of the operand at construction.
class BitNotExpr : public TypedUnaryExprNode {
public:
    // For a byte operand the stored type is int. A later setOperand does not repeat the promotion.
    explicit BitNotExpr(Node* operand);
    int kind() const override { return NodeKind::BitNotExpr; }
    void accept(Visitor& v) override { v.visitBitNotExpr(this); }
};

// "-"
class NegateExpr : public TypedUnaryExprNode {
public:
    // Unlike "+" and "~", this starts without a type even if the operand has one, so type() is
    // null until setType is called.
    explicit NegateExpr(Node* operand) : TypedUnaryExprNode(operand, nullptr) {}
    int kind() const override { return NodeKind::NegateExpr; }
    void accept(Visitor& v) override { v.visitNegateExpr(this); }
};

// A cast; its type is the target type.
class CastExpr : public TypedUnaryExprNode {
public:
    CastExpr(Node* operand, Type* target) : TypedUnaryExprNode(operand, target) {}
    int kind() const override { return NodeKind::CastExpr; }
    void accept(Visitor& v) override { v.visitCastExpr(this); }
    // Level 23, just under the other unary operators, so in "(int) -x" the minus is applied first.
    void precedence(int& level, int& rightAssociative) const override;
};

// An allocation. The operand holds the constructor arguments (a NodeList, or
// none) and the type the created type (an ArrayType for arrays).
class NewExpr : public TypedUnaryExprNode {
public:
    // Creation through a constructor. The array initializer keeps its null default, and the body
    // is null for a class that is not anonymous.
    NewExpr(Node* arguments, Type* created, Node* anonymousBody)
        : TypedUnaryExprNode(arguments, created), anonymousBody_(anonymousBody) {}
    // Array creation with an initializer: the operand is null, so arguments() gives null as well,
    // and the anonymous body keeps its default.
    NewExpr(Type* created, Node* arrayInitializer)
        : TypedUnaryExprNode(nullptr, created), arrayInitializer_(arrayInitializer) {}
    int kind() const override { return NodeKind::NewExpr; }
    void accept(Visitor& v) override { v.visitNewExpr(this); }
    void precedence(int& level, int& rightAssociative) const override;

    // The same pointer as operand(), so code that handles unary nodes in general reaches the
    // arguments as the operand.
    Node* arguments() const { return operand(); }
    void setArguments(Node* arguments) { setOperand(arguments); }
    // The constructor the resolver chose.
    ConstructorDecl* constructor() const { return constructor_; }
    // Records the choice only; the created type is left alone.
    void setConstructor(ConstructorDecl* constructor) { constructor_ = constructor; }
    Node* anonymousBody() const { return anonymousBody_; }
    void setAnonymousBody(Node* body) { anonymousBody_ = body; }
    // An InitializerList; the parser also keeps the arguments of an anonymous
    // class's creation here.
    Node* arrayInitializer() const { return arrayInitializer_; }
    void setArrayInitializer(Node* initializer) { arrayInitializer_ = initializer; }

private:
    // Null until setConstructor is called, as neither constructor of this class sets it.
    ConstructorDecl* constructor_ = nullptr;
    // The defaults here matter because each constructor of the class leaves out some of these
    // fields.
    Node* anonymousBody_ = nullptr;
    Node* arrayInitializer_ = nullptr;
};

// Never built; the visitor interface names them.
class DeleteExpr : public UnaryExprNode {
public:
    // Neither this class nor VoidExpr and TypeofExpr below overrides type() or declaredType(), so
    // the inherited answers apply.
    explicit DeleteExpr(Node* operand) : UnaryExprNode(operand) {}
    int kind() const override { return NodeKind::DeleteExpr; }
    void accept(Visitor& v) override { v.visitDeleteExpr(this); }
    void precedence(int& level, int& rightAssociative) const override;
};

class VoidExpr : public UnaryExprNode {
public:
    explicit VoidExpr(Node* operand) : UnaryExprNode(operand) {}
    int kind() const override { return NodeKind::VoidExpr; }
    void accept(Visitor& v) override { v.visitVoidExpr(this); }
    void precedence(int& level, int& rightAssociative) const override;
};

class TypeofExpr : public UnaryExprNode {
public:
    explicit TypeofExpr(Node* operand) : UnaryExprNode(operand) {}
    int kind() const override { return NodeKind::TypeofExpr; }
    void accept(Visitor& v) override { v.visitTypeofExpr(this); }
    void precedence(int& level, int& rightAssociative) const override;
};

// ---------------------------------------------------------------- binary

class BinaryExprNode : public ExprNode {
public:
    // Either operand may be null: a call without arguments has no right one. As in the unary
    // nodes, the pointers are kept bare and nothing is deleted.
    BinaryExprNode(Node* left, Node* right) : left_(left), right_(right) {}
    bool isA(int category) const override;

    Node* left() const { return left_; }
    // Types read from the left operand, as in assignments, follow the new operand; a type stored
    // in a subclass does not change.
    void setLeft(Node* left) { left_ = left; }
    Node* right() const { return right_; }
    void setRight(Node* right) { right_ = right; }

private:
    Node* left_;
    Node* right_;
};

// Never built: the comma operator.
class CompoundExpr : public BinaryExprNode {
public:
    // The level is 10 and the grouping is from the left, so "a, b, c" is "(a, b), c".
    CompoundExpr(Node* left, Node* right) : BinaryExprNode(left, right) {}
    int kind() const override { return NodeKind::CompoundExpr; }
    void accept(Visitor& v) override { v.visitCompoundExpr(this); }
    void precedence(int& level, int& rightAssociative) const override;
};

// Assignments: the type is the left operand's, asked each time.
class AssignExprNode : public BinaryExprNode {
public:
    using BinaryExprNode::BinaryExprNode;
    // A compound assignment therefore isn't promoted: with a byte b, "b += 1" has type byte, while
    // binaryPromotion would give int for "b + 1".
    Type* declaredType() const override;
    Type* type() const override;
    // One level, 11, grouping from the right, for plain and compound assignments alike: "a = b +=
    // c" is "a = (b += c)".
    void precedence(int& level, int& rightAssociative) const override;
};

// Name serves three times: as the class, as the NodeKind constant and, after "visit", as the
// Visitor method. A new operator needs all three spelled alike. The closing semicolon comes from
// the place of use.
#define LINTARA_ASSIGN_CLASS(Name)                                                                 \
    class Name : public AssignExprNode {                                                           \
    public:                                                                                        \
        Name(Node* left, Node* right) : AssignExprNode(left, right) {}                             \
        int kind() const override { return NodeKind::Name; }                                       \
        void accept(Visitor& v) override { v.visit##Name(this); }                                  \
    }

// Plain assignment is built like the compound ones, so it too takes its type from the left
// operand.
LINTARA_ASSIGN_CLASS(ModifyExpr);           // "="
LINTARA_ASSIGN_CLASS(PlusModifyExpr);       // "+="
LINTARA_ASSIGN_CLASS(MinusModifyExpr);      // "-="
LINTARA_ASSIGN_CLASS(MultModifyExpr);       // "*="
LINTARA_ASSIGN_CLASS(DivModifyExpr);        // "/="
LINTARA_ASSIGN_CLASS(ModModifyExpr);        // "%="
LINTARA_ASSIGN_CLASS(AndModifyExpr);        // "&="
LINTARA_ASSIGN_CLASS(XorModifyExpr);        // "^="
LINTARA_ASSIGN_CLASS(IorModifyExpr);        // "|="
LINTARA_ASSIGN_CLASS(LShiftModifyExpr);     // "<<="
LINTARA_ASSIGN_CLASS(RShiftModifyExpr);     // ">>="
LINTARA_ASSIGN_CLASS(ZeroRShiftModifyExpr); // ">>>="
#undef LINTARA_ASSIGN_CLASS

// Comparisons and logical operators: always boolean.
class BooleanBinaryExprNode : public BinaryExprNode {
public:
    using BinaryExprNode::BinaryExprNode;
    // Operands are not consulted, so a comparison has its type before its operands are resolved.
    Type* declaredType() const override;
    Type* type() const override;
};

// The parameters of precedence are called l and r because the preprocessor would replace one
// called "level" by the number. These operators all group from the left, hence the fixed 0.
#define LINTARA_BOOLEAN_CLASS(Name, level)                                                         \
    class Name : public BooleanBinaryExprNode {                                                    \
    public:                                                                                        \
        Name(Node* left, Node* right) : BooleanBinaryExprNode(left, right) {}                      \
        int kind() const override { return NodeKind::Name; }                                       \
        void accept(Visitor& v) override { v.visit##Name(this); }                                  \
        void precedence(int& l, int& r) const override {                                           \
            l = level;                                                                             \
            r = 0;                                                                                 \
        }                                                                                          \
    }

// Shares level 19 with the relational operators, so "a instanceof T == b" groups as "(a instanceof
// T) == b".
LINTARA_BOOLEAN_CLASS(InstanceOfExpr, 19); // the right operand is the type
// One above "||", so "a || b && c" groups as "a || (b && c)".
LINTARA_BOOLEAN_CLASS(TruthAndExpr, 14);   // "&&"
LINTARA_BOOLEAN_CLASS(TruthOrExpr, 13);    // "||"
// One below the shifts, so "a << 1 < b" compares the shifted value with b.
LINTARA_BOOLEAN_CLASS(LTExpr, 19);
LINTARA_BOOLEAN_CLASS(LEExpr, 19);
LINTARA_BOOLEAN_CLASS(GTExpr, 19);
LINTARA_BOOLEAN_CLASS(GEExpr, 19);
// Equality sits one below the relational operators: "a < b == c < d" is "(a < b) == (c < d)".
LINTARA_BOOLEAN_CLASS(EQExpr, 18);
LINTARA_BOOLEAN_CLASS(NEExpr, 18);
#undef LINTARA_BOOLEAN_CLASS

// Member access with a dot: the left operand is the qualifier (an expression,
// a type or a package), the right one the member; the type is the member's.
class ComponentRef : public BinaryExprNode {
public:
    // Since dots group from the left, "a.b.c" has the ComponentRef for "a.b" as its qualifier and
    // c as its member.
    ComponentRef(Node* qualifier, Node* member) : BinaryExprNode(qualifier, member) {}
    int kind() const override { return NodeKind::ComponentRef; }
    void accept(Visitor& v) override { v.visitComponentRef(this); }
    // Asked of the member each time, so the type changes with the member after setRight. Null when
    // there is no member; the qualifier plays no part.
    Type* declaredType() const override;
    Type* type() const override;
    void precedence(int& level, int& rightAssociative) const override;

    // A reading name for the left operand; it is replaced through setLeft, and the member through
    // setRight.
    Node* qualifier() const { return left(); }
    Node* member() const { return right(); }
};

// Counterpart of TypedUnaryExprNode for two operands, except that the constructors take no type:
// each such node starts with null and waits for setType.
class TypedBinaryExprNode : public BinaryExprNode {
public:
    using BinaryExprNode::BinaryExprNode;
    Type* declaredType() const override { return type_; }
    Type* type() const override { return type_; }

    // Needed again after an operand is replaced, if the new one changes the result, since nothing
    // here derives the type.
    void setType(Type* type) { type_ = type; }

private:
    Type* type_ = nullptr;
};

// The array (left) and the index (right).
class ArrayRef : public TypedBinaryExprNode {
public:
    ArrayRef(Node* array, Node* index) : TypedBinaryExprNode(array, index) {}
    int kind() const override { return NodeKind::ArrayRef; }
    void accept(Visitor& v) override { v.visitArrayRef(this); }
    // Level 26 as for member access and grouping from the left, so "a[i][j]" indexes the result of
    // "a[i]" with j.
    void precedence(int& level, int& rightAssociative) const override;
};

// Differs from the boolean macro in its base: the result type is stored and stays null until
// setType, even when both operands are typed at construction.
#define LINTARA_ARITHMETIC_CLASS(Name, level)                                                      \
    class Name : public TypedBinaryExprNode {                                                      \
    public:                                                                                        \
        Name(Node* left, Node* right) : TypedBinaryExprNode(left, right) {}                        \
        int kind() const override { return NodeKind::Name; }                                       \
        void accept(Visitor& v) override { v.visit##Name(this); }                                  \
        void precedence(int& l, int& r) const override {                                           \
            l = level;                                                                             \
            r = 0;                                                                                 \
        }                                                                                          \
    }

LINTARA_ARITHMETIC_CLASS(PlusExpr, 21);
// The same level as "+" and grouping from the left: "a - b + c" is "(a - b) + c".
LINTARA_ARITHMETIC_CLASS(MinusExpr, 21);
// One above "+" and "-", so "a + b * c" multiplies first.
LINTARA_ARITHMETIC_CLASS(MultExpr, 22);
LINTARA_ARITHMETIC_CLASS(DivExpr, 22);
LINTARA_ARITHMETIC_CLASS(ModExpr, 22);
// One below "+" and "-", so "a << b + 1" shifts by b + 1.
LINTARA_ARITHMETIC_CLASS(LShiftExpr, 20);     // "<<"
LINTARA_ARITHMETIC_CLASS(RShiftExpr, 20);     // ">>"
LINTARA_ARITHMETIC_CLASS(ZeroRShiftExpr, 20); // ">>>"
// The bitwise operators have a level each, "|" under "^" under "&", and all three lie below
// equality (18): "a & b == c" is "a & (b == c)".
LINTARA_ARITHMETIC_CLASS(BitIorExpr, 15);     // "|"
LINTARA_ARITHMETIC_CLASS(BitXorExpr, 16);     // "^"
LINTARA_ARITHMETIC_CLASS(BitAndExpr, 17);     // "&"
#undef LINTARA_ARITHMETIC_CLASS

// Calls: the left operand is the callee (a method or constructor, a
// ComponentRef whose member is the method, or a placeholder), the right one
// the arguments (a NodeList, none when empty).
class CallExprNode : public TypedBinaryExprNode {
public:
    using TypedBinaryExprNode::TypedBinaryExprNode;
    // True for the Call category and, through the bases, for Binary and Expression. Code that
    // tests Binary first will therefore catch calls too.
    bool isA(int category) const override;
    // Level 100, above the operators, for all three kinds of call.
    void precedence(int& level, int& rightAssociative) const override;

    // May be a ComponentRef rather than the method itself; in that case the method is its
    // member().
    Node* callee() const { return left(); }
    Node* arguments() const { return right(); }
};

// A method call.
class ExplicitCallExpr : public CallExprNode {
public:
    ExplicitCallExpr(Node* callee, Node* arguments) : CallExprNode(callee, arguments) {}
    int kind() const override { return NodeKind::ExplicitCallExpr; }
    void accept(Visitor& v) override { v.visitExplicitCallExpr(this); }
};

// A constructor's call of another constructor of its class.
class ThisCallExpr : public CallExprNode {
public:
    // Differs from the other calls only in its kind and its visit method, so a visitor can tell
    // constructor chaining from a method call.
    ThisCallExpr(Node* callee, Node* arguments) : CallExprNode(callee, arguments) {}
    int kind() const override { return NodeKind::ThisCallExpr; }
    void accept(Visitor& v) override { v.visitThisCallExpr(this); }
};

// A constructor's call of a superclass constructor.
class SuperCallExpr : public CallExprNode {
public:
    SuperCallExpr(Node* callee, Node* arguments) : CallExprNode(callee, arguments) {}
    int kind() const override { return NodeKind::SuperCallExpr; }
    void accept(Visitor& v) override { v.visitSuperCallExpr(this); }
};

// ---------------------------------------------------------------- other

// The conditional operator.
class CondExpr : public ExprNode {
public:
    // With three operands this derives from ExprNode directly, so it is neither Unary nor Binary
    // and a visitor must handle its operands separately.
    CondExpr(Node* condition, Node* ifTrue, Node* ifFalse)
        : condition_(condition), ifTrue_(ifTrue), ifFalse_(ifFalse) {}
    int kind() const override { return NodeKind::CondExpr; }
    void accept(Visitor& v) override { v.visitCondExpr(this); }
    Type* declaredType() const override { return type_; }
    Type* type() const override { return type_; }
    // Groups from the right: "a ? b : c ? d : e" is "a ? b : (c ? d : e)".
    void precedence(int& level, int& rightAssociative) const override;

    Node* condition() const { return condition_; }
    void setCondition(Node* condition) { condition_ = condition; }
    Node* ifTrue() const { return ifTrue_; }
    void setIfTrue(Node* value) { ifTrue_ = value; }
    Node* ifFalse() const { return ifFalse_; }
    void setIfFalse(Node* value) { ifFalse_ = value; }
    // The only source of the result type; it isn't worked out from the two branches.
    void setType(Type* type) { type_ = type; }

private:
    Node* condition_;
    Node* ifTrue_;
    Node* ifFalse_;
    // Null until setType, also when both branches already have types.
    Type* type_ = nullptr;
};

// The operand's type, with byte and short made int; none without a type.
Type* unaryPromotion(const Node* expression);
// None when an expression or its type is missing; else double, float, long or
// int, the first that either type is (int when neither is one of the others).
Type* binaryPromotion(const Node* left, const Node* right);
// A reference type (category 3) or an array type.
bool hasReferenceType(const Node* expression);
