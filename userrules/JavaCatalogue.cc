// The Java node catalogue: the kind names of rule files, sorted by their
// bytes for the engine's binary search, and the properties of every kind
// with their accessors.
#include "frontend/javanode.h"
#include "userrules/JavaRuleEnforcer.h"
#include "userrules/RuleComponent.h"

#include <unordered_set>
#include <vector>

namespace {

// ---------------------------------------------------------------- kind names

const int callCodes[] = {67, 68, 69, -1};
// The name table stores these lists as bare pointers, which carry no length, so each list must end
// with -1.
const int memberFunctionCodes[] = {24, -1};
// Besides "a=b" (54) and the compound forms, this takes in the increments and decrements, 95 to
// 98.
const int assignmentCodes[] = {54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 95, 96, 97, 98, -1};
// Covers ~, |, & and ^; the shifts 78, 79 and 81 are listed under numerical instead.
const int bitwiseCodes[] = {85, 82, 84, 83, -1};
const int comparisonCodes[] = {93, 94, 89, 90, 91, 92, -1};
const int complexCodes[] = {0, 10, 11, -1};
// Includes 40, the null literal. None of these codes is repeated in expressionCodes, so
// "expressions" does not select constants.
const int constantCodes[] = {37, 43, 38, 39, 41, 42, 40, 44, -1};
// Functions, parameters and both sorts of variable. Parameters (30) are found here but not in
// variableCodes.
const int declarationCodes[] = {24, 30, 28, 29, -1};
// The union of the assignment, bitwise, comparison, logical, miscellaneous and numerical lists. It
// is written out by hand, so a code added to one of those must be added here as well.
const int expressionCodes[] = {
    // assignment
    54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 95, 96, 97, 98,
    // bitwise, comparison, logical
    85, 82, 84, 83, 93, 94, 89, 90, 91, 92, 88, 86, 87,
    // miscellaneous, numerical
    52, 51, 80, 53, 67, 68, 69, 55, 75, 99, 76, 77, 70, 71, 72, 73, 74, 78, 79, 81, -1};
const int logicalCodes[] = {88, 86, 87, -1};
// Holds the three call codes 67, 68 and 69 that the alias "a(b)" also stands for.
const int miscellaneousCodes[] = {52, 51, 80, 53, 67, 68, 69, 55, 75, 99, -1};
const int numericalCodes[] = {76, 77, 70, 71, 72, 73, 74, 78, 79, 81, -1};
const int packageCodes[] = {22, 21, -1};
const int primitiveCodes[] = {1, 4, 2, 17, 8, 12, 7, 6, -1};
// "case" (3) belongs here although its code lies far from those of the other statements.
const int statementCodes[] = {101, 3, 104, 106, 108, 109, 113, 114, 116, 117, 118, 100, 103, -1};
// The complex list followed by the primitive list; keep it in step with both.
const int typeCodes[] = {0, 10, 11, 1, 4, 2, 17, 8, 12, 7, 6, -1};
const int variableCodes[] = {28, 29, -1};
// The kinds without a name of their own.
const int unnamedCodes[] = {5,   9,   13,  14,  15,  16,  18,  19,  20,  23,  34,
                            25,  26,  27,  31,  32,  33,  35,  36,  45,  46,  47,
                            48,  49,  50,  102, 105, 107, 110, 111, 112, 115, 119,
                            120, 121, 122, 123, 124, 125, 126, 127, 128, 129, -1};

// An entry for a single kind has its code in the second field. An entry for several kinds has one
// of these markers there, and its codes in the third field.
constexpr int alias = NodeKindEntry::alias;
constexpr int category = NodeKindEntry::category;

// In ascending byte order: the engine finds names by binary search.
const NodeKindEntry kindNames[] = {
    {"!a", 88, nullptr, nullptr},
    {"++a", 96, nullptr, nullptr},
    {"+a", 76, nullptr, nullptr},
    {"--a", 95, nullptr, nullptr},
    {"-a", 77, nullptr, nullptr},
    {"a!=b", 94, nullptr, nullptr},
    {"a%=b", 60, nullptr, nullptr},
    {"a%b", 74, nullptr, nullptr},
    {"a&&b", 86, nullptr, nullptr},
    {"a&=b", 61, nullptr, nullptr},
    {"a&b", 84, nullptr, nullptr},
    {"a(b)", alias, callCodes, nullptr},
    {"a*=b", 58, nullptr, nullptr},
    {"a*b", 72, nullptr, nullptr},
    {"a++", 98, nullptr, nullptr},
    {"a+=b", 56, nullptr, nullptr},
    {"a+b", 70, nullptr, nullptr},
    {"a,b", 53, nullptr, nullptr},
    {"a--", 97, nullptr, nullptr},
    {"a-=b", 57, nullptr, nullptr},
    {"a-b", 71, nullptr, nullptr},
    {"a.b", 52, nullptr, nullptr},
    {"a/=b", 59, nullptr, nullptr},
    {"a/b", 73, nullptr, nullptr},
    {"a<<=b", 64, nullptr, nullptr},
    {"a<<b", 78, nullptr, nullptr},
    {"a<=b", 90, nullptr, nullptr},
    {"a<b", 89, nullptr, nullptr},
    {"a==b", 93, nullptr, nullptr},
    {"a=b", 54, nullptr, nullptr},
    {"a>=b", 92, nullptr, nullptr},
    {"a>>=b", 65, nullptr, nullptr},
    {"a>>>=b", 66, nullptr, nullptr},
    {"a>>>b", 81, nullptr, nullptr},
    {"a>>b", 79, nullptr, nullptr},
    {"a>b", 91, nullptr, nullptr},
    {"a?b:c", 55, nullptr, nullptr},
    {"a[b]", 51, nullptr, nullptr},
    {"a^=b", 62, nullptr, nullptr},
    {"a^b", 83, nullptr, nullptr},
    {"array", 0, nullptr, nullptr},
    {"assignment", category, assignmentCodes, nullptr},
    {"a|=b", 63, nullptr, nullptr},
    {"a|b", 82, nullptr, nullptr},
    {"a||b", 87, nullptr, nullptr},
    {"bitwise", category, bitwiseCodes, nullptr},
    {"block", 100, nullptr, nullptr},
    {"bool", 1, nullptr, nullptr},
    {"bool constant", 37, nullptr, nullptr},
    {"boolean", 1, nullptr, nullptr},
    {"boolean constant", 37, nullptr, nullptr},
    {"break", 101, nullptr, nullptr},
    {"byte", 2, nullptr, nullptr},
    {"case", 3, nullptr, nullptr},
    {"cast", 75, nullptr, nullptr},
    {"char", 4, nullptr, nullptr},
    {"char constant", 43, nullptr, nullptr},
    {"class", 10, nullptr, nullptr},
    {"comparison", category, comparisonCodes, nullptr},
    {"complex", category, complexCodes, nullptr},
    {"constants", category, constantCodes, nullptr},
    {"continue", 104, nullptr, nullptr},
    {"declarations", category, declarationCodes, nullptr},
    {"do while", 106, nullptr, nullptr},
    {"double", 6, nullptr, nullptr},
    {"double constant", 42, nullptr, nullptr},
    {"expressions", category, expressionCodes, nullptr},
    {"float", 7, nullptr, nullptr},
    {"float constant", 41, nullptr, nullptr},
    {"for", 108, nullptr, nullptr},
    {"if", 109, nullptr, nullptr},
    {"import", 21, nullptr, nullptr},
    {"instanceof", 80, nullptr, nullptr},
    {"int", 8, nullptr, nullptr},
    {"int constant", 38, nullptr, nullptr},
    {"interface", 11, nullptr, nullptr},
    {"local variable", 28, nullptr, nullptr},
    {"logical", category, logicalCodes, nullptr},
    {"long", 12, nullptr, nullptr},
    {"long constant", 39, nullptr, nullptr},
    {"member function", alias, memberFunctionCodes, nullptr},
    {"member variable", 29, nullptr, nullptr},
    {"miscellaneous", category, miscellaneousCodes, nullptr},
    {"new", 99, nullptr, nullptr},
    {"null", 40, nullptr, nullptr},
    {"numerical", category, numericalCodes, nullptr},
    {"package", 22, nullptr, nullptr},
    {"packages", category, packageCodes, nullptr},
    {"parameter", 30, nullptr, nullptr},
    {"primitive", category, primitiveCodes, nullptr},
    {"return", 113, nullptr, nullptr},
    {"short", 17, nullptr, nullptr},
    {"simple", 103, nullptr, nullptr},
    {"statements", category, statementCodes, nullptr},
    {"string constant", 44, nullptr, nullptr},
    {"switch", 114, nullptr, nullptr},
    {"throw", 116, nullptr, nullptr},
    {"try", 117, nullptr, nullptr},
    {"types", category, typeCodes, nullptr},
    {"variables", category, variableCodes, nullptr},
    {"while", 118, nullptr, nullptr},
    {"zzz", NodeKindEntry::unnamed, unnamedCodes, nullptr},
    {"~a", 85, nullptr, nullptr},
};

// ---------------------------------------------------------------- iterators

using Nodes = std::unique_ptr<NodeIterator>;

// Wraps one node, which may be null. Accessors pass null when the node asked has the wrong kind,
// so their callers get an iterator in every case and never a null pointer.
Nodes one(Node* node) {
    return std::make_unique<OneNodeIterator>(node);
}

// The super class, its super class and so on; a type already given ends
// the chain, so a cyclic hierarchy ends.
class SuperClassIterator : public NodeIterator {
public:
    // Starts at the superclass, so the type asked about is not given first. A null type makes an
    // empty sequence.
    explicit SuperClassIterator(ReferenceType* type)
        : next_(type != nullptr ? type->superclass() : nullptr) {}
    bool more() override { return next_ != nullptr; }
    Node* next() override {
        ReferenceType* current = next_;
        if (current == nullptr)
            return nullptr;
        // Marked as given before its superclass is looked up, so a type that is its own superclass
        // is given once. For A extends B and B extends A, asking A gives B, then A, and stops
        // because B is already in the set.
        given_.insert(current);
        next_ = current->superclass();
        if (next_ != nullptr && given_.count(next_) != 0)
            next_ = nullptr;
        return current;
    }

private:
    ReferenceType* next_;
    std::unordered_set<const Node*> given_;
};

// The interfaces of a list, each followed at once by the interfaces it
// extends, depth first. A type already given is not given again, nor are
// its interfaces walked again, so a cyclic hierarchy ends.
class InterfaceIterator : public NodeIterator {
public:
    // Moves to the first type at once, so that more() can answer before next() has been called.
    explicit InterfaceIterator(UserTypeList* list) {
        if (list != nullptr)
            pending_.push_back(list);
        advance();
    }
    bool more() override { return next_ != nullptr; }
    Node* next() override {
        ReferenceType* current = next_;
        if (current != nullptr) {
            if (UserTypeList* extended = current->interfaces())
                pending_.push_back(extended);
            advance();
        }
        return current;
    }

private:
    // The next type not yet given, taking list positions from the stack.
    void advance() {
        next_ = nullptr;
        // Loops because a cell may hold no type or one already given; either is skipped and the
        // search goes on until a new type turns up or the stack is empty.
        while (next_ == nullptr && !pending_.empty()) {
            UserTypeList* cell = pending_.back();
            pending_.pop_back();
            // The rest of the list is pushed back before the item is judged, so skipping an item
            // does not lose those after it.
            if (cell->next() != nullptr)
                pending_.push_back(cell->next());
            ReferenceType* type = cell->item();
            // insert both marks the type and tells whether it was new, so each type passes here at
            // most once.
            if (type != nullptr && given_.insert(type).second)
                next_ = type;
        }
    }

