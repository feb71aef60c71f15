/*
 * Answers member lookups from a sorted table built on first use, or by a plain scan when the list
 * is short. offer() first checks that the table still fits the list, rebuilds it if not, then
 * finds the name by binary search. Changes to the list are noticed by its head, its tail and the
 * item in each matching cell, so other changes need forget().
 */
#include "semantic/MemberTable.h"

#include "frontend/NodeList.h"
#include "semantic/LookupClient.h"
#include "support/SharedState.h"

#include <algorithm>

namespace {
// Below this many members a scan is as fast as the table and costs no
// memory.
constexpr std::size_t shortList = 16;
} // namespace

bool MemberTable::isShort(const NodeList* members) {
    std::size_t cells = 0;
    for (const NodeList* cell = members; cell != nullptr; cell = cell->next()) {
        // Stops at the sixteenth cell, so long lists are not walked to the end: 15 cells are
        // short, 16 are not.
        if (++cells >= shortList)
            return false;
    }
    return true;
}

bool MemberTable::scan(NodeList* members, Identifier* name, LookupClient& client) {
    for (NodeList* cell = members; cell != nullptr; cell = cell->next()) {
        Node* member = cell->item();
        if (member != nullptr && member->getID() == name && client.acceptAndRecord(member))
            return true;
    }
    return false;
}

bool MemberTable::current(NodeList* members) const {
    // A cell after the remembered tail means the list has grown. After forget() the head is null
    // and matches no list.
    return members != nullptr && head_ == members && tail_->next() == nullptr;
}

void MemberTable::make(NodeList* members) {
    entries_.clear();
    head_ = members;
    tail_ = members;
    std::size_t order = 0;
    for (NodeList* cell = members; cell != nullptr; cell = cell->next(), ++order) {
        tail_ = cell;
        if (Node* member = cell->item()) {
            if (Identifier* name = member->getID())
                entries_.push_back({name, order, cell, member});
        }
    }
    // The head and tail stay set, so the table still counts as current and offer() goes on to
    // scan.
    if (order < shortList) {
        entries_.clear();
        entries_.shrink_to_fit();
        return;
    }
    // Names are ordered by address, which is enough to find equal ones; the order field keeps
    // members of one name in list order.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.name != b.name ? std::less<const Identifier*>()(a.name, b.name)
                                : a.order < b.order;
    });
    entries_.shrink_to_fit();
}

bool MemberTable::offer(NodeList* members, Identifier* name, LookupClient& client) {
    // A null name goes to the scan because nameless members are not in the table.
    if (members == nullptr || name == nullptr)
        return scan(members, name, client);
    if (!current(members)) {
        sharedStateChanges();
        make(members);
    }
    if (entries_.empty())
        return scan(members, name, client);
    auto first = std::lower_bound(entries_.begin(), entries_.end(), name,
                                  [](const Entry& entry, const Identifier* wanted) {
                                      return std::less<const Identifier*>()(entry.name, wanted);
                                  });
    // All matches are checked before the first is offered, so that starting again cannot offer a
    // member twice.
    for (auto at = first; at != entries_.end() && at->name == name; ++at) {
        if (at->cell->item() != at->item) {
            // Replaced without word: answer from the list as it is now.
            sharedStateChanges();
            forget();
            return offer(members, name, client);
        }
    }
    for (auto at = first; at != entries_.end() && at->name == name; ++at) {
        if (client.acceptAndRecord(at->item))
            return true;
    }
    return false;
}
