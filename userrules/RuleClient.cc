/*
 * Runs loaded rules against nodes: a RuleInstance builds a client table per query, then tests a
 * node by indexing those tables with its kind code. Node-valued clients fetch related nodes
 * through an accessor and hand them to a nested RuleInstance, so a test recurses through the
 * rule's components. The first failing query ends a match; guard, action and third client come
 * after the tables. An owner list keeps the clients alive while tables and other clients point at
 * them. QueryClients decides which kinds share a client, guided by registersCollectors(), while
 * pure() decides whether an iterator client may keep an answer.
 */
#include "userrules/RuleClient.h"

#include "userrules/CollectorClient.h"
#include "userrules/NodeCatalogue.h"
#include "userrules/RuleComponent.h"
#include "userrules/RuleEnforcer.h"

#include <cmath>

ClientVisitor::~ClientVisitor() = default;
void ClientVisitor::visitNumber(NumberClient&) {}
void ClientVisitor::visitBoolean(BooleanClient&) {}
void ClientVisitor::visitComponentAware(ComponentAwareClient&) {}
void ClientVisitor::visitString(StringClient&) {}
void ClientVisitor::visitInstance(RuleInstance&) {}
void ClientVisitor::visitCollector(CollectorClient&) {}
void ClientVisitor::visitOutput(OutputClient&) {}
void ClientVisitor::visitOther(RuleClient&) {}

RuleClient::~RuleClient() = default;

bool RuleClient::runOnCollector(CollectorClient&) {
    return false;
}

// ---------------------------------------------------------------- property clients

BooleanClient::BooleanClient(const BooleanComponent& component,
                             const PropertyDescriptor& descriptor)
    : value_(component.value()), accessor_(descriptor.booleanValue) {}

bool BooleanClient::run(Node* node) {
    return accessor_(node) == value_;
}

NumberClient::NumberClient(NumberComponent& component, const PropertyDescriptor& descriptor)
    : component_(component), accessor_(descriptor.numberValue) {}

NumberClient::NumberClient(NumberComponent& component, const CollectorClient& collector)
    : component_(component), collector_(&collector) {}

bool NumberClient::run(Node* node) {
    bool valid = false;
    double value = 0;
    if (collector_ != nullptr) {
        value = collector_->count();
        valid = true;
    } else {
        value = accessor_(node, valid);
    }
    const Expr& expression = *component_.expression();
    // An empty expression asks for absence: it holds exactly when the accessor reported no value.
    // A collector's count is always valid, so there it fails.
    if (expression.empty())
        return !valid;
    // A name with nothing to evaluate holds for no value.
    if (expression.value() == nullptr || !valid)
        return false;
    // The variables belong to the component, which the other number clients of the same query also
    // use, so they are set right before each evaluation.
    for (Variable* variable : component_.variables())
        variable->setValue(value);
    const double result = expression.value()->value();
    // Results such as 1 or -0.5 hold; 0 and NaN do not.
    return !std::isnan(result) && result != 0;
}

StringClient::StringClient(const StringComponent& component, const PropertyDescriptor& descriptor)
    : pattern_(component.pattern() != nullptr ? std::make_unique<RegExp>(*component.pattern())
                                              : nullptr),
      flag_(component.flag()), accessor_(descriptor.textValue) {}

bool StringClient::run(Node* node) {
    std::string text;
    const bool present = accessor_(node, text);
    // A missing text fails the query even when the pattern would match an empty string.
    if (pattern_ != nullptr)
        return present && pattern_->match(text);
    return present ? flag_ : !flag_;
}

ComponentAwareClient::ComponentAwareClient(const RuleComponent& component,
                                           const PropertyDescriptor& descriptor)
    : component_(component), accessor_(descriptor.componentValue) {}

bool ComponentAwareClient::run(Node* node) {
    return accessor_(component_, node);
}

// ---------------------------------------------------------------- output

void OutputClient::bind(VexRule& rule, std::string messageTemplate) {
    rule_ = &rule;
    template_ = std::move(messageTemplate);
}

bool OutputClient::run(Node* node) {
    report(expand(TemplateSubject{node, nullptr}, template_));
    return true;
}

bool OutputClient::runOnCollector(CollectorClient& collector) {
    // The subject has no node here, so the template can draw only on the collector.
    report(expand(TemplateSubject{nullptr, &collector}, template_));
    return true;
}

// ---------------------------------------------------------------- instances

