// Rule 8: classes of the analysed sources that the file creates with new and
// that are not final. They are collected over the whole file and reported
// once each, at their declarations, when the walk of the file is over.
#pragma once

#include "rules/RuleVisitor.h"

#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

class Identifier;

class Rule08Visitor : public RuleVisitor {
public:
    Rule08Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // The first list visited is the file's: the reports follow its walk.
    void visitNodeList(NodeList* list) override;
    void visitLocalClass(LocalClass* type) override;
    // Creations in field initializers count.
    void visitFieldDecl(FieldDecl* field) override;
    // Only the created type is walked, not the arguments.
    void visitNewExpr(NewExpr* expr) override;

private:
    // A class body or field initializer reached from an expression is walked
    // at most once per state of the inside-function flag: walking it again
    // finds nothing new for the file's own classes, and without the limit
    // classes and fields that name each other cost a walk per path.
    bool firstWalkFromUse(Node* node);
    // Whether the node being visited is held by a file's list, a class
    // declaration statement or a member list: the walk of that holder, not
    // an expression, reached it.
    bool heldByClassOrFile() const;

    // One entry per class name identifier, in the order first created.
    std::unordered_set<Identifier*> createdNames_;
    std::vector<LocalClass*> created_;
    std::set<std::pair<Node*, int>> walkedFromUse_;
    bool inNew_ = false;
    bool atRoot_ = true;
};
