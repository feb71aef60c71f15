/*
 * Defines the shared objects for the built-in types and the rules for converting between types.
 * Assignment and argument passing are asked of the target type and take the source expression,
 * because an integer literal is judged by its value and not only by its type; a cast is asked of
 * the source type. An invocation distance is -1 when the argument cannot be passed, and otherwise
 * grows with the number of widening steps, so a smaller one is a closer match. The rules compare
 * node kinds and categories, and a scoped type forwards questions about its declaration to the
 * type inside it.
 */
#include "semantic/Type.h"

#include "frontend/Constant.h"
#include "frontend/Identifier.h"
#include "frontend/NodeList.h"
#include "semantic/conversions.h"

namespace {
// Built before anything runs and never in the node pool: the exported
// pointers hold these addresses from load on, whatever order the other
// start-up code runs in, and no pool reset touches them.
constinit UnknownType unknownType;
constinit VoidType voidType;
constinit BooleanType booleanType;
constinit StringType stringType;
constinit CharType charType;
constinit ByteType byteType;
constinit ShortType shortType;
constinit IntType intType;
constinit LongType longType;
constinit FloatType floatType;
constinit DoubleType doubleType;
constinit NumberType numberType;
constinit NullType nullType;
} // namespace

UnknownType* const UnknownType::theUnknown = &unknownType;
VoidType* const VoidType::theVoid = &voidType;
BooleanType* const BooleanType::theBoolean = &booleanType;
StringType* const StringType::theString = &stringType;
CharType* const CharType::theChar = &charType;
ByteType* const ByteType::theByte = &byteType;
ShortType* const ShortType::theShort = &shortType;
IntType* const IntType::theInt = &intType;
LongType* const LongType::theLong = &longType;
FloatType* const FloatType::theFloat = &floatType;
DoubleType* const DoubleType::theDouble = &doubleType;
NumberType* const NumberType::theNumber = &numberType;
NullType* const NullType::theNullType = &nullType;

// The end of the category chain: each override below tests its own category and then asks its
// base, so every type that follows the chain also answers yes to Type.
bool Type::isA(int category) const {
    return category == NodeCategory::Type;
}

// The defaults here and in the next two methods refuse everything, so a type that overrides none
// of them takes no value, casts to nothing and matches no argument.
bool Type::isAssignableFrom(Node*) {
    return false;
}

bool Type::isCastableTo(Type*) {
    return false;
}

int Type::invocationDistance(Node*) {
    return -1;
}

// ---------------------------------------------------------------- conversions

namespace {
// The result is null both for a missing expression and for one that has no type; callers have to
// allow for either.
Type* typeOf(Node* expression) {
    return expression ? expression->type() : nullptr;
}

// The integer literal that the expression is, or none.
IntConstant* literalOf(Node* expression) {
    return expression && expression->kind() == NodeKind::IntConstant
               ? static_cast<IntConstant*>(expression)
               : nullptr;
}

bool isKind(Type* type, int kind) {
    return type != nullptr && type->kind() == kind;
}

bool isIntegral(Type* type) {
    return type != nullptr && type->isA(NodeCategory::Integral);
}

bool isFloating(Type* type) {
    return type != nullptr && type->isA(NodeCategory::Floating);
}

bool isNumeric(Type* type) {
    return isIntegral(type) || isFloating(type);
}

// The widening steps from a primitive source kind to a numeric target, one
// row per target: byte, char, short, int, long, float, double; -1 where no
// widening leads.
struct WideningRow {
    // The rows below are filled by position, so reordering these fields would silently change the
    // distances.
    int fromByte, fromChar, fromShort, fromInt, fromLong, fromFloat, fromDouble;
};

int widening(Type* source, const WideningRow& row) {
    if (source == nullptr)
        return -1;
    switch (source->kind()) {
    case NodeKind::ByteType:
        return row.fromByte;
    case NodeKind::CharType:
        return row.fromChar;
    case NodeKind::ShortType:
        return row.fromShort;
    case NodeKind::IntType:
        return row.fromInt;
    case NodeKind::LongType:
        return row.fromLong;
    case NodeKind::FloatType:
        return row.fromFloat;
    case NodeKind::DoubleType:
        return row.fromDouble;
    default:
        return -1;
    }
}

// Each wider target adds one step to every source that already reached the one before: a byte is 2
// from int, 3 from long, 4 from float and 5 from double. Byte is one step further than short, as
// it passes through short on the way. Narrowing is -1.
constexpr WideningRow toInt{2, 1, 1, 0, -1, -1, -1};
constexpr WideningRow toLong{3, 2, 2, 1, 0, -1, -1};
constexpr WideningRow toFloat{4, 3, 3, 2, 1, 0, -1};
constexpr WideningRow toDouble{5, 4, 4, 3, 2, 1, 0};

// An integer literal passed for a byte, char or short parameter: the literal's
// own type is int, so the distance is the base; one more for any other type.
int literalDistance(IntegralType* target, IntConstant* literal, int base) {
    Type* type = literal->type();
    // The value decides before the distance does: a literal that does not fit the target is no
    // match, whatever its type.
    if (type == nullptr || !target->fitsConstant(literal->value()))
        return -1;
    // For an int literal that fits them all, an int parameter is at distance 0 by the widening
    // table, short at 1, and byte and char both at 2.
    return isKind(type, NodeKind::IntType) ? base : base + 1;
}
} // namespace

