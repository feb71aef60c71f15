/*
 * Joins and shortens comment text and maps tag words to numbers; a tag node does that lookup once,
 * in its constructor, and keeps the number but not the word.
 */
#include "frontend/DocNode.h"

#include <cstring>

bool DocStringNode::isA(int category) const {
    return category == NodeCategory::Javadoc;
}

void DocStringNode::append(const DocStringNode* other) {
    // A null node adds nothing, not even the separating space.
    if (other == nullptr)
        return;
    text_ += ' ';
    text_ += other->text_;
}

bool DocNode::isA(int category) const {
    return category == NodeCategory::Javadoc;
}

std::string DocNode::firstSentence() const {
    if (text_ == nullptr)
        return std::string();
    std::string text = text_->text();
    // Without a period, find gives npos and substr runs to the end. The period itself is dropped:
    // "Adds one. Fast." gives "Adds one".
    return text.substr(0, text.find('.'));
}

DocTagNode::DocTagNode(const std::string& tagWord, DocStringNode* text, const SourceInfo& position)
    : text_(text), tagKind_(tagKindOf(tagWord)), position_(position) {}

bool DocTagNode::isA(int category) const {
    return category == NodeCategory::Javadoc;
}

int DocTagNode::tagKindOf(const std::string& tagWord) {
    static const struct {
        const char* word;
        int code;
    } tags[] = {
        {"@see", 1},       {"@version", 2},   {"@author", 3},      {"@param", 4},
        {"@return", 5},    {"@exception", 6}, {"@throws", 6},      {"@deprecated", 7},
        {"@since", 8},     {"@serial", 9},    {"@serialData", 10}, {"@serialField", 10},
        {"@category", 12}, {"@cat", 12},      {"@list", 12},       {"@example", 12},
        {"@tutorial", 12}, {"@index", 12},    {"@exclude", 12},    {"@hide", 12},
        {"@obsolete", 12}, {"@beaninfo", 12},
    };
    for (const auto& tag : tags) {
        if (tagWord == tag.word)
            return tag.code;
    }
    // Only whole words match, so "see" without its "@" ends here too.
    return 0;
}
