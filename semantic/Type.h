// The type nodes: every type is a node with a kind code, categories and a
// visit operation of its own, and can stand in the tree wherever a type is
// written. The primitive, null and unknown types are process-wide singletons
// compared by identity; they live outside the node pool and survive its
// resets.
#pragma once

#include "frontend/Node.h"
#include "frontend/visit.h"
#include "semantic/JavaModifiers.h"

#include <cstdint>

class Identifier;
class LookupClient;
class NodeList;
class PackageDecl;
class UserTypeList;

class Type : public Node {
public:
    constexpr Type() = default;
    bool isA(int category) const override;

    // The defaults are the answers of the unknown and void types: never.
    //
    // May the expression be assigned to (or initialise) a variable of this
    // type?
    virtual bool isAssignableFrom(Node* expression);
    // May a value of this type be cast to the target?
    virtual bool isCastableTo(Type* target);
    // Widening steps from the argument to a parameter of this type: 0 for an
    // exact match, -1 when not convertible.
    virtual int invocationDistance(Node* expression);
};

class UnknownType : public Type {
public:
    constexpr UnknownType() = default;
    int kind() const override { return NodeKind::UnknownType; }
    void accept(Visitor& v) override { v.visitUnknownType(this); }

    static UnknownType* const theUnknown;
};

// Never built; it shares the kind of the unknown type.
class UndefinedType : public UnknownType {
public:
    constexpr UndefinedType() = default;
    void accept(Visitor& v) override { v.visitUndefinedType(this); }
};

class VoidType : public Type {
public:
    constexpr VoidType() = default;
    int kind() const override { return NodeKind::VoidType; }
    void accept(Visitor& v) override { v.visitVoidType(this); }

    static VoidType* const theVoid;
};

// An array type: int[][] is an array of an array of int. For an allocation
// the dimension expression is kept; it is none for empty brackets. Its type
// operations answer the component, so an array type can stand where an
// expression is expected. A type, but not a reference type by isA.
class ArrayType : public Type {
public:
    explicit ArrayType(Type* component, Node* dimension = nullptr)
        : dimension_(dimension), component_(component) {}
    int kind() const override { return NodeKind::ArrayType; }
    void accept(Visitor& v) override { v.visitArrayType(this); }
    Type* declaredType() const override { return component_; }
    Type* type() const override { return component_; }
    bool isAssignableFrom(Node* expression) override;
    bool isCastableTo(Type* target) override;
    int invocationDistance(Node* expression) override;

    Node* dimension() const { return dimension_; }
    void setDimension(Node* dimension) { dimension_ = dimension; }
    Type* component() const { return component_; }
    void setComponent(Type* component) { component_ = component; }

private:
    Node* dimension_;
    Type* component_;
};

// ---------------------------------------------------------------- primitive

class PrimitiveType : public Type {
public:
    constexpr PrimitiveType() = default;
    bool isA(int category) const override;
};

class BooleanType : public PrimitiveType {
public:
    constexpr BooleanType() = default;
    int kind() const override { return NodeKind::BooleanType; }
    void accept(Visitor& v) override { v.visitBooleanType(this); }
    bool isAssignableFrom(Node* expression) override;
    bool isCastableTo(Type* target) override;
    int invocationDistance(Node* expression) override;

    static BooleanType* const theBoolean;
};

// Exists beside the Java types; nothing in Java analysis is typed with it
// (java.lang.String is a class type).
class StringType : public PrimitiveType {
public:
    constexpr StringType() = default;
    int kind() const override { return NodeKind::StringType; }
    void accept(Visitor& v) override { v.visitStringType(this); }
    bool isAssignableFrom(Node* expression) override;
    bool isCastableTo(Type* target) override;
    int invocationDistance(Node* expression) override;

    static StringType* const theString;
};

class IntegralType : public PrimitiveType {
public:
    constexpr IntegralType() = default;
    bool isA(int category) const override;
    // To any integral or floating type.
    bool isCastableTo(Type* target) override;
    // char 0 to 65535, byte -128 to 127, short -32768 to 32767, int and long
    // every value.
    virtual bool fitsConstant(int) const { return true; }
};

class CharType : public IntegralType {
public:
    constexpr CharType() = default;
    int kind() const override { return NodeKind::CharType; }
    void accept(Visitor& v) override { v.visitCharType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;
    bool fitsConstant(int value) const override { return value >= 0 && value <= 65535; }

    static CharType* const theChar;
};

class ByteType : public IntegralType {
public:
    constexpr ByteType() = default;
    int kind() const override { return NodeKind::ByteType; }
    void accept(Visitor& v) override { v.visitByteType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;
    bool fitsConstant(int value) const override { return value >= -128 && value <= 127; }

    static ByteType* const theByte;
};

class ShortType : public IntegralType {
public:
    constexpr ShortType() = default;
    int kind() const override { return NodeKind::ShortType; }
    void accept(Visitor& v) override { v.visitShortType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;
    bool fitsConstant(int value) const override { return value >= -32768 && value <= 32767; }

    static ShortType* const theShort;
};

class IntType : public IntegralType {
public:
    constexpr IntType() = default;
    int kind() const override { return NodeKind::IntType; }
    void accept(Visitor& v) override { v.visitIntType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;

    static IntType* const theInt;
};

class LongType : public IntegralType {
public:
    constexpr LongType() = default;
    int kind() const override { return NodeKind::LongType; }
    void accept(Visitor& v) override { v.visitLongType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;

    static LongType* const theLong;
};

class FloatingType : public PrimitiveType {
public:
    constexpr FloatingType() = default;
    bool isA(int category) const override;
    // To any integral or floating type.
    bool isCastableTo(Type* target) override;
};

class FloatType : public FloatingType {
public:
    constexpr FloatType() = default;
    int kind() const override { return NodeKind::FloatType; }
    void accept(Visitor& v) override { v.visitFloatType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;

    static FloatType* const theFloat;
};

class DoubleType : public FloatingType {
public:
    constexpr DoubleType() = default;
    int kind() const override { return NodeKind::DoubleType; }
    void accept(Visitor& v) override { v.visitDoubleType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;

    static DoubleType* const theDouble;
};

// Exists beside the Java types, like StringType.
class NumberType : public FloatingType {
public:
    constexpr NumberType() = default;
    int kind() const override { return NodeKind::NumberType; }
    void accept(Visitor& v) override { v.visitNumberType(this); }
    bool isAssignableFrom(Node* expression) override;
    int invocationDistance(Node* expression) override;

