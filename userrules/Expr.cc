/*
 * Reads expression trees from a rule stream and evaluates them as doubles. Value::readFrom reads a
 * class name, makes the matching node and lets it read its own body; a BinaryValue calls readFrom
 * again for its two operands, so the tree is built depth first. Evaluation recurses the same way
 * through value(), with a missing operand taken as not a number. Visitors walk the finished tree
 * through accept.
 */
#include "userrules/Expr.h"

#include "userrules/RuleStream.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view operatorPrefix = "vexor.expr.op.";

struct OperatorName {
    const char* name;
    BinaryValue::Operator op;
};

const OperatorName binaryOperators[] = {
    {"Sum", BinaryValue::Sum},         {"Difference", BinaryValue::Difference},
    {"Product", BinaryValue::Product}, {"Quotient", BinaryValue::Quotient},
    {"EQ", BinaryValue::EQ},           {"NE", BinaryValue::NE},
    {"LT", BinaryValue::LT},           {"LE", BinaryValue::LE},
    {"GT", BinaryValue::GT},           {"GE", BinaryValue::GE},
    {"And", BinaryValue::And},         {"Or", BinaryValue::Or},
};

std::unique_ptr<Value> makeValue(std::string_view name) {
    if (name == "Constant")
        return std::make_unique<ConstantValue>();
    if (name == "Variable")
        return std::make_unique<Variable>();
    for (const OperatorName& entry : binaryOperators)
        if (name == entry.name)
            return std::make_unique<BinaryValue>(entry.op);
    // An unknown name gives null, which readFrom turns into a failed load.
    return nullptr;
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double valueOf(const Value* node) {
    return node == nullptr ? notANumber : node->value();
}

// Not a number counts as 0 where a value is taken as true or false.
bool truth(double value) {
    // The explicit test is needed because in C++ a NaN compares unequal to 0 and would count as
    // true.
    return !std::isnan(value) && value != 0;
}

} // namespace

Value::~Value() = default;

void Value::print() const {
    std::fputs("NYI", stdout);
}

std::unique_ptr<Value> Value::readFrom(RuleStream& in) {
    if (!in.enter())
        return nullptr;
    const std::string className = in.readUTF();
    std::unique_ptr<Value> node;
    // The name must be longer than the prefix: "vexor.expr.op.Sum" leaves "Sum" for makeValue,
    // while the bare prefix is refused.
    if (className.size() > operatorPrefix.size() && className.starts_with(operatorPrefix))
        node = makeValue(std::string_view(className).substr(operatorPrefix.size()));
    if (node == nullptr)
        in.fail("Value::readFrom");
    else
        node->readExternal(in);
    // Reached after a failure too, so every record that was entered is also left.
    in.leave();
    return node;
}

void Variable::readExternal(RuleStream& in) {
    // The record must start with the number 1; otherwise the load fails and the name stays empty.
    if (in.readInt() != 1) {
        in.fail("Variable::readExternal");
        return;
    }
    name_ = in.readUTF();
}

void Variable::accept(ExprVisitor& visitor) {
    visitor.visitVariable(*this);
}

void ConstantValue::readExternal(RuleStream& in) {
    value_ = in.readDouble();
}

void ConstantValue::accept(ExprVisitor& visitor) {
    visitor.visitConstant(*this);
}

void BinaryValue::readExternal(RuleStream& in) {
    left_ = Value::readFrom(in);
    right_ = Value::readFrom(in);
}

double BinaryValue::value() const {
    // The logical operators take the right operand only when they need it.
    if (op_ == And)
        return truth(valueOf(left_.get())) && truth(valueOf(right_.get())) ? 1 : 0;
    if (op_ == Or)
        return truth(valueOf(left_.get())) || truth(valueOf(right_.get())) ? 1 : 0;
    const double l = valueOf(left_.get());
    const double r = valueOf(right_.get());
    // With a NaN on either side EQ, GT and GE give 1 and NE, LT and LE give 0, unlike the plain
    // C++ operators. An EQ whose left operand is missing thus gives 1 whatever the right one is.
    const bool either = std::isnan(l) || std::isnan(r);
    switch (op_) {
    case Sum:
        return l + r;
    case Difference:
        return l - r;
    case Product:
        return l * r;
    case Quotient:
        return l / r;
    case EQ:
        return either || l == r ? 1 : 0;
    case NE:
        return !either && l != r ? 1 : 0;
    case LT:
        return !either && l < r ? 1 : 0;
    case LE:
        return !either && l <= r ? 1 : 0;
    case GT:
        return either || l > r ? 1 : 0;
    case GE:
        return either || l >= r ? 1 : 0;
    case And:
    // Both returned before the switch; they are listed so that it names every operator.
    case Or:
        break;
    }
    return 0;
}

void BinaryValue::accept(ExprVisitor& visitor) {
    visitor.visitBinary(*this);
}

ExprVisitor::~ExprVisitor() = default;

void ExprVisitor::visitVariable(Variable& variable) {
    hook(variable);
}

void ExprVisitor::visitBinary(BinaryValue& node) {
    hook(node);
    visitChildren(node);
}

void ExprVisitor::visitConstant(ConstantValue& constant) {
    hook(constant);
}

void ExprVisitor::hook(Value&) {}

void ExprVisitor::visitChild(Value* child) {
    if (child != nullptr)
        child->accept(*this);
}

void ExprVisitor::visitChildren(BinaryValue& node) {
    visitChild(node.left());
    visitChild(node.right());
}

void VariableCounter::visitVariable(Variable& variable) {
    // Only the last counted name is compared: a, A, a counts 1, but a, b, a counts 3.
    if (variable_ != nullptr && sameIgnoringCase(variable_->name(), variable.name()))
        return;
    ++count_;
    variable_ = &variable;
}

Expr::~Expr() = default;

void Expr::readExternal(RuleStream& in) {
    if (in.readInt() != 1) {
        in.fail("Expr::readExternal");
        return;
    }
    name_ = in.readUTF();
    // The flag says whether a value record follows; without one value_ stays null.
    if (in.readBool())
        value_ = Value::readFrom(in);
}
