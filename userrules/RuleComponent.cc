/*
 * Turns the records of a rule stream into a tree of components, checking on the way that queries
 * can test what they name. readComponent is the recursive step: it creates a component from its
 * class name and has readExternal read the body, which calls readComponent again for what is
 * nested. Property names are resolved through the owner given at creation, so a node component has
 * to know its kinds before its queries are read. Format errors are recorded with fail() on the
 * stream, so a half-read component can be returned and failed() must be consulted.
 */
#include "userrules/RuleComponent.h"

#include "userrules/NodeCatalogue.h"
#include "userrules/RuleEnforcer.h"
#include "userrules/RuleStream.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view componentPrefix = "vexor.rule.";

// The class of a component, told without run-time type information.
class ComponentClass : public ComponentVisitor {
public:
    enum Class { Boolean, Choice, Collector, Node, Number, Output, String, QueryRecord };

    // accept is not const, so the constness is cast away; the visit methods below only set class_
    // and leave the component unchanged.
    static Class of(const RuleComponent& component) {
        ComponentClass visitor;
        const_cast<RuleComponent&>(component).accept(visitor);
        return visitor.class_;
    }

    void visitBoolean(BooleanComponent&) override { class_ = Boolean; }
    void visitChoice(ChoiceComponent&) override { class_ = Choice; }
    void visitCollector(CollectorComponent&) override { class_ = Collector; }
    void visitNode(NodeComponent&) override { class_ = Node; }
    void visitNumber(NumberComponent&) override { class_ = Number; }
    void visitOutput(OutputComponent&) override { class_ = Output; }
    void visitString(StringComponent&) override { class_ = String; }
    void visitQuery(Query&) override { class_ = QueryRecord; }

private:
    Class class_ = QueryRecord;
};

template <class T>
T* ifClass(RuleComponent* component, ComponentClass::Class wanted) {
    // static_cast checks nothing itself, so the class is compared first. Null in, or a component
    // of another class, gives null out.
    return component != nullptr && ComponentClass::of(*component) == wanted
               ? static_cast<T*>(component)
               : nullptr;
}

std::unique_ptr<RuleComponent> makeComponent(std::string_view name, VexRule& rule,
                                             ParentComponent* owner) {
    // What is left after the prefix is compared exactly, letter case included:
    // "vexor.rule.NodeComponent" leaves "NodeComponent". A missing prefix and an unknown remainder
    // both give null, which readComponent turns into a failed load.
    if (!name.starts_with(componentPrefix))
        return nullptr;
    name.remove_prefix(componentPrefix.size());
    if (name == "BooleanComponent")
        return std::make_unique<BooleanComponent>(rule, owner);
    if (name == "ChoiceComponent")
        return std::make_unique<ChoiceComponent>(rule, owner);
    if (name == "CollectorComponent")
        return std::make_unique<CollectorComponent>(rule, owner);
    if (name == "NodeComponent")
        return std::make_unique<NodeComponent>(rule, owner);
    if (name == "NumberComponent")
        return std::make_unique<NumberComponent>(rule, owner);
    if (name == "OutputComponent")
        return std::make_unique<OutputComponent>(rule, owner);
    if (name == "StringComponent")
        return std::make_unique<StringComponent>(rule, owner);
    return nullptr;
}

// A regular expression in a rule file that does not compile ends the
// process, as every invalid pattern of the system does.
std::unique_ptr<RegExp> compilePattern(const std::string& text) {
    if (text.empty())
        return nullptr;
    return std::make_unique<RegExp>(text);
}

} // namespace

std::unique_ptr<RuleComponent> readComponent(VexRule& rule, ParentComponent* owner,
                                             RuleStream& in) {
    if (!in.enter())
        return nullptr;
    const std::string name = in.readUTF();
    std::unique_ptr<RuleComponent> component = makeComponent(name, rule, owner);
    if (component == nullptr)
        in.fail("Unknown component: " + name);
    else
        component->readExternal(in);
    // Pairs with the enter() above. An unknown name comes through here too, so no early return may
    // be put between the two.
    in.leave();
    return component;
}

NodeComponent* asNodeComponent(RuleComponent* component) {
    return ifClass<NodeComponent>(component, ComponentClass::Node);
}

