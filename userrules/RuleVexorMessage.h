// One user-rule violation: an error of the ruleset "RuleVexor" with the
// fields of a built-in rule report. The checked file, the line and class of
// the match and the rule's "id", "Hdr" and "Sev" headers are taken when the
// report is made, which is when the channel formats it.
#pragma once

#include "driver/ErrorMessages.h"

#include <optional>
#include <string>
#include <vector>

class JavaRuleEnforcer;
class VexRule;

class RuleVexorMessage : public JavaMessage {
public:
    RuleVexorMessage(const JavaRuleEnforcer& enforcer, const VexRule& rule, std::string text);
    ~RuleVexorMessage() override;

    // A value that is missing ("line" below 0, no class, no such header)
    // is "unknown" and answers no.
    bool getField(std::string name, std::string* value) const override;
    void fieldNames(std::vector<std::string>& names) const override;
    std::string className() const override;

private:
    std::string file_;
    int line_;
    std::optional<std::string> class_;
    std::optional<std::string> item_;
    std::optional<std::string> description_;
    std::optional<std::string> severity_;
};
