/*
 * Runs user-defined rules over one Java syntax tree at a time and sends what they report to the
 * run's message channel. prepareRules builds a dispatcher from the loaded rules, then enforce
 * walks a tree. The visit methods pass each node they receive to offer, which lets the dispatcher
 * match it. A rule reports through its JavaOutputClient, which wraps the text in a message and
 * gives it to emit. The current node, the walker's parent stack, the file name and the channel are
 * shared state, from which currentLine and className work out where a report belongs.
 */
#include "userrules/JavaRuleEnforcer.h"

#include "driver/Strategies.h"
#include "frontend/javanode.h"
#include "userrules/ClientDispatcher.h"
#include "userrules/RuleVexorMessage.h"
#include "userrules/VexRule.h"

#include <cstdio>

namespace {

// Reports through the enforcer that made it.
class JavaOutputClient : public OutputClient {
public:
    explicit JavaOutputClient(JavaRuleEnforcer& enforcer) : enforcer_(enforcer) {}

    // The message is built from the enforcer and the rule this client currently belongs to, then
    // passed to emit, so the text goes to whichever channel the latest enforce call set.
    void report(const std::string& text) override {
        enforcer_.emit(CountedRef<Message>(new RuleVexorMessage(enforcer_, *rule(), text)));
    }

protected:
    std::string expand(const TemplateSubject& subject, const std::string& text) override {
        return enforcer_.expandTemplate(subject, text);
    }

private:
    // Held by reference and not owned, so the enforcer has to outlive every client it hands out.
    JavaRuleEnforcer& enforcer_;
};

// The line of a declaration or a statement; none for other nodes.
std::optional<int> positionLine(Node* node) {
    if (node == nullptr)
        return std::nullopt;
    // The category test must come before the cast: static_cast checks nothing at run time, and
    // only declarations and statements are read for a position here.
    if (node->isA(NodeCategory::Declaration))
        return static_cast<Decl*>(node)->position().line();
    if (node->isA(NodeCategory::Statement))
        return static_cast<Stmt*>(node)->position().line();
    return std::nullopt;
}

// Accepts null, so callers can pass the current node between offers. AnonymousType is a separate
// kind and does not count, which makes className look past it to a named enclosing class.
bool isClassOrInterface(Node* node) {
    return node != nullptr &&
           (node->kind() == NodeKind::LocalClass || node->kind() == NodeKind::LocalInterface);
}

// Dereferences its argument, so callers test it with isClassOrInterface first. A missing
// identifier gives the placeholder, while an identifier whose characters can't be delivered gives
// no value.
std::optional<std::string> simpleName(Node* type) {
    Identifier* id = type->getID();
    if (id == nullptr)
        return "-anonymous-";
    char* text = id->simpleNameChars();
    if (text == nullptr)
        return std::nullopt;
    // The character array belongs to the caller, so it is copied into the string before being
    // released with delete[].
    std::string name(text);
    delete[] text;
    return name;
}

} // namespace

JavaRuleEnforcer::JavaRuleEnforcer() {
    buildCatalogue();
}

// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// ClientDispatcher type, which the header only forward-declares.
JavaRuleEnforcer::~JavaRuleEnforcer() = default;

int JavaRuleEnforcer::numCodes() const {
    return NodeKind::count;
}

// Uses the node's kind directly as its code, in the same numbering that numCodes bounds. The node
// must not be null.
int JavaRuleEnforcer::codeOf(Node* node) const {
    return node->kind();
}

std::unique_ptr<VexRule> JavaRuleEnforcer::newRule() {
    return std::make_unique<VexRule>();
}

std::unique_ptr<OutputClient> JavaRuleEnforcer::newOutputClient() {
    return std::make_unique<JavaOutputClient>(*this);
}