RuleInstance::RuleInstance(const NodeComponent* component, RuleEnforcer& engine, bool ownsCollector)
    : engine_(engine), component_(component), ownsCollector_(ownsCollector) {
    // Returning here leaves the tables empty, guard, action and third null, registers_ false and
    // pure_ true.
    if (component == nullptr || !engine.allowInstance(component->queries().size()))
        return;
    // Tables keep the order of the component's queries, and match() stops at the first that fails.
    // The clients themselves go to clients_, which keeps the table pointers valid.
    for (const Query& query : component->queries())
        tables_.push_back(engine.queryClients(*component, query.component(), clients_));
    guard_ = engine.makeClient(component->guard());
    action_ = engine.makeClient(component->action());
    if (component->third() != nullptr)
        third_ = std::make_unique<CollectorClient>(*component->third(), engine);
    registers_ = third_ != nullptr && !ownsCollector_;
    // A collector reset and flushed by its own iterator keeps nodes only
    // while the iterator runs.
    pure_ = guard_ == nullptr && action_ == nullptr &&
            (third_ == nullptr ||
             (ownsCollector_ && third_->guard() == nullptr && third_->action() == nullptr));
    // Both properties spread upward: one nested client that fills a dispatcher's collector marks
    // this instance too, and one impure client makes it impure. This has to follow the table
    // building, which fills clients_.
    for (const std::unique_ptr<RuleClient>& client : clients_) {
        registers_ = registers_ || client->registersCollectors();
        pure_ = pure_ && client->pure();
    }
}

RuleInstance::~RuleInstance() = default;

bool RuleInstance::hasMask() const {
    return component_ != nullptr && component_->hasMask();
}

bool RuleInstance::selects(int code) const {
    return component_ != nullptr && component_->selects(code);
}

bool RuleInstance::test(Node* node) {
    // Without a mask the test asks for absence, so a node query on such a component holds when its
    // accessor answers null.
    if (!hasMask())
        return node == nullptr;
    if (node == nullptr || !selects(engine_.codeOf(node)))
        return false;
    return match(node);
}

bool RuleInstance::match(Node* node) {
    const int code = engine_.codeOf(node);
    if (component_ != nullptr && component_->hasMatchChains()) {
        const std::vector<const MatchChain*>* chains = component_->matchChain(code);
        if (chains != nullptr && !chains->empty()) {
            bool passed = false;
            // One passing link in any chain is enough: once passed is set, the remaining links and
            // chains are not tested. A kind with no chains skips this step.
            for (const MatchChain* head : *chains)
                for (const MatchChain* link = head; link != nullptr && !passed; link = link->next)
                    passed = link->test(node);
            if (!passed)
                return false;
        }
    }
    for (const ClientTable& table : tables_) {
        // A code outside the table, like an empty slot in it, means the query has no client for
        // this kind; the query is then skipped, not failed. With a table of size 5, code 7 passes.
        if (code < 0 || static_cast<std::size_t>(code) >= table.size())
            continue;
        RuleClient* client = table[static_cast<std::size_t>(code)];
        if (client != nullptr && !client->run(node))
            return false;
    }
    if (guard_ != nullptr && !guard_->run(node))
        return false;
    // The answers of the action and the third client are ignored: by now the node has matched, and
    // a false from either does not undo that.
    if (action_ != nullptr)
        action_->run(node);
    if (third_ != nullptr)
        third_->run(node);
    return true;
}

NodeClient::NodeClient(RuleInstance& instance, const PropertyDescriptor& descriptor)
    : instance_(instance), accessor_(descriptor.nodeValue) {}

bool NodeClient::run(Node* node) {
    return instance_.test(node != nullptr ? accessor_(node) : nullptr);
}

IteratorClient::IteratorClient(RuleInstance& instance, const PropertyDescriptor& descriptor,
                               bool all, RuleEnforcer& engine)
    : instance_(instance), all_(all), accessor_(descriptor.nodesValue), engine_(engine),
      kept_(descriptor.fromWalk && instance.pure()) {}

bool IteratorClient::run(Node* node) {
    if (!kept_)
        return answer(node);
    const unsigned long long offer = engine_.offer();
    // Offer 0 is never served from the kept answer, because keptOffer_ starts at 0 and would
    // otherwise match before anything was computed.
    if (offer == 0 || offer != keptOffer_) {
        keptAnswer_ = answer(node);
        keptOffer_ = offer;
    }
    return keptAnswer_;
}

