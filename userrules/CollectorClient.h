// The client of a CollectorComponent: it gathers the nodes it is run on and,
// when flushed, tests how many it holds, runs its guard and then its output
// in collector mode, and empties itself.
#pragma once

#include "userrules/RuleClient.h"

#include <memory>
#include <vector>

class CollectorComponent;

class CollectorClient : public RuleClient {
public:
    CollectorClient(const CollectorComponent& component, RuleEnforcer& engine);
    ~CollectorClient() override;

    // Keeps the node; false.
    bool run(Node* node) override;
    // A collector run by another collector's flush collects nothing.
    bool runOnCollector(CollectorClient&) override { return false; }
    void accept(ClientVisitor& visitor) override { visitor.visitCollector(*this); }

    void reset() { collected_.clear(); }
    // Whether every count test holds and the guard holds; when both do, the
    // action runs in collector mode. The collected nodes are emptied either
    // way. The node plays no part.
    bool flush(Node* node);
    int count() const { return static_cast<int>(collected_.size()); }

    RuleClient* guard() const { return guard_.get(); }
    RuleClient* action() const { return action_.get(); }
    const std::vector<std::unique_ptr<NumberClient>>& countClients() const { return counts_; }

private:
    std::unique_ptr<RuleClient> guard_;
    std::unique_ptr<RuleClient> action_;
    std::vector<std::unique_ptr<NumberClient>> counts_;
    std::vector<Node*> collected_;
};
