// Rule 8: classes of the analysed sources that the file creates with new and
// that are not final. They are collected over the whole file and reported
// once each, at their declarations, when the walk of the file is over.
#pragma once

#include "rules/RuleVisitor.h"

#include <unordered_set>
#include <vector>

class Identifier;

class Rule08Visitor : public RuleVisitor {
public:
    Rule08Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // The first list visited is the file's: the reports follow its walk.
    void visitNodeList(NodeList* list) override;
    void visitLocalClass(LocalClass* type) override;
    // Creations in field initializers count, where the field is declared.
    void visitFieldDecl(FieldDecl* field) override;
    // Only the created type is walked, not the arguments.
    void visitNewExpr(NewExpr* expr) override;

private:
    // One entry per class name identifier, in the order first created.
    std::unordered_set<Identifier*> createdNames_;
    std::vector<LocalClass*> created_;
    bool inNew_ = false;
    bool atRoot_ = true;
};
