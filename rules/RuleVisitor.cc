#include "rules/RuleVisitor.h"

#include "driver/CountedRef.h"
#include "driver/ErrorMessages.h"
#include "driver/Strategies.h"
#include "frontend/Identifier.h"
#include "frontend/Node.h"
#include "frontend/WideText.h"
#include "frontend/javanode.h"
#include "rules/SuppressList.h"
#include "semantic/UserType.h"
#include "support/Files.h"
#include "support/SharedState.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// Five empty names below the real ones: className answers "" outside every
// class, and a balanced walk never empties the stack.
constexpr int bottomClassNames = 5;

// The report level and the results file are the process's, set at first use.
struct ReportState {
    bool levelRead = false;
    int level = 0;
    bool resultsPathRead = false;
    std::string resultsPath;
    bool resultsOpenTried = false;
    std::FILE* results = nullptr;
    bool resultsFailed = false;
};

ReportState& reportState() {
    static ReportState state;
    return state;
}

// The results stream, opened (and emptied) at the first report of the
// process that asks for it; none when no path is named or it cannot be
// opened.
std::FILE* resultsFile() {
    ReportState& state = reportState();
    if (!state.resultsPathRead) {
        state.resultsPathRead = true;
        state.resultsPath = environmentVariable("TREVIK_RESULTS_PATH");
    }
    if (state.resultsPath.empty())
        return nullptr;
    if (!state.resultsOpenTried) {
        state.resultsOpenTried = true;
        state.results = std::fopen(state.resultsPath.c_str(), "w");
        if (state.results == nullptr) {
            state.resultsFailed = true;
            std::fprintf(stderr, "cannot open %s: %s\n", state.resultsPath.c_str(),
                         lastErrorText().c_str());
            std::fflush(stderr);
        }
    }
    return state.results;
}

// One line for the first record that does not arrive; none is tried after it.
void resultsWriteFailed() {
    ReportState& state = reportState();
    const std::string reason = lastErrorText();
    std::fclose(state.results);
    state.results = nullptr;
    state.resultsFailed = true;
    std::fprintf(stderr, "cannot write %s: %s\n", state.resultsPath.c_str(), reason.c_str());
    std::fflush(stderr);
}

struct SeverityDigit {
    const char* code;
    const char* digit;
};

const SeverityDigit severityDigits[] = {
    {"I", "1"}, {"PV", "2"}, {"V", "3"}, {"PSV", "4"}, {"SV", "5"},
};

std::string field(const Message& message, const char* name) {
    std::string value;
    message.getField(name, &value);
    return value;
}

} // namespace

int verboseMode() {
    ReportState& state = reportState();
    if (!state.levelRead) {
        state.levelRead = true;
        if (!environmentVariableSet("TREVIK_VERBOSE"))
            state.level = 0;
        else if (environmentVariable("TREVIK_VERBOSE") == "2")
            state.level = 2;
        else
            state.level = 1;
    }
    return state.level;
}

bool resultsFileWritten() {
    return !reportState().resultsFailed;
}

void resetRuleReporting() {
    ReportState& state = reportState();
    if (state.results != nullptr)
        std::fclose(state.results);
    state = ReportState();
}

RuleVisitor::RuleVisitor(std::string fileName, JavaMessageStrategy& channel,
                         const SuppressList& suppressions, bool numericSeverity)
    : fileName_(std::move(fileName)), channel_(&channel), suppressions_(&suppressions),
      numericSeverity_(numericSeverity), classNames_(bottomClassNames) {}

RuleVisitor::~RuleVisitor() = default;

std::string RuleVisitor::description() const {
    return description_;
}

void RuleVisitor::description(std::string text) {
    description_ = std::move(text);
}

void RuleVisitor::severity(std::string code) {
    if (!numericSeverity_) {
        severity_ = std::move(code);
        return;
    }
    for (const SeverityDigit& entry : severityDigits) {
        if (code == entry.code) {
            severity_ = entry.digit;
            return;
        }
    }
}

std::string RuleVisitor::severity() const {
    return severity_;
}

bool RuleVisitor::numericSeverity() const {
    return numericSeverity_;
}

void RuleVisitor::setSourceInfo(SourceInfo position) {
    position_ = std::move(position);
}

