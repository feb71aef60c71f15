// The components of a loaded rule, as its ".rule" file describes them: a
// NodeComponent selects node kinds and holds property queries and up to
// three sub-components; property components test one property of a node;
// an OutputComponent holds a message template; a CollectorComponent gathers
// matching nodes and tests their count. Each is stored under its class name
// ("vexor.rule." and the component name) with a version per class level.
// Components describe; the clients of RuleClient.h run them.
#pragma once

#include "support/RegExp.h"
#include "userrules/Expr.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BooleanComponent;
class ChoiceComponent;
class CollectorComponent;
class NodeComponent;
class NumberComponent;
class OutputComponent;
class ParentComponent;
class Query;
class RuleStream;
class StringComponent;
class VexRule;
struct MatchChain;
struct PropertyDescriptor;

class ComponentVisitor {
public:
    virtual ~ComponentVisitor();
    virtual void visitBoolean(BooleanComponent& component) = 0;
    virtual void visitChoice(ChoiceComponent& component) = 0;
    virtual void visitCollector(CollectorComponent& component) = 0;
    virtual void visitNode(NodeComponent& component) = 0;
    virtual void visitNumber(NumberComponent& component) = 0;
    virtual void visitOutput(OutputComponent& component) = 0;
    virtual void visitString(StringComponent& component) = 0;
    virtual void visitQuery(Query& query) = 0;
};

class RuleComponent {
public:
    // What makeClient makes of a component.
    static constexpr int outputClient = 0;
    static constexpr int falseClient = 1;
    static constexpr int collectorClient = 2;
    static constexpr int noClient = 3;

    // The rule being loaded, and the component whose properties the
    // component's property names are resolved against (none for the root).
    RuleComponent(VexRule& rule, ParentComponent* owner) : rule_(rule), owner_(owner) {}
    RuleComponent(const RuleComponent&) = delete;
    RuleComponent& operator=(const RuleComponent&) = delete;
    virtual ~RuleComponent();

    virtual void accept(ComponentVisitor& visitor) = 0;
    // Reads the body of the component's record.
    virtual void readExternal(RuleStream& in) = 0;
    virtual const PropertyDescriptor* propertyDescriptor() const { return nullptr; }
    virtual Expr* expression() { return nullptr; }
    virtual int clientKind() const { return noClient; }
    // Whether the component's choice list holds the word; only choices do.
    virtual bool holdsChoice(std::string_view) const { return false; }

    VexRule& rule() const { return rule_; }
    ParentComponent* owner() const { return owner_; }

protected:
    // The part of the base class: its version, which must be 2.
    void readRulePart(RuleStream& in);
    // A version that must be the wanted one, then the Rule part: a version
    // above fails at once, one below after the Rule part; true when the
    // version was the wanted one.
    bool readVersionedRulePart(RuleStream& in, int wanted, const char* reason);

private:
    VexRule& rule_;
    ParentComponent* owner_;
};

// One property query of a parent: the component that tests it and the
// property it names.
class Query {
public:
    Query(std::unique_ptr<RuleComponent> component, const PropertyDescriptor* descriptor)
        : component_(std::move(component)), descriptor_(descriptor) {}
    virtual ~Query();
    Query(Query&&) = default;
    Query& operator=(Query&&) = default;

    virtual void accept(ComponentVisitor& visitor);

    RuleComponent& component() const { return *component_; }
    const PropertyDescriptor* descriptor() const { return descriptor_; }

private:
    std::unique_ptr<RuleComponent> component_;
    const PropertyDescriptor* descriptor_;
};

class ParentComponent : public RuleComponent {
public:
    using RuleComponent::RuleComponent;

    RuleComponent* guard() const { return guard_.get(); }
    RuleComponent* action() const { return action_.get(); }
    const std::vector<Query>& queries() const { return queries_; }

    // The descriptor a property name stands for among this component's
    // properties; none when it has no such property.
    virtual const PropertyDescriptor* lookupProperty(const std::string& name,
                                                     const RuleComponent& asking) = 0;

protected:
    // The part of this base class: its version, which must be 1, the Rule
    // part, then the action and the guard when present.
    void readParentPart(RuleStream& in);
    // The queries: a count, then per query a component record, read with
    // this component as owner, and the property name it tests.
    virtual void readChildren(RuleStream& in);
    // Whether a query's component can test that property somewhere among
    // this component's properties: a boolean, number, string or choice
    // component a property of that type, a node component a node-valued
    // one. A collector or an output can test nothing.
    virtual bool queryFits(const RuleComponent& component) const = 0;

private:
    std::unique_ptr<RuleComponent> guard_;
    std::unique_ptr<RuleComponent> action_;
    std::vector<Query> queries_;
};

class NodeComponent : public ParentComponent {
public:
    // Queries over every node of a sequence multiply one another's work at
    // most this many levels deep: each level multiplies the tests by the
    // length of its sequence, so four levels over the super classes of a
    // long hierarchy take minutes a file.
    static constexpr int maxAllNesting = 3;

    using ParentComponent::ParentComponent;

    void accept(ComponentVisitor& visitor) override;
    void readExternal(RuleStream& in) override;
    const PropertyDescriptor* propertyDescriptor() const override { return property_; }
    const PropertyDescriptor* lookupProperty(const std::string& name,
                                             const RuleComponent& asking) override;