bool BooleanType::isAssignableFrom(Node* expression) {
    return isKind(typeOf(expression), NodeKind::BooleanType);
}

bool BooleanType::isCastableTo(Type* target) {
    return isKind(target, NodeKind::BooleanType);
}

int BooleanType::invocationDistance(Node* expression) {
    return isKind(typeOf(expression), NodeKind::BooleanType) ? 0 : -1;
}

// Any expression can be assigned to a string, whereas invocationDistance below matches only an
// argument that is already a string.
bool StringType::isAssignableFrom(Node*) {
    return true;
}

bool StringType::isCastableTo(Type* target) {
    return target != nullptr;
}

int StringType::invocationDistance(Node* expression) {
    return isKind(typeOf(expression), NodeKind::StringType) ? 0 : -1;
}

// Casts between numeric types are allowed in both directions, so narrowing needs no test of the
// value here.
bool IntegralType::isCastableTo(Type* target) {
    return isNumeric(target);
}

bool FloatingType::isCastableTo(Type* target) {
    return isNumeric(target);
}

// Only integer literals are range-tested: any other int expression is
// assignable to byte, char and short without a cast.
bool ByteType::isAssignableFrom(Node* expression) {
    Type* type = typeOf(expression);
    if (type == nullptr)
        return false;
    // The literal has to be tested before the kinds: its type is normally int, which the last line
    // accepts without looking at the value.
    if (IntConstant* literal = literalOf(expression))
        return fitsConstant(literal->value());
    return isKind(type, NodeKind::ByteType) || isKind(type, NodeKind::IntType);
}

int ByteType::invocationDistance(Node* expression) {
    if (IntConstant* literal = literalOf(expression))
        return literalDistance(this, literal, 2);
    // Passing an argument is stricter than assigning: an int variable is assignable to a byte but
    // gives -1 here.
    return isKind(typeOf(expression), NodeKind::ByteType) ? 0 : -1;
}

bool CharType::isAssignableFrom(Node* expression) {
    Type* type = typeOf(expression);
    if (type == nullptr)
        return false;
    if (IntConstant* literal = literalOf(expression))
        return fitsConstant(literal->value());
    // Byte and short values are refused, since neither widens to char.
    return isKind(type, NodeKind::CharType) || isKind(type, NodeKind::IntType);
}

int CharType::invocationDistance(Node* expression) {
    if (IntConstant* literal = literalOf(expression))
        return literalDistance(this, literal, 2);
    return isKind(typeOf(expression), NodeKind::CharType) ? 0 : -1;
}

bool ShortType::isAssignableFrom(Node* expression) {
    Type* type = typeOf(expression);
    if (type == nullptr)
        return false;
    if (IntConstant* literal = literalOf(expression))
        return fitsConstant(literal->value());
    // Byte is accepted because it widens to short; char is not in the list and is refused.
    return isKind(type, NodeKind::ByteType) || isKind(type, NodeKind::ShortType) ||
           isKind(type, NodeKind::IntType);
}

int ShortType::invocationDistance(Node* expression) {
    // The base is 1, where byte and char use 2, so an int literal that fits all three prefers the
    // short parameter.
    if (IntConstant* literal = literalOf(expression))
        return literalDistance(this, literal, 1);
    Type* type = typeOf(expression);
    if (isKind(type, NodeKind::ShortType))
        return 0;
    return isKind(type, NodeKind::ByteType) ? 1 : -1;
}

bool IntType::isAssignableFrom(Node* expression) {
    Type* type = typeOf(expression);
    // Long is the one integral type excluded, as it would have to be narrowed.
    return isIntegral(type) && !isKind(type, NodeKind::LongType);
}

int IntType::invocationDistance(Node* expression) {
    return widening(typeOf(expression), toInt);
}

bool LongType::isAssignableFrom(Node* expression) {
    return isIntegral(typeOf(expression));
}

int LongType::invocationDistance(Node* expression) {
    return widening(typeOf(expression), toLong);
}

bool FloatType::isAssignableFrom(Node* expression) {
    Type* type = typeOf(expression);
    // Every integral type is accepted, long included; a double is refused.
    return isKind(type, NodeKind::FloatType) || isIntegral(type);
}