CollectorComponent* asCollectorComponent(RuleComponent* component) {
    return ifClass<CollectorComponent>(component, ComponentClass::Collector);
}

BooleanComponent* asBooleanComponent(RuleComponent* component) {
    return ifClass<BooleanComponent>(component, ComponentClass::Boolean);
}

NumberComponent* asNumberComponent(RuleComponent* component) {
    return ifClass<NumberComponent>(component, ComponentClass::Number);
}

StringComponent* asStringComponent(RuleComponent* component) {
    return ifClass<StringComponent>(component, ComponentClass::String);
}

// Each property component goes with one property type, but a node component takes a single node as
// well as a sequence. Collectors and outputs fall to the default and fit nothing, which keeps them
// out of a parent's queries.
bool componentFits(const RuleComponent& component, int propertyType) {
    switch (ComponentClass::of(component)) {
    case ComponentClass::Boolean:
        return propertyType == PropertyType::Boolean;
    case ComponentClass::Number:
        return propertyType == PropertyType::Number;
    case ComponentClass::String:
        return propertyType == PropertyType::Text;
    case ComponentClass::Choice:
        return propertyType == PropertyType::ComponentAware;
    case ComponentClass::Node:
        return propertyType == PropertyType::SingleNode ||
               propertyType == PropertyType::NodeSequence;
    default:
        return false;
    }
}

ComponentVisitor::~ComponentVisitor() = default;

// ---------------------------------------------------------------- bases

RuleComponent::~RuleComponent() = default;

// Each class level stores a version of its own, so this 2 is independent of the versions that the
// derived classes check.
void RuleComponent::readRulePart(RuleStream& in) {
    if (in.readVersion() != 2)
        in.fail("RuleComponent::readExternal version");
}

// With 1 wanted, a 2 fails while the Rule part is still unread, and a 0 reads that part and then
// fails. Callers read on only after true.
bool RuleComponent::readVersionedRulePart(RuleStream& in, int wanted, const char* reason) {
    const int version = in.readVersion();
    if (version > wanted) {
        in.fail(reason);
        return false;
    }
    readRulePart(in);
    if (version < wanted) {
        in.fail(reason);
        return false;
    }
    return true;
}

Query::~Query() = default;

void Query::accept(ComponentVisitor& visitor) {
    visitor.visitQuery(*this);
}

void ParentComponent::readParentPart(RuleStream& in) {
    if (!readVersionedRulePart(in, 1, "ParentComponent::readExternal version"))
        return;
    // The action and the guard get owner(), not this: the names they use are resolved against the
    // same component as this one's own property. Only queries, in readChildren, get this component
    // as their owner.
    if (in.readBool())
        action_ = readComponent(rule(), owner(), in);
    if (in.readBool())
        guard_ = readComponent(rule(), owner(), in);
}

void ParentComponent::readChildren(RuleStream& in) {
    const int count = in.readCount();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<RuleComponent> component = readComponent(rule(), this, in);
        // readComponent can return an object whose body failed to load, so a non-null result alone
        // does not mean the property name can be read.
        if (component == nullptr || in.failed())
            continue;
        // The name after the record gives the query its descriptor. The component has already
        // resolved a name of its own while it was being read.
        const PropertyDescriptor* descriptor = lookupProperty(in.readLowerUTF(), *component);
        if (descriptor == nullptr) {
            in.fail("Query::Unknown property");
            continue;
        }
        // Read literally, a collector or an output here, or a component of
        // the wrong class for the property, would be taken for another
        // class when the rule runs.
        if (!queryFits(*component)) {
            in.fail("Query::component cannot test the property");
            continue;
        }
        // The query owns the component but only borrows the descriptor, which lives in the
        // engine's property table or in countProperty().
        queries_.emplace_back(std::move(component), descriptor);
    }
}

// ---------------------------------------------------------------- NodeComponent

void NodeComponent::accept(ComponentVisitor& visitor) {
    visitor.visitNode(*this);
}