void JavaRuleEnforcer::prepareRules() {
    makeCurrent();
    // The plural follows the count: 1 prints "1 lookup failure", 3 prints "3 lookup failures".
    // Nothing is printed for 0.
    if (const int failures = lookupFailures(); failures > 0) {
        std::printf("***\n*** %d lookup failure%s\n***\n", failures, failures == 1 ? "" : "s");
        std::fflush(stdout);
    }
    // A fresh dispatcher replaces the previous one, so calling this before every file doesn't
    // register the same rule twice.
    dispatcher_ = std::make_unique<ClientDispatcher>(*this);
    // rules() and instances() are parallel: the instance at index i belongs to the rule at index
    // i, so both must keep the same order and length.
    for (std::size_t i = 0; i < rules().size(); ++i)
        dispatcher_->addRule(*rules()[i], *instances()[i]);
    // Called once all the rules are added, and before the dispatcher is used for matching.
    dispatcher_->finish();
}

void JavaRuleEnforcer::enforce(std::string fileName, JavaMessageStrategy& channel,
                               const SuppressList&, bool, Node* root) {
    makeCurrent();
    fileName_ = std::move(fileName);
    // The channel is borrowed and stays set after the walk, until the next enforce call replaces
    // it.
    channel_ = &channel;
    // Covers a call with no earlier prepareRules: the dispatcher then has no rules, but the
    // collector calls below still have an object to work on.
    if (dispatcher_ == nullptr) {
        dispatcher_ = std::make_unique<ClientDispatcher>(*this);
        dispatcher_->finish();
    }
    // Resetting before the walk keeps collected data from one file out of the next.
    dispatcher_->resetCollectors();
    // Without a rule registered under some kind no node can match.
    if (root != nullptr && !dispatcher_->idle())
        root->accept(static_cast<SearchVisitor&>(*this));
    // Runs even when the walk was skipped. By now offer has cleared the current node, so reports
    // made while flushing have no node of their own to take a line from.
    dispatcher_->flushCollectors();
}

// Before the first enforce call there is no channel, and the message is dropped.
void JavaRuleEnforcer::emit(CountedRef<Message> message) {
    if (channel_ != nullptr)
        channel_->print(std::move(message));
}

int JavaRuleEnforcer::currentLine() const {
    if (std::optional<int> line = positionLine(currentNode_))
        return *line;
    for (int i = 0; i < parentCount(); ++i)
        if (std::optional<int> line = positionLine(parentAt(i)))
            return *line;
    return -1;
}

// Searches parents from the outermost inwards, and looks at the current node only when no parent
// qualifies. When class Inner nested in Outer is offered, the answer is therefore "Outer". The
// first match decides: if its name can't be delivered, no inner class is tried.
std::optional<std::string> JavaRuleEnforcer::className() const {
    for (int i = parentCount() - 1; i >= 0; --i)
        if (isClassOrInterface(parentAt(i)))
            return simpleName(parentAt(i));
    if (isClassOrInterface(currentNode_))
        return simpleName(currentNode_);
    return std::nullopt;
}

// The current node is set only while the dispatcher matches. Since the walk below a node starts
// after this returns, offers don't nest and no earlier value needs restoring.
void JavaRuleEnforcer::offer(Node* node) {
    if (dispatcher_ == nullptr)
        return;
    currentNode_ = node;
    dispatcher_->match(node);
    currentNode_ = nullptr;
}

// Every visit offers the node, then walks below it as the walker does.
#define LINTARA_OFFER_AND_WALK(Class)                                                              \
    void JavaRuleEnforcer::visit##Class(Class* node) {                                             \
        offer(node);                                                                               \
        SearchVisitor::visit##Class(node);                                                         \
    }

