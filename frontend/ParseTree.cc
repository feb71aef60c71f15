/*
 * Runs a parsed file through the resolver and a depth check, and answers name lookups over what
 * the file declares. The two walks in resolve report through one shared too-deep mark, which is
 * cleared before the first walk and again before the file is reported, so that no file inherits
 * it.
 */
#include "frontend/ParseTree.h"

#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/SearchVisitor.h"
#include "frontend/javanode.h"
#include "semantic/Dictionary.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"
#include "semantic/Resolve.h"
#include "support/StackLimit.h"

ParseTree::ParseTree(Node* root, ImportDictionary* imports, Dictionary* userClasses)
    : root_(root), imports_(imports), userClasses_(userClasses) {}

ParseTree::~ParseTree() {
    delete imports_;
    delete userClasses_;
}

namespace {

// The checks walk the tree with frames of their own, some larger than the
// plain walker's: the plain walk must fit in this share of the stack.
constexpr double checkedWalkShare = 0.25;

} // namespace

bool ParseTree::resolve(const std::string& fileName, JavaParseEngine& engine) {
    if (root_ == nullptr)
        return true;
    clearTooDeep();
    {
        Resolve resolver(fileName, engine, imports_);
        root_->accept(resolver);
    }
    // The second walk serves only to measure depth, so a tree that already failed is not walked
    // again.
    if (!tooDeep()) {
        StackShare share(checkedWalkShare);
        SearchVisitor walker;
        root_->accept(walker);
    }
    if (tooDeep()) {
        clearTooDeep();
        reportTooDeep(fileName);
        // Only the pointer goes, the nodes stay in their pool. A later call returns true at once,
        // whatever the error count.
        root_ = nullptr;
    }
    return engine.messages().errorCount() == 0;
}

bool ParseTree::lookup(Identifier* name, LookupClient& client) {
    if (NodeList* list = asNodeList(root_)) {
        for (NodeList* cell = list; cell != nullptr; cell = cell->next()) {
            Node* item = cell->item();
            if (item != nullptr && item->getID() == name && client.acceptAndRecord(item))
                break;
        }
    }
    if (userClasses_ != nullptr)
        userClasses_->lookup(name, client);
    return client.done();
}
