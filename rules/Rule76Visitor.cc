/*
 * Follows expressions down to casts and reports those that narrow a primitive local variable. The
 * statement visitors record where they are before they walk their expression, so that a cast found
 * below has a position to report. narrows decides on the pair of type kinds, and primitiveName
 * supplies the wording for the message.
 */
#include "rules/Rule76Visitor.h"

#include "frontend/javanode.h"

Rule76Visitor::Rule76Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Don't cast primitive datatypes to lower precision");
    ruleNumber("55");
    severity("PV");
}

void Rule76Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    if (Node* expression = stmt->expression()) {
        statement_ = stmt;
        ParentScope parent(*this, stmt);
        expression->accept(*this);
    }
}

void Rule76Visitor::visitReturnStmt(ReturnStmt* stmt) {
    // A bare return has no expression to walk and leaves statement_ as it was.
    if (Node* expression = stmt->expression()) {
        statement_ = stmt;
        ParentScope parent(*this, stmt);
        expression->accept(*this);
    }
}

namespace {

// Whether a value of the variable's type loses precision as the target
// type; char and boolean variables never do here.
bool narrows(int from, int to) {
    // Widening casts, such as int to long, fall through to false. An int of 300 cast to byte
    // becomes 44. Casts from byte and short to char count too, since char is unsigned: a byte of
    // -1 becomes 65535.
    switch (from) {
    case NodeKind::ByteType:
        return to == NodeKind::CharType;
    case NodeKind::ShortType:
        return to == NodeKind::ByteType || to == NodeKind::CharType;
    case NodeKind::IntType:
        return to == NodeKind::ByteType || to == NodeKind::CharType || to == NodeKind::ShortType;
    case NodeKind::LongType:
        return to == NodeKind::ByteType || to == NodeKind::CharType || to == NodeKind::IntType ||
               to == NodeKind::ShortType;
    case NodeKind::FloatType:
        return to == NodeKind::ByteType || to == NodeKind::CharType || to == NodeKind::IntType ||
               to == NodeKind::LongType || to == NodeKind::ShortType;
    case NodeKind::DoubleType:
        return to == NodeKind::ByteType || to == NodeKind::CharType || to == NodeKind::FloatType ||
               to == NodeKind::IntType || to == NodeKind::LongType || to == NodeKind::ShortType;
    default:
        return false;
    }
}

// The default stands for double alone: narrows has already refused the kinds it does not list, and
// the caller words byte itself. A source kind added to narrows needs a case here as well, or it is
// reported as double.
const char* primitiveName(int kind) {
    switch (kind) {
    case NodeKind::ShortType:
        return "short";
    case NodeKind::IntType:
        return "int";
    case NodeKind::LongType:
        return "long";
    case NodeKind::FloatType:
        return "float";
    default:
        return "double";
    }
}

} // namespace

void Rule76Visitor::visitCastExpr(CastExpr* expr) {
    Node* operand = expr->operand();
    if (operand == nullptr)
        return;
    // In (byte) (int) d, with d a double variable, the outer cast holds another cast and is only
    // walked through; the inner one holds the variable and is the one reported.
    if (operand->kind() != NodeKind::VarDecl) {
        ParentScope parent(*this, expr);
        operand->accept(*this);
        return;
    }
    const Node* target = expr->type();
    const Node* source = operand->type();
    if (target == nullptr || source == nullptr)
        return;
    // Before any statement, the enclosing one gives the position.
    setSourceInfo(statement_ != nullptr ? statement_->sourceInfo() : SourceInfo());
    if (!narrows(source->kind(), target->kind()))
        return;
    const std::string name = simpleNameOf(operand);
    positionAtEnclosingStatement();
    // The byte message has always named its target and had no blank.
    if (source->kind() == NodeKind::ByteType)
        warning("Don't cast byte\"" + name + "\" to char");
    else
        warning(std::string("Don't cast ") + primitiveName(source->kind()) + " \"" + name + "\"");
}
