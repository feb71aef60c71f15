/*
 * Maps each node kind to the rule instances that want it and tries them on the nodes of a walk.
 * addRule first sends a CollectorFinder through the instance's client tree to gather its
 * collectors, then appends the instance to the list of every code it selects. finish turns the
 * lists round, so it belongs after the last addRule and before the first match. The lists hold
 * plain pointers, so rules, instances and collectors must outlive the dispatcher's use.
 */
#include "userrules/ClientDispatcher.h"

#include "userrules/CollectorClient.h"
#include "userrules/RuleEnforcer.h"

#include <algorithm>

namespace {

// Finds the collectors a dispatcher resets and flushes: the third clients
// of the instances of a rule, however deep, except those of iterators with
// "all", which reset and flush their own.
class CollectorFinder : public ClientVisitor {
public:
    explicit CollectorFinder(ClientDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void visitInstance(RuleInstance& instance) override {
        // Kinds share such instances; nothing below them is registered.
        if (!instance.registersCollectors())
            return;
        visit(instance.guard());
        visit(instance.action());
        visit(instance.third());
        for (const ClientTable& table : instance.tables())
            for (RuleClient* client : table)
                visit(client);
        // Added after the visits above, so collectors nested inside this one come earlier in the
        // list and are flushed before it.
        if (!instance.isAll() && instance.third() != nullptr)
            dispatcher_.addCollector(*instance.third());
    }

    void visitCollector(CollectorClient& collector) override {
        visit(collector.guard());
        visit(collector.action());
        for (const std::unique_ptr<NumberClient>& count : collector.countClients())
            visit(count.get());
    }

private:
    void visit(RuleClient* client) {
        if (client != nullptr)
            client->accept(*this);
    }

    ClientDispatcher& dispatcher_;
};

} // namespace

ClientDispatcher::ClientDispatcher(RuleEnforcer& engine)
    : engine_(engine), entries_(static_cast<std::size_t>(engine.numCodes())) {}

ClientDispatcher::~ClientDispatcher() = default;

void ClientDispatcher::addRule(VexRule& rule, RuleInstance& instance) {
    CollectorFinder finder(*this);
    instance.accept(finder);
    // An instance that selects several codes gets an entry under each; one that selects none
    // leaves registered_ as it was.
    for (std::size_t code = 0; code < entries_.size(); ++code)
        if (instance.selects(static_cast<int>(code))) {
            entries_[code].push_back(Entry{&rule, &instance});
            registered_ = true;
        }
}

// Entries were appended in load order; the rule loaded last is tried first.
void ClientDispatcher::finish() {
    // Must run once: entries A, B become B, A, and a second call would restore A, B.
    for (std::vector<Entry>& kind : entries_)
        std::reverse(kind.begin(), kind.end());
}

void ClientDispatcher::addCollector(CollectorClient& collector) {
    collectors_.push_back(&collector);
}

bool ClientDispatcher::match(Node* node) {
    const int code = engine_.codeOf(node);
    if (code < 0 || static_cast<std::size_t>(code) >= entries_.size())
        return false;
    const std::vector<Entry>& entries = entries_[static_cast<std::size_t>(code)];
    // Returning before beginOffer keeps each beginOffer paired with the endOffer below.
    if (entries.empty())
        return false;
    bool matched = false;
    engine_.beginOffer();
    // A match does not end the loop; later entries are still tried.
    for (const Entry& entry : entries) {
        engine_.setCurrentRule(entry.rule);
        if (entry.instance->match(node))
            matched = true;
    }
    engine_.endOffer();
    return matched;
}

void ClientDispatcher::resetCollectors() {
    for (CollectorClient* collector : collectors_)
        collector->reset();
}

void ClientDispatcher::flushCollectors() {
    for (CollectorClient* collector : collectors_)
        collector->flush(nullptr);
}
