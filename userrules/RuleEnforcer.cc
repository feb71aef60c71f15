/*
 * Loads rules, holds the catalogue of node kinds and their properties, and makes the clients that
 * run a rule. The tables have to be filled first, with setNameTable, clearProperties and
 * addProperty, because loading resolves names through lookup() and property() and keeps pointers
 * to the descriptors. load() makes this object current, since components reach the catalogue
 * through current() while they are read. It then builds an instance within a budget and keeps rule
 * and instance only when both steps succeed.
 */
#include "userrules/RuleEnforcer.h"

#include "platform/RawFile.h"
#include "userrules/CollectorClient.h"
#include "userrules/RuleComponent.h"
#include "userrules/RuleStream.h"
#include "userrules/VexRule.h"

#include <cstdio>
#include <cstring>

namespace {
RuleEnforcer* currentEnforcer = nullptr;
// Shared by all enforcers, not counted for each one.
int failedLookups = 0;
} // namespace

RuleEnforcer::RuleEnforcer() {
    currentEnforcer = this;
}

RuleEnforcer::~RuleEnforcer() {
    // A newer enforcer may have become current meanwhile and must stay so. An earlier one is not
    // restored; it needs makeCurrent().
    if (currentEnforcer == this)
        currentEnforcer = nullptr;
}

RuleEnforcer* RuleEnforcer::current() {
    return currentEnforcer;
}

void RuleEnforcer::makeCurrent() {
    currentEnforcer = this;
}

int RuleEnforcer::lookupFailures() {
    return failedLookups;
}

void RuleEnforcer::countLookupFailure() {
    ++failedLookups;
}

// Does nothing by itself; load calls it last, when the rule and its instance are already stored.
void RuleEnforcer::ruleAdded(VexRule&, RuleInstance&) {}

// ---------------------------------------------------------------- loading

bool RuleEnforcer::loadRule(const std::string& path) {
    const int fd = platformOpenRawFile(path);
    if (fd < 0)
        return false;
    // Closes the file on every return from here on. It is declared before the stream, so it is
    // destroyed after it, and the stream's reader never holds a closed descriptor.
    struct Closer {
        int fd;
        ~Closer() { platformCloseRawFile(fd); }
    } closer{fd};
    long long length = 0;
    // A negative length would turn into a huge size in the cast below.
    if (!platformRawFileLength(fd, length) || length < 0)
        return false;
    RuleStream in(static_cast<std::size_t>(length),
                  [fd](std::size_t offset, unsigned char* buffer, std::size_t count) {
                      return platformReadRawFile(fd, static_cast<long long>(offset), buffer, count);
                  });
    return load(in);
}

bool RuleEnforcer::loadRuleData(const unsigned char* data, std::size_t size) {
    RuleStream in(data, size);
    return load(in);
}

bool RuleEnforcer::load(RuleStream& in) {
    makeCurrent();
    std::unique_ptr<VexRule> rule = newRule();
    rule->read(in);
    if (in.failed())
        return false;
    // The budget is for one rule and must be reset before the instance is built, as allowInstance
    // draws on it and sets overBudget_ when it runs out.
    buildBudget_ = maxBuild;
    overBudget_ = false;
    // Declared after the rule, so when the budget is exceeded the instance is destroyed before the
    // components it was built from.
    auto instance = std::make_unique<RuleInstance>(asNodeComponent(rule->root()), *this);
    if (overBudget_)
        return false;
    rules_.push_back(std::move(rule));
    instances_.push_back(std::move(instance));
    ruleAdded(*rules_.back(), *instances_.back());
    return true;
}

// ---------------------------------------------------------------- catalogue

void RuleEnforcer::setNameTable(const NodeKindEntry* rows, int count) {
    names_ = rows;
    nameCount_ = count;
}

// Has to run before addProperty, whose at() throws for a code without a list. It also ends the
// life of the descriptors that loaded components point to.
void RuleEnforcer::clearProperties() {
    properties_.assign(static_cast<std::size_t>(numCodes()), {});
}

// Growing a list can move its descriptors, and loaded rules keep pointers to them, so the
// properties must be complete before the first rule is loaded.
void RuleEnforcer::addProperty(int code, PropertyDescriptor descriptor) {
    properties_.at(static_cast<std::size_t>(code)).push_back(std::move(descriptor));
}

const std::vector<PropertyDescriptor>& RuleEnforcer::properties(int code) const {
    static const std::vector<PropertyDescriptor> none;
    if (code < 0 || static_cast<std::size_t>(code) >= properties_.size())
        return none;
    return properties_[static_cast<std::size_t>(code)];
}

const NodeKindEntry* RuleEnforcer::lookup(std::string_view name) const {
    // low and high are exclusive: the name, if present, lies strictly between them. With 3 rows
    // the search starts at -1 and 3 and tries row 1; a greater name then moves low to 1 and tries
    // row 2. An empty table starts at -1 and 0 and skips the loop.
    int low = -1;
    int high = nameCount_;
    while (high - low >= 2) {
        const int middle = (low + high) / 2;
        const std::string_view row = names_[middle].name;
        // The bytes compare as unsigned values, as the table is sorted.
        const int compared = name.compare(row);
        if (compared == 0)
            return &names_[middle];
        if (compared > 0)
            low = middle;
        else
            high = middle;
    }
    return nullptr;
}