void NodeComponent::readExternal(RuleStream& in) {
    const int version = in.readVersion();
    // Version 4 passes this test but fails below, after the parent part has been read; only 5 and
    // 6 load.
    if (version <= 3 || version >= 7) {
        in.fail("NodeComponent");
        return;
    }
    readParentPart(in);
    if (version == 4) {
        in.fail("NodeComponent");
        return;
    }
    // Versions 5 and 6 differ only by the "all" flag.
    if (version == 6)
        all_ = in.readBool();
    readNodeParts(in);
    // Has to be last: it looks at the action, the guard, the third component and the queries. The
    // nested components have weighed themselves by then, since each finished its own readExternal
    // inside readNodeParts, so weights build up from the innermost outwards.
    weighQueries(in);
}

// Each query over every node of a sequence tests its nested queries once a
// node, so nesting multiplies the work of a match, unless the nested query
// keeps its answer through the offer (IteratorClient): then it adds.
void NodeComponent::weighQueries(RuleStream& in) {
    // An action or a guard here rules out purity at once. A collector is accepted only on a
    // component that iterates, and only when it carries neither an action nor a guard itself.
    pure_ = action() == nullptr && guard() == nullptr &&
            (third_ == nullptr ||
             (iterates() && third_->action() == nullptr && third_->guard() == nullptr));
    for (const Query& query : queries()) {
        const NodeComponent* nested = asNodeComponent(&query.component());
        if (nested == nullptr)
            continue;
        pure_ = pure_ && nested->pure_;
        const int multiplies = nested->iterates() && !nested->keepsAnswer() ? 1 : 0;
        // The heaviest nested query counts, not the sum, because queries side by side do not
        // multiply one another. A component that does not iterate adds no level of its own but
        // still passes on the weight found below it.
        nestedWeight_ = std::max(nestedWeight_, multiplies + nested->nestedWeight_);
    }
    // Take four iterating components nested as A, B, C, D, none keeping its answer: their weights
    // are 3, 2, 1, 0. B has 1 + 2 = 3 and passes, A has 1 + 3 = 4 and fails the rule. If D keeps
    // its answer the weights become 2, 1, 0, 0, and A passes with 3.
    if (iterates() && 1 + nestedWeight_ > maxAllNesting)
        in.fail("queries over every node nested too deep");
}

bool NodeComponent::keepsAnswer() const {
    return pure_ && property_ != nullptr && property_->fromWalk;
}

void NodeComponent::readNodeParts(RuleStream& in) {
    if (in.readBool()) {
        std::unique_ptr<RuleComponent> third = readComponent(rule(), owner(), in);
        // The class is checked before release(), so a component of another class still belongs to
        // the local pointer and is freed on return.
        if (asCollectorComponent(third.get()) != nullptr)
            third_.reset(static_cast<CollectorComponent*>(third.release()));
        else if (third != nullptr)
            in.fail("NodeComponent::third component is not a collector");
    }
    const std::string name = in.readLowerUTF();
    // An empty name is accepted and leaves property_ null, as suits a root. Such a component
    // cannot serve as a query, because queryFits refuses a null descriptor. A name on a component
    // without an owner fails the load.
    if (!name.empty()) {
        property_ = owner() != nullptr ? owner()->lookupProperty(name, *this) : nullptr;
        if (property_ == nullptr)
            in.fail("NodeComponent");
    }
    // Must come before readChildren: each query asks lookupProperty for its name while it is read,
    // and that searches only the kinds set in mask_. When no kind is named, any query therefore
    // fails as an unknown property.
    readKindNames(in);
    readChildren(in);
}

