// The resolver's expressions: operands visited and stored, operand types
// tested against the operator, result types set.
//
// Trees of unary and binary operators and casts are walked with a stack of
// their own instead of by recursion: a '+' chain of many thousand terms, or
// as many nested signs or parenthesised sums, costs no call stack. The
// visits happen in the order a recursive walk would make them.
#include "frontend/JavaParseEngine.h"
#include "semantic/LookupClient.h"
#include "semantic/Resolve.h"
#include "semantic/ResolveSupport.h"
#include "semantic/conversions.h"
#include "semantic/overload.h"

#include <unordered_set>

namespace {

// Reads a node's type with a null check, so the tests below can be given an operand that is
// missing or was resolved to nothing. A missing operand and an untyped one both come back as null.
Type* typeOf(const Node* expression) {
    return expression != nullptr ? expression->type() : nullptr;
}

// False for a null or untyped operand, so an operator with a missing operand also fails its type
// test. Only the type's own category counts: an object of a wrapper class such as Integer is a
// reference here, not a number.
bool isNumeric(const Node* expression) {
    Type* type = typeOf(expression);
    return type != nullptr &&
           (type->isA(NodeCategory::Integral) || type->isA(NodeCategory::Floating));
}

bool isIntegral(const Node* expression) {
    Type* type = typeOf(expression);
    return type != nullptr && type->isA(NodeCategory::Integral);
}

bool isBoolean(const Node* expression) {
    Type* type = typeOf(expression);
    return type != nullptr && type->kind() == NodeKind::BooleanType;
}

bool isKind(Type* type, int kind) {
    return type != nullptr && type->kind() == kind;
}

// The binary operators whose visit is: both operands, then the test.
BinaryExprNode* simpleBinary(Node* node) {
    // The cast at the end relies on each listed kind being a BinaryExprNode. Binary nodes with
    // rules of their own, such as array references, instanceof and calls, stay out of the list and
    // reach their own visit methods through resolve.
    if (node == nullptr)
        return nullptr;
    switch (node->kind()) {
    case NodeKind::CompoundExpr:
    case NodeKind::ModifyExpr:
    case NodeKind::PlusModifyExpr:
    case NodeKind::MinusModifyExpr:
    case NodeKind::MultModifyExpr:
    case NodeKind::DivModifyExpr:
    case NodeKind::ModModifyExpr:
    case NodeKind::AndModifyExpr:
    case NodeKind::XorModifyExpr:
    case NodeKind::IorModifyExpr:
    case NodeKind::LShiftModifyExpr:
    case NodeKind::RShiftModifyExpr:
    case NodeKind::ZeroRShiftModifyExpr:
    case NodeKind::PlusExpr:
    case NodeKind::MinusExpr:
    case NodeKind::MultExpr:
    case NodeKind::DivExpr:
    case NodeKind::ModExpr:
    case NodeKind::LShiftExpr:
    case NodeKind::RShiftExpr:
    case NodeKind::ZeroRShiftExpr:
    case NodeKind::BitIorExpr:
    case NodeKind::BitXorExpr:
    case NodeKind::BitAndExpr:
    case NodeKind::TruthAndExpr:
    case NodeKind::TruthOrExpr:
    case NodeKind::LTExpr:
    case NodeKind::LEExpr:
    case NodeKind::GTExpr:
    case NodeKind::GEExpr:
    case NodeKind::EQExpr:
    case NodeKind::NEExpr:
        return static_cast<BinaryExprNode*>(node);
    default:
        return nullptr;
    }
}

// The shape decides which cast resolveOperators applies to a node and which check it runs after
// the operands.
enum { NotOperator, UnaryOperator, BinaryOperator, CastOperator };

// How the operator walk takes the node: the unary operators (the operand,
// then the test), the binary ones (both operands, then the test) and casts;
// anything else is visited.
int operatorShape(Node* node) {
    // Each kind whose visit method calls resolveOperators must be given a shape here. The walk
    // takes any node that is not binary as a unary one, so a kind left out of these lists would be
    // cast to UnaryExprNode whatever it is.
    if (node == nullptr)
        return NotOperator;
    switch (node->kind()) {
    case NodeKind::UnaryPlusExpr:
    case NodeKind::NegateExpr:
    case NodeKind::BitNotExpr:
    case NodeKind::TruthNotExpr:
    case NodeKind::PreIncrementExpr:
    case NodeKind::PreDecrementExpr:
    case NodeKind::PostIncrementExpr:
    case NodeKind::PostDecrementExpr:
        return UnaryOperator;
    case NodeKind::CastExpr:
        return CastOperator;
    default:
        return simpleBinary(node) != nullptr ? BinaryOperator : NotOperator;
    }
}

// The text serves warnings only. Unary and binary forms share it, as do prefix and postfix ones,
// so a bad -x and a bad a - b both report '-'. CompoundExpr has no entry and would give "?", but
// checkBinary never warns about it.
const char* operatorText(int kind) {
    switch (kind) {
    case NodeKind::ModifyExpr:
        return "=";
    case NodeKind::PlusModifyExpr:
        return "+=";
    case NodeKind::MinusModifyExpr:
        return "-=";
    case NodeKind::MultModifyExpr:
        return "*=";
    case NodeKind::DivModifyExpr:
        return "/=";
    case NodeKind::ModModifyExpr:
        return "%=";
    case NodeKind::AndModifyExpr:
        return "&=";
    case NodeKind::XorModifyExpr:
        return "^=";
    case NodeKind::IorModifyExpr:
        return "|=";
    case NodeKind::LShiftModifyExpr:
        return "<<=";
    case NodeKind::RShiftModifyExpr:
        return ">>=";
    case NodeKind::ZeroRShiftModifyExpr:
        return ">>>=";
    case NodeKind::PlusExpr:
    case NodeKind::UnaryPlusExpr:
        return "+";
    case NodeKind::MinusExpr:
    case NodeKind::NegateExpr:
        return "-";
    case NodeKind::MultExpr:
        return "*";
    case NodeKind::DivExpr:
        return "/";
    case NodeKind::ModExpr:
        return "%";
    case NodeKind::LShiftExpr:
        return "<<";
    case NodeKind::RShiftExpr:
        return ">>";
    case NodeKind::ZeroRShiftExpr:
        return ">>>";
    case NodeKind::BitIorExpr:
        return "|";
    case NodeKind::BitXorExpr:
        return "^";
    case NodeKind::BitAndExpr:
        return "&";
    case NodeKind::BitNotExpr:
        return "~";
    case NodeKind::TruthAndExpr:
        return "&&";
    case NodeKind::TruthOrExpr:
        return "||";
    case NodeKind::TruthNotExpr:
        return "!";
    case NodeKind::LTExpr:
        return "<";
    case NodeKind::LEExpr:
        return "<=";
    case NodeKind::GTExpr:
        return ">";
    case NodeKind::GEExpr:
        return ">=";
    case NodeKind::EQExpr:
        return "==";
    case NodeKind::NEExpr:
        return "!=";
    case NodeKind::PreIncrementExpr:
    case NodeKind::PostIncrementExpr:
        return "++";
    case NodeKind::PreDecrementExpr:
    case NodeKind::PostDecrementExpr:
        return "--";
    default:
        return "?";
    }
}

} // namespace

