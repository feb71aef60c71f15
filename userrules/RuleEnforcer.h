// The user-rule engine, free of any language: it holds the node catalogue,
// loads ".rule" files into rules and their instances, and builds the
// clients of components. A language binding answers the number of kind
// codes, the kind of a node, new rules and the output client that reports.
//
// One engine is current at a time: the one that components, clients and
// catalogue accessors use. Constructing an engine makes it current; its
// loadRule makes it current again, as the binding's walks do.
#pragma once

#include "userrules/NodeCatalogue.h"
#include "userrules/RuleClient.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NodeComponent;
class OutputClient;
class RuleComponent;
class RuleInstance;
class RuleStream;
class VexRule;

class RuleEnforcer {
public:
    // The instances and query tables one rule may build. A query makes an
    // instance per selected kind when each kind needs collectors of its
    // own, so nesting multiplies them; without the bound a small file could
    // exhaust memory.
    static constexpr std::size_t maxBuild = std::size_t(1) << 16;

    RuleEnforcer();
    RuleEnforcer(const RuleEnforcer&) = delete;
    RuleEnforcer& operator=(const RuleEnforcer&) = delete;
    // The current engine stops being current.
    virtual ~RuleEnforcer();

    virtual int numCodes() const = 0;
    virtual int codeOf(Node* node) const = 0;
    virtual std::unique_ptr<VexRule> newRule() = 0;
    virtual std::unique_ptr<OutputClient> newOutputClient() = 0;
    virtual void ruleAdded(VexRule& rule, RuleInstance& instance);
    // Prints what is wrong with the catalogue's tables; answers true.
    virtual bool checkTables();

    // Reads the rule file and registers the rule; false, with nothing of it
    // kept, when the file cannot be opened (only a regular file opens) or
    // its reading failed. Only the bytes the rule holds are read.
    bool loadRule(const std::string& path);
    // The same for the bytes of a rule file.
    bool loadRuleData(const unsigned char* data, std::size_t size);

    // The row of the kind-name table with exactly that name, or none.
    const NodeKindEntry* lookup(std::string_view name) const;
    // The kind's first property of that name, ignoring case, or none.
    const PropertyDescriptor* property(int code, std::string_view name) const;
    // The client a sub-component runs as, or none.
    std::unique_ptr<RuleClient> makeClient(RuleComponent* component);
    // The clients of one query of the component, per selected kind; the
    // clients made go to the owner.
    ClientTable queryClients(const NodeComponent& component, RuleComponent& query,
                             std::vector<std::unique_ptr<RuleClient>>& owner);
    // Whether the rule being loaded may build one more instance with that
    // many queries; once it may not, the load fails.
    bool allowInstance(std::size_t queries);

    const std::vector<std::unique_ptr<VexRule>>& rules() const { return rules_; }
    const std::vector<std::unique_ptr<RuleInstance>>& instances() const { return instances_; }
    // One offer of a node to the rules: while it lasts, answers that come
    // from the walk's position hold.
    void beginOffer() {
        ++offers_;
        offering_ = true;
    }
    void endOffer() { offering_ = false; }
    // The offer in progress, counted from 1; 0 between offers.
    unsigned long long offer() const { return offering_ ? offers_ : 0; }
    // The rule whose instance is being matched; none before the first match.
    VexRule* currentRule() const { return currentRule_; }
    void setCurrentRule(VexRule* rule) { currentRule_ = rule; }

    static RuleEnforcer* current();
    // Property lookups that failed while rules were read, in the whole
    // process; never reset.
    static int lookupFailures();
    static void countLookupFailure();

    const NodeKindEntry* nameTable() const { return names_; }
    int nameCount() const { return nameCount_; }
    const std::vector<PropertyDescriptor>& properties(int code) const;

protected:
    void makeCurrent();
    // The catalogue: the sorted name table, and every kind's properties.
    void setNameTable(const NodeKindEntry* rows, int count);
    void clearProperties();
    void addProperty(int code, PropertyDescriptor descriptor);

private:
    // Reads the rule from the stream and registers it.
    bool load(RuleStream& in);

    const NodeKindEntry* names_ = nullptr;
    int nameCount_ = 0;
    std::vector<std::vector<PropertyDescriptor>> properties_;
    std::vector<std::unique_ptr<VexRule>> rules_;
    std::vector<std::unique_ptr<RuleInstance>> instances_;
    VexRule* currentRule_ = nullptr;
    unsigned long long offers_ = 0;
    bool offering_ = false;
    std::size_t buildBudget_ = maxBuild;
    bool overBudget_ = false;
};
