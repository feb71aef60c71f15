// Rule 33: a javadoc tag that the javadoc reader does not know, at the tag.
#pragma once

#include "rules/JavadocRule.h"

class Rule41Visitor : public JavadocRule {
public:
    Rule41Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitDocNode(DocNode* comment) override;
    void visitDocTagList(DocTagList* tags) override;
    void visitDocTagNode(DocTagNode* tag) override;
};
