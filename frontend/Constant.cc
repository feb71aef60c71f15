/*
 * Holds the one shared node for each of true, false and null, and answers the type queries of
 * literal nodes with the shared type objects of the semantic layer. For the literals here,
 * declared type and type are the same. Literals with text own a string-pool copy, made on
 * construction, swapped by setText and given back by the destructor.
 */
#include "frontend/Constant.h"

#include "semantic/Type.h"

namespace {
// Built before anything runs and never in the node pool, so that no reset
// touches them.
constinit BooleanConstant trueLiteral(true);
constinit BooleanConstant falseLiteral(false);
constinit NullConstant nullLiteral;
} // namespace

// Every user of these pointers gets the same object, so calling setValue on theTrue would change
// that literal wherever it is used.
BooleanConstant* const BooleanConstant::theTrue = &trueLiteral;
BooleanConstant* const BooleanConstant::theFalse = &falseLiteral;
NullConstant* const NullConstant::theNull = &nullLiteral;

bool ConstantNode::isA(int category) const {
    return category == NodeCategory::Constant;
}

Type* BooleanConstant::declaredType() const {
    return BooleanType::theBoolean;
}
Type* BooleanConstant::type() const {
    return BooleanType::theBoolean;
}

Type* NullConstant::declaredType() const {
    return NullType::theNullType;
}
Type* NullConstant::type() const {
    return NullType::theNullType;
}

TextConstantNode::~TextConstantNode() {
    NodePool::releaseText(text_);
}

void TextConstantNode::setText(const char16_t* text) {
    // The copy comes first because the argument may be this node's own text(); released first, it
    // would be read after going back to the pool.
    char16_t* copy = NodePool::copyText(text);
    NodePool::releaseText(text_);
    text_ = copy;
}

Type* IntConstant::declaredType() const {
    return IntType::theInt;
}
Type* IntConstant::type() const {
    return IntType::theInt;
}

Type* LongConstant::declaredType() const {
    return LongType::theLong;
}
Type* LongConstant::type() const {
    return LongType::theLong;
}

Type* FloatConstant::declaredType() const {
    return FloatType::theFloat;
}
Type* FloatConstant::type() const {
    return FloatType::theFloat;
}

Type* DoubleConstant::declaredType() const {
    return DoubleType::theDouble;
}
Type* DoubleConstant::type() const {
    return DoubleType::theDouble;
}

Type* CharacterConstant::declaredType() const {
    return CharType::theChar;
}
Type* CharacterConstant::type() const {
    return CharType::theChar;
}

Type* NumberConstant::declaredType() const {
    return NumberType::theNumber;
}
Type* NumberConstant::type() const {
    return NumberType::theNumber;
}
