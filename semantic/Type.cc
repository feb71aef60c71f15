#include "semantic/Type.h"

#include "frontend/Identifier.h"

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

bool Type::isA(int category) const {
    return category == NodeCategory::Type;
}

bool Type::isAssignableFrom(Node*) {
    return false;
}

bool Type::isCastableTo(Type*) {
    return false;
}

int Type::invocationDistance(Node*) {
    return -1;
}

bool PrimitiveType::isA(int category) const {
    return category == NodeCategory::Primitive || Type::isA(category);
}

bool IntegralType::isA(int category) const {
    return category == NodeCategory::Integral || PrimitiveType::isA(category);
}

bool FloatingType::isA(int category) const {
    return category == NodeCategory::Floating || PrimitiveType::isA(category);
}

bool ReferenceType::isA(int category) const {
    return category == NodeCategory::Reference || Type::isA(category);
}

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
