/*
 * Looks for statement labels below a switch body and words the warning by how the label is
 * spelled. visitSwitchStmt sets inSwitch_ for the walk of the body, and visitLabelStmt reports
 * only while it is set.
 */
#include "rules/Rule78Visitor.h"

#include "frontend/Identifier.h"
#include "frontend/javanode.h"

#include <cctype>

Rule78Visitor::Rule78Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Don't use text labels in switch statement");
    ruleNumber("57");
    severity("V");
}

void Rule78Visitor::visitSwitchStmt(SwitchStmt* stmt) {
    Stmt* body = stmt->body();
    if (body == nullptr)
        return;
    ParentScope parent(*this, stmt);
    inSwitch_ = true;
    body->accept(*this);
    // Cleared, not put back: after a nested switch the rest of the
    // enclosing one counts as outside.
    inSwitch_ = false;
}

void Rule78Visitor::visitSwitchLabelStmt(SwitchLabelStmt* stmt) {
    // A text label can hang below a case label, so the walk goes on through it.
    if (Node* statement = stmt->statement()) {
        ParentScope parent(*this, stmt);
        statement->accept(*this);
    }
}

void Rule78Visitor::visitLabelStmt(LabelStmt* stmt) {
    if (!inSwitch_)
        return;
    setSourceInfo(stmt->sourceInfo());
    // Only the first label of the list is looked at, so a statement gives at most one report.
    NodeLink* first = stmt->labels();
    NameLabel* label = first == nullptr ? nullptr : asNamedLabel(first->label());
    if (label == nullptr || label->value() == nullptr)
        return;
    const std::string name = sourceText(label->value()->text());
    // case1 has five characters and no blank after case, so the message suggests "case 1"; a label
    // that is just case gets the general message. The cast to unsigned char is needed because
    // isspace is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII text.
    if (name.size() > 4 && name.compare(0, 4, "case") == 0 &&
        !std::isspace(static_cast<unsigned char>(name[4])))
        warning("Didn't you want to write \"case " + name.substr(4) + "\"?");
    else
        warning("Don't use Textlabel \"" + name + "\" inside switch statement");
}
