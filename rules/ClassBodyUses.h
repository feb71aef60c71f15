// For the rules that walk each class as a unit and, in its using pass, walk
// the classes nested in it as well (rules 29 and 30): what such a walk of a
// nested class's body uses depends only on the class and on the state the
// walk enters it in, so it is walked once per state and the names it uses
// are kept, in sets that share their storage, for every walk that contains
// it. Without this, each level of classes nested in one another walks every
// deeper level again.
//
// It also answers RuleVisitor::atDeclaration in constant time inside the
// bodies walked through walkBody: the answer there is the one given for the
// body's class, so the chain of holders is followed down to that class only,
// not to the file.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

class ClassOrInterfaceType;
class Identifier;
class Node;
class SearchVisitor;

class ClassBodyUses {
public:
    // A set of names; copies share their storage, which lives as long as
    // this object.
    struct Names {
        int root = -1;
        // How many uses went into the set, its own and its parts'.
        std::size_t weight = 0;
    };

    ClassBodyUses() = default;
    ClassBodyUses(const ClassBodyUses&) = delete;
    ClassBodyUses& operator=(const ClassBodyUses&) = delete;

    // The answer of RuleVisitor::atDeclaration for the node being visited.
    bool atDeclaration(const SearchVisitor& walker) const;
    // walkClassBody of a type for which atDeclaration has just answered
    // true, remembered as standing where it is declared while its body is
    // walked.
    bool walkBody(SearchVisitor& walker, ClassOrInterfaceType* type);

    // A collection of the names a walk uses: open, then use and include as
    // the walk goes, then close. Collections nest.
    void open();
    // The declaration's name is used (the innermost collection takes it).
    void use(const Node* declaration);
    // So are all of these.
    void include(const Names& names);
    Names close();

    // The names used by walking the body of the type, which stands where it
    // is declared, in the state the caller names: walked the first time,
    // and taken from that walk later. A state must hold everything the walk
    // of the body depends on besides the body. On a cyclic tree (a class
    // met inside its own body) the walks that contain the repeated class are
    // not kept, as their result depends on what stands below them.
    Names usedIn(SearchVisitor& walker, ClassOrInterfaceType* type, int state);

    // Whether a name of the set is the declaration's.
    bool contains(const Names& names, const Node* declaration) const;

private:
    // A persistent balanced tree of names in the order of NameSet.
    struct TreeNode {
        const Identifier* name;
        int left;
        int right;
        int height;
    };
    int height(int tree) const { return tree < 0 ? 0 : trees_[size_t(tree)].height; }
    int make(const Identifier* name, int left, int right);
    int join(const Identifier* name, int left, int right);
    int insert(int tree, const Identifier* name);
    bool treeHolds(int tree, const Identifier* name) const;

    struct Collection {
        std::vector<const Identifier*> names;
        std::vector<Names> parts;
    };

    struct KeyHash {
        std::size_t operator()(const std::pair<const Node*, int>& key) const {
            return std::hash<const Node*>()(key.first) * 31u + std::hash<int>()(key.second);
        }
    };

    std::vector<TreeNode> trees_;
    std::vector<Collection> open_;
    // The collections below this index contain a repeated class.
    std::size_t tainted_ = 0;
    std::unordered_map<std::pair<const Node*, int>, Names, KeyHash> known_;
    // The bodies walkBody is walking, innermost last: the parent-stack index
    // of the type and the type.
    std::vector<std::pair<int, const Node*>> bodies_;
    std::unordered_map<const Node*, int> walking_;
};
