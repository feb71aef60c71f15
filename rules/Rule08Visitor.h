// Rule 8: classes of the analysed sources that the file creates with new and
// that are not final. They are collected over the whole file and reported
// at their declarations when the walk of the file is over: once each, and
// with the run's state once in the run, whichever files create them.
#pragma once

#include "rules/RuleRunState.h"
#include "rules/RuleVisitor.h"

#include <unordered_set>
#include <vector>

class Rule08Visitor : public RuleVisitor {
public:
    Rule08Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  RuleRunState* run = nullptr);

    // The first list visited is the file's: the reports follow its walk.
    void visitNodeList(NodeList* list) override;
    void visitLocalClass(LocalClass* type) override;
    // Creations in field initializers count, where the field is declared.
    void visitFieldDecl(FieldDecl* field) override;
    // Only the created type is walked, not the arguments.
    void visitNewExpr(NewExpr* expr) override;

private:
    // The classes this file creates, in the order first created.
    std::unordered_set<LocalClass*> createdClasses_;
    std::vector<LocalClass*> created_;
    // The classes reported: the run's, or this file's own.
    std::unordered_set<const LocalClass*> ownReported_;
    std::unordered_set<const LocalClass*>& reported_;
    bool inNew_ = false;
    bool atRoot_ = true;
};
