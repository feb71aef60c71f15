/*
 * Default answers for nodes that override nothing, plus a rounding helper.
 */
#include "frontend/Node.h"

Node::~Node() = default;

bool Node::isA(int) const {
    return false;
}

void Node::precedence(int& level, int& rightAssociative) const {
    level = 100;
    rightAssociative = 0;
}

int roundUpToPowerOfTwo(int n) {
    if (n <= 1)
        return 1;
    int power = 1;
    // For n = 5, power runs 1, 2, 4, 8.
    while (power < n)
        power <<= 1;
    return power;
}