void Resolve::warnOperator(int kind) {
    warn(*this, "Illegal type in '", operatorText(kind), "' expression.");
}

// Of a class type named String in the package java.lang.
bool Resolve::isStringExpression(Node* expression) const {
    Type* type = typeOf(expression);
    // The category test has to come before the cast to UserType, since any type can arrive here,
    // primitive and array types included.
    if (type == nullptr || !type->isA(NodeCategory::ClassOrInterface))
        return false;
    auto* cls = static_cast<UserType*>(type);
    // Names are compared as pointers, not as text, so both sides must come from the same
    // identifier table.
    if (cls->name() != engine_->stringName())
        return false;
    PackageDecl* lang = cls->package();
    if (lang == nullptr || lang->getID() != langName_)
        return false;
    // The java package must itself have no parent. Without that test a class some.java.lang.String
    // would pass for the language's own String.
    PackageDecl* java = lang->parent();
    return java != nullptr && java->getID() == javaName_ && java->parent() == nullptr;
}

// ---------------------------------------------------------------- literals

void Resolve::visitIntConstant(IntConstant* literal) {
    // A literal stands for itself. The visit methods hand their node back through result_, and
    // every path through them has to set it, or the result of an earlier visit would be left
    // there.
    result_ = literal;
}
void Resolve::visitLongConstant(LongConstant* literal) {
    result_ = literal;
}
void Resolve::visitBooleanConstant(BooleanConstant* literal) {
    result_ = literal;
}
void Resolve::visitFloatConstant(FloatConstant* literal) {
    result_ = literal;
}
void Resolve::visitDoubleConstant(DoubleConstant* literal) {
    result_ = literal;
}
void Resolve::visitNumberConstant(NumberConstant* literal) {
    result_ = literal;
}
void Resolve::visitCharacterConstant(CharacterConstant* literal) {
    result_ = literal;
}
void Resolve::visitNullConstant(NullConstant* literal) {
    result_ = literal;
}

void Resolve::visitStringConstant(StringConstant* literal) {
    if (Type* type = literal->type()) {
        // The type is resolved and stored back even when the result is null. The literal then has
        // no type, and isStringExpression answers false for it, so a '+' using it is no longer
        // taken as a string concatenation.
        ReferenceType* resolved = asReferenceType(resolve(type));
        literal->setType(resolved);
        if (resolved == nullptr)
            warn(*this, "Bad type for string constant");
    } else {
        warn(*this, "No type for string");
    }
    result_ = literal;
}

void Resolve::visitDeleteExpr(DeleteExpr* expression) {
    // The operand is optional: when it is absent the node passes without a warning. No type is set
    // here; the void and typeof visits below work the same way.
    if (Node* operand = expression->operand())
        expression->setOperand(resolve(operand));
    result_ = expression;
}

void Resolve::visitVoidExpr(VoidExpr* expression) {
    if (Node* operand = expression->operand())
        expression->setOperand(resolve(operand));
    result_ = expression;
}

void Resolve::visitTypeofExpr(TypeofExpr* expression) {
    if (Node* operand = expression->operand())
        expression->setOperand(resolve(operand));
    result_ = expression;
}

// ---------------------------------------------------------------- unary