void RuleVisitor::warningAt(SourceInfo position, std::string text) {
    setSourceInfo(std::move(position));
    warning(std::move(text));
}

void RuleVisitor::warningAtStatement(std::string text) {
    const bool noStatementMet = currentLine() == -1;
    positionAtEnclosingStatement();
    warning(std::move(text));
    if (noStatementMet)
        setSourceInfo(SourceInfo());
}

void RuleVisitor::positionAtEnclosingStatement() {
    if (currentLine() != -1)
        return;
    for (int at = 0; at < parentCount(); ++at) {
        Node* holder = parentAt(at);
        if (holder->isA(NodeCategory::Statement) || holder->isA(NodeCategory::Declaration)) {
            setSourceInfo(holder->sourceInfo());
            return;
        }
    }
}

std::string RuleVisitor::className() const {
    return classNames_.empty() ? std::string() : classNames_.back();
}

bool RuleVisitor::classNameInStack(const std::string& name) const {
    for (const std::string& entry : classNames_)
        if (entry == name)
            return true;
    return false;
}

void RuleVisitor::pushClassName(LocalClass* type) {
    pushTypeName(type);
}

void RuleVisitor::pushTypeName(ClassOrInterfaceType* type) {
    Identifier* name = type == nullptr ? nullptr : type->getID();
    classNames_.push_back(name == nullptr ? std::string() : sourceText(name->simpleName()));
}

void RuleVisitor::popClassName() {
    if (!classNames_.empty())
        classNames_.pop_back();
}

namespace {
// The walk of this thread is abandoned once *abandonEarliest <= abandonPlace.
thread_local const std::atomic<std::size_t>* abandonEarliest = nullptr;
thread_local std::size_t abandonPlace = 0;
} // namespace

AbandonedOnceBefore::AbandonedOnceBefore(const std::atomic<std::size_t>& earliest,
                                         std::size_t place) {
    abandonEarliest = &earliest;
    abandonPlace = place;
}

AbandonedOnceBefore::~AbandonedOnceBefore() {
    abandonEarliest = nullptr;
}

void RuleVisitor::goOnOrGiveUp() {
    if (abandonEarliest != nullptr &&
        abandonEarliest->load(std::memory_order_relaxed) <= abandonPlace)
        throw SharedStateRefused();
}

// The visits below are met at every class, method and local variable, often
// enough to give up an abandoned walk soon.
void RuleVisitor::visitLocalClass(LocalClass* type) {
    goOnOrGiveUp();
    if (!atDeclaration())
        return;
    ClassNameScope name(*this, type);
    walkClassBody(type);
}

void RuleVisitor::visitLocalInterface(LocalInterface* type) {
    goOnOrGiveUp();
    if (atDeclaration())
        walkClassBody(type);
}

void RuleVisitor::visitAnonymousType(AnonymousType* type) {
    goOnOrGiveUp();
    if (atDeclaration())
        walkClassBody(type);
}

void RuleVisitor::visitNamedFunctionDecl(NamedFunctionDecl* function) {
    goOnOrGiveUp();
    // A callee walks nothing, wherever it stands; most methods met are
    // callees, so that is asked first.
    if (insideFunction() == 0 && atDeclaration())
        SearchVisitor::visitNamedFunctionDecl(function);
}

void RuleVisitor::visitVarDecl(VarDecl* variable) {
    goOnOrGiveUp();
    if (atLocalVariableDeclaration())
        SearchVisitor::visitVarDecl(variable);
}

bool RuleVisitor::atLocalVariableDeclaration() const {
    // Local variables are declared in declaration statements only.
    const Node* holder = parentAt(0);
    if (holder != nullptr && holder->kind() == NodeKind::NodeList)
        holder = parentAt(1);
    return holder != nullptr && holder->kind() == NodeKind::DeclStmt;
}

bool RuleVisitor::matchModifier(std::string filter, const JavaModifiers& modifiers) const {
    if (filter.empty())
        return true;
    if (equalsIgnoreCase(filter, "private"))
        return modifiers.isSet(JavaModifiers::Private);
    if (equalsIgnoreCase(filter, "protected"))
        return modifiers.isSet(JavaModifiers::Protected);
    if (equalsIgnoreCase(filter, "public"))
        return modifiers.isSet(JavaModifiers::Public);
    if (equalsIgnoreCase(filter, "final"))
        return modifiers.isSet(JavaModifiers::Final);
    if (equalsIgnoreCase(filter, "package"))
        return !modifiers.isSet(JavaModifiers::Private | JavaModifiers::Protected |
                                JavaModifiers::Public | JavaModifiers::Final);
    return false;
}