int FloatType::invocationDistance(Node* expression) {
    return widening(typeOf(expression), toFloat);
}

bool DoubleType::isAssignableFrom(Node* expression) {
    return isNumeric(typeOf(expression));
}

int DoubleType::invocationDistance(Node* expression) {
    return widening(typeOf(expression), toDouble);
}

bool NumberType::isAssignableFrom(Node* expression) {
    return isNumeric(typeOf(expression));
}

int NumberType::invocationDistance(Node* expression) {
    Type* type = typeOf(expression);
    // A source other than a number is measured as if the parameter were a double, so an int is at
    // distance 3 and a double at 0.
    return isKind(type, NodeKind::NumberType) ? 0 : widening(type, toDouble);
}

// The null literal, an array initializer whose items all fit the component,
// or an array-typed value whose component fits.
bool ArrayType::isAssignableFrom(Node* expression) {
    if (expression == nullptr || component_ == nullptr)
        return false;
    if (expression->kind() == NodeKind::NullConstant)
        return true;
    if (expression->kind() == NodeKind::InitializerList) {
        // Each item goes through the component's own rule, so a literal in a byte array is
        // range-tested, and a nested list is checked by the inner array type in turn. Cells
        // without an item are skipped.
        for (auto* cell = static_cast<InitializerList*>(expression); cell != nullptr;
             cell = cell->next()) {
            if (cell->item() != nullptr && !component_->isAssignableFrom(cell->item()))
                return false;
        }
        return true;
    }
    // Assigning int[][] to int[][] shows the path: the component int[] is not primitive, so it is
    // asked about the source type itself, whose type() is int[]. There the component is the
    // primitive int, and the two element kinds are compared.
    Type* type = expression->type();
    if (type == nullptr)
        return false;
    // A type stands for an expression of its component type, so the
    // component's own rule measures the source's component.
    if (!component_->isA(NodeCategory::Primitive))
        return component_->isAssignableFrom(type);
    if (type->kind() != NodeKind::ArrayType)
        return false;
    Type* sourceComponent = static_cast<ArrayType*>(type)->component();
    // Primitive elements must be of the same kind: a byte widens to an int, but a byte array is
    // not assignable to an int array.
    return sourceComponent != nullptr && sourceComponent->kind() == component_->kind();
}

bool ArrayType::isCastableTo(Type* target) {
    if (target == nullptr || component_ == nullptr)
        return false;
    if (target->kind() == NodeKind::ArrayType) {
        Type* targetComponent = static_cast<ArrayType*>(target)->component();
        if (targetComponent == nullptr)
            return false;
        // Primitive elements must match exactly, while other components recurse, so casting an
        // array of arrays is decided at the innermost level.
        if (component_->isA(NodeCategory::Primitive))
            return targetComponent->kind() == component_->kind();
        return component_->isCastableTo(targetComponent);
    }
    if (target->kind() == NodeKind::NullType)
        return true;
    if (target->isA(NodeCategory::Reference)) {
        // Cloneable is tested first because it is an interface, and the interface test just below
        // would refuse it.
        if (isJavaLangCloneable(target))
            return true;
        auto* reference = static_cast<ReferenceType*>(target);
        if (reference->isInterface() || reference->hasModifier(JavaModifiers::Final))
            return false;
        // Of the classes that are neither interfaces nor final, only Object can hold an array.
        return isJavaLangObject(target);
    }
    return false;
}

// Follows the same path as isAssignableFrom but has no case for initializer lists. The null
// literal counts as an exact match, as do equal primitive elements.
int ArrayType::invocationDistance(Node* expression) {
    if (expression == nullptr || component_ == nullptr)
        return -1;
    if (expression->kind() == NodeKind::NullConstant)
        return 0;
    Type* type = expression->type();
    if (type == nullptr)
        return -1;
    // As in isAssignableFrom, the source type stands in for an expression of its component type,
    // so the distance between arrays of references is that between their components.
    if (!component_->isA(NodeCategory::Primitive))
        return component_->invocationDistance(type);
    if (type->kind() != NodeKind::ArrayType)
        return -1;
    Type* sourceComponent = static_cast<ArrayType*>(type)->component();
    return sourceComponent != nullptr && sourceComponent->kind() == component_->kind() ? 0 : -1;
}

bool ReferenceType::isAssignableFrom(Node* expression) {
    Type* type = typeOf(expression);
    if (type == nullptr)
        return false;
    if (type->kind() == NodeKind::NullType)
        return true;
    // Object accepts every reference type, whatever isSubtype answers for the pair.
    if (type->isA(NodeCategory::Reference))
        return isSubtype(type, this) || isJavaLangObject(this);
    if (type->kind() == NodeKind::ArrayType)
        return isJavaLangObject(this) || isJavaLangCloneable(this);
    return false;
}

