// The values of number-test expressions, read from their records.
#include "tests/userrules/RuleWriter.h"
#include "userrules/Expr.h"
#include "userrules/RuleStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace rulewriter;

namespace {

struct Evaluation {
    std::string name;
    std::string record;
    double x; // the value given to every variable named x
    double expected;
};

// GoogleTest finds this overload by the argument's type and shows the case name instead of the
// fields, whose record holds binary data.
void PrintTo(const Evaluation& c, std::ostream* out) {
    *out << c.name;
}

// Given to x as an input and never used as an expected result, because EXPECT_EQ fails on two
// NaNs.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

std::string op(const std::string& name, const std::string& left, const std::string& right) {
    return binary(name, left, right);
}

// The cases fix an order that differs from C++ comparison: NaN equals itself and ranks above 5, so
// GT and GE give 1 while LT and LE give 0. And and Or take NaN as zero and answer 0 or 1, so Or of
// NaN and 2 is 1, not 2. Arithmetic with x = 2 is 2 * 3 - (2 + 1) = 3.
std::vector<Evaluation> evaluations() {
    const std::string x = variable("x");
    const std::string zeroByZero = op("Quotient", constant(0), constant(0));
    return {
        {"GreaterHolds", op("GT", x, constant(3)), 4, 1},
        {"GreaterFails", op("GT", x, constant(3)), 3, 0},
        {"Arithmetic", op("Difference", op("Product", x, constant(3)), op("Sum", x, constant(1))),
         2, 3},
        {"QuotientByZeroIsInfinite", op("Quotient", constant(1), constant(0)), 0, inf},
        {"InfinityAboveAnyFiniteValue",
         op("GT", op("Quotient", constant(1), constant(0)), constant(1e308)), 0, 1},
        {"EqualNotANumberWithItself", op("EQ", zeroByZero, zeroByZero), 0, 1},
        {"NotEqualNotANumberWithItself", op("NE", zeroByZero, zeroByZero), 0, 0},
        {"NotEqualNumbers", op("NE", x, constant(2)), 3, 1},
        {"LessWithNotANumber", op("LT", x, constant(5)), nan, 0},
        {"AtMostWithNotANumber", op("LE", x, constant(5)), nan, 0},
        {"AtMost", op("LE", x, constant(5)), 5, 1},
        {"GreaterWithNotANumber", op("GT", x, constant(5)), nan, 1},
        {"AtLeastWithNotANumber", op("GE", x, constant(5)), nan, 1},
        {"AtLeast", op("GE", x, constant(5)), 4, 0},
        {"AndWithZeroFirst", op("And", constant(0), zeroByZero), 0, 0},
        {"AndTakesNotANumberAsZero", op("And", constant(1), zeroByZero), 0, 0},
        {"OrTakesNotANumberAsZero", op("Or", zeroByZero, constant(2)), 0, 1},
        {"OrOfZeros", op("Or", constant(0), x), 0, 0},
        {"ConstantAsWritten", constant(-2.25), 0, -2.25},
    };
}

class Expressions : public testing::TestWithParam<Evaluation> {};

TEST_P(Expressions, Evaluate) {
    const Evaluation& c = GetParam();
    RuleStream in(reinterpret_cast<const unsigned char*>(c.record.data()), c.record.size());
    std::unique_ptr<Value> value = Value::readFrom(in);
    ASSERT_FALSE(in.failed()) << in.reason();
    ASSERT_NE(value, nullptr);
    // The reader must use up the record exactly; bytes left over would be taken as the start of
    // the next item in a real rule file.
    EXPECT_EQ(in.remaining(), 0u);
    struct Assign : ExprVisitor {
        double x;
        void visitVariable(Variable& variable) override { variable.setValue(x); }
    } assign;
    assign.x = c.x;
    // The visitor reaches the variables of the whole tree, and must do so before value() is asked
    // for. Records without a variable are unaffected by x.
    value->accept(assign);
    // The comparison is exact, without tolerance, which also lets infinity equal infinity.
    EXPECT_EQ(value->value(), c.expected);
}

// The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, Expressions, testing::ValuesIn(evaluations()),
                         [](const testing::TestParamInfo<Evaluation>& info) {
                             return info.param.name;
                         });

TEST(VariableCounter, CountsChangesOfName) {
    struct Case {
        std::string record;
        int count;
    };
    // A name counts when it differs from the one visited just before, ignoring case: x then X
    // gives 1, while x, y, x gives 3 although only two names occur.
    const Case cases[] = {
        {op("And", op("GT", variable("x"), constant(1)), op("LT", variable("X"), constant(9))), 1},
        {op("Sum", variable("x"), variable("y")), 2},
        {op("Sum", op("Sum", variable("x"), variable("y")), variable("x")), 3},
        {constant(1), 0},
    };
    for (const Case& c : cases) {
        RuleStream in(reinterpret_cast<const unsigned char*>(c.record.data()), c.record.size());
        std::unique_ptr<Value> value = Value::readFrom(in);
        ASSERT_NE(value, nullptr);
        // A fresh counter for each case, so that no count or last name carries over.
        VariableCounter counter;
        value->accept(counter);
        EXPECT_EQ(counter.count(), c.count);
    }
}

} // namespace