// Each line defines one override declared in the header, so a new visit method needs an entry in
// both places. The base call in the macro is qualified on purpose: an unqualified one would
// dispatch back to the same override and recurse without end. Offering comes first, so rules see
// an if statement before the return statement inside it.
LINTARA_OFFER_AND_WALK(NodeList)
LINTARA_OFFER_AND_WALK(InitializerList)
LINTARA_OFFER_AND_WALK(StmtList)
LINTARA_OFFER_AND_WALK(IdentifierList)
LINTARA_OFFER_AND_WALK(UserTypeList)
LINTARA_OFFER_AND_WALK(UnknownType)
LINTARA_OFFER_AND_WALK(UndefinedType)
LINTARA_OFFER_AND_WALK(UnresolvedUserType)
LINTARA_OFFER_AND_WALK(ArrayType)
LINTARA_OFFER_AND_WALK(ScopedType)
LINTARA_OFFER_AND_WALK(VoidType)
LINTARA_OFFER_AND_WALK(BooleanType)
LINTARA_OFFER_AND_WALK(StringType)
LINTARA_OFFER_AND_WALK(ByteType)
LINTARA_OFFER_AND_WALK(ShortType)
LINTARA_OFFER_AND_WALK(IntType)
LINTARA_OFFER_AND_WALK(LongType)
LINTARA_OFFER_AND_WALK(NullType)
LINTARA_OFFER_AND_WALK(FloatType)
LINTARA_OFFER_AND_WALK(DoubleType)
LINTARA_OFFER_AND_WALK(NumberType)
LINTARA_OFFER_AND_WALK(CharType)
LINTARA_OFFER_AND_WALK(LocalClass)
LINTARA_OFFER_AND_WALK(LocalInterface)
LINTARA_OFFER_AND_WALK(EcmaObjectType)
LINTARA_OFFER_AND_WALK(RemoteUserType)
LINTARA_OFFER_AND_WALK(ImportDecl)
LINTARA_OFFER_AND_WALK(PackageDecl)
LINTARA_OFFER_AND_WALK(VarDecl)
LINTARA_OFFER_AND_WALK(BuiltinFieldDecl)
LINTARA_OFFER_AND_WALK(UnresolvedFieldDecl)
LINTARA_OFFER_AND_WALK(UnresolvedFunctionDecl)
LINTARA_OFFER_AND_WALK(FieldDecl)
LINTARA_OFFER_AND_WALK(ParmDecl)
LINTARA_OFFER_AND_WALK(NamedFunctionDecl)
LINTARA_OFFER_AND_WALK(ExplicitConstructorDecl)
LINTARA_OFFER_AND_WALK(ImplicitConstructorDecl)
LINTARA_OFFER_AND_WALK(InitializerDecl)
LINTARA_OFFER_AND_WALK(ThisDecl)
LINTARA_OFFER_AND_WALK(SuperDecl)
LINTARA_OFFER_AND_WALK(IntConstant)
LINTARA_OFFER_AND_WALK(LongConstant)
LINTARA_OFFER_AND_WALK(BooleanConstant)
LINTARA_OFFER_AND_WALK(FloatConstant)
LINTARA_OFFER_AND_WALK(DoubleConstant)
LINTARA_OFFER_AND_WALK(NumberConstant)
LINTARA_OFFER_AND_WALK(CharacterConstant)
LINTARA_OFFER_AND_WALK(StringConstant)
LINTARA_OFFER_AND_WALK(NullConstant)
LINTARA_OFFER_AND_WALK(UnaryPlusExpr)
LINTARA_OFFER_AND_WALK(NegateExpr)
LINTARA_OFFER_AND_WALK(BitNotExpr)
LINTARA_OFFER_AND_WALK(TruthNotExpr)
LINTARA_OFFER_AND_WALK(ArrayRef)
LINTARA_OFFER_AND_WALK(ComponentRef)
LINTARA_OFFER_AND_WALK(CompoundExpr)
LINTARA_OFFER_AND_WALK(ModifyExpr)
LINTARA_OFFER_AND_WALK(PlusModifyExpr)
LINTARA_OFFER_AND_WALK(MinusModifyExpr)
LINTARA_OFFER_AND_WALK(MultModifyExpr)
LINTARA_OFFER_AND_WALK(DivModifyExpr)
LINTARA_OFFER_AND_WALK(ModModifyExpr)
LINTARA_OFFER_AND_WALK(AndModifyExpr)
LINTARA_OFFER_AND_WALK(XorModifyExpr)
LINTARA_OFFER_AND_WALK(IorModifyExpr)
LINTARA_OFFER_AND_WALK(LShiftModifyExpr)
LINTARA_OFFER_AND_WALK(RShiftModifyExpr)
LINTARA_OFFER_AND_WALK(ZeroRShiftModifyExpr)
LINTARA_OFFER_AND_WALK(ExplicitCallExpr)
LINTARA_OFFER_AND_WALK(ThisCallExpr)
LINTARA_OFFER_AND_WALK(SuperCallExpr)
LINTARA_OFFER_AND_WALK(PlusExpr)
LINTARA_OFFER_AND_WALK(MinusExpr)
LINTARA_OFFER_AND_WALK(MultExpr)
LINTARA_OFFER_AND_WALK(DivExpr)
LINTARA_OFFER_AND_WALK(ModExpr)
LINTARA_OFFER_AND_WALK(CastExpr)
LINTARA_OFFER_AND_WALK(LShiftExpr)
LINTARA_OFFER_AND_WALK(RShiftExpr)
LINTARA_OFFER_AND_WALK(ZeroRShiftExpr)
LINTARA_OFFER_AND_WALK(InstanceOfExpr)
LINTARA_OFFER_AND_WALK(BitIorExpr)
LINTARA_OFFER_AND_WALK(BitXorExpr)
LINTARA_OFFER_AND_WALK(BitAndExpr)
LINTARA_OFFER_AND_WALK(TruthAndExpr)
LINTARA_OFFER_AND_WALK(TruthOrExpr)
LINTARA_OFFER_AND_WALK(LTExpr)
LINTARA_OFFER_AND_WALK(LEExpr)
LINTARA_OFFER_AND_WALK(GTExpr)
LINTARA_OFFER_AND_WALK(GEExpr)
LINTARA_OFFER_AND_WALK(EQExpr)
LINTARA_OFFER_AND_WALK(NEExpr)
LINTARA_OFFER_AND_WALK(PreDecrementExpr)
LINTARA_OFFER_AND_WALK(PostDecrementExpr)
LINTARA_OFFER_AND_WALK(PreIncrementExpr)
LINTARA_OFFER_AND_WALK(PostIncrementExpr)
LINTARA_OFFER_AND_WALK(NewExpr)
LINTARA_OFFER_AND_WALK(CondExpr)
LINTARA_OFFER_AND_WALK(LabelStmt)
LINTARA_OFFER_AND_WALK(SwitchLabelStmt)
LINTARA_OFFER_AND_WALK(ClassObjectDecl)
LINTARA_OFFER_AND_WALK(ClassDeclStmt)
LINTARA_OFFER_AND_WALK(AnonymousType)
LINTARA_OFFER_AND_WALK(IfStmt)
LINTARA_OFFER_AND_WALK(BlockStmt)
LINTARA_OFFER_AND_WALK(WhileStmt)
LINTARA_OFFER_AND_WALK(ReturnStmt)
LINTARA_OFFER_AND_WALK(ThrowStmt)
LINTARA_OFFER_AND_WALK(SynchronizedStmt)
LINTARA_OFFER_AND_WALK(CatchStmt)
LINTARA_OFFER_AND_WALK(FinallyStmt)
LINTARA_OFFER_AND_WALK(CompoundStmt)
LINTARA_OFFER_AND_WALK(DoWhileStmt)
LINTARA_OFFER_AND_WALK(ForStmt)
LINTARA_OFFER_AND_WALK(SwitchStmt)
LINTARA_OFFER_AND_WALK(DeclStmt)
LINTARA_OFFER_AND_WALK(TryBlockStmt)
LINTARA_OFFER_AND_WALK(BreakStmt)
LINTARA_OFFER_AND_WALK(ContinueStmt)
LINTARA_OFFER_AND_WALK(DocNode)
LINTARA_OFFER_AND_WALK(DocTagNode)
LINTARA_OFFER_AND_WALK(DocTagList)
LINTARA_OFFER_AND_WALK(DocStringNode)
LINTARA_OFFER_AND_WALK(DeleteExpr)
LINTARA_OFFER_AND_WALK(VoidExpr)
LINTARA_OFFER_AND_WALK(TypeofExpr)

#undef LINTARA_OFFER_AND_WALK
