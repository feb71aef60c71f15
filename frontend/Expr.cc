/*
 * Answers what expression nodes report about themselves: their categories, result types and
 * binding strength. A category test climbs from the concrete class towards ExprNode, so a call
 * also counts as binary and as an expression. A type is either fixed, read from an operand at each
 * call, or stored in the node; the promotion functions at the end compute one from operand types.
 * A higher level binds tighter, as 22 for multiplication against 21 for addition shows.
 */
#include "frontend/Expr.h"

#include "semantic/Type.h"

namespace {
// The last argument is 1 for operators that group from the right and 0 for those that group from
// the left.
void setPrecedence(int& level, int& rightAssociative, int l, int r) {
    level = l;
    rightAssociative = r;
}
} // namespace

bool ExprNode::isA(int category) const {
    return category == NodeCategory::Expression;
}

bool UnaryExprNode::isA(int category) const {
    return category == NodeCategory::Unary || ExprNode::isA(category);
}

void UnaryExprNode::precedence(int& level, int& rightAssociative) const {
    // Between casts (23) and the postfix operators and member access (26), so "-a.b" negates a.b.
    setPrecedence(level, rightAssociative, 24, 1);
}

Type* TruthNotExpr::declaredType() const {
    return BooleanType::theBoolean;
}
Type* TruthNotExpr::type() const {
    return BooleanType::theBoolean;
}

Type* IncDecExprNode::declaredType() const {
    return operand() ? operand()->type() : nullptr;
}
Type* IncDecExprNode::type() const {
    return operand() ? operand()->type() : nullptr;
}

void PostDecrementExpr::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 26, 1);
}
void PostIncrementExpr::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 26, 1);
}

// The promotion is taken once: if the operand has no type yet, null is stored and stays until
// setType.
UnaryPlusExpr::UnaryPlusExpr(Node* operand)
    : TypedUnaryExprNode(operand, unaryPromotion(operand)) {}

BitNotExpr::BitNotExpr(Node* operand) : TypedUnaryExprNode(operand, unaryPromotion(operand)) {}

void CastExpr::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 23, 1);
}

void NewExpr::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 100, 1);
}
void DeleteExpr::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 100, 1);
}
void VoidExpr::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 100, 1);
}
void TypeofExpr::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 100, 1);
}

bool BinaryExprNode::isA(int category) const {
    return category == NodeCategory::Binary || ExprNode::isA(category);
}

void CompoundExpr::precedence(int& level, int& rightAssociative) const {
    // The lowest level here, one under assignment, so "a = b, c" groups as "(a = b), c".
    setPrecedence(level, rightAssociative, 10, 0);
}

Type* AssignExprNode::declaredType() const {
    return left() ? left()->type() : nullptr;
}
Type* AssignExprNode::type() const {
    return left() ? left()->type() : nullptr;
}
void AssignExprNode::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 11, 1);
}

Type* BooleanBinaryExprNode::declaredType() const {
    return BooleanType::theBoolean;
}
Type* BooleanBinaryExprNode::type() const {
    return BooleanType::theBoolean;
}

Type* ComponentRef::declaredType() const {
    return right() ? right()->type() : nullptr;
}
Type* ComponentRef::type() const {
    return right() ? right()->type() : nullptr;
}
void ComponentRef::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 26, 0);
}

void ArrayRef::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 26, 0);
}

bool CallExprNode::isA(int category) const {
    return category == NodeCategory::Call || TypedBinaryExprNode::isA(category);
}
void CallExprNode::precedence(int& level, int& rightAssociative) const {
    setPrecedence(level, rightAssociative, 100, 1);
}

void CondExpr::precedence(int& level, int& rightAssociative) const {
    // Above assignment (11) and below "||" (13): in "x = a || b ? c : d" the condition is "a || b"
    // and x receives the whole result.
    setPrecedence(level, rightAssociative, 12, 1);
}

Type* unaryPromotion(const Node* expression) {
    Type* type = expression ? expression->type() : nullptr;
    if (type == nullptr)
        return nullptr;
    int kind = type->kind();
    // Other types, references included, pass through unchanged.
    if (kind == NodeKind::ByteType || kind == NodeKind::ShortType)
        return IntType::theInt;
    return type;
}

Type* binaryPromotion(const Node* left, const Node* right) {
    if (left == nullptr || right == nullptr)
        return nullptr;
    Type* a = left->type();
    Type* b = right->type();
    if (a == nullptr || b == nullptr)
        return nullptr;
    auto either = [&](int kind) { return a->kind() == kind || b->kind() == kind; };
    // The order of these tests is the rule: long with float must meet the float test before the
    // long one, and so gives float.
    if (either(NodeKind::DoubleType))
        return DoubleType::theDouble;
    if (either(NodeKind::FloatType))
        return FloatType::theFloat;
    if (either(NodeKind::LongType))
        return LongType::theLong;
    return IntType::theInt;
}

bool hasReferenceType(const Node* expression) {
    if (expression == nullptr)
        return false;
    Type* type = expression->type();
    // An expression whose type is still missing counts as no reference.
    return type != nullptr &&
           (type->isA(NodeCategory::Reference) || type->kind() == NodeKind::ArrayType);
}
