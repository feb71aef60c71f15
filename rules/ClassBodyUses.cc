/*
 * Collects the names used in class bodies and remembers the result per type and state, so that a
 * repeated question need not walk the body again. Collections nest on a stack: usedIn opens one,
 * walks the body and closes it into a set, which include can add to an enclosing collection. The
 * sets are balanced search trees in one shared pool, linked by index. Existing nodes are not
 * altered, so sets can share subtrees.
 */
#include "rules/ClassBodyUses.h"

#include "frontend/Node.h"
#include "frontend/SearchVisitor.h"
#include "frontend/javanode.h"
#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

#include <algorithm>

bool ClassBodyUses::atDeclaration(const SearchVisitor& walker) const {
    if (bodies_.empty())
        return atDeclarationOf(walker, -1, nullptr);
    return atDeclarationOf(walker, bodies_.back().first, bodies_.back().second);
}

bool ClassBodyUses::walkBody(SearchVisitor& walker, ClassOrInterfaceType* type) {
    // The type is entered again inside its own walk. tainted_ is a depth in open_: collections up
    // to that depth are not to be remembered, while one opened above it later still can be.
    if (walking_[type]++ > 0)
        tainted_ = open_.size();
    bodies_.emplace_back(walker.parentCount(), type);
    const bool walked = walker.walkClassBody(type);
    bodies_.pop_back();
    // Erased at zero because usedIn takes mere presence in the map to mean the body is being
    // walked.
    if (--walking_[type] == 0)
        walking_.erase(type);
    return walked;
}

void ClassBodyUses::open() {
    open_.emplace_back();
}

// A null declaration is recorded as a null name, and contains looks it up the same way.
void ClassBodyUses::use(const Node* declaration) {
    if (!open_.empty())
        open_.back().names.push_back(declaration == nullptr ? nullptr : declaration->getID());
}

void ClassBodyUses::include(const Names& names) {
    if (!open_.empty() && names.root >= 0)
        open_.back().parts.push_back(names);
}

// Needs a matching open(), as it takes the top of the stack. The weight counts uses with repeats:
// parts of weight 5 and 3 plus two direct names give 10, even if names coincide.
ClassBodyUses::Names ClassBodyUses::close() {
    Collection collection = std::move(open_.back());
    open_.pop_back();
    // Passes the taint on to the enclosing collection, which is now the top one.
    tainted_ = std::min(tainted_, open_.size());
    // The heaviest part is shared; the others' names are added to it, so a
    // use is copied only when its part is at most half of what it joins.
    auto heaviest =
        std::max_element(collection.parts.begin(), collection.parts.end(),
                         [](const Names& a, const Names& b) { return a.weight < b.weight; });
    Names names;
    if (heaviest != collection.parts.end())
        names = *heaviest;
    std::vector<int> pending;
    for (auto part = collection.parts.begin(); part != collection.parts.end(); ++part) {
        if (part == heaviest)
            continue;
        names.weight += part->weight;
        pending.push_back(part->root);
        while (!pending.empty()) {
            const int tree = pending.back();
            pending.pop_back();
            if (tree < 0)
                continue;
            // Copied, not referenced: insert appends to trees_ and may move its nodes.
            const TreeNode node = trees_[size_t(tree)];
            names.root = insert(names.root, node.name);
            pending.push_back(node.left);
            pending.push_back(node.right);
        }
    }
    for (const Identifier* name : collection.names)
        names.root = insert(names.root, name);
    names.weight += collection.names.size();
    return names;
}

ClassBodyUses::Names ClassBodyUses::usedIn(SearchVisitor& walker, ClassOrInterfaceType* type,
                                           int state) {
    const std::pair<const Node*, int> key(type, state);
    // While the type is being walked, the remembered results are neither consulted nor added to.
    const bool repeated = walking_.count(type) != 0;
    if (!repeated) {
        auto found = known_.find(key);
        if (found != known_.end())
            return found->second;
    }
    open();
    walkBody(walker, type);
    // Must be read before close(), which pops the collection and lowers tainted_.
    const bool keep = open_.size() > tainted_;
    const Names names = close();
    if (keep && !repeated)
        known_.emplace(key, names);
    return names;
}

bool ClassBodyUses::contains(const Names& names, const Node* declaration) const {
    return treeHolds(names.root, declaration == nullptr ? nullptr : declaration->getID());
}

int ClassBodyUses::make(const Identifier* name, int left, int right) {
    trees_.push_back({name, left, right, 1 + std::max(height(left), height(right))});
    return int(trees_.size()) - 1;
}

// A node over two balanced trees whose heights differ by at most two, turned
// so that it is balanced again.
int ClassBodyUses::join(const Identifier* name, int left, int right) {
    const int leftHeight = height(left);
    const int rightHeight = height(right);
    // Adding a, then b, to a lone c leans left: b comes up with a and c below it.
    if (leftHeight > rightHeight + 1) {
        const TreeNode l = trees_[size_t(left)];
        if (height(l.left) >= height(l.right))
            return make(l.name, l.left, make(name, l.right, right));
        // The inner grandchild is the taller one and rises two levels: with a on the left holding
        // b on its right, under c, b ends up over a and c.
        const TreeNode lr = trees_[size_t(l.right)];
        const int inner = make(l.name, l.left, lr.left);
        return make(lr.name, inner, make(name, lr.right, right));
    }
    if (rightHeight > leftHeight + 1) {
        const TreeNode r = trees_[size_t(right)];
        if (height(r.right) >= height(r.left))
            return make(r.name, make(name, left, r.left), r.right);
        const TreeNode rl = trees_[size_t(r.left)];
        const int inner = make(name, left, rl.left);
        return make(rl.name, inner, make(r.name, rl.right, r.right));
    }
    return make(name, left, right);
}

// The tree with the name added; the tree itself when it holds the name.
// The recursion is as deep as the tree, which stays balanced.
int ClassBodyUses::insert(int tree, const Identifier* name) {
    if (tree < 0)
        return make(name, -1, -1);
    const TreeNode node = trees_[size_t(tree)];
    const int order = compareDeclarationNames(name, node.name);
    if (order == 0)
        return tree;
    if (order < 0) {
        const int left = insert(node.left, name);
        // An unchanged index means the name was already there, so no node is made. Otherwise the
        // path to the root is built anew, and sets that hold the old root keep their content.
        return left == node.left ? tree : join(node.name, left, node.right);
    }
    const int right = insert(node.right, name);
    return right == node.right ? tree : join(node.name, node.left, right);
}

bool ClassBodyUses::treeHolds(int tree, const Identifier* name) const {
    while (tree >= 0) {
        // A reference is enough here, since the lookup adds no nodes.
        const TreeNode& node = trees_[size_t(tree)];
        const int order = compareDeclarationNames(name, node.name);
        if (order == 0)
            return true;
        tree = order < 0 ? node.left : node.right;
    }
    return false;
}
