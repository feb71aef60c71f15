// The expressions of number tests: trees of double values read from a rule
// file, whose records are named "vexor.expr.op." and an operator name. At
// match time the tested property's value is put into the expression's
// variable and the test holds when the result is not 0.
#pragma once

#include <memory>
#include <string>

class ExprVisitor;
class RuleStream;

class Value {
public:
    virtual ~Value();
    // Reads the body of the node's record.
    virtual void readExternal(RuleStream& in) = 0;
    virtual double value() const = 0;
    virtual void accept(ExprVisitor& visitor) = 0;
    // Writes "NYI" on standard output.
    virtual void print() const;

    // One value record: the class name, then the body; none, with the load
    // failed, for a name that is not one of the operators.
    static std::unique_ptr<Value> readFrom(RuleStream& in);
};

class Variable : public Value {
public:
    void readExternal(RuleStream& in) override;
    double value() const override { return value_; }
    void accept(ExprVisitor& visitor) override;
    virtual void setValue(double value) { value_ = value; }
    virtual const std::string& name() const { return name_; }

private:
    // A variable that never gets a value counts as 0.
    double value_ = 0;
    std::string name_;
};

class ConstantValue : public Value {
public:
    void readExternal(RuleStream& in) override;
    double value() const override { return value_; }
    void accept(ExprVisitor& visitor) override;

private:
    double value_ = 0;
};

// The twelve operators of two operands, each evaluating the left operand
// first. A missing operand (a record that failed) counts as not a number.
class BinaryValue : public Value {
public:
    enum Operator { Sum, Difference, Product, Quotient, EQ, NE, LT, LE, GT, GE, And, Or };

    explicit BinaryValue(Operator op) : op_(op) {}
    void readExternal(RuleStream& in) override;
    double value() const override;
    void accept(ExprVisitor& visitor) override;

    Operator op() const { return op_; }
    Value* left() const { return left_.get(); }
    Value* right() const { return right_.get(); }

private:
    Operator op_;
    std::unique_ptr<Value> left_;
    std::unique_ptr<Value> right_;
};

// An operation per value class; binary nodes call hook and then both
// children, left first, and a constant calls hook only.
class ExprVisitor {
public:
    virtual ~ExprVisitor();
    virtual void visitVariable(Variable& variable);
    virtual void visitBinary(BinaryValue& node);
    virtual void visitConstant(ConstantValue& constant);
    virtual void hook(Value& node);
    virtual void visitChild(Value* child);
    virtual void visitChildren(BinaryValue& node);
};

// Counts the names of an expression's variables, a name equal (ignoring
// case) to the last one counted not counting again, and remembers the last
// variable counted.
class VariableCounter : public ExprVisitor {
public:
    void visitVariable(Variable& variable) override;

    int count() const { return count_; }
    Variable* variable() const { return variable_; }

private:
    int count_ = 0;
    Variable* variable_ = nullptr;
};

// The expression of a number test: a name and the root value.
class Expr {
public:
    virtual ~Expr();
    virtual void readExternal(RuleStream& in);

    const std::string& name() const { return name_; }
    Value* value() const { return value_.get(); }
    // Neither a value nor a name.
    bool empty() const { return value_ == nullptr && name_.empty(); }

private:
    std::string name_;
    std::unique_ptr<Value> value_;
};