    static NumberType* const theNumber;
};

// ---------------------------------------------------------------- reference

// Reference types answer the class operations: class and interface types
// from their own data, a scoped type for its inner type, the null type as an
// empty class.
class ReferenceType : public Type {
public:
    constexpr ReferenceType() = default;
    bool isA(int category) const override;
    // The rules of class and interface types; a scoped type applies them to
    // its inner type.
    bool isAssignableFrom(Node* expression) override;
    bool isCastableTo(Type* target) override;
    int invocationDistance(Node* expression) override;

    virtual bool isInterface() = 0;
    // Field, method, constructor, initializer and nested type declarations.
    virtual NodeList* members() = 0;
    // The interfaces a class implements or an interface extends.
    virtual UserTypeList* interfaces() = 0;
    // Offers every declaration of that name the type can see to the client,
    // stopping when the client is done; answers the client's last verdict.
    virtual bool lookup(Identifier* name, LookupClient& client) = 0;
    virtual ReferenceType* superclass() { return nullptr; }
    virtual PackageDecl* package() = 0;
    // The outer type of a qualified type name; none for every other type.
    virtual Type* qualifier() { return nullptr; }
    virtual Identifier* name() = 0;
    // The type itself; a scoped type answers its inner type.
    virtual Type* self() { return this; }
    virtual bool hasModifier(uint32_t flag) = 0;
    virtual void setModifer(JavaModifiers::Modifier flag) = 0;
    virtual void setModifer(JavaModifiers modifiers) = 0;
    virtual JavaModifiers getModifiers() = 0;
};

// A qualified type name Outer.Inner. Answers every class operation as its
// inner type, except: no superclass, the outer type as qualifier, no name of
// its own (getID).
class ScopedType : public ReferenceType {
public:
    // The outer part is a type, or the package or member access that
    // qualifies the name.
    ScopedType(Node* outer, Type* inner) : outer_(outer), inner_(inner) {}
    int kind() const override { return NodeKind::ScopedType; }
    void accept(Visitor& v) override { v.visitScopedType(this); }
    Type* declaredType() const override { return inner_; }
    Type* type() const override { return inner_; }

    bool isInterface() override;
    NodeList* members() override;
    UserTypeList* interfaces() override;
    bool lookup(Identifier* name, LookupClient& client) override;
    ReferenceType* superclass() override { return nullptr; }
    PackageDecl* package() override;
    // The outer part when it is a type.
    Type* qualifier() override {
        return outer_ != nullptr && outer_->isA(NodeCategory::Type) ? static_cast<Type*>(outer_)
                                                                    : nullptr;
    }
    Identifier* name() override;
    Type* self() override { return inner_; }
    bool hasModifier(uint32_t flag) override;
    void setModifer(JavaModifiers::Modifier flag) override;
    void setModifer(JavaModifiers modifiers) override;
    JavaModifiers getModifiers() override;

    Node* outer() const { return outer_; }
    void setOuter(Node* outer) { outer_ = outer; }
    Type* inner() const { return inner_; }
    void setInner(Type* inner) { inner_ = inner; }

private:
    ReferenceType* innerReference() const;

    Node* outer_;
    Type* inner_;
};

// The type of the null literal: as a class type it is empty, and its name is
// the empty text.
class NullType : public ReferenceType {
public:
    constexpr NullType() = default;
    int kind() const override { return NodeKind::NullType; }
    void accept(Visitor& v) override { v.visitNullType(this); }
    bool isAssignableFrom(Node* expression) override;
    // To every type, primitive ones included.
    bool isCastableTo(Type* target) override;
    int invocationDistance(Node* expression) override;

    bool isInterface() override { return false; }
    NodeList* members() override { return nullptr; }
    UserTypeList* interfaces() override { return nullptr; }
    bool lookup(Identifier*, LookupClient&) override { return false; }
    PackageDecl* package() override { return nullptr; }
    Identifier* name() override;
    bool hasModifier(uint32_t) override { return false; }
    void setModifer(JavaModifiers::Modifier) override {}
    void setModifer(JavaModifiers) override {}
    JavaModifiers getModifiers() override { return JavaModifiers(); }

    static NullType* const theNullType;
};

// Never built; the visitor interface names it.
class EcmaObjectType : public Type {
public:
    constexpr EcmaObjectType() = default;
    int kind() const override { return NodeKind::EcmaObjectType; }
    void accept(Visitor& v) override { v.visitEcmaObjectType(this); }
};
