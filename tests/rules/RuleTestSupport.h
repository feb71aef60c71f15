// What the rule-base tests share: a rule that reports where it is told, a
// strategy that keeps what reaches it, and a fixture that gives each test a
// fresh process-wide report state and its own TREVIK_* variables.
#pragma once

#include "driver/ErrorMessages.h"
#include "driver/MessageStrategy.h"
#include "driver/Strategies.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"
#include "tests/frontend/TreeBuilder.h"
#include "tests/support/TestSupport.h"

#include <memory>
#include <string>
#include <vector>

// A rule with the identity a test gives it; it reports when asked.
class ProbeRule : public RuleVisitor {
public:
    ProbeRule(std::string fileName, JavaMessageStrategy& channel, const SuppressList& suppressions,
              bool numericSeverity = false, std::string number = "1",
              std::string severityCode = "PV")
        : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
        description("Probe rule");
        ruleNumber(std::move(number));
        severity(std::move(severityCode));
    }

    void reportAt(const std::string& file, int line, const std::string& text) {
        setSourceInfo(SourceInfo(file, line));
        warning(text);
    }

    using RuleVisitor::matchModifier;
};

// Keeps every message it is handed.
class KeepingStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override { kept.push_back(message); }

    std::string fieldOf(size_t index, const char* name) const {
        std::string value;
        kept.at(index)->getField(name, &value);
        return value;
    }

    std::vector<CountedRef<Message>> kept;
};

class RuleReportTest : public TreeBuilder {
protected:
    void SetUp() override {
        TreeBuilder::SetUp();
        setEnv("TREVIK_VERBOSE", nullptr);
        setEnv("TREVIK_RESULTS_PATH", nullptr);
        resetRuleReporting();
    }
    void TearDown() override {
        resetRuleReporting();
        env_.clear();
        TreeBuilder::TearDown();
    }

    // Set (or with null unset) for the rest of the test; read again only
    // after resetRuleReporting.
    void setEnv(const char* name, const char* value) {
        env_.push_back(std::make_unique<ScopedEnv>(name, value));
    }

    KeepingStrategy sink;
    JavaMessageStrategy channel{&sink};
    SuppressList suppressions;

private:
    std::vector<std::unique_ptr<ScopedEnv>> env_;
};
