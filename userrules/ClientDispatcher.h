// Offers the nodes of one checked file to the rule instances registered for
// each node's kind, and resets and flushes the collectors of the rules
// around the file's walk. A new dispatcher is built for every file from the
// rules loaded so far.
#pragma once

#include <vector>

class CollectorClient;
class Node;
class RuleEnforcer;
class RuleInstance;
class VexRule;

class ClientDispatcher {
public:
    explicit ClientDispatcher(RuleEnforcer& engine);
    ClientDispatcher(const ClientDispatcher&) = delete;
    ClientDispatcher& operator=(const ClientDispatcher&) = delete;
    virtual ~ClientDispatcher();

    // Registers the instance's collectors, and the instance under every
    // kind its mask selects, in front of those registered before.
    void addRule(VexRule& rule, RuleInstance& instance);
    // Ends the registration.
    void finish();
    void addCollector(CollectorClient& collector);

    // Tries every instance registered for the node's kind, the rule added
    // last first; whether one of them matched.
    virtual bool match(Node* node);
    virtual void resetCollectors();
    virtual void flushCollectors();

    // Whether the walk of a file could report anything at all.
    bool idle() const { return !registered_ && collectors_.empty(); }

private:
    struct Entry {
        VexRule* rule;
        RuleInstance* instance;
    };

    RuleEnforcer& engine_;
    std::vector<CollectorClient*> collectors_;
    // Per kind, the entries in the order they are tried.
    std::vector<std::vector<Entry>> entries_;
    bool registered_ = false;
};