bool ReferenceType::isCastableTo(Type* target) {
    if (target == nullptr)
        return false;
    if (target->kind() == NodeKind::NullType)
        return true;
    if (target->isA(NodeCategory::Reference)) {
        auto* reference = static_cast<ReferenceType*>(target);
        // A cast to an interface fails only for a final class that does not implement it; a class
        // that is not final may have a subclass that does.
        if (reference->isInterface())
            return isInterface() || !hasModifier(JavaModifiers::Final) || isSubtype(this, target);
        // A final target has no subclasses, so the value can be of that type only if the target is
        // itself a subtype of this one: Object casts to String, but an unrelated class does not.
        if (reference->hasModifier(JavaModifiers::Final))
            return isSubtype(target, this);
        // The target is a class that is not final here, and some subclass of it may implement this
        // interface.
        if (isInterface())
            return true;
        if (hasModifier(JavaModifiers::Final))
            return isSubtype(this, target);
        // Two ordinary classes must lie on one inheritance line, in either direction, because no
        // object can belong to two unrelated classes.
        return isSubtype(this, target) || isSubtype(target, this);
    }
    if (target->kind() == NodeKind::ArrayType) {
        // An array is an instance of no ordinary class but Object, so that is the only class that
        // can be cast down to one.
        if (isInterface() || hasModifier(JavaModifiers::Final))
            return false;
        return isJavaLangObject(this);
    }
    return false;
}

int ReferenceType::invocationDistance(Node* expression) {
    // The source comes first and the target second, the same order that isSubtype takes.
    return referenceDistance(typeOf(expression), this);
}

bool NullType::isAssignableFrom(Node* expression) {
    return isKind(typeOf(expression), NodeKind::NullType);
}

bool NullType::isCastableTo(Type* target) {
    return target != nullptr;
}

int NullType::invocationDistance(Node* expression) {
    Type* type = typeOf(expression);
    return type != nullptr && type->isA(NodeCategory::Reference) ? 0 : -1;
}

// ---------------------------------------------------------------- categories

bool PrimitiveType::isA(int category) const {
    return category == NodeCategory::Primitive || Type::isA(category);
}

// The categories nest: an integral type asked for Primitive fails its own test and gets yes from
// PrimitiveType, so it is Integral, Primitive and Type at once.
bool IntegralType::isA(int category) const {
    return category == NodeCategory::Integral || PrimitiveType::isA(category);
}

bool FloatingType::isA(int category) const {
    return category == NodeCategory::Floating || PrimitiveType::isA(category);
}

bool ReferenceType::isA(int category) const {
    return category == NodeCategory::Reference || Type::isA(category);
}

// Checks the category before the cast, since the inner type may be missing or may not be a
// reference. All the forwarding methods below go through here and fall back to an empty answer
// when it returns null.
ReferenceType* ScopedType::innerReference() const {
    return inner_ != nullptr && inner_->isA(NodeCategory::Reference)
               ? static_cast<ReferenceType*>(inner_)
               : nullptr;
}

bool ScopedType::isInterface() {
    ReferenceType* inner = innerReference();
    return inner ? inner->isInterface() : false;
}

NodeList* ScopedType::members() {
    ReferenceType* inner = innerReference();
    return inner ? inner->members() : nullptr;
}

UserTypeList* ScopedType::interfaces() {
    ReferenceType* inner = innerReference();
    return inner ? inner->interfaces() : nullptr;
}

// With no inner reference type nothing is offered to the client, and false lets the caller go on
// searching elsewhere.
bool ScopedType::lookup(Identifier* name, LookupClient& client) {
    ReferenceType* inner = innerReference();
    return inner ? inner->lookup(name, client) : false;
}

PackageDecl* ScopedType::package() {
    ReferenceType* inner = innerReference();
    return inner ? inner->package() : nullptr;
}

Identifier* ScopedType::name() {
    ReferenceType* inner = innerReference();
    return inner ? inner->name() : nullptr;
}

bool ScopedType::hasModifier(uint32_t flag) {
    ReferenceType* inner = innerReference();
    return inner ? inner->hasModifier(flag) : false;
}

// The flag is set on the inner type itself, so everything else that refers to that type sees it;
// without an inner reference type it is dropped.
void ScopedType::setModifer(JavaModifiers::Modifier flag) {
    if (ReferenceType* inner = innerReference())
        inner->setModifer(flag);
}

void ScopedType::setModifer(JavaModifiers modifiers) {
    if (ReferenceType* inner = innerReference())
        inner->setModifer(modifiers);
}

JavaModifiers ScopedType::getModifiers() {
    ReferenceType* inner = innerReference();
    return inner ? inner->getModifiers() : JavaModifiers();
}

Identifier* NullType::name() {
    // Interned on each call: a cached identifier would not survive a reset of
    // the identifier table.
    return Identifier::intern(u"");
}
