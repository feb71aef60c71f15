// The executable side of a loaded rule. The engine turns a rule's root
// NodeComponent into a RuleInstance: the kinds it selects, a client table
// per query (a client per node kind, chosen by the property's value type)
// and clients for the guard, action and third sub-components. Clients live
// inside their instance, and the instance as long as the engine.
#pragma once

#include "support/RegExp.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class BooleanComponent;
class CollectorClient;
class Node;
class NodeComponent;
class NodeIterator;
class NumberComponent;
class RuleClient;
class RuleComponent;
class RuleEnforcer;
class RuleInstance;
class StringComponent;
class Variable;
class VexRule;
class Expr;
struct PropertyDescriptor;

class BooleanClient;
class ComponentAwareClient;
class NumberClient;
class OutputClient;
class StringClient;

// Visits the clients of an instance; an operation per client class, each
// doing nothing here.
class ClientVisitor {
public:
    virtual ~ClientVisitor();
    virtual void visitNumber(NumberClient& client);
    virtual void visitBoolean(BooleanClient& client);
    virtual void visitComponentAware(ComponentAwareClient& client);
    virtual void visitString(StringClient& client);
    // The root instance, node clients and iterator clients.
    virtual void visitInstance(RuleInstance& instance);
    virtual void visitCollector(CollectorClient& client);
    virtual void visitOutput(OutputClient& client);
    virtual void visitOther(RuleClient& client);
};

class RuleClient {
public:
    RuleClient() = default;
    RuleClient(const RuleClient&) = delete;
    RuleClient& operator=(const RuleClient&) = delete;
    virtual ~RuleClient();

    virtual bool run(Node* node) = 0;
    // Run by a collector's flush, with the collector as the subject: an
    // output reports in collector mode; nothing else answers true.
    virtual bool runOnCollector(CollectorClient& collector);
    virtual void accept(ClientVisitor& visitor) = 0;
    // Whether running the client can fill a collector that the dispatcher
    // resets and flushes.
    virtual bool registersCollectors() const { return false; }
    // Whether running the client does nothing but answer: it reports
    // nothing and keeps no node.
    virtual bool pure() const { return false; }
};

// A client per kind code, or none. The clients belong to the instance
// whose query the table serves; kinds whose properties answer alike share
// one client.
using ClientTable = std::vector<RuleClient*>;

// The accessor's value equals the component's.
class BooleanClient : public RuleClient {
public:
    BooleanClient(const BooleanComponent& component, const PropertyDescriptor& descriptor);
    bool run(Node* node) override;
    void accept(ClientVisitor& visitor) override { visitor.visitBoolean(*this); }
    bool pure() const override { return true; }

private:
    bool value_;
    bool (*accessor_)(Node*);
};

// The component's expression, with the property's value in its variable,
// is not 0.
class NumberClient : public RuleClient {
public:
    NumberClient(NumberComponent& component, const PropertyDescriptor& descriptor);
    // The number of nodes the collector holds is the value.
    NumberClient(NumberComponent& component, const CollectorClient& collector);
    bool run(Node* node) override;
    void accept(ClientVisitor& visitor) override { visitor.visitNumber(*this); }
    bool pure() const override { return true; }

private:
    NumberComponent& component_;
    double (*accessor_)(Node*, bool&) = nullptr;
    const CollectorClient* collector_ = nullptr;
};

// The pattern matches somewhere in the text; without a pattern, whether
// there is a text equals the flag.
class StringClient : public RuleClient {
public:
    StringClient(const StringComponent& component, const PropertyDescriptor& descriptor);
    bool run(Node* node) override;
    void accept(ClientVisitor& visitor) override { visitor.visitString(*this); }
    bool pure() const override { return true; }

private:
    std::unique_ptr<RegExp> pattern_;
    bool flag_;
    bool (*accessor_)(Node*, std::string&);
};

// The accessor answers, given the querying component.
class ComponentAwareClient : public RuleClient {
public:
    ComponentAwareClient(const RuleComponent& component, const PropertyDescriptor& descriptor);
    bool run(Node* node) override;
    void accept(ClientVisitor& visitor) override { visitor.visitComponentAware(*this); }
    bool pure() const override { return true; }

private:
    const RuleComponent& component_;
    bool (*accessor_)(const RuleComponent&, Node*);
};

class AlwaysFalseClient : public RuleClient {
public:
    bool run(Node*) override { return false; }
    void accept(ClientVisitor& visitor) override { visitor.visitOther(*this); }
    bool pure() const override { return true; }
};

// The subject of a template: a matched node, or a collector being flushed
// (collector mode, whose one property is "count").
struct TemplateSubject {
    Node* node = nullptr;
    const CollectorClient* collector = nullptr;
};

// Expands its template and reports the text; the language binding makes it
// and says how the text is expanded and reported.
class OutputClient : public RuleClient {
public:
    void bind(VexRule& rule, std::string messageTemplate);
    bool run(Node* node) override;
    bool runOnCollector(CollectorClient& collector) override;
    void accept(ClientVisitor& visitor) override { visitor.visitOutput(*this); }