namespace {

bool isTypeWithMembers(const Node* node) {
    const int kind = node->kind();
    return kind == NodeKind::LocalClass || kind == NodeKind::LocalInterface ||
           kind == NodeKind::AnonymousType;
}

} // namespace

bool RuleVisitor::atDeclaration() const {
    return atDeclarationOf(*this, -1, nullptr);
}

bool atDeclarationOf(const SearchVisitor& walker, int knownIndex, const Node* known) {
    // Below a node stands what holds it: a class declaration statement, or a
    // list cell with the list's owner under it (the owner itself when the
    // list is walked without pushing its cells). A member's owner must
    // itself stand where it is declared, so members reached through a use of
    // their class (I.n walks interface I) are not at their declaration
    // either. The chain meets every entry it passes as a holder or as a
    // list's owner, so it meets a known body unless it ends above it.
    const int top = walker.parentCount() - 1;
    for (int at = 0;;) {
        const Node* holder = walker.parentAt(at);
        if (known != nullptr && top - at == knownIndex && holder == known)
            return true;
        if (holder == nullptr || holder->kind() == NodeKind::ClassDeclStmt)
            return true;
        if (isTypeWithMembers(holder)) {
            ++at;
            continue;
        }
        if (holder->kind() != NodeKind::NodeList)
            return false;
        const Node* owner = walker.parentAt(at + 1);
        if (owner == nullptr)
            return true; // a file's list of types
        if (known != nullptr && top - at - 1 == knownIndex && owner == known)
            return true;
        if (!isTypeWithMembers(owner))
            return false;
        at += 2;
    }
}

bool RuleVisitor::heldAsMemberOf(const Node* type) const {
    const Node* holder = parentAt(0);
    if (type == nullptr || holder == nullptr)
        return false;
    return holder == type || (holder->kind() == NodeKind::NodeList && parentAt(1) == type);
}

UserType* RuleVisitor::classOrInterfaceOf(Node* type) {
    // A qualified name answers the class operations as its inner type; the
    // chain of inner types is followed until a node repeats.
    std::vector<Node*> seen;
    while (type != nullptr && std::find(seen.begin(), seen.end(), type) == seen.end()) {
        if (type->isA(NodeCategory::ClassOrInterface))
            return static_cast<UserType*>(type);
        if (type->kind() != NodeKind::ScopedType)
            return nullptr;
        seen.push_back(type);
        type = static_cast<ScopedType*>(type)->inner();
    }
    return nullptr;
}

std::vector<UserType*> RuleVisitor::superclassChain(Node* type) {
    std::vector<UserType*> chain;
    std::unordered_set<UserType*> seen;
    for (UserType* at = classOrInterfaceOf(type); at != nullptr && seen.insert(at).second;
         at = classOrInterfaceOf(at->superclass()))
        chain.push_back(at);
    return chain;
}

std::string RuleVisitor::sourceText(const char16_t* text) {
    if (text == nullptr)
        return std::string();
    char* bytes = wcstoscs(text);
    if (bytes == nullptr)
        return wcsToString(text);
    std::string name(bytes);
    delete[] bytes;
    return name;
}

std::string RuleVisitor::simpleNameOf(Node* operand) {
    // a.b.c is ComponentRef(ComponentRef(a, b), c), so the walk goes right;
    // it is bounded by the depth of the expression.
    while (operand != nullptr && operand->kind() == NodeKind::ComponentRef)
        operand = static_cast<ComponentRef*>(operand)->member();
    if (operand == nullptr)
        return std::string();
    Identifier* name = operand->getID();
    if (name == nullptr && operand->kind() == NodeKind::ScopedType)
        name = static_cast<ScopedType*>(operand)->name();
    return name == nullptr ? std::string() : sourceText(name->simpleName());
}

bool RuleVisitor::hasStringType(Node* node) {
    return node != nullptr && simpleNameOf(node->type()) == "String";
}

