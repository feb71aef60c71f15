/*
 * Warns about the first javadoc comment whose closing flag is unset and passes over the later
 * ones.
 */
#include "rules/Rule40Visitor.h"

#include "frontend/DocNode.h"

Rule40Visitor::Rule40Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : JavadocRule(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Distinguish between javadoc and ordinary comments");
    ruleNumber("32");
    severity("I");
}

void Rule40Visitor::visitDocNode(DocNode* comment) {
    if (comment->closingFlag() || reported_)
        return;
    // Nothing here clears the flag, so three such comments met by one visitor give one warning.
    reported_ = true;
    warningAt(comment->sourceInfo(), "Make javadoc comments end with \"**/\"");
}