    // A stack of list positions, the innermost list on top. Each cell stands for itself and all
    // cells after it.
    std::vector<UserTypeList*> pending_;
    std::unordered_set<const Node*> given_;
    ReferenceType* next_ = nullptr;
};

// The nodes whose walk is in progress, innermost first.
class EnclosingNodeIterator : public NodeIterator {
public:
    // Skips empty positions at once, so that more() is true only when a node is really there.
    explicit EnclosingNodeIterator(const SearchVisitor& walker) : walker_(walker) { skipNone(); }
    bool more() override { return at_ < walker_.parentCount(); }
    Node* next() override {
        // Reads the position without a range test, so call this only after more() has returned
        // true.
        Node* node = walker_.parentAt(at_++);
        skipNone();
        return node;
    }

private:
    void skipNone() {
        // Stops at the first position that holds a node, or at parentCount() when none is left.
        while (at_ < walker_.parentCount() && walker_.parentAt(at_) == nullptr)
            ++at_;
    }

    // Held by reference and read anew at each step, so the iterator must be used while the walk
    // still stands where it was made.
    const SearchVisitor& walker_;
    int at_ = 0;
};

// ---------------------------------------------------------------- accessors

const JavaRuleEnforcer* binding() {
    // The cast is not checked at run time: these accessors may run only while the current
    // enforcer, if there is one, is a JavaRuleEnforcer. Null stays null, and the callers test for
    // it.
    return static_cast<const JavaRuleEnforcer*>(RuleEnforcer::current());
}

template <class T>
T* ofKind(Node* node, int kind) {
    // The kind test is what justifies the unchecked cast, so the kind passed must be the one whose
    // nodes are of class T. A null node or another kind gives null.
    return node != nullptr && node->kind() == kind ? static_cast<T*>(node) : nullptr;
}

// 8-bit text of a 16-bit name or literal; false for none or a character
// above 255.
bool narrow(const char16_t* wide, std::string& text) {
    // The returned array belongs to this function: it is copied into text and then freed. On
    // failure text is left untouched.
    char* chars = wcstoscs(wide);
    if (chars == nullptr)
        return false;
    text = chars;
    delete[] chars;
    return true;
}

bool simpleName(Identifier* id, std::string& text) {
    if (id == nullptr)
        return false;
    // Same ownership as in narrow: the characters are copied, then freed with delete[].
    char* chars = id->simpleNameChars();
    if (chars == nullptr)
        return false;
    text = chars;
    delete[] chars;
    return true;
}

Nodes context(Node*) {
    // The node plays no part; the sequence comes from the enforcer, which is itself the walker.
    // With no enforcer the result wraps a null node.
    if (const JavaRuleEnforcer* walker = binding())
        return std::make_unique<EnclosingNodeIterator>(*walker);
    return one(nullptr);
}

bool checkedFileName(Node*, std::string& text) {
    const JavaRuleEnforcer* walker = binding();
    if (walker == nullptr)
        return false;
    // The same text for every node of the file, since only the walker is asked.
    text = walker->fileName();
    return true;
}

double currentLineOf(Node*, bool& valid) {
    // The number counts as valid even with no enforcer, when the line is given as -1.
    valid = true;
    const JavaRuleEnforcer* walker = binding();
    return walker != nullptr ? walker->currentLine() : -1;
}

Nodes typeOf(Node* node) {
    return one(node != nullptr ? node->type() : nullptr);
}

bool name(Node* node, std::string& text) {
    // False for a null node and for one without an identifier, which simpleName checks.
    return node != nullptr && simpleName(node->getID(), text);
}

// Modifiers of methods and constructors, variables and parameters, and
// classes and interfaces.
bool hasModifier(Node* node, uint32_t flag) {
    if (node == nullptr)
        return false;
    if (FunctionDecl* function = asNamedFunction(node))
        return function->hasModifier(flag);
    // Reached only by nodes that asNamedFunction turned down. The kinds are grouped by the class
    // they can be cast to, so a new kind must go into the group whose class it really has.
    switch (node->kind()) {
    case NodeKind::VarDecl:
    case NodeKind::FieldDecl:
    case NodeKind::ParmDecl:
        return static_cast<VariableDecl*>(node)->hasModifier(flag);
    case NodeKind::LocalClass:
    case NodeKind::LocalInterface:
        return static_cast<ReferenceType*>(node)->hasModifier(flag);
    // Any other kind reads as having no modifier at all, so permissionWord calls it "package".
    default:
        return false;
    }
}

// This and the three below fix the flag, so that each fits the one-argument accessor that
// boolean() takes.
bool isFinal(Node* node) {
    return hasModifier(node, JavaModifiers::Final);
}
bool isStatic(Node* node) {
    return hasModifier(node, JavaModifiers::Static);
}
bool isNative(Node* node) {
    return hasModifier(node, JavaModifiers::Native);
}
bool isAbstract(Node* node) {
    return hasModifier(node, JavaModifiers::Abstract);
}

// Tests in the order public, private, protected, and the first hit decides. No hit means
// "package", which is also the answer for a null node.
const char* permissionWord(Node* node) {
    if (hasModifier(node, JavaModifiers::Public))
        return "public";
    if (hasModifier(node, JavaModifiers::Private))
        return "private";
    if (hasModifier(node, JavaModifiers::Protected))
        return "protected";
    return "package";
}

bool permissionString(Node* node, std::string& text) {
    // There is a word for every node, so this accessor never reports a missing text.
    text = permissionWord(node);
    return true;
}

bool permission(const RuleComponent& asking, Node* node) {
    // The answer depends on the asking component as well as on the node: a static-only or private
    // method gives "package" or "private", and the component says whether it holds that word.
    return asking.holdsChoice(permissionWord(node));
}

Nodes superClasses(Node* node) {
    // Only a LocalClass has this chain; an interface gives an empty sequence here, and its
    // "extends" property uses interfaces() instead.
    return std::make_unique<SuperClassIterator>(ofKind<LocalClass>(node, NodeKind::LocalClass));
}

Nodes interfaces(Node* node) {
    // Serves "implements" of classes and "extends" of interfaces. It follows interfaces only, so
    // those implemented by a superclass are not included.
    ReferenceType* type = asReferenceType(node);
    return std::make_unique<InterfaceIterator>(type != nullptr ? type->interfaces() : nullptr);
}

Nodes members(Node* node) {
    ReferenceType* type = asReferenceType(node);
    // The members are handed over as one node, not one by one; parameters() and exceptions() do
    // the same with their lists.
    return one(type != nullptr ? type->members() : nullptr);
}

Nodes initializer(Node* node) {
    // The cast to InitializedVarDecl is made for these two kinds only. Parameters are left out,
    // though hasModifier treats them together with variables.
    if (node != nullptr &&
        (node->kind() == NodeKind::VarDecl || node->kind() == NodeKind::FieldDecl))
        return one(static_cast<InitializedVarDecl*>(node)->initializer());
    return one(nullptr);
}

Nodes parameters(Node* node) {
    FunctionDecl* function = asNamedFunction(node);
    return one(function != nullptr ? function->parameters() : nullptr);
}

Nodes exceptions(Node* node) {
    FunctionDecl* function = asNamedFunction(node);
    return one(function != nullptr ? function->exceptions() : nullptr);
}

Nodes functionBody(Node* node) {
    FunctionDecl* function = asNamedFunction(node);
    return one(function != nullptr ? function->body() : nullptr);
}

bool booleanValue(Node* node) {
    BooleanConstant* constant = ofKind<BooleanConstant>(node, NodeKind::BooleanConstant);
    // A node of another kind gives false, the same as the constant false, as this accessor has no
    // flag to tell them apart.
    return constant != nullptr && constant->value();
}

double intValue(Node* node, bool& valid) {
    IntConstant* constant = ofKind<IntConstant>(node, NodeKind::IntConstant);
    // The flag separates a constant whose value is 0 from a node that is no int constant, for
    // which 0 is also returned.
    valid = constant != nullptr;
    return valid ? constant->value() : 0;
}

double charValue(Node* node, bool& valid) {
    CharacterConstant* constant = ofKind<CharacterConstant>(node, NodeKind::CharacterConstant);
    valid = constant != nullptr;
    return valid ? constant->value() : 0;
}

// The literal as written.
bool representation(Node* node, std::string& text) {
    if (node == nullptr || !node->isA(NodeCategory::Constant))
        return false;
    // Only these six kinds are cast to TextConstantNode. Other constants, such as BooleanConstant,
    // have no text here and give false.
    switch (node->kind()) {
    case NodeKind::IntConstant:
    case NodeKind::LongConstant:
    case NodeKind::FloatConstant:
    case NodeKind::DoubleConstant:
    case NodeKind::CharacterConstant:
    case NodeKind::StringConstant:
        // Can still fail: narrow refuses a literal with a character above 255.
        return narrow(static_cast<TextConstantNode*>(node)->text(), text);
    default:
        return false;
    }
}

Nodes leftHandSide(Node* node) {
    // kindProperties attaches this accessor to plain code numbers, so the category is tested
    // before the cast; a node outside it gives a null node.
    if (node == nullptr || !node->isA(NodeCategory::Binary))
        return one(nullptr);
    return one(static_cast<BinaryExprNode*>(node)->left());
}

Nodes rightHandSide(Node* node) {
    if (node == nullptr || !node->isA(NodeCategory::Binary))
        return one(nullptr);
    return one(static_cast<BinaryExprNode*>(node)->right());
}

Nodes operand(Node* node) {
    // Used under two names: "operand" for the unary operators and "right hand side" for casts.
    if (node == nullptr || !node->isA(NodeCategory::Unary))
        return one(nullptr);
    return one(static_cast<UnaryExprNode*>(node)->operand());
}

bool label(Node* node, std::string& text) {
    // Each statement class is tried in turn. A null label makes simpleName return false, so the
    // property then has no text.
    if (BreakStmt* stmt = ofKind<BreakStmt>(node, NodeKind::BreakStmt))
        return simpleName(stmt->label(), text);
    if (ContinueStmt* stmt = ofKind<ContinueStmt>(node, NodeKind::ContinueStmt))
        return simpleName(stmt->label(), text);
    return false;
}

Nodes dimension(Node* node) {
    ArrayType* type = ofKind<ArrayType>(node, NodeKind::ArrayType);
    return one(type != nullptr ? type->dimension() : nullptr);
}

// Case labels are not nodes, so no node of their kind ever asks.
Nodes caseIndex(Node*) {
    return one(nullptr);
}

// A field of a node of one kind, as a one-node sequence.
#define LINTARA_FIELD(Class, field)                                                                \
    [](Node* node) -> Nodes {                                                                      \
        Class* holder = ofKind<Class>(node, NodeKind::Class);                                      \
        return one(holder != nullptr ? holder->field() : nullptr);                                 \
    }

// This and the builders below pair a property type with the one accessor field that fits it. Type
// and field must agree, so add descriptors through these builders.
PropertyDescriptor nodes(const char* name, Nodes (*accessor)(Node*)) {
    PropertyDescriptor d{name, PropertyType::NodeSequence};
    d.nodesValue = accessor;
    return d;
}

PropertyDescriptor text(const char* name, bool (*accessor)(Node*, std::string&)) {
    PropertyDescriptor d{name, PropertyType::Text};
    d.textValue = accessor;
    return d;
}

PropertyDescriptor number(const char* name, double (*accessor)(Node*, bool&)) {
    PropertyDescriptor d{name, PropertyType::Number};
    d.numberValue = accessor;
    return d;
}

PropertyDescriptor boolean(const char* name, bool (*accessor)(Node*)) {
    PropertyDescriptor d{name, PropertyType::Boolean};
    d.booleanValue = accessor;
    return d;
}

// The only builder whose accessor also receives the asking component, which permission() needs.
PropertyDescriptor choice(const char* name, bool (*accessor)(const RuleComponent&, Node*)) {
    PropertyDescriptor d{name, PropertyType::ComponentAware};
    d.componentValue = accessor;
    return d;
}

// A property whose value comes from the walk's position, not the node.
PropertyDescriptor ofTheWalk(PropertyDescriptor d) {
    // Works on its own copy, so the call can wrap any of the builders above.
    d.fromWalk = true;
    return d;
}

// A row gives every one of its properties to every one of its kinds, so kinds with the same
// properties can share it.
struct KindProperties {
    std::vector<int> kinds;
    std::vector<PropertyDescriptor> properties;
};

// The properties after the four every kind has, in the order a kind lists
// them.
std::vector<KindProperties> kindProperties() {
    // Shared by the rows for functions and variables: "permission" tests the word against the
    // component's choices, "permission-string" gives the word itself.
    const PropertyDescriptor permissionPair[] = {choice("permission", permission),
                                                 text("permission-string", permissionString)};
    // The row of two-sided operators lists its codes one by one and leaves out 55, 75, 76, 77, 85
    // and 88. Of these, 76, 77, 85 and 88 stand in the "operand" row. Literal text is called
    // "representation" for most constants but "value" for strings. Constructors get only their
    // parameters and exceptions.
    return {
        {{NodeKind::ArrayType}, {nodes("dimension", dimension)}},
        {{NodeKind::CaseLabel}, {nodes("index", caseIndex)}},
        {{NodeKind::LocalClass},
         {text("name", name), boolean("isfinal", isFinal), boolean("isAbstract", isAbstract),
          nodes("extends", superClasses), nodes("implements", interfaces), nodes("body", members)}},
        {{NodeKind::LocalInterface},
         {text("name", name), nodes("extends", interfaces), nodes("body", members)}},
        {{NodeKind::ImportDecl, NodeKind::PackageDecl}, {text("name", name)}},
        {{NodeKind::NamedFunctionDecl},
         {text("name", name), permissionPair[0], permissionPair[1], boolean("isstatic", isStatic),
          boolean("isfinal", isFinal), boolean("isnative", isNative), nodes("body", functionBody),
          nodes("parameters", parameters), nodes("throws", exceptions)}},
        {{NodeKind::ExplicitConstructorDecl, NodeKind::ImplicitConstructorDecl},
         {nodes("parameters", parameters), nodes("throws", exceptions)}},
        {{NodeKind::VarDecl, NodeKind::FieldDecl},
         {nodes("initializer", initializer), text("name", name), permissionPair[0],
          permissionPair[1], boolean("isstatic", isStatic), boolean("isfinal", isFinal)}},
        {{NodeKind::ParmDecl}, {text("name", name), boolean("isfinal", isFinal)}},
        {{NodeKind::BooleanConstant}, {boolean("value", booleanValue)}},
        {{NodeKind::IntConstant},
         {text("representation", representation), number("value", intValue)}},
        {{NodeKind::LongConstant, NodeKind::FloatConstant, NodeKind::DoubleConstant},
         {text("representation", representation)}},
        {{NodeKind::CharacterConstant},
         {text("representation", representation), number("value", charValue)}},
        {{NodeKind::StringConstant}, {text("value", representation)}},
        {{51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
          71, 72, 73, 74, 78, 79, 80, 81, 82, 83, 84, 86, 87, 89, 90, 91, 92, 93, 94},
         {nodes("left hand side", leftHandSide), nodes("right hand side", rightHandSide)}},
        {{NodeKind::CondExpr},
         {nodes("condition", LINTARA_FIELD(CondExpr, condition)),
          nodes("truechoice", LINTARA_FIELD(CondExpr, ifTrue)),
          nodes("falsechoice", LINTARA_FIELD(CondExpr, ifFalse))}},
        {{NodeKind::CastExpr}, {nodes("right hand side", operand)}},
        {{76, 77, 85, 88, 95, 96, 97, 98, 99}, {nodes("operand", operand)}},
        {{NodeKind::BlockStmt}, {nodes("body", LINTARA_FIELD(BlockStmt, statements))}},
        {{NodeKind::BreakStmt, NodeKind::ContinueStmt}, {text("label", label)}},
        {{NodeKind::CompoundStmt}, {nodes("body", LINTARA_FIELD(CompoundStmt, expression))}},
        {{NodeKind::DoWhileStmt},
         {nodes("body", LINTARA_FIELD(DoWhileStmt, body)),
          nodes("condition", LINTARA_FIELD(DoWhileStmt, condition))}},
        {{NodeKind::ForStmt},
         {nodes("body", LINTARA_FIELD(ForStmt, body)),
          nodes("init", LINTARA_FIELD(ForStmt, initialisation)),
          nodes("condition", LINTARA_FIELD(ForStmt, condition)),
          nodes("increment", LINTARA_FIELD(ForStmt, update))}},
        {{NodeKind::IfStmt},
         {nodes("condition", LINTARA_FIELD(IfStmt, condition)),
          nodes("then", LINTARA_FIELD(IfStmt, thenStmt)),
          nodes("else", LINTARA_FIELD(IfStmt, elseStmt))}},
        {{NodeKind::ReturnStmt}, {nodes("value", LINTARA_FIELD(ReturnStmt, expression))}},
        {{NodeKind::SwitchStmt},
         {nodes("condition", LINTARA_FIELD(SwitchStmt, expression)),
          nodes("body", LINTARA_FIELD(SwitchStmt, body))}},
        {{NodeKind::ThrowStmt}, {nodes("body", LINTARA_FIELD(ThrowStmt, expression))}},
        {{NodeKind::TryBlockStmt},
         {nodes("body", LINTARA_FIELD(TryBlockStmt, block)),
          nodes("catch", LINTARA_FIELD(TryBlockStmt, catches)),
          nodes("finally", LINTARA_FIELD(TryBlockStmt, finallyClause))}},
        {{NodeKind::WhileStmt},
         {nodes("body", LINTARA_FIELD(WhileStmt, body)),
          nodes("condition", LINTARA_FIELD(WhileStmt, condition))}},
    };
}

#undef LINTARA_FIELD

} // namespace

void JavaRuleEnforcer::buildCatalogue() {
    // The count follows from the array, so a new name needs only its row at the right place by
    // bytes: "a|=b" stands after "assignment" because | is 124 and s is 115.
    setNameTable(kindNames, static_cast<int>(sizeof kindNames / sizeof kindNames[0]));
    // Comes before any addProperty, so that building again does not list properties twice.
    clearProperties();
    // The first three are marked as coming from the walk; "type" is read from the node and is not.
    const PropertyDescriptor common[] = {
        ofTheWalk(nodes("context", context)), ofTheWalk(text("filename", checkedFileName)),
        ofTheWalk(number("line", currentLineOf)), nodes("type", typeOf)};
    // Runs before the rows below, so that these four come first for every kind.
    for (int code = 0; code < numCodes(); ++code)
        for (const PropertyDescriptor& descriptor : common)
            addProperty(code, descriptor);
    // An IntConstant thus ends with six properties: context, filename, line and type from above,
    // then representation and value from its row.
    for (const KindProperties& row : kindProperties())
        for (int code : row.kinds)
            for (const PropertyDescriptor& descriptor : row.properties)
                addProperty(code, descriptor);
}