void Resolve::checkUnary(UnaryExprNode* expression) {
    // Runs after the operand has been resolved, because the tests read the operand's type. A
    // missing operand has no type and so ends in the operator's warning; resolveOperators gives no
    // separate one for it, except for casts.
    Node* operand = expression->operand();
    switch (expression->kind()) {
    case NodeKind::UnaryPlusExpr:
    case NodeKind::NegateExpr: {
        auto* typed = static_cast<TypedUnaryExprNode*>(expression);
        if (isNumeric(operand)) {
            // The result is the promoted type, not the operand's own. On a failed test errorType
            // is stored instead, so the node never keeps a type from before the check.
            typed->setType(unaryPromotion(operand));
        } else {
            warnOperator(expression->kind());
            typed->setType(errorType);
        }
        break;
    }
    case NodeKind::BitNotExpr: {
        auto* typed = static_cast<TypedUnaryExprNode*>(expression);
        // Narrower than the sign operators: ~ takes integral operands only, so ~1.5 is warned
        // about while -1.5 is accepted.
        if (isIntegral(operand)) {
            typed->setType(unaryPromotion(operand));
        } else {
            warnOperator(expression->kind());
            typed->setType(errorType);
        }
        break;
    }
    case NodeKind::TruthNotExpr:
        if (!isBoolean(operand))
            warnOperator(expression->kind());
        break;
    default:
        // The four increment and decrement kinds end up here. They need a numeric operand,
        // floating types included, and no type is stored on the node by this check.
        if (!isNumeric(operand))
            warnOperator(expression->kind());
        break;
    }
}

// All unary visits go through the shared walk, which resolves the operand, calls checkUnary and
// sets result_. The walk calls these methods only for the root of an operator tree; operators
// nested directly below it get frames instead.
void Resolve::visitUnaryPlusExpr(UnaryPlusExpr* expression) {
    resolveOperators(expression);
}
void Resolve::visitNegateExpr(NegateExpr* expression) {
    resolveOperators(expression);
}
void Resolve::visitBitNotExpr(BitNotExpr* expression) {
    resolveOperators(expression);
}
void Resolve::visitTruthNotExpr(TruthNotExpr* expression) {
    resolveOperators(expression);
}
void Resolve::visitPreDecrementExpr(PreDecrementExpr* expression) {
    resolveOperators(expression);
}
void Resolve::visitPostDecrementExpr(PostDecrementExpr* expression) {
    resolveOperators(expression);
}
void Resolve::visitPreIncrementExpr(PreIncrementExpr* expression) {
    resolveOperators(expression);
}
void Resolve::visitPostIncrementExpr(PostIncrementExpr* expression) {
    resolveOperators(expression);
}

// ---------------------------------------------------------------- binary

void Resolve::visitBinaryOperands(BinaryExprNode* expression) {
    // Left before right, so warnings come in source order. The result of resolve is stored even if
    // it is null, so a caller must read left() and right() again afterwards and test them.
    if (Node* left = expression->left())
        expression->setLeft(resolve(left));
    else
        warn(*this, "Bad left-hand-side to binary expression");
    if (Node* right = expression->right())
        expression->setRight(resolve(right));
    else
        warn(*this, "Bad right-hand-side to binary expression");
}

void Resolve::checkEquality(BinaryExprNode* expression) {
    Node* left = expression->left();
    Node* right = expression->right();
    // Two references may be compared when a cast is possible in at least one direction: an Object
    // against a String passes, since one of them can be cast to the other. Operands that count as
    // references but have no type pass without a warning.
    if (hasReferenceType(left) && hasReferenceType(right)) {
        Type* a = typeOf(left);
        Type* b = typeOf(right);
        if (a != nullptr && b != nullptr && !a->isCastableTo(b) && !b->isCastableTo(a))
            warnOperator(expression->kind());
        return;
    }
    // Outside the reference case both sides must be numeric or both boolean. A reference against a
    // number, or a boolean against a number, matches neither pair and is warned about.
    if (!(isNumeric(left) && isNumeric(right)) && !(isBoolean(left) && isBoolean(right)))
        warnOperator(expression->kind());
}

