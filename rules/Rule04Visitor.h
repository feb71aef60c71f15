// Rule 4: a top-level class or interface whose name differs from the name
// of its file. The driver does not run it; other code may construct it.
#pragma once

#include "rules/RuleVisitor.h"

class ClassOrInterfaceType;

class Rule04Visitor : public RuleVisitor {
public:
    Rule04Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Bodies are not walked: only the file's top-level types are checked.
    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;

    // Reports the type when its simple name is not the base name of the file
    // (without ".java", in any letter case).
    virtual void checkTypeName(ClassOrInterfaceType* type);
};
