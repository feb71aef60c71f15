/*
 * Implements the category answer of statements, the checked downcasts of labels, and the label
 * chains that LabelStmt and SwitchLabelStmt handle alike. Labels are added at the front, searched
 * by identifier address and released cell by cell in the destructors.
 */
#include "frontend/Stmt.h"

namespace {
void releaseChain(NodeLink* chain) {
    while (chain != nullptr) {
        // Read before the delete, because the cell is gone afterwards.
        NodeLink* next = chain->next;
        delete chain;
        chain = next;
    }
}

bool chainHasName(const NodeLink* chain, const Identifier* name) {
    // Without this test a NameLabel holding a null identifier would match a null name.
    if (name == nullptr)
        return false;
    for (; chain != nullptr; chain = chain->next) {
        NameLabel* label = chain->label() ? asNamedLabel(chain->label()) : nullptr;
        // Identifiers are compared by address, not by spelling.
        if (label && label->value() == name)
            return true;
    }
    return false;
}
} // namespace

bool Stmt::isA(int category) const {
    return category == NodeCategory::Statement;
}

CaseLabel* asCaseLabel(Label* label) {
    return label && label->code() == NodeKind::CaseLabel ? static_cast<CaseLabel*>(label) : nullptr;
}

DefaultLabel* asDefaultLabel(Label* label) {
    return label && label->code() == NodeKind::DefaultLabel ? static_cast<DefaultLabel*>(label)
                                                            : nullptr;
}

NameLabel* asNamedLabel(Label* label) {
    return label && label->code() == NodeKind::NameLabel ? static_cast<NameLabel*>(label) : nullptr;
}

LabelStmt::~LabelStmt() {
    releaseChain(labels_);
}

void LabelStmt::addLabel(Label* label) {
    // Adding a, then b gives the chain b, a.
    labels_ = new NodeLink(label, labels_);
}

bool LabelStmt::hasLabel(Identifier* name) const {
    return chainHasName(labels_, name);
}

SwitchLabelStmt::~SwitchLabelStmt() {
    releaseChain(labels_);
}

void SwitchLabelStmt::addLabel(Label* label) {
    labels_ = new NodeLink(label, labels_);
}

bool SwitchLabelStmt::hasLabel(Identifier* name) const {
    return chainHasName(labels_, name);
}
