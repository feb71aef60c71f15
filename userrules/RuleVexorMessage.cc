/*
 * Holds one rule violation as named text fields. The constructor copies the position from the
 * enforcer and the headers from the rule, so later lookups need neither object. getField answers
 * its own names from those copies and hands other names to JavaMessage.
 */
#include "userrules/RuleVexorMessage.h"

#include "userrules/JavaRuleEnforcer.h"
#include "userrules/VexRule.h"

namespace {
// Writes the value even when it answers no, so a caller that ignores the answer still gets
// printable text.
bool known(const std::optional<std::string>& field, std::string* value) {
    *value = field.value_or("unknown");
    return field.has_value();
}
} // namespace

RuleVexorMessage::RuleVexorMessage(const JavaRuleEnforcer& enforcer, const VexRule& rule,
                                   std::string text)
    : JavaMessage(true, std::move(text)), file_(enforcer.fileName()), line_(enforcer.currentLine()),
      class_(enforcer.className()), item_(rule.header("id")), description_(rule.header("Hdr")),
      severity_(rule.header("Sev")) {}

RuleVexorMessage::~RuleVexorMessage() = default;

bool RuleVexorMessage::getField(std::string name, std::string* value) const {
    if (name == "file") {
        *value = file_;
        return true;
    }
    if (name == "line") {
        std::optional<std::string> line;
        if (line_ >= 0)
            line = std::to_string(line_);
        return known(line, value);
    }
    if (name == "class")
        return known(class_, value);
    if (name == "item")
        return known(item_, value);
    if (name == "error description")
        return known(description_, value);
    if (name == "severity")
        return known(severity_, value);
    if (name == "ruleset") {
        *value = "RuleVexor";
        return true;
    }
    // "error body" is listed by fieldNames but has no branch above, so its lookup ends up here
    // too.
    return JavaMessage::getField(std::move(name), value);
}

void RuleVexorMessage::fieldNames(std::vector<std::string>& names) const {
    for (const char* name : {"file", "line", "class", "item", "error description", "error body",
                             "ruleset", "severity"})
        names.push_back(name);
    JavaMessage::fieldNames(names);
}

std::string RuleVexorMessage::className() const {
    return "RuleVexorMessage";
}