void Resolve::checkBinary(BinaryExprNode* expression) {
    // Both operands must be resolved by now. They are read afresh from the node, because resolving
    // may have replaced them, and either can be null; the type tests then fail instead of
    // crashing.
    Node* left = expression->left();
    Node* right = expression->right();
    const int kind = expression->kind();
    switch (kind) {
    case NodeKind::CompoundExpr:
        break;
    case NodeKind::PlusExpr: {
        auto* typed = static_cast<TypedBinaryExprNode*>(expression);
        // The string tests come first, and one string is enough: the other operand is not tested
        // at all. In 1 + 2 + "x" the inner node is checked first and gets the promoted type of two
        // ints; the outer one then finds a string on its right and takes that operand's type.
        if (isStringExpression(left)) {
            typed->setType(typeOf(left));
        } else if (isStringExpression(right)) {
            typed->setType(typeOf(right));
        } else if (isNumeric(left) && isNumeric(right)) {
            typed->setType(binaryPromotion(left, right));
        } else {
            warnOperator(kind);
            typed->setType(errorType);
        }
        break;
    }
    case NodeKind::MinusExpr:
    case NodeKind::MultExpr:
    case NodeKind::DivExpr:
    case NodeKind::ModExpr: {
        auto* typed = static_cast<TypedBinaryExprNode*>(expression);
        if (isNumeric(left) && isNumeric(right)) {
            typed->setType(binaryPromotion(left, right));
        } else {
            warnOperator(kind);
            typed->setType(errorType);
        }
        break;
    }
    case NodeKind::LShiftExpr:
    case NodeKind::RShiftExpr:
    case NodeKind::ZeroRShiftExpr: {
        auto* typed = static_cast<TypedBinaryExprNode*>(expression);
        // A shift takes its type from the left operand alone, so an int shifted by a long does not
        // become a long. For the same reason a bad right operand is warned about but leaves the
        // type in place, while a bad left one gives errorType.
        if (isIntegral(left)) {
            typed->setType(unaryPromotion(left));
            if (!isIntegral(right))
                warnOperator(kind);
        } else {
            warnOperator(kind);
            typed->setType(errorType);
        }
        break;
    }
    case NodeKind::BitIorExpr:
    case NodeKind::BitXorExpr:
    case NodeKind::BitAndExpr: {
        auto* typed = static_cast<TypedBinaryExprNode*>(expression);
        // These operators have two meanings: logical on two booleans, bitwise on two integral
        // operands. A mix such as true & 1 fits neither and gives errorType.
        if (isBoolean(left) && isBoolean(right)) {
            typed->setType(BooleanType::theBoolean);
        } else if (isIntegral(left) && isIntegral(right)) {
            typed->setType(binaryPromotion(left, right));
        } else {
            warnOperator(kind);
            typed->setType(errorType);
        }
        break;
    }
    case NodeKind::TruthAndExpr:
    case NodeKind::TruthOrExpr:
        // From here on the cases only test and warn; none of them stores a type on the node.
        if (!isBoolean(left) || !isBoolean(right))
            warnOperator(kind);
        break;
    case NodeKind::LTExpr:
    case NodeKind::LEExpr:
    case NodeKind::GTExpr:
    case NodeKind::GEExpr:
        if (!isNumeric(left) || !isNumeric(right))
            warnOperator(kind);
        break;
    case NodeKind::EQExpr:
    case NodeKind::NEExpr:
        checkEquality(expression);
        break;
    case NodeKind::ModifyExpr: {
        Type* target = typeOf(left);
        // The null tests must stay ahead of isAssignableFrom, which is called on the left side's
        // type. It is handed the right operand's node rather than the node's type, so the answer
        // can depend on the expression itself.
        if (left == nullptr || right == nullptr || target == nullptr ||
            !target->isAssignableFrom(right))
            warnOperator(kind);
        break;
    }
    case NodeKind::PlusModifyExpr:
        // Unlike '+', only a string on the left lets the other side be anything. With an int i, i
        // += "x" is warned about, since the right side is a string and not a number.
        if (!isStringExpression(left) && !(isNumeric(left) && isNumeric(right)))
            warnOperator(kind);
        break;
    case NodeKind::MinusModifyExpr:
    case NodeKind::MultModifyExpr:
    case NodeKind::DivModifyExpr:
    case NodeKind::ModModifyExpr:
        if (!isNumeric(left) || !isNumeric(right))
            warnOperator(kind);
        break;
    case NodeKind::AndModifyExpr:
    case NodeKind::XorModifyExpr:
    case NodeKind::IorModifyExpr:
        if (!(isBoolean(left) && isBoolean(right)) && !(isIntegral(left) && isIntegral(right)))
            warnOperator(kind);
        break;
    default:
        // What remains are the three shift assignments, <<=, >>= and >>>=, which need integral
        // operands on both sides. A binary kind newly added to simpleBinary without a case above
        // would get this test too.
        if (!isIntegral(left) || !isIntegral(right))
            warnOperator(kind);
        break;
    }
}

