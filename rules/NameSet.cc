/*
 * Compares two names for the ordering of NameSet, returning -1, 0 or 1.
 */
#include "rules/NameSet.h"

#include "frontend/Identifier.h"

int compareDeclarationNames(const Identifier* a, const Identifier* b) {
    if (a == b)
        return 0;
    static const char16_t empty[] = {0};
    const char16_t* left = a == nullptr || a->text() == nullptr ? empty : a->text();
    const char16_t* right = b == nullptr || b->text() == nullptr ? empty : b->text();
    // Testing left for the end is enough, as equal units end together. "ab" against "abc" stops at
    // 0 and 'c', giving -1.
    while (*left != 0 && *left == *right) {
        ++left;
        ++right;
    }
    if (*left == *right)
        return 0;
    return *left < *right ? -1 : 1;
}