bool RuleVisitor::sameType(Node* a, Node* b) {
    // Down the components of arrays; a qualified name stands for its inner
    // type.
    for (;;) {
        if (UserType* named = classOrInterfaceOf(a))
            a = named;
        if (UserType* named = classOrInterfaceOf(b))
            b = named;
        if (a == nullptr || b == nullptr)
            return false;
        if (a == b)
            return true;
        if (a->kind() == NodeKind::ArrayType && b->kind() == NodeKind::ArrayType) {
            a = static_cast<ArrayType*>(a)->component();
            b = static_cast<ArrayType*>(b)->component();
            continue;
        }
        return a->kind() == NodeKind::UnresolvedUserType &&
               b->kind() == NodeKind::UnresolvedUserType && a->getID() != nullptr &&
               a->getID() == b->getID();
    }
}

bool RuleVisitor::isAnonymous(ClassOrInterfaceType* type) {
    Identifier* name = type == nullptr ? nullptr : type->name();
    if (name == nullptr || name->text() == nullptr)
        return false;
    const char16_t first = name->text()[0];
    return first >= u'0' && first <= u'9';
}

bool RuleVisitor::isEmptyStatement(const Node* stmt) {
    return stmt != nullptr && stmt->kind() == NodeKind::CompoundStmt &&
           static_cast<const CompoundStmt*>(stmt)->expression() == nullptr;
}

void RuleVisitor::walkDeclarationStatement(DeclStmt* stmt, bool& inDeclaration) {
    SaveAndRestore<bool> declaring(inDeclaration, true);
    ParentScope parent(*this, stmt);
    if (stmt->declarations() != nullptr)
        stmt->declarations()->accept(*this);
}

void RuleVisitor::listThenReadAncestors(LocalClass* type, AncestorWalk& walk) {
    walk.chain.assign(1, type);
    {
        SaveAndRestore<bool> listing(walk.listing, true);
        walkClassBody(type);
    }
    {
        SaveAndRestore<bool> reading(walk.readingAncestors, true);
        if (type->superclass() != nullptr)
            type->superclass()->accept(*this);
    }
    walk.chain.clear();
}

bool RuleVisitor::ancestorWalkTakes(LocalClass* type, AncestorWalk& walk) {
    if (walk.listing)
        return true;
    if (!walk.readingAncestors)
        return false;
    if (enterAncestor(type, walk))
        readAncestor(type, walk);
    return true;
}

bool RuleVisitor::enterAncestor(LocalClass* type, AncestorWalk& walk) {
    if (walk.inAncestorBody ||
        std::find(walk.chain.begin(), walk.chain.end(), type) != walk.chain.end())
        return false;
    walk.chain.push_back(type);
    return true;
}

void RuleVisitor::readAncestor(LocalClass* type, AncestorWalk& walk) {
    {
        SaveAndRestore<bool> inBody(walk.inAncestorBody, true);
        walkClassBody(type);
    }
    if (type->superclass() != nullptr)
        type->superclass()->accept(*this);
}

RuleVisitor::MemberOf RuleVisitor::memberOf(const AncestorWalk& walk) const {
    if (walk.chain.empty() || !heldAsMemberOf(walk.chain.back()))
        return MemberOf::Neither;
    if (walk.listing)
        return MemberOf::ExaminedClass;
    return walk.readingAncestors ? MemberOf::Ancestor : MemberOf::Neither;
}

bool RuleVisitor::isSuppressed() const {
    SuppressRecord report(ruleNumber_, false, currentFile(), className(), severity_);
    return suppressions_->isSuppressed(report);
}

// One report as warning made it.
struct RuleReport {
    CountedRef<Message> message;
    JavaMessageStrategy* channel;
    std::string cl;
};

// What a report is made of, kept small: a rule's reports share their file,
// class, number, title and severity, which are kept once per record.
struct RecordedReport {
    JavaMessageStrategy* channel;
    int line;
    std::uint32_t file, className, item, description, severity;
    std::string text;
};