void NodeComponent::readKindNames(RuleStream& in) {
    // Zero leaves the component without a mask. A negative count does not return here: it sets
    // hasMask_ and then reads no names, which gives a mask that selects nothing.
    const int count = in.readSignedCount();
    if (count == 0)
        return;
    RuleEnforcer* engine = RuleEnforcer::current();
    const std::size_t codes = engine != nullptr ? static_cast<std::size_t>(engine->numCodes()) : 0;
    hasMask_ = true;
    mask_.assign(codes, 0);
    auto select = [&](int code, const NodeKindEntry& row) {
        // Codes outside the engine's range are dropped without failing the rule.
        if (code < 0 || static_cast<std::size_t>(code) >= codes)
            return;
        const std::size_t at = static_cast<std::size_t>(code);
        mask_[at] = 1;
        if (row.matches == nullptr)
            return;
        // The lists are made for all codes when the first row with match tests turns up, so an
        // empty chains_ means that no selected row has any.
        if (chains_.empty())
            chains_.resize(codes);
        // Inserting at the front puts the tests of later names first: if rows A and B, named in
        // that order, both cover code 5 and have tests, chains_[5] holds B's, then A's.
        chains_[at].insert(chains_[at].begin(), row.matches);
    };
    // Reading goes on after a name that is not found.
    for (int i = 0; i < count; ++i) {
        const std::string name = in.readLowerUTF();
        const NodeKindEntry* row = engine != nullptr ? engine->lookup(name) : nullptr;
        if (row != nullptr && row->code >= 0) {
            select(row->code, *row);
        } else if (row != nullptr && row->codes != nullptr) {
            // A row without a code of its own lists several, ended by -1, and each gets the row's
            // match tests.
            for (const int* code = row->codes; *code != -1; ++code)
                select(*code, *row);
        } else {
            in.fail("NodeComponent");
        }
    }
}

// Without a mask mask_ is empty and every code gives false, so having no mask and selecting
// nothing look alike here; only hasMask() tells them apart.
bool NodeComponent::selects(int code) const {
    return code >= 0 && static_cast<std::size_t>(code) < mask_.size() &&
           mask_[static_cast<std::size_t>(code)] != 0;
}

// Null means that there are no match tests at all or that the code is out of range. Otherwise the
// list can still be empty, for a code whose rows have none.
const std::vector<const MatchChain*>* NodeComponent::matchChain(int code) const {
    if (code < 0 || static_cast<std::size_t>(code) >= chains_.size())
        return nullptr;
    return &chains_[static_cast<std::size_t>(code)];
}

// The selected kind with the lowest code that has the property supplies the descriptor. Another
// kind may have the same name with a different type, so the result proves that the name exists,
// not that a component fits it; queryFits settles that. A miss is only counted here, and the
// caller fails the load.
const PropertyDescriptor* NodeComponent::lookupProperty(const std::string& name,
                                                        const RuleComponent&) {
    if (RuleEnforcer* engine = RuleEnforcer::current()) {
        for (int code = 0; code < engine->numCodes(); ++code)
            if (selects(code))
                if (const PropertyDescriptor* descriptor = engine->property(code, name))
                    return descriptor;
    }
    RuleEnforcer::countLookupFailure();
    return nullptr;
}

// One fitting kind is enough. If the name is a number on code 2 and a text on code 7, and both are
// selected, lookupProperty returns the descriptor of code 2, yet a string component is accepted
// because of code 7.
bool NodeComponent::queryFits(const RuleComponent& component) const {
    const PropertyDescriptor* own = component.propertyDescriptor();
    RuleEnforcer* engine = RuleEnforcer::current();
    if (own == nullptr || engine == nullptr)
        return false;
    for (int code = 0; code < engine->numCodes(); ++code)
        if (selects(code))
            if (const PropertyDescriptor* descriptor = engine->property(code, own->name))
                if (componentFits(component, descriptor->type))
                    return true;
    return false;
}

// ---------------------------------------------------------------- CollectorComponent

void CollectorComponent::accept(ComponentVisitor& visitor) {
    visitor.visitCollector(*this);
}

void CollectorComponent::readExternal(RuleStream& in) {
    const int version = in.readVersion();
    readParentPart(in);
    readChildren(in);
    // Unlike in NodeComponent, the version is judged only after the whole body has been read.
    if (version != 1)
        in.fail("CollectorComponent");
}

// The single static object gives the property a fixed address, by which queryFits recognises it.
const PropertyDescriptor& CollectorComponent::countProperty() {
    static const PropertyDescriptor count{"count", PropertyType::Number};
    return count;
}

const PropertyDescriptor* CollectorComponent::lookupProperty(const std::string& name,
                                                             const RuleComponent&) {
    return sameIgnoringCase(name, "count") ? &countProperty() : nullptr;
}

bool CollectorComponent::queryFits(const RuleComponent& component) const {
    const PropertyDescriptor* own = component.propertyDescriptor();
    return own == &countProperty() && componentFits(component, PropertyType::Number);
}

