// One loaded ".rule" file: the header pairs of its file (the rule's item,
// title and severity among them), two texts nothing reads, and the root of
// its component tree. Rules are kept by the engine for the whole run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RuleComponent;
class RuleStream;

class VexRule {
public:
    VexRule();
    VexRule(const VexRule&) = delete;
    VexRule& operator=(const VexRule&) = delete;
    virtual ~VexRule();

    // Reads a rule file's items into the rule. A file version other than 1
    // and 2 reads nothing more and leaves the rule without a root.
    virtual void read(RuleStream& in);

    // The value of the newest pair whose key equals the key ignoring case.
    std::optional<std::string> header(const std::string& key) const;
    RuleComponent* root() const { return root_.get(); }

private:
    // In the order read; the newest pair is the last.
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string firstText_;
    std::string secondText_;
    std::unique_ptr<RuleComponent> root_;
};
