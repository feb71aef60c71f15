/*
 * Finds plain assignments whose value is a binary operation on the assigned target itself, and
 * names the abbreviated operator to use. visitCompoundStmt records the statement's position before
 * it walks the expression, since visitModifyExpr reports at that position. The operator then
 * decides where the target may stand: on either side, on the left alone, or anywhere in a chain of
 * "+".
 */
#include "rules/Rule65Visitor.h"

#include "frontend/Identifier.h"
#include "frontend/javanode.h"
#include "semantic/Type.h"

#include <string_view>
#include <vector>

Rule65Visitor::Rule65Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Use abbreviated assignment operator");
    ruleNumber("44");
    severity("I");
}

namespace {

// A class from the class path other than the number wrappers: "+" on it is
// a concatenation, where only the left side is the target's own value.
bool concatenatesOnTheRight(Type* type) {
    // Without a known type both sides of a "+" stay open to the search.
    if (type == nullptr || type->kind() != NodeKind::RemoteUserType)
        return false;
    Identifier* name = type->getID();
    // A class whose name cannot be read is treated as concatenating, which narrows the search.
    if (name == nullptr || name->simpleName() == nullptr)
        return true;
    static const std::u16string_view numbers[] = {u"Integer", u"Double", u"Byte",
                                                  u"Float",   u"Long",   u"Short"};
    const std::u16string_view simple(name->simpleName());
    for (std::u16string_view number : numbers)
        if (simple == number)
            return false;
    return true;
}

// A kind that is not listed gives "+=", so call this with an operator that visitModifyExpr has
// matched.
const char* abbreviation(int kind) {
    switch (kind) {
    case NodeKind::MinusExpr:
        return "-=";
    case NodeKind::MultExpr:
        return "*=";
    case NodeKind::DivExpr:
        return "/=";
    case NodeKind::ModExpr:
        return "%=";
    case NodeKind::LShiftExpr:
        return "<<=";
    case NodeKind::RShiftExpr:
        return ">>=";
    case NodeKind::ZeroRShiftExpr:
        return ">>>=";
    case NodeKind::BitIorExpr:
        return "|=";
    case NodeKind::BitXorExpr:
        return "^=";
    case NodeKind::BitAndExpr:
        return "&=";
    default:
        return "+=";
    }
}

} // namespace

void Rule65Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    ParentScope parent(*this, stmt);
    setSourceInfo(stmt->sourceInfo());
    if (Node* expression = stmt->expression())
        expression->accept(*this);
}

// A chain a + b - c + ... is searched with a stack of its nodes, not by
// recursion: a long chain costs no stack.
bool Rule65Visitor::inPlusChain(Node* chain, Node* target, bool leftSideOnly) const {
    // The cast is unchecked: the caller must pass a binary node.
    std::vector<BinaryExprNode*> pending{static_cast<BinaryExprNode*>(chain)};
    while (!pending.empty()) {
        BinaryExprNode* node = pending.back();
        pending.pop_back();
        Node* sides[] = {node->left(), nullptr};
        // With leftSideOnly, s = s + "a" + "b" is found by going left twice, while s = "a" + s is
        // not. The right side of a "-" is left out because x = a - x has no abbreviated form.
        if (!leftSideOnly && node->kind() == NodeKind::PlusExpr)
            sides[1] = node->right();
        for (Node* side : sides) {
            if (side == nullptr)
                continue;
            // Just "+" nodes are entered, so x = a + (x - b) is not found. Other operands are
            // compared by address: the target matches where the tree holds the very same node.
            if (side->kind() == NodeKind::PlusExpr)
                pending.push_back(static_cast<BinaryExprNode*>(side));
            else if (side == target)
                return true;
        }
    }
    return false;
}

void Rule65Visitor::visitModifyExpr(ModifyExpr* expr) {
    Node* target = expr->left();
    Node* value = expr->right();
    // The category test is what makes the cast below valid.
    if (target == nullptr || value == nullptr || !value->isA(NodeCategory::Binary))
        return;
    auto* operation = static_cast<BinaryExprNode*>(value);
    const bool leftSideOnly = concatenatesOnTheRight(expr->type());
    int kind = operation->kind();
    bool found = false;
    switch (kind) {
    case NodeKind::PlusExpr:
        found = inPlusChain(operation, target, leftSideOnly);
        break;
    case NodeKind::MinusExpr:
        found = operation->left() == target;
        if (!found) {
            // x = x - a has matched already as "-=". For x = x + a - b the left side is a "+"
            // node, so the chain is searched and the report names "+=", as kind is changed with
            // it.
            kind = NodeKind::PlusExpr;
            found = inPlusChain(operation, target, leftSideOnly);
        }
        break;
    case NodeKind::MultExpr:
    case NodeKind::BitIorExpr:
    case NodeKind::BitXorExpr:
    case NodeKind::BitAndExpr:
        // These operators give the same result with their operands swapped, so x = 2 * x matches
        // as well as x = x * 2.
        found = operation->right() == target || operation->left() == target;
        break;
    case NodeKind::DivExpr:
    case NodeKind::ModExpr:
    case NodeKind::LShiftExpr:
    case NodeKind::RShiftExpr:
    case NodeKind::ZeroRShiftExpr:
        // Order matters here: x = x / 2 can be abbreviated, x = 2 / x cannot.
        found = operation->left() == target;
        break;
    default:
        break;
    }
    if (!found)
        return;
    warningAtStatement(std::string("Use the abbreviated assignment operator ") +
                       abbreviation(kind));
}