// ---------------------------------------------------------------- OutputComponent

void OutputComponent::accept(ComponentVisitor& visitor) {
    visitor.visitOutput(*this);
}

void OutputComponent::readExternal(RuleStream& in) {
    if (readVersionedRulePart(in, 3, "OutputComponent"))
        template_ = in.readUTF();
}

// ---------------------------------------------------------------- property components

void PropertyComponent::readPropertyPart(RuleStream& in) {
    if (!readVersionedRulePart(in, 1, "PropertyComponent"))
        return;
    const std::string name = in.readLowerUTF();
    // Without an owner there is nothing to resolve the name against, so a property component
    // cannot load as a root. An empty name is looked up like any other, while NodeComponent lets
    // it pass.
    property_ = owner() != nullptr ? owner()->lookupProperty(name, *this) : nullptr;
    if (property_ == nullptr)
        in.fail("PropertyComponent");
}

// True speaks only for the version: readPropertyPart may have failed the stream all the same,
// which is why StringComponent asks failed() again before it compiles.
bool PropertyComponent::readHead(RuleStream& in, int wanted, const char* reason) {
    const int version = in.readVersion();
    readPropertyPart(in);
    if (version != wanted) {
        in.fail(reason);
        return false;
    }
    return true;
}

void StringComponent::accept(ComponentVisitor& visitor) {
    visitor.visitString(*this);
}

void StringComponent::readExternal(RuleStream& in) {
    if (!readHead(in, 1, "StringComponent"))
        return;
    const std::string text = in.readUTF();
    // A rule that fails anyway is not compiled: its bytes may be anything.
    if (!in.failed())
        pattern_ = compilePattern(text);
    flag_ = in.readBool();
}

void NumberComponent::accept(ComponentVisitor& visitor) {
    visitor.visitNumber(*this);
}

void NumberComponent::readExternal(RuleStream& in) {
    if (!readHead(in, 2, "NumberComponent"))
        return;
    // The expression is mandatory here: a false flag fails the load before expression_ is touched.
    if (!in.readBool()) {
        in.fail("NumberComponent");
        return;
    }
    expression_.readExternal(in);
    findVariable();
}

// The expression's variable is the one name it uses; with none, or two
// different ones, no variable gets the property's value.
void NumberComponent::findVariable() {
    if (expression_.value() == nullptr)
        return;
    VariableCounter counter;
    expression_.value()->accept(counter);
    if (counter.count() != 1)
        return;
    // A local copy, since Occurrences keeps a reference to it during the second walk.
    const std::string name = counter.variable()->name();
    class Occurrences : public ExprVisitor {
    public:
        Occurrences(const std::string& name, std::vector<Variable*>& found)
            : name_(name), found_(found) {}
        // Gathers the nodes themselves, so an expression that uses its variable twice gives two
        // entries, and both can be given the property's value. The pointers lead into the tree
        // held by expression_ and are valid only as long as it is.
        void visitVariable(Variable& variable) override {
            if (sameIgnoringCase(variable.name(), name_))
                found_.push_back(&variable);
        }

    private:
        const std::string& name_;
        std::vector<Variable*>& found_;
    } occurrences(name, variables_);
    expression_.value()->accept(occurrences);
}

void BooleanComponent::accept(ComponentVisitor& visitor) {
    visitor.visitBoolean(*this);
}

void BooleanComponent::readExternal(RuleStream& in) {
    if (!readHead(in, 1, "BooleanComponent"))
        return;
    value_ = in.readBool();
}

void ChoiceComponent::accept(ComponentVisitor& visitor) {
    visitor.visitChoice(*this);
}

void ChoiceComponent::readExternal(RuleStream& in) {
    if (!readHead(in, 1, "ChoiceComponent"))
        return;
    const int count = in.readCount();
    for (int i = 0; i < count; ++i)
        choices_.push_back(in.readLowerUTF());
}

// The comparison is exact, so the word must come in the same form as the stored choices, which
// went through readLowerUTF. Property names, by contrast, are matched without regard to case.
bool ChoiceComponent::holdsChoice(std::string_view word) const {
    for (const std::string& choice : choices_)
        if (choice == word)
            return true;
    return false;
}
