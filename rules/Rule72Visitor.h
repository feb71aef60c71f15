// Rule 51: a class that inherits from Exception, through the sources or the
// class library, whose name does not end with "Exception". The class names
// stay off the class-name stack, so every report names the class of the
// enclosing context (none for a top-level class).
#pragma once

#include "rules/RuleVisitor.h"

class Rule72Visitor : public RuleVisitor {
public:
    Rule72Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Examines the class where it is declared, then its body.
    void visitLocalClass(LocalClass* type) override;
};
