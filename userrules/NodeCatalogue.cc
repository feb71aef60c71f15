/*
 * Steps a one-node sequence and tells whether a descriptor can answer at all.
 */
#include "userrules/NodeCatalogue.h"

NodeIterator::~NodeIterator() = default;

Node* OneNodeIterator::next() {
    Node* node = node_;
    // Clearing the member makes more() false and lets a further call answer null.
    node_ = nullptr;
    return node;
}

bool PropertyDescriptor::hasAccessor() const {
    return booleanValue != nullptr || numberValue != nullptr || textValue != nullptr ||
           nodeValue != nullptr || nodesValue != nullptr || componentValue != nullptr;
}
