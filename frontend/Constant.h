// Literal nodes. The texts of literals live in the string pool; the boolean
// literals and the null literal are shared objects that live for the whole
// process, outside the node pool.
#pragma once

#include "frontend/Node.h"
#include "frontend/visit.h"

#include <cstdint>

// A literal's text comes from the string pool, which a reset clears.
class ConstantNode : public Node {
public:
    LINTARA_NO_TEARDOWN_AT_RESET
    constexpr ConstantNode() = default;
    bool isA(int category) const override;
};

class BooleanConstant : public ConstantNode {
public:
    constexpr explicit BooleanConstant(bool value) : value_(value) {}
    int kind() const override { return NodeKind::BooleanConstant; }
    void accept(Visitor& v) override { v.visitBooleanConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;

    bool value() const { return value_; }
    void setValue(bool value) { value_ = value; }

    // The literals true and false.
    static BooleanConstant* const theTrue;
    static BooleanConstant* const theFalse;

private:
    bool value_;
};

class NullConstant : public ConstantNode {
public:
    constexpr NullConstant() = default;
    int kind() const override { return NodeKind::NullConstant; }
    void accept(Visitor& v) override { v.visitNullConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;

    static NullConstant* const theNull;
};

// A literal kept as written. Setting the text returns the previous one to the
// string pool and stores a copy of the new one.
class TextConstantNode : public ConstantNode {
public:
    explicit TextConstantNode(const char16_t* text) : text_(NodePool::copyText(text)) {}
    ~TextConstantNode() override;

    const char16_t* text() const { return text_; }
    void setText(const char16_t* text);

private:
    char16_t* text_;
};

class IntConstant : public TextConstantNode {
public:
    IntConstant(int32_t value, const char16_t* text) : TextConstantNode(text), value_(value) {}
    int kind() const override { return NodeKind::IntConstant; }
    void accept(Visitor& v) override { v.visitIntConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;

    int32_t value() const { return value_; }
    void setValue(int32_t value) { value_ = value; }

private:
    int32_t value_;
};

class LongConstant : public TextConstantNode {
public:
    explicit LongConstant(const char16_t* text) : TextConstantNode(text) {}
    int kind() const override { return NodeKind::LongConstant; }
    void accept(Visitor& v) override { v.visitLongConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;
};

class FloatConstant : public TextConstantNode {
public:
    explicit FloatConstant(const char16_t* text) : TextConstantNode(text) {}
    int kind() const override { return NodeKind::FloatConstant; }
    void accept(Visitor& v) override { v.visitFloatConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;
};

class DoubleConstant : public TextConstantNode {
public:
    explicit DoubleConstant(const char16_t* text) : TextConstantNode(text) {}
    int kind() const override { return NodeKind::DoubleConstant; }
    void accept(Visitor& v) override { v.visitDoubleConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;
};

class CharacterConstant : public TextConstantNode {
public:
    CharacterConstant(char16_t value, const char16_t* text)
        : TextConstantNode(text), value_(value) {}
    int kind() const override { return NodeKind::CharacterConstant; }
    void accept(Visitor& v) override { v.visitCharacterConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;

    char16_t value() const { return value_; }
    void setValue(char16_t value) { value_ = value; }

private:
    char16_t value_;
};

// A string literal; its text keeps the quotes and escapes as written. Its type
// is the class node of String, given by the parser.
class StringConstant : public TextConstantNode {
public:
    StringConstant(const char16_t* text, Type* type) : TextConstantNode(text), type_(type) {}
    int kind() const override { return NodeKind::StringConstant; }
    void accept(Visitor& v) override { v.visitStringConstant(this); }
    Type* declaredType() const override { return type_; }
    Type* type() const override { return type_; }

    void setType(Type* type) { type_ = type; }

private:
    Type* type_;
};

// Never built; the visitor interface names it.
class NumberConstant : public TextConstantNode {
public:
    explicit NumberConstant(const char16_t* text) : TextConstantNode(text) {}
    int kind() const override { return NodeKind::NumberConstant; }
    void accept(Visitor& v) override { v.visitNumberConstant(this); }
    Type* declaredType() const override;
    Type* type() const override;
};
