// Rule 59: imports of java.lang, which every file imports already. An
// import keeps no position of its own, so the report stands at the first
// line of the file's text that spells "java.lang" (in an import, a comment
// or a string), or at the file's last line when none does.
#pragma once

#include "rules/RuleVisitor.h"

class Rule80Visitor : public RuleVisitor {
public:
    Rule80Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitImportDecl(ImportDecl* decl) override;

private:
    // The line of the report, found once per file.
    int reportLine();

    int line_ = 0;
};