    // The kinds the record named; a component that named none has no mask.
    bool hasMask() const { return hasMask_; }
    bool selects(int code) const;
    // The extra match tests of the kind, none when no selected row has any.
    const std::vector<const MatchChain*>* matchChain(int code) const;
    bool hasMatchChains() const { return !chains_.empty(); }
    // A CollectorComponent (checked while reading), or none.
    CollectorComponent* third() const { return third_.get(); }
    bool all() const { return all_; }
    // A query over every node of a sequence; the root has no owner and
    // runs as no query.
    bool iterates() const { return all_ && owner() != nullptr; }

protected:
    bool queryFits(const RuleComponent& component) const override;

private:
    // What follows the "all" flag: the third component, the property name,
    // the kind names and the queries.
    void readNodeParts(RuleStream& in);
    void readKindNames(RuleStream& in);
    // Fails a rule whose queries over every node multiply the work of a
    // match more than maxAllNesting times.
    void weighQueries(RuleStream& in);
    // Whether its client keeps its answer through an offer: it tests the
    // enclosing nodes and does nothing but answer.
    bool keepsAnswer() const;

    bool hasMask_ = false;
    std::vector<unsigned char> mask_;
    std::vector<std::vector<const MatchChain*>> chains_;
    std::unique_ptr<CollectorComponent> third_;
    const PropertyDescriptor* property_ = nullptr;
    bool all_ = false;
    // Nothing below it reports or keeps nodes beyond its own iterator.
    bool pure_ = true;
    // How many nested queries over every node multiply its work.
    int nestedWeight_ = 0;
};

class CollectorComponent : public ParentComponent {
public:
    using ParentComponent::ParentComponent;

    void accept(ComponentVisitor& visitor) override;
    void readExternal(RuleStream& in) override;
    int clientKind() const override { return collectorClient; }
    // Only "count", in any letter case.
    const PropertyDescriptor* lookupProperty(const std::string& name,
                                             const RuleComponent& asking) override;
    // The collector's one property: a number with no accessor.
    static const PropertyDescriptor& countProperty();

protected:
    bool queryFits(const RuleComponent& component) const override;
};

class OutputComponent : public RuleComponent {
public:
    using RuleComponent::RuleComponent;

    void accept(ComponentVisitor& visitor) override;
    void readExternal(RuleStream& in) override;
    int clientKind() const override { return outputClient; }

    const std::string& messageTemplate() const { return template_; }

private:
    std::string template_;
};

class PropertyComponent : public RuleComponent {
public:
    using RuleComponent::RuleComponent;

    const PropertyDescriptor* propertyDescriptor() const override { return property_; }

protected:
    // The part of this base class: its version, which must be 1, the Rule
    // part, then the property name, resolved through the owner.
    void readPropertyPart(RuleStream& in);
    // The class's own version, then the Property part; true when the
    // version is the wanted one, else the load fails with the reason and
    // nothing more of the record is read.
    bool readHead(RuleStream& in, int wanted, const char* reason);

private:
    const PropertyDescriptor* property_ = nullptr;
};

class StringComponent : public PropertyComponent {
public:
    using PropertyComponent::PropertyComponent;

    void accept(ComponentVisitor& visitor) override;
    void readExternal(RuleStream& in) override;

    // None for an empty pattern.
    const RegExp* pattern() const { return pattern_.get(); }
    bool flag() const { return flag_; }

private:
    std::unique_ptr<RegExp> pattern_;
    bool flag_ = false;
};

class NumberComponent : public PropertyComponent {
public:
    using PropertyComponent::PropertyComponent;

    void accept(ComponentVisitor& visitor) override;
    void readExternal(RuleStream& in) override;
    Expr* expression() override { return &expression_; }

    // Every occurrence of the expression's one variable; none when the
    // expression names no variable or two different ones.
    const std::vector<Variable*>& variables() const { return variables_; }

private:
    void findVariable();

    Expr expression_;
    std::vector<Variable*> variables_;
};

class BooleanComponent : public PropertyComponent {
public:
    using PropertyComponent::PropertyComponent;

    void accept(ComponentVisitor& visitor) override;
    void readExternal(RuleStream& in) override;

    bool value() const { return value_; }

private:
    bool value_ = false;
};

class ChoiceComponent : public PropertyComponent {
public:
    using PropertyComponent::PropertyComponent;

    void accept(ComponentVisitor& visitor) override;
    void readExternal(RuleStream& in) override;
    bool holdsChoice(std::string_view word) const override;

    const std::vector<std::string>& choices() const { return choices_; }

private:
    std::vector<std::string> choices_;
};

// One component record: the class name, then the body; none, with the load
// failed, for a name that is not one of the seven classes.
std::unique_ptr<RuleComponent> readComponent(VexRule& rule, ParentComponent* owner, RuleStream& in);

// The component as that class, or none.
NodeComponent* asNodeComponent(RuleComponent* component);
CollectorComponent* asCollectorComponent(RuleComponent* component);
BooleanComponent* asBooleanComponent(RuleComponent* component);
NumberComponent* asNumberComponent(RuleComponent* component);
StringComponent* asStringComponent(RuleComponent* component);
// Whether the component can test a property of that type.
bool componentFits(const RuleComponent& component, int propertyType);
