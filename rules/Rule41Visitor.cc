/*
 * Hands control from a comment to its tag list and from there to each tag, where the check is
 * made.
 */
#include "rules/Rule41Visitor.h"

#include "frontend/DocNode.h"

Rule41Visitor::Rule41Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : JavadocRule(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Bad tag in javadoc comment");
    ruleNumber("33");
    severity("I");
}

void Rule41Visitor::visitDocNode(DocNode* comment) {
    // A comment without tags has a null list and ends here.
    if (DocTagList* tags = comment->tags())
        tags->accept(*this);
}

void Rule41Visitor::visitDocTagList(DocTagList* tags) {
    // A loop: a comment may hold any number of tags.
    for (DocTagList* cell = tags; cell != nullptr; cell = cell->next())
        if (DocTagNode* tag = cell->item())
            tag->accept(*this);
}

void Rule41Visitor::visitDocTagNode(DocTagNode* tag) {
    // Kind 0 marks an unknown tag; no state is kept, so two such tags in one comment give two
    // warnings.
    if (tag->tagKind() == 0)
        warningAt(tag->sourceInfo(), "Unsupported javadoc tag");
}
