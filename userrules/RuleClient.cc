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
    if (expression.empty())
        return !valid;
    // A name with nothing to evaluate holds for no value.
    if (expression.value() == nullptr || !valid)
        return false;
    for (Variable* variable : component_.variables())
        variable->setValue(value);
    const double result = expression.value()->value();
    return !std::isnan(result) && result != 0;
}

StringClient::StringClient(const StringComponent& component, const PropertyDescriptor& descriptor)
    : pattern_(component.pattern() != nullptr ? std::make_unique<RegExp>(*component.pattern())
                                              : nullptr),
      flag_(component.flag()), accessor_(descriptor.textValue) {}

bool StringClient::run(Node* node) {
    std::string text;
    const bool present = accessor_(node, text);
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
    report(expand(TemplateSubject{nullptr, &collector}, template_));
    return true;
}

// ---------------------------------------------------------------- instances

RuleInstance::RuleInstance(const NodeComponent* component, RuleEnforcer& engine)
    : engine_(engine), component_(component) {
    if (component == nullptr)
        return;
    for (const Query& query : component->queries())
        tables_.push_back(engine.queryClients(*component, query.component()));
    guard_ = engine.makeClient(component->guard());
    action_ = engine.makeClient(component->action());
    if (component->third() != nullptr)
        third_ = std::make_unique<CollectorClient>(*component->third(), engine);
}

RuleInstance::~RuleInstance() = default;

bool RuleInstance::hasMask() const {
    return component_ != nullptr && component_->hasMask();
}

bool RuleInstance::selects(int code) const {
    return component_ != nullptr && component_->selects(code);
}

bool RuleInstance::test(Node* node) {
    Node* tested = map(node);
    if (!hasMask())
        return tested == nullptr;
    if (tested == nullptr || !selects(engine_.codeOf(tested)))
        return false;
    return match(tested);
}

bool RuleInstance::match(Node* node) {
    const int code = engine_.codeOf(node);
    if (component_ != nullptr && component_->hasMatchChains()) {
        const std::vector<const MatchChain*>* chains = component_->matchChain(code);
        if (chains != nullptr && !chains->empty()) {
            bool passed = false;
            for (const MatchChain* head : *chains)
                for (const MatchChain* link = head; link != nullptr && !passed; link = link->next)
                    passed = link->test(node);
            if (!passed)
                return false;
        }
    }
    for (const ClientTable& table : tables_) {
        if (code < 0 || static_cast<std::size_t>(code) >= table.size())
            continue;
        RuleClient* client = table[static_cast<std::size_t>(code)].get();
        if (client != nullptr && !client->run(node))
            return false;
    }
    if (guard_ != nullptr && !guard_->run(node))
        return false;
    if (action_ != nullptr)
        action_->run(node);
    if (third_ != nullptr)
        third_->run(node);
    return true;
}

NodeClient::NodeClient(const NodeComponent& component, const PropertyDescriptor& descriptor,
                       RuleEnforcer& engine)
    : RuleInstance(&component, engine), accessor_(descriptor.nodeValue) {}

Node* NodeClient::map(Node* node) {
    return node != nullptr ? accessor_(node) : nullptr;
}

IteratorClient::IteratorClient(const NodeComponent& component, const PropertyDescriptor& descriptor,
                               RuleEnforcer& engine)
    : RuleInstance(&component, engine), all_(component.all()), accessor_(descriptor.nodesValue) {}

bool IteratorClient::run(Node* node) {
    std::unique_ptr<NodeIterator> nodes = node != nullptr ? accessor_(node) : nullptr;
    if (!all_)
        return test(nodes != nullptr && nodes->more() ? nodes->next() : nullptr);
    if (third() != nullptr)
        third()->reset();
    int passed = 0;
    while (nodes != nullptr && nodes->more())
        if (test(nodes->next()))
            ++passed;
    return third() != nullptr ? third()->flush(node) : passed > 0;
}

void createClient(ClientTable& table, int code, const PropertyDescriptor& descriptor,
                  RuleEnforcer& engine, RuleComponent& component) {
    if (code < 0 || static_cast<std::size_t>(code) >= table.size() || !descriptor.hasAccessor())
        return;
    std::unique_ptr<RuleClient>& entry = table[static_cast<std::size_t>(code)];
    switch (descriptor.type) {
    case PropertyType::Boolean:
    case PropertyType::Number:
    case PropertyType::Text:
    case PropertyType::SingleNode:
    case PropertyType::NodeSequence:
    case PropertyType::ComponentAware:
        break;
    default:
        return;
    }
    if (!componentFits(component, descriptor.type)) {
        entry = std::make_unique<AlwaysFalseClient>();
        return;
    }
    switch (descriptor.type) {
    case PropertyType::Boolean:
        entry = std::make_unique<BooleanClient>(*asBooleanComponent(&component), descriptor);
        break;
    case PropertyType::Number:
        entry = std::make_unique<NumberClient>(*asNumberComponent(&component), descriptor);
        break;
    case PropertyType::Text:
        entry = std::make_unique<StringClient>(*asStringComponent(&component), descriptor);
        break;
    case PropertyType::SingleNode:
        entry = std::make_unique<NodeClient>(*asNodeComponent(&component), descriptor, engine);
        break;
    case PropertyType::NodeSequence:
        entry = std::make_unique<IteratorClient>(*asNodeComponent(&component), descriptor, engine);
        break;
    case PropertyType::ComponentAware:
        entry = std::make_unique<ComponentAwareClient>(component, descriptor);
        break;
    default:
        break;
    }
}
