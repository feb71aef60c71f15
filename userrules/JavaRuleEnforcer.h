// The user-defined rules of a run: the rules loaded from ".rule" files, and
// the walk that offers every node of a checked file to them. Until rule
// files can be read, no rule loads and a walk finds nothing.
#pragma once

#include "frontend/SearchVisitor.h"

#include <string>

class JavaMessageStrategy;
class Node;
class SuppressList;

class JavaRuleEnforcer : public SearchVisitor {
public:
    JavaRuleEnforcer();
    ~JavaRuleEnforcer() override;

    // Loads one ".rule" file; false when it cannot be loaded.
    bool loadRule(const std::string& path);
    // Before each checked file.
    void prepareRules();
    // Walks the file's tree with the loaded rules, reporting on the channel.
    void enforce(std::string fileName, JavaMessageStrategy& channel,
                 const SuppressList& suppressions, bool numericSeverity, Node* root);
};