// Post-order over the operator nodes of the tree (unary and binary
// operators and casts, in any mix): a frame's stage says which operand is
// being worked on (1 the first, 2 the second of a binary operator); an
// operand that is itself such an operator gets a frame instead of a visit,
// so no nesting of them costs call stack. What a recursive walk would push
// around an operand stays pushed while its frame is on the list.
void Resolve::resolveOperators(Node* root) {
    // The frame list is shared by nested walks. Resolving an operand such as a call or an array
    // reference can come back into this method for operators inside it; base marks where this
    // walk's frames begin, so it stops there and leaves the outer walk's frames alone.
    const size_t base = operatorFrames_.size();
    operatorFrames_.push_back({root, 0});
    while (operatorFrames_.size() > base) {
        // Frames are reached by index, never by a kept reference, because a push here or in a
        // nested walk may move the storage. The index stays right across resolve, since a nested
        // walk removes all the frames it added.
        const size_t top = operatorFrames_.size() - 1;
        Node* node = operatorFrames_[top].node;
        const int shape = operatorShape(node);
        if (shape == BinaryOperator) {
            auto* binary = static_cast<BinaryExprNode*>(node);
            if (operatorFrames_[top].stage == 0) {
                // The stage moves on before the operand is handled, so that a frame coming back to
                // the top does not take the same operand twice. For a + b * c: '+' resolves a,
                // goes to stage 2 and pushes '*'; that resolves b and c, is checked and popped;
                // '+' then skips both operand blocks and is checked itself.
                operatorFrames_[top].stage = 1;
                if (Node* left = binary->left()) {
                    if (operatorShape(left) != NotOperator) {
                        operatorFrames_.push_back({left, 0});
                        continue;
                    }
                    binary->setLeft(resolve(left));
                } else {
                    warn(*this, "Bad left-hand-side to binary expression");
                }
            }
            // Reached either directly, after a left operand that was simply resolved or missing,
            // or on a later round, once a left operand with its own frame is done.
            if (operatorFrames_[top].stage == 1) {
                operatorFrames_[top].stage = 2;
                if (Node* right = binary->right()) {
                    if (operatorShape(right) != NotOperator) {
                        operatorFrames_.push_back({right, 0});
                        continue;
                    }
                    binary->setRight(resolve(right));
                } else {
                    warn(*this, "Bad right-hand-side to binary expression");
                }
            }
            checkBinary(binary);
        } else {
            // Casts come this way too, as a unary node whose operand is the expression being cast.
            auto* unary = static_cast<UnaryExprNode*>(node);
            if (operatorFrames_[top].stage == 0) {
                operatorFrames_[top].stage = 1;
                // Pushed at stage 0 only, since a cast whose operand is an operator comes through
                // this branch twice. The entry stays while the operand's frames run and is popped
                // after checkCast, so each push has exactly one pop.
                if (shape == CastOperator)
                    inhibitType_.push_back(true);
                if (Node* operand = unary->operand()) {
                    if (operatorShape(operand) != NotOperator) {
                        operatorFrames_.push_back({operand, 0});
                        continue;
                    }
                    unary->setOperand(resolve(operand));
                } else if (shape == CastOperator) {
                    warn(*this, "Argument of cast expression is NULL");
                }
            }
            if (shape == CastOperator) {
                // The check must come before the pop: it resolves the cast's target type, which
                // needs the same inhibitType_ setting as the operand.
                checkCast(static_cast<CastExpr*>(unary));
                inhibitType_.pop_back();
            } else {
                checkUnary(unary);
            }
        }
        // The operand just finished stays where it stands: its result is
        // itself.
        operatorFrames_.pop_back();
    }
    // Set at the very end, because every operand resolved on the way has overwritten result_ with
    // its own node.
    result_ = root;
}

