/*
 * Finds if statements with an empty then or else branch. visitIfStmt has examine classify the
 * branches and gives at most one warning for the pair of results. For loops, try and if statements
 * examine also walks the branch, which can lead back to visitIfStmt, so warnings inside a branch
 * come before the one for the statement around it.
 */
#include "rules/Rule63Visitor.h"

#include "frontend/javanode.h"

Rule63Visitor::Rule63Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid if-statements with empty body ");
    ruleNumber("42");
    severity("PV");
}

namespace {

// A documentation comment in a block stands in its statement list, but it
// is no statement: a block of comments alone is empty.
bool holdsStatements(BlockStmt* block) {
    // Cells without an item are passed over like the comments.
    for (StmtList* cell = block->statements(); cell != nullptr; cell = cell->next())
        if (cell->item() != nullptr && cell->item()->kind() != NodeKind::DocNode)
            return true;
    return false;
}

} // namespace

Rule63Visitor::Branch Rule63Visitor::examine(Stmt* branch) {
    if (branch == nullptr)
        return Branch::Other;
    switch (branch->kind()) {
    case NodeKind::BlockStmt:
        return holdsStatements(static_cast<BlockStmt*>(branch)) ? Branch::NonEmpty : Branch::Empty;
    case NodeKind::CompoundStmt:
        return isEmptyStatement(branch) ? Branch::Empty : Branch::NonEmpty;
    case NodeKind::DoWhileStmt:
    case NodeKind::ForStmt:
    case NodeKind::IfStmt:
    case NodeKind::TryBlockStmt:
    case NodeKind::WhileStmt:
        // In an else-if chain this call re-enters visitIfStmt for the later if statement.
        branch->accept(*this);
        return Branch::NonEmpty;
    case NodeKind::BreakStmt:
    case NodeKind::ContinueStmt:
    case NodeKind::ReturnStmt:
    case NodeKind::SwitchStmt:
    case NodeKind::ThrowStmt:
        return Branch::Jump;
    default:
        return Branch::Other;
    }
}

void Rule63Visitor::visitIfStmt(IfStmt* stmt) {
    const Branch then = examine(stmt->thenStmt());
    // Leaves before the else branch is examined, so an if statement there is not walked either.
    if (then == Branch::Other)
        return;
    Stmt* const otherwise = stmt->elseStmt();
    // Other also stands for a missing else, which is why the tests below check otherwise as well.
    const Branch other = otherwise != nullptr ? examine(otherwise) : Branch::Other;
    if (otherwise != nullptr && other == Branch::Other)
        return;
    // A jump counts as a body here: "if (a) return; else {}" gives Jump and Empty, and the warning
    // goes to the else branch.
    if (then != Branch::Empty) {
        if (otherwise != nullptr && other == Branch::Empty)
            warningAt(otherwise->sourceInfo(),
                      "Provide a body for the if-else statement, or remove it");
    } else if (otherwise == nullptr) {
        warningAt(stmt->thenStmt()->sourceInfo(), "Consider providing a body for the if statement");
    } else {
        warningAt(stmt->sourceInfo(),
                  "Change logic of if expression and move else statement into if statement");
    }
}