bool IteratorClient::answer(Node* node) {
    std::unique_ptr<NodeIterator> nodes = node != nullptr ? accessor_(node) : nullptr;
    // An empty sequence is tested as null, so it satisfies an instance without a mask and fails
    // one with a mask.
    if (!all_)
        return instance_.test(nodes != nullptr && nodes->more() ? nodes->next() : nullptr);
    CollectorClient* collector = instance_.third();
    // Nodes collected for an earlier sequence must go before the first test, since match() adds to
    // this collector as the loop runs.
    if (collector != nullptr)
        collector->reset();
    int passed = 0;
    // The loop does not stop at the first match: every node must be tested so that actions run and
    // the collector sees each matching node.
    while (nodes != nullptr && nodes->more())
        if (instance_.test(nodes->next()))
            ++passed;
    // With a collector its flush decides, even when nothing passed; without one, a single passing
    // node is enough and an empty sequence fails.
    return collector != nullptr ? collector->flush(node) : passed > 0;
}

// ---------------------------------------------------------------- query clients

namespace {

// Whether two descriptors answer every node alike.
bool sameAccessor(const PropertyDescriptor& a, const PropertyDescriptor& b) {
    // Functions are compared by pointer, so separate functions that compute the same thing count
    // as different. The name takes no part.
    return a.type == b.type && a.booleanValue == b.booleanValue && a.numberValue == b.numberValue &&
           a.textValue == b.textValue && a.nodeValue == b.nodeValue &&
           a.nodesValue == b.nodesValue && a.componentValue == b.componentValue;
}

} // namespace

QueryClients::QueryClients(RuleEnforcer& engine, RuleComponent& query,
                           std::vector<std::unique_ptr<RuleClient>>& owner)
    : engine_(engine), query_(query), owner_(owner) {}

RuleClient* QueryClients::keep(std::unique_ptr<RuleClient> client) {
    owner_.push_back(std::move(client));
    // The plain pointer stays valid when the owner grows, since the vector moves only the
    // unique_ptrs and not the clients.
    return owner_.back().get();
}

RuleClient* QueryClients::clientFor(const PropertyDescriptor& descriptor) {
    switch (descriptor.type) {
    case PropertyType::Boolean:
    case PropertyType::Number:
    case PropertyType::Text:
    case PropertyType::SingleNode:
    case PropertyType::NodeSequence:
    case PropertyType::ComponentAware:
        break;
    default:
        return nullptr;
    }
    if (!descriptor.hasAccessor())
        return nullptr;
    // This check must come before make(), which dereferences the cast component without testing
    // it. All misfitting kinds of the query share one client.
    if (!componentFits(query_, descriptor.type)) {
        if (alwaysFalse_ == nullptr)
            alwaysFalse_ = keep(std::make_unique<AlwaysFalseClient>());
        return alwaysFalse_;
    }
    for (const auto& [made, client] : shared_)
        if (sameAccessor(*made, descriptor))
            return client;
    RuleClient* client = make(descriptor);
    // A client that fills dispatcher collectors is left out of the list, so the next kind with the
    // same accessors gets its own.
    if (!client->registersCollectors())
        shared_.emplace_back(&descriptor, client);
    return client;
}

RuleClient* QueryClients::make(const PropertyDescriptor& descriptor) {
    switch (descriptor.type) {
    case PropertyType::Boolean:
        return keep(std::make_unique<BooleanClient>(*asBooleanComponent(&query_), descriptor));
    case PropertyType::Number:
        return keep(std::make_unique<NumberClient>(*asNumberComponent(&query_), descriptor));
    case PropertyType::Text:
        return keep(std::make_unique<StringClient>(*asStringComponent(&query_), descriptor));
    case PropertyType::ComponentAware:
        return keep(std::make_unique<ComponentAwareClient>(query_, descriptor));
    default:
        break;
    }
    const NodeComponent& component = *asNodeComponent(&query_);
    const bool all = descriptor.type == PropertyType::NodeSequence && component.all();
    // Slot 1 serves sequences tested in full, whose instance owns its collector; slot 0 serves
    // single nodes and first-node sequences. They cannot share, because ownsCollector changes who
    // resets and flushes the third client.
    RuleInstance*& shared = instances_[all ? 1 : 0];
    RuleInstance* instance = shared;
    if (instance == nullptr) {
        instance = static_cast<RuleInstance*>(
            keep(std::make_unique<RuleInstance>(&component, engine_, all)));
        // Whether the instance may be shared is known only once it is built, as its constructor
        // works out registers_ from its nested clients. Otherwise the slot stays null and the next
        // kind builds another.
        if (!instance->registersCollectors())
            shared = instance;
    }
    if (descriptor.type == PropertyType::SingleNode)
        return keep(std::make_unique<NodeClient>(*instance, descriptor));
    return keep(std::make_unique<IteratorClient>(*instance, descriptor, component.all(), engine_));
}