namespace {
// The report warning makes of these values, and what it writes.
RuleReport makeReport(JavaMessageStrategy* channel, std::string file, int line,
                      std::string className, std::string item, std::string description,
                      std::string severity, std::string text) {
    CountedRef<Message> message(new JavaRuleMessage(false, std::move(file), line, className,
                                                    std::move(item), std::move(description),
                                                    std::move(severity), std::move(text)));
    return RuleReport{message, channel, std::move(className)};
}

// The texts a report's lines show, read from its message.
struct ReportLines {
    explicit ReportLines(const RuleReport& report)
        : messageText(field(*report.message, "message")), file(field(*report.message, "file")),
          line(field(*report.message, "line")), item(field(*report.message, "item")),
          // Fields a rule message does not have: the lines show them empty.
          ed(field(*report.message, "ed")), sev(field(*report.message, "sev")) {}
    std::string messageText, file, line, item, ed, sev;
};
} // namespace

namespace {
thread_local RecordedReports* recording = nullptr;
} // namespace

struct RecordedReports::Held {
    std::vector<RecordedReport> reports;
    std::vector<std::string> texts;
    std::unordered_map<std::string, std::uint32_t> textIndex;
};

RecordedReports::RecordedReports() = default;
RecordedReports::~RecordedReports() = default;
RecordedReports::RecordedReports(RecordedReports&&) noexcept = default;
RecordedReports& RecordedReports::operator=(RecordedReports&&) noexcept = default;

RecordedReports::Held& RecordedReports::held() {
    if (!held_)
        held_ = std::make_unique<Held>();
    return *held_;
}

void RecordedReports::clear() {
    held_.reset();
}

std::uint32_t RecordedReports::keep(const std::string& text) {
    Held& held = this->held();
    auto found = held.textIndex.find(text);
    if (found != held.textIndex.end())
        return found->second;
    const auto index = static_cast<std::uint32_t>(held.texts.size());
    held.texts.push_back(text);
    held.textIndex.emplace(text, index);
    return index;
}

RecordingReports::RecordingReports(RecordedReports& into) : outer_(recording) {
    recording = &into;
}

RecordingReports::~RecordingReports() {
    recording = outer_;
}

void RuleVisitor::warning(std::string text) {
    if (isSuppressed())
        return;

    if (recording != nullptr) {
        RecordedReports& into = *recording;
        RecordedReport report{channel_,
                              currentLine(),
                              into.keep(currentFile()),
                              into.keep(className()),
                              into.keep(ruleNumber_),
                              into.keep(description_),
                              into.keep(severity_),
                              std::move(text)};
        into.held().reports.push_back(std::move(report));
        return;
    }
    writeReport(makeReport(channel_, currentFile(), currentLine(), className(), ruleNumber_,
                           description_, severity_, std::move(text)));
}

void RecordedReports::write() {
    if (!held_)
        return;
    const std::vector<std::string>& texts = held_->texts;
    for (RecordedReport& report : held_->reports) {
        RuleVisitor::writeReport(makeReport(report.channel, texts[report.file], report.line,
                                            texts[report.className], texts[report.item],
                                            texts[report.description], texts[report.severity],
                                            std::move(report.text)));
    }
    clear();
}

void RuleVisitor::writeReport(const RuleReport& report) {
    // The lines are read only when some output shows them: at report level
    // 1 without a results file the message goes to the channel as it is.
    std::optional<ReportLines> lines;
    const std::string& cl = report.cl;

    const int level = verboseMode();
    if (level == 2) {
        lines.emplace(report);
        std::printf("message = [%s]\n", lines->messageText.c_str());
        std::printf("file = [%s]\n", lines->file.c_str());
        std::printf("line = [%s]\n", lines->line.c_str());
        std::printf("cl = [%s]\n", cl.c_str());
        std::printf("item = [%s]\n", lines->item.c_str());
        std::printf("ed = [%s]\n", lines->ed.c_str());
        std::printf("sev = [%s]\n", lines->sev.c_str());
        std::fflush(stdout);
    }

    if (std::FILE* results = resultsFile()) {
        if (!lines)
            lines.emplace(report);
        std::fprintf(results, "I:%s\nM:%s\nC:%s\nF:%s\nL:%s\nD:F\n", lines->item.c_str(),
                     lines->messageText.c_str(), cl.c_str(), lines->file.c_str(),
                     lines->line.c_str());
        // A host that ends without unloading the library loses nothing.
        if (std::fflush(results) != 0 || std::ferror(results))
            resultsWriteFailed();
    }

    if (level == 1)
        report.channel->print(report.message);
}