// The binary visits from here to visitNEExpr all enter the shared walk, which picks the rule from
// the node's kind. A new operator needs its kind in simpleBinary, its text in operatorText and its
// rule in checkBinary.
void Resolve::visitCompoundExpr(CompoundExpr* e) {
    resolveOperators(e);
}
void Resolve::visitModifyExpr(ModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitPlusModifyExpr(PlusModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitMinusModifyExpr(MinusModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitMultModifyExpr(MultModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitDivModifyExpr(DivModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitModModifyExpr(ModModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitAndModifyExpr(AndModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitXorModifyExpr(XorModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitIorModifyExpr(IorModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitLShiftModifyExpr(LShiftModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitRShiftModifyExpr(RShiftModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr* e) {
    resolveOperators(e);
}
void Resolve::visitPlusExpr(PlusExpr* e) {
    resolveOperators(e);
}
void Resolve::visitMinusExpr(MinusExpr* e) {
    resolveOperators(e);
}
void Resolve::visitMultExpr(MultExpr* e) {
    resolveOperators(e);
}
void Resolve::visitDivExpr(DivExpr* e) {
    resolveOperators(e);
}
void Resolve::visitModExpr(ModExpr* e) {
    resolveOperators(e);
}
void Resolve::visitLShiftExpr(LShiftExpr* e) {
    resolveOperators(e);
}
void Resolve::visitRShiftExpr(RShiftExpr* e) {
    resolveOperators(e);
}
void Resolve::visitZeroRShiftExpr(ZeroRShiftExpr* e) {
    resolveOperators(e);
}
void Resolve::visitBitIorExpr(BitIorExpr* e) {
    resolveOperators(e);
}
void Resolve::visitBitXorExpr(BitXorExpr* e) {
    resolveOperators(e);
}
void Resolve::visitBitAndExpr(BitAndExpr* e) {
    resolveOperators(e);
}
void Resolve::visitTruthAndExpr(TruthAndExpr* e) {
    resolveOperators(e);
}
void Resolve::visitTruthOrExpr(TruthOrExpr* e) {
    resolveOperators(e);
}
void Resolve::visitLTExpr(LTExpr* e) {
    resolveOperators(e);
}
void Resolve::visitLEExpr(LEExpr* e) {
    resolveOperators(e);
}
void Resolve::visitGTExpr(GTExpr* e) {
    resolveOperators(e);
}
void Resolve::visitGEExpr(GEExpr* e) {
    resolveOperators(e);
}
void Resolve::visitEQExpr(EQExpr* e) {
    resolveOperators(e);
}
void Resolve::visitNEExpr(NEExpr* e) {
    resolveOperators(e);
}

// ---------------------------------------------------------------- others

void Resolve::visitArrayRef(ArrayRef* access) {
    if (Node* array = access->left()) {
        Node* value = resolve(array);
        // When the array part resolves to nothing or is not an array, the visit ends without
        // looking at the index. When the array part was missing from the start, the index is still
        // resolved and checked.
        if (value == nullptr) {
            warn(*this, "Bad left-hand-side to array reference");
            result_ = access;
            return;
        }
        access->setLeft(value);
        ArrayType* type = asArrayType(value->type());
        if (type == nullptr) {
            warn(*this, "Array reference of non-array type");
            result_ = access;
            return;
        }
        // One level of the array is taken off for each reference. For an int[][] m, the inner node
        // of m[i][j] gets type int[] from m, and the outer one, whose left side is that inner
        // node, gets int.
        access->setType(type->component());
    } else {
        warn(*this, "Bad left-hand-side to array reference");
    }
    Node* index = access->right();
    if (index != nullptr)
        access->setRight(resolve(index));
    else
        warn(*this, "Bad right-hand-side to array reference");
    // The index is read again because resolve may have replaced it or returned null. The test is
    // on the promoted type, so a byte or short index is judged by what it promotes to, not by its
    // own kind.
    if ((index = access->right()) != nullptr) {
        Type* promoted = unaryPromotion(index);
        if (!isKind(promoted, NodeKind::CharType) && !isKind(promoted, NodeKind::IntType))
            warn(*this, "Array index must promote to integer type");
    }
    result_ = access;
}

void Resolve::visitCastExpr(CastExpr* cast) {
    resolveOperators(cast);
}

// The cast's type, once its operand is resolved (inhibitType is still true).
void Resolve::checkCast(CastExpr* cast) {
    if (Type* target = cast->type()) {
        Type* resolved = asType(resolve(target));
        if (resolved != nullptr) {
            // The resolved type is stored before the castability test, so an illegal cast still
            // has its target type and the expression around it is checked against that. An operand
            // without a type skips the test.
            cast->setType(resolved);
            Type* source = typeOf(cast->operand());
            if (source != nullptr && !source->isCastableTo(resolved))
                warn(*this, "Illegal cast.");
        } else {
            warn(*this, "Bad left-hand-side of cast");
        }
    } else {
        warn(*this, "Bad left-hand-side of cast");
    }
}

void Resolve::visitInstanceOfExpr(InstanceOfExpr* test) {
    {
        // Type inhibition covers both operands, since the right one is a type and not a value.
        ScopedPush<bool> inhibit(inhibitType_, true);
        visitBinaryOperands(test);
        Node* value = test->left();
        Node* target = test->right();
        if (value == nullptr || value->type() == nullptr) {
            warn(*this, "Bad lhs of instanceof");
        } else if (target == nullptr) {
            warn(*this, "Bad rhs of instanceof");
        } else {
            // The two sides are tested differently: on the left it is the value's type that must
            // be a reference, on the right the node itself, as it is the type named. Array types
            // are accepted on the right by their kind.
            if (!value->type()->isA(NodeCategory::Reference))
                warn(*this, "1st operand of instanceof must be class or interface.");
            if (!target->isA(NodeCategory::Reference) && target->kind() != NodeKind::ArrayType)
                warn(*this, "2nd operand of instanceof must be a reference type.");
        }
    }
    result_ = test;
}

void Resolve::visitExplicitCallExpr(ExplicitCallExpr* call) {
    {
        // The entry lasts until the end of the block and is also taken off by the early return
        // below. The callee, the arguments and the choice of overload all run under it.
        ScopedPush<bool> inhibit(inhibitDecl_, true);
        if (Node* callee = call->left()) {
            Node* value = resolve(callee);
            call->setLeft(value);
            if (value == nullptr) {
                warn(*this, "Left hand side of call expression is bad");
                result_ = call;
                return;
            }
        } else {
            warn(*this, "Left hand side of call expression is NULL");
        }
        Node* callee = call->left();
        // A callee may be a function, a member access, or this and super. Anything else is warned
        // about, but the visit goes on, so the arguments are still resolved.
        if (callee == nullptr ||
            (!callee->isA(NodeCategory::Function) && callee->kind() != NodeKind::ComponentRef &&
             callee->kind() != NodeKind::ThisDecl && callee->kind() != NodeKind::SuperDecl))
            warn(*this, "Bad lhs for call expression");
        // The callee's type is stored before the overload is chosen. The arguments have to be
        // resolved before resolveOverloading, which picks by their types.
        call->setType(typeOf(callee));
        if (Node* arguments = call->right())
            call->setRight(resolve(arguments));
        resolveOverloading(call);
    }
    result_ = call;
}

// Shared by this(...) and super(...), which have no callee expression to resolve. The word is used
// only in the warning, and a call from a static context is still resolved afterwards.
void Resolve::resolveConstructorCall(CallExprNode* call, const char* word) {
    {
        ScopedPush<bool> inhibit(inhibitDecl_, true);
        if (staticContext())
            warn(*this, "\"", word, "\" keyword used in static member function.");
        if (Node* arguments = call->right())
            call->setRight(resolve(arguments));
        resolveOverloading(call);
    }
    result_ = call;
}

void Resolve::visitThisCallExpr(ThisCallExpr* call) {
    resolveConstructorCall(call, "this");
}

void Resolve::visitSuperCallExpr(SuperCallExpr* call) {
    resolveConstructorCall(call, "super");
}

void Resolve::visitNewExpr(NewExpr* creation) {
    {
        ScopedPush<bool> inhibit(inhibitType_, true);
        // The arguments come before the type and the constructor, as chooseBest compares them with
        // the constructors' parameters and needs them resolved.
        if (Node* arguments = creation->arguments())
            creation->setArguments(asNodeList(resolve(arguments)));
        // The elements of an array initializer, and the arguments of an
        // anonymous class's creation, which the parser keeps here.
        if (Node* initializer = creation->arrayInitializer())
            creation->setArrayInitializer(resolve(initializer));
        Type* created = creation->type();
        Node* resolved = created != nullptr ? resolve(created) : nullptr;
        // Without a usable type the visit ends quietly: no constructor is looked for and an
        // anonymous body is not visited.
        if (resolved == nullptr || !resolved->isA(NodeCategory::Type)) {
            result_ = creation;
            return;
        }
        creation->setType(static_cast<Type*>(resolved));
        // Creating an array calls no constructor, so only other reference types go to
        // resolveCreation.
        if (resolved->kind() != NodeKind::ArrayType) {
            if (resolved->isA(NodeCategory::Reference)) {
                // On false, resolveCreation has already visited the anonymous body, so returning
                // here keeps it from being visited a second time.
                if (!resolveCreation(creation, static_cast<ReferenceType*>(resolved))) {
                    result_ = creation;
                    return;
                }
            } else {
                warn(*this, "Invalid type in new expression");
            }
        }
        if (Node* body = creation->anonymousBody())
            body->accept(*this);
    }
    result_ = creation;
}

// Chooses the constructor; false when the visit stops here.
bool Resolve::resolveCreation(NewExpr* creation, ReferenceType* type) {
    bool abstract = type->hasModifier(JavaModifiers::Abstract);
    if (abstract)
        warn(*this, "Allocation of abstract type \"", type->name(), "\" is illegal");
    // A scoped type is unwrapped to the class inside it for the constructor search, while the
    // warnings keep using the name of the type as it was written.
    ReferenceType* cls = type;
    if (ScopedType* scoped = asScopedType(cls))
        cls = asReferenceType(scoped->inner());
    UserType* userType = asClassOrInterfaceType(cls);
    ConstructorClient client(userType);
    NodeList* constructors = ownConstructors(client.constructors(), userType);
    // Having no constructors is not an error in itself: new T() is valid Java for a class that
    // declares none, through its default constructor. Only a creation with arguments, such as new
    // T(1), is warned about.
    if (constructors == nullptr) {
        if (creation->arguments() != nullptr)
            warn(*this, "No valid constructor for type ", type->name(), " found");
        if (Node* body = creation->anonymousBody())
            body->accept(*this);
        if (!abstract)
            return false;
    }
    {
        ScopedPush<bool> decl(inhibitDecl_, true);
        // The candidates are visited before one is chosen, because their parameter types have to
        // be resolved for the comparison with the arguments.
        for (NodeList* cell = constructors; cell != nullptr; cell = cell->next())
            if (Node* constructor = cell->item())
                constructor->accept(*this);
    }
    Node* chosen = chooseBest(*this, asNodeList(creation->arguments()), constructors);
    if (chosen != nullptr && chosen->isA(NodeCategory::Constructor))
        creation->setConstructor(static_cast<ConstructorDecl*>(chosen));
    else
        warn(*this, "No valid constructor for type ", type->name(), " found");
    // True even when no constructor matched: the warning has been given, and the caller still has
    // to visit the anonymous body.
    return true;
}

// outer.new Inner(): the class created is the member class of that name of
// the outer instance's class (an anonymous class extends it), not a class
// of the same name around the creation. When the outer class has no such
// member, the name keeps what the parser bound it to.
void Resolve::resolveQualifiedCreation(ComponentRef* access, NewExpr* creation) {
    Node* outer = access->left();
    ReferenceType* scope = nullptr;
    // The outer part may be a type node itself or an expression whose type is meant; both give the
    // class to search. If neither is a reference type, scope stays null and the creation is
    // visited unchanged.
    if (outer != nullptr && outer->isA(NodeCategory::Reference))
        scope = static_cast<ReferenceType*>(outer);
    else if (outer != nullptr && outer->type() != nullptr &&
             outer->type()->isA(NodeCategory::Reference))
        scope = static_cast<ReferenceType*>(outer->type());
    LocalClass* anonymous = asLocalClass(creation->type());
    if (anonymous != nullptr && !anonymous->isAnonymous())
        anonymous = nullptr;
    // For outer.new Inner() { ... } the created type is the anonymous class, and the name Inner is
    // found on its superclass. A local class that has a name is treated like any other created
    // type.
    Node* named = anonymous != nullptr ? anonymous->superclass() : creation->type();
    // A placeholder (UnresolvedUserType) counts as a class or interface.
    if (scope != nullptr && named != nullptr && named->getID() != nullptr &&
        named->isA(NodeCategory::ClassOrInterface)) {
        // The binding has to be changed before the visit below, since visitNewExpr resolves the
        // type and collects constructors from whatever the node holds by then. For an anonymous
        // class only its superclass is exchanged; the creation keeps the anonymous class as its
        // type.
        if (Node* found = memberClass(scope, named->getID())) {
            if (anonymous != nullptr)
                anonymous->setSuperclass(static_cast<ReferenceType*>(found));
            else
                creation->setType(static_cast<ReferenceType*>(found));
        }
    }
    creation->accept(*this);
}

// The member class of that simple name of a class, inherited ones included;
// none when it has none.
Node* Resolve::memberClass(ReferenceType* scope, Identifier* name) {
    if (ScopedType* scoped = asScopedType(scope))
        scope = asReferenceType(scoped->inner());
    // A placeholder counts as a class by category, so its kind is excluded explicitly. Otherwise
    // an unresolved name would be taken for a member that was found.
    auto declared = [](Node* found) {
        return found != nullptr && found->isA(NodeCategory::ClassOrInterface) &&
               found->kind() != NodeKind::UnresolvedUserType;
    };
    if (asRemoteUserType(scope) == nullptr) {
        Node* found = memberOfContext(scope, name);
        return declared(found) ? found : nullptr;
    }
    // A class file's member class Outer.Inner is the class Outer$Inner of
    // its package.
    std::unordered_set<ReferenceType*> seen;
    // The set ends the walk if a superclass chain leads back to a class already seen, as insert
    // then reports false. Without it a cyclic hierarchy would loop forever.
    for (ReferenceType* cls = scope; cls != nullptr && seen.insert(cls).second;
         cls = cls->superclass()) {
        RemoteUserType* remote = asRemoteUserType(cls);
        if (remote == nullptr || remote->package() == nullptr || remote->name() == nullptr)
            break;
        // For scope Outer and name Inner the text becomes Outer$Inner. If Outer has no such class
        // but its superclass Base does, the next round looks for Base$Inner, in Base's own
        // package, which may be a different one.
        std::u16string text = remote->name()->text();
        text += u'$';
        text += name->simpleName();
        // A new client for each round, so that a match refused by declared is not carried over to
        // the next superclass.
        FirstMatchClient client;
        remote->package()->lookup(Identifier::intern(text.c_str()), client);
        if (declared(client.result()))
            return client.result();
    }
    return nullptr;
}

void Resolve::visitCondExpr(CondExpr* conditional) {
    if (Node* condition = conditional->condition())
        conditional->setCondition(resolve(condition));
    if (Node* value = conditional->ifTrue())
        conditional->setIfTrue(resolve(value));
    if (Node* value = conditional->ifFalse())
        conditional->setIfFalse(resolve(value));
    // A missing condition has no type and so gets this same warning. The operands are examined all
    // the same.
    if (!isBoolean(conditional->condition()))
        warn(*this, "Condition must be boolean type.");
    Node* a = conditional->ifTrue();
    Node* b = conditional->ifFalse();
    Type* type = nullptr;
    // The order of these tests matters: each one makes sure of what the next reads. Past them both
    // operands exist, have a type and are not void, so the last branch can use ta and tb freely.
    if (a == nullptr || b == nullptr) {
        warn(*this, "Missing operand in conditional expression.");
        type = errorType;
    } else if (a->type() == nullptr || b->type() == nullptr) {
        warn(*this, "Missing type for operand.");
        type = errorType;
    } else if (isKind(a->type(), NodeKind::VoidType) || isKind(b->type(), NodeKind::VoidType)) {
        warn(*this, "Void type in conditional expression");
        type = errorType;
    } else {
        Type* ta = a->type();
        Type* tb = b->type();
        int value = 0;
        // The first rule that fits wins. For a byte b, cond ? b : 1 has type byte, because the
        // constant 1 fits in it; with 200, which is beyond a byte's maximum of 127, the constant
        // rules fail and binaryPromotion decides. The constant may stand on either side.
        if (isNumeric(a) && isNumeric(b)) {
            if (ta == tb)
                type = ta;
            else if ((isKind(ta, NodeKind::ShortType) && isKind(tb, NodeKind::ByteType)) ||
                     (isKind(ta, NodeKind::ByteType) && isKind(tb, NodeKind::ShortType)))
                type = ShortType::theShort;
            else if (intConstantValue(a, value) && tb->isA(NodeCategory::Integral) &&
                     static_cast<IntegralType*>(tb)->fitsConstant(value))
                type = tb;
            else if (intConstantValue(b, value) && ta->isA(NodeCategory::Integral) &&
                     static_cast<IntegralType*>(ta)->fitsConstant(value))
                type = ta;
            else
                type = binaryPromotion(a, b);
        } else if (isBoolean(a) && isBoolean(b)) {
            type = ta;
        } else if (hasReferenceType(a) && b->kind() == NodeKind::NullConstant) {
            // The null literal gives way to the other operand, so cond ? "x" : null has the type
            // of the string.
            type = ta;
        } else if (a->kind() == NodeKind::NullConstant && hasReferenceType(b)) {
            type = tb;
        } else if (!hasReferenceType(a) || !hasReferenceType(b)) {
            warn(*this, "Incompatible types in conditional expression.");
        } else if (ta->isAssignableFrom(b)) {
            // The wider of two reference types is chosen by asking which accepts the other
            // operand. With an Object and a String in either order, the result is Object.
            type = ta;
        } else if (tb->isAssignableFrom(a)) {
            type = tb;
        } else {
            warn(*this, "Operands should be assignment compatible.");
        }
    }
    // The two warnings about incompatible references or operands leave type null, and the node
    // then keeps the type it had. The earlier failures store errorType instead.
    if (type != nullptr)
        conditional->setType(type);
    result_ = conditional;
}