    virtual void report(const std::string& text) = 0;
    VexRule* rule() const { return rule_; }

protected:
    virtual std::string expand(const TemplateSubject& subject, const std::string& text) = 0;

private:
    VexRule* rule_ = nullptr;
    std::string template_;
};

// A NodeComponent made runnable: the root of a rule, and what the clients of
// node-valued queries test.
class RuleInstance : public RuleClient {
public:
    // None gives an instance with no mask, no clients and no queries. An
    // instance made for a query over every node of a sequence resets and
    // flushes its third client itself.
    RuleInstance(const NodeComponent* component, RuleEnforcer& engine, bool ownsCollector = false);
    ~RuleInstance() override;

    bool run(Node* node) override { return test(node); }
    void accept(ClientVisitor& visitor) override { visitor.visitInstance(*this); }
    bool registersCollectors() const override { return registers_; }
    bool pure() const override { return pure_; }
    // Whether it serves a query over every node of a sequence.
    bool isAll() const { return ownsCollector_; }

    // Without a mask: whether the node is none. Otherwise whether it is a
    // node of a selected kind that matches.
    bool test(Node* node);
    // The node's kind passes its match chain and every query table that has
    // a client for it, and the guard holds; the action and the third client
    // then run.
    bool match(Node* node);

    bool hasMask() const;
    bool selects(int code) const;
    RuleClient* guard() const { return guard_.get(); }
    RuleClient* action() const { return action_.get(); }
    CollectorClient* third() const { return third_.get(); }
    const std::vector<ClientTable>& tables() const { return tables_; }

private:
    RuleEnforcer& engine_;
    const NodeComponent* component_;
    bool ownsCollector_;
    bool registers_ = false;
    bool pure_ = true;
    std::unique_ptr<RuleClient> guard_;
    std::unique_ptr<RuleClient> action_;
    std::unique_ptr<CollectorClient> third_;
    std::vector<ClientTable> tables_;
    // What the tables point at.
    std::vector<std::unique_ptr<RuleClient>> clients_;
};

// A single-node query: the instance tests the node the accessor answers.
class NodeClient : public RuleClient {
public:
    NodeClient(RuleInstance& instance, const PropertyDescriptor& descriptor);
    bool run(Node* node) override;
    void accept(ClientVisitor& visitor) override { visitor.visitInstance(instance_); }
    bool registersCollectors() const override { return instance_.registersCollectors(); }
    bool pure() const override { return instance_.pure(); }

private:
    RuleInstance& instance_;
    Node* (*accessor_)(Node*);
};

// A node-sequence query: the instance tests the sequence's first node, or
// with "all" every node of it. A sequence taken from the walk's position
// (the enclosing nodes) is the same for every node asked during one offer,
// so when testing it does nothing but answer, the answer is kept for the
// rest of the offer: queries over the enclosing nodes nested in one another
// then cost the sum of their sequences, not the product.
class IteratorClient : public RuleClient {
public:
    IteratorClient(RuleInstance& instance, const PropertyDescriptor& descriptor, bool all,
                   RuleEnforcer& engine);
    bool run(Node* node) override;
    void accept(ClientVisitor& visitor) override { visitor.visitInstance(instance_); }
    bool registersCollectors() const override { return instance_.registersCollectors(); }
    bool pure() const override { return instance_.pure(); }

private:
    bool answer(Node* node);

    RuleInstance& instance_;
    bool all_;
    std::unique_ptr<NodeIterator> (*accessor_)(Node*);
    RuleEnforcer& engine_;
    bool kept_;
    // The offer whose answer is kept; 0 for none.
    unsigned long long keptOffer_ = 0;
    bool keptAnswer_ = false;
};

// Makes the clients of one query of an instance, one per kind code that has
// the queried property. Kinds whose descriptors answer alike share a client,
// and the kinds of a node-valued query share one instance of its component,
// unless that instance fills collectors of the dispatcher: those stay one
// per kind, each with its own collectors. The clients made go to the owner.
class QueryClients {
public:
    QueryClients(RuleEnforcer& engine, RuleComponent& query,
                 std::vector<std::unique_ptr<RuleClient>>& owner);
    // None for a descriptor of no runnable type or without an accessor. A
    // component of a class that cannot test the descriptor's type (another
    // kind's property of the same name) never holds.
    RuleClient* clientFor(const PropertyDescriptor& descriptor);

private:
    RuleClient* make(const PropertyDescriptor& descriptor);
    RuleClient* keep(std::unique_ptr<RuleClient> client);

    RuleEnforcer& engine_;
    RuleComponent& query_;
    std::vector<std::unique_ptr<RuleClient>>& owner_;
    // The clients that kinds share, with the descriptor each was made for.
    std::vector<std::pair<const PropertyDescriptor*, RuleClient*>> shared_;
    RuleClient* alwaysFalse_ = nullptr;
    // The shared instance of a node query, without and with its own collector.
    RuleInstance* instances_[2] = {nullptr, nullptr};
};