// The first match in the order of adding wins, whatever the letter case.
const PropertyDescriptor* RuleEnforcer::property(int code, std::string_view name) const {
    for (const PropertyDescriptor& descriptor : properties(code))
        if (sameIgnoringCase(descriptor.name, name))
            return &descriptor;
    return nullptr;
}

bool RuleEnforcer::checkTables() {
    int errors = 0;
    const int codes = numCodes();
    std::vector<int> reached(static_cast<std::size_t>(codes), 0);
    // The row (not a category) that named each code first.
    std::vector<const NodeKindEntry*> namedBy(static_cast<std::size_t>(codes), nullptr);
    for (int i = 0; i < nameCount_; ++i) {
        const NodeKindEntry& row = names_[i];
        // Equal neighbours are reported too, since lookup() could find only one of them.
        if (i > 0 && std::strcmp(row.name, names_[i - 1].name) <= 0) {
            std::printf("*** %s is unsorted:\n", row.name);
            ++errors;
        }
        std::vector<int> rowCodes;
        if (row.code >= 0) {
            rowCodes.push_back(row.code);
        } else if (row.codes == nullptr) {
            std::printf("*** %s has no code or table\n", row.name);
            ++errors;
        } else {
            for (const int* code = row.codes; *code != -1; ++code)
                rowCodes.push_back(*code);
        }
        bool overlapping = false;
        for (int code : rowCodes) {
            if (code < 0 || code >= codes) {
                std::printf("*** %s has bad table\n", row.name);
                ++errors;
                continue;
            }
            const std::size_t at = static_cast<std::size_t>(code);
            reached[at] = 1;
            const NodeKindEntry* earlier = namedBy[at];
            // Two rows may share a code as long as one of them has match tests to tell them apart.
            // If neither has, the later row is reported, as a warning that does not count as an
            // error. Categories are exempt, being meant to cover codes that other rows name.
            if (earlier != nullptr && earlier->matches == nullptr && row.matches == nullptr)
                overlapping = true;
            if (row.code != NodeKindEntry::category && earlier == nullptr)
                namedBy[at] = &row;
        }
        if (overlapping && row.code != NodeKindEntry::category)
            std::printf("+++ overlapping node with no match: %s\n", row.name);
    }
    // The separator also records whether anything was printed: codes 3 and 7 give "Inaccessible
    // codes: 3, 7", and only then is the line ended.
    const char* separator = "Inaccessible codes: ";
    for (int code = 0; code < codes; ++code)
        if (!reached[static_cast<std::size_t>(code)]) {
            std::printf("%s%d", separator, code);
            separator = ", ";
        }
    if (separator[0] == ',')
        std::printf("\n");
    if (errors > 0)
        std::printf("***\n*** %d error%s total.\n***\n", errors, errors == 1 ? "" : "s");
    std::fflush(stdout);
    return true;
}

// ---------------------------------------------------------------- clients

std::unique_ptr<RuleClient> RuleEnforcer::makeClient(RuleComponent* component) {
    if (component == nullptr)
        return nullptr;
    // clientKind() decides the casts below, so a class that returns outputClient or
    // collectorClient must really be that component. Node and property components keep noClient
    // and get null.
    switch (component->clientKind()) {
    case RuleComponent::outputClient: {
        std::unique_ptr<OutputClient> output = newOutputClient();
        const OutputComponent* text = static_cast<const OutputComponent*>(component);
        output->bind(component->rule(), text->messageTemplate());
        return output;
    }
    case RuleComponent::falseClient:
        return std::make_unique<AlwaysFalseClient>();
    case RuleComponent::collectorClient:
        return std::make_unique<CollectorClient>(*static_cast<CollectorComponent*>(component),
                                                 *this);
    default:
        return nullptr;
    }
}

ClientTable RuleEnforcer::queryClients(const NodeComponent& component, RuleComponent& query,
                                       std::vector<std::unique_ptr<RuleClient>>& owner) {
    // One slot for each code, left null where the kind is not selected or lacks the property.
    ClientTable table(static_cast<std::size_t>(numCodes()), nullptr);
    const PropertyDescriptor* own = query.propertyDescriptor();
    if (own == nullptr)
        return table;
    QueryClients clients(*this, query, owner);
    for (int code = 0; code < numCodes(); ++code)
        if (component.selects(code))
            if (const PropertyDescriptor* descriptor = property(code, own->name))
                table[static_cast<std::size_t>(code)] = clients.clientFor(*descriptor);
    return table;
}

bool RuleEnforcer::allowInstance(std::size_t queries) {
    const std::size_t cost = 1 + queries;
    if (cost > buildBudget_) {
        // Emptying the budget makes the refusal final, since every cost is at least 1. With 5
        // left, an instance with 3 queries costs 4 and leaves 1; one with 1 query costs 2 and is
        // refused, and so is each one after it.
        buildBudget_ = 0;
        overBudget_ = true;
        return false;
    }
    buildBudget_ -= cost;
    return true;
}
