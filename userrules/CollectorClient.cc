/*
 * Gathers nodes through run and judges them together in flush, where the count tests, the guard
 * and the action follow in that order and a failure skips what remains.
 */
#include "userrules/CollectorClient.h"

#include "userrules/NodeCatalogue.h"
#include "userrules/RuleComponent.h"
#include "userrules/RuleEnforcer.h"
#include "userrules/RuleStream.h"

CollectorClient::CollectorClient(const CollectorComponent& component, RuleEnforcer& engine)
    : guard_(engine.makeClient(component.guard())), action_(engine.makeClient(component.action())) {
    for (const Query& query : component.queries()) {
        // Only number queries on the property "count", in any letter case, become tests; other
        // queries are passed over.
        NumberComponent* number = asNumberComponent(&query.component());
        const PropertyDescriptor* property = query.component().propertyDescriptor();
        if (number != nullptr && property != nullptr && sameIgnoringCase(property->name, "count"))
            counts_.push_back(std::make_unique<NumberClient>(*number, *this));
    }
}

CollectorClient::~CollectorClient() = default;

bool CollectorClient::run(Node* node) {
    collected_.push_back(node);
    return false;
}

bool CollectorClient::flush(Node*) {
    bool holds = true;
    for (const std::unique_ptr<NumberClient>& count : counts_)
        if (!count->run(nullptr)) {
            holds = false;
            break;
        }
    if (holds && guard_ != nullptr && !guard_->runOnCollector(*this))
        holds = false;
    if (holds && action_ != nullptr)
        action_->runOnCollector(*this);
    // Emptied last, because the guard and the action are handed this collector while it still
    // holds its nodes.
    collected_.clear();
    return holds;
}
