// Templates of user-rule messages: "$path" names a property of the matched
// node, "$a.b" a property of the node that property a answers, "$$" one
// dollar sign.
#include "userrules/CollectorClient.h"
#include "userrules/JavaRuleEnforcer.h"
#include "userrules/RuleComponent.h"
#include "userrules/RuleStream.h"

#include <cmath>
#include <cstdio>

namespace {

bool isPathCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}

// Truncated toward zero; "null" for a value that is no finite number.
std::string numberText(double value) {
    if (!std::isfinite(value))
        return "null";
    const double whole = std::trunc(value);
    if (std::fabs(whole) < 9.0e18)
        return std::to_string(static_cast<long long>(whole));
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

} // namespace

std::string JavaRuleEnforcer::expandTemplate(const TemplateSubject& subject,
                                             const std::string& text) const {
    if (text.find('$') == std::string::npos)
        return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '$') {
            out += '$';
            i += 2;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && isPathCharacter(text[end]))
            ++end;
        out += pathValue(subject, text.substr(i + 1, end - i - 1));
        i = end;
    }
    return out;
}

// Each segment is looked up in the node the previous one answered; a text
// ends the path and what follows it is dropped. Followed in a loop, since a
// template may hold a very long path.
std::string JavaRuleEnforcer::pathValue(const TemplateSubject& subject,
                                        const std::string& path) const {
    TemplateSubject s = subject;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        const bool more = dot != std::string::npos;
        const std::string segment = path.substr(start, more ? dot - start : std::string::npos);
        start = more ? dot + 1 : path.size();

        const PropertyDescriptor* descriptor = nullptr;
        if (s.collector != nullptr)
            descriptor =
                sameIgnoringCase(segment, "count") ? &CollectorComponent::countProperty() : nullptr;
        else if (s.node != nullptr)
            descriptor = property(codeOf(s.node), segment);
        if (descriptor == nullptr)
            return "null";
        // A choice property shows as its word.
        if (descriptor->type == PropertyType::ComponentAware && s.node != nullptr)
            if (const PropertyDescriptor* twin = property(codeOf(s.node), segment + "-string"))
                descriptor = twin;

        Node* node = nullptr;
        switch (descriptor->type) {
        case PropertyType::Boolean:
            if (descriptor->booleanValue == nullptr)
                return "null";
            return descriptor->booleanValue(s.node) ? "true" : "false";
        case PropertyType::Number: {
            bool valid = false;
            double value = 0;
            if (s.collector != nullptr) {
                value = s.collector->count();
                valid = true;
            } else if (descriptor->numberValue != nullptr) {
                value = descriptor->numberValue(s.node, valid);
            }
            return valid ? numberText(value) : "null";
        }
        case PropertyType::Text: {
            std::string text;
            if (descriptor->textValue == nullptr || !descriptor->textValue(s.node, text))
                return "null";
            return text;
        }
        case PropertyType::SingleNode:
            if (descriptor->nodeValue != nullptr)
                node = descriptor->nodeValue(s.node);
            break;
        case PropertyType::NodeSequence:
            if (descriptor->nodesValue != nullptr) {
                std::unique_ptr<NodeIterator> nodes = descriptor->nodesValue(s.node);
                if (nodes != nullptr && nodes->more())
                    node = nodes->next();
            }
            break;
        case PropertyType::ComponentAware:
            return "unknown";
        default:
            return "";
        }
        if (!more || node == nullptr)
            return "";
        s = TemplateSubject{node, nullptr};
    }
}
