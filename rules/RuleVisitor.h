// The base of every built-in rule, and of rules that outside code derives:
// a SearchVisitor with the rule's identity (number, description, severity
// code), the position of its next report, the names of the enclosing
// classes, and warning, the one road by which a rule reports.
//
// Writing a rule (rules/RuleNNVisitor.h and .cc, and one row in
// driver/BuiltinRules.cc):
// - Constructor: takes the four arguments of this one (a naming rule also
//   the naming patterns), passes them on, sets up its own members, then
//   calls description, ruleNumber and severity, in that order. The number
//   given to ruleNumber is the rule's number and stands nowhere else: the
//   row names only the class (rule<Rule28Visitor>(), namingRule<...>() for
//   a rule that takes the naming patterns, methodCountingRule<...>() and
//   classCountingRule<...>() for rules 40 and 41), in ascending rule
//   number, and the table test checks every row's number, description and
//   severity.
// - Walk: override the visit operations of the nodes the rule looks at. An
//   override replaces the walker's visit of that node; to go on below it,
//   call the base operation or walk the children yourself with the scope
//   guards of frontend/WalkGuards.h, never with a hand-written pair:
//       ParentScope parent(*this, stmt);            // push and pop
//       ExpressionScope operands(*this);            // depth up and down
//       SaveAndRestore<bool> inLoop(inLoop_, true); // a flag put back
//       ScopedPush<int> mode(modes_, Read);         // a stack entry
//       ClassNameScope name(*this, type);           // the class-name stack
//       InsideFunctionScope body(*this);            // a body: callees below
//   A class body or a variable's initializer is walked through
//   walkClassBody and walkVariableInitializer of SearchVisitor; a rule that
//   walks a class body itself asks atDeclaration first.
// - Report: warningAt(node->sourceInfo(), text) reports at the node the rule
//   looks at. Only a rule whose report stands at "the statement last met"
//   (or the like) sets the position with setSourceInfo as it walks and then
//   calls warningAtStatement, which reports at the last position set, or
//   before any at the report's own enclosing statement.
// - Shared shapes live here: isAnonymous, walkDeclarationStatement, the
//   ancestor walk (AncestorWalk, listThenReadAncestors, ancestorWalkTakes,
//   memberOf), atDeclaration, heldAsMemberOf, atLocalVariableDeclaration,
//   classOrInterfaceOf, superclassChain, sourceText, simpleNameOf,
//   hasStringType, sameType.
// - Test: a table of small Java sources in tests/rules, whose expected
//   reports stand beside the code as marker comments (tests/rules/
//   RuleCaseTable.h).
#pragma once

#include "frontend/SearchVisitor.h"
#include "frontend/SourceInfo.h"
#include "frontend/WalkGuards.h"
#include "semantic/JavaModifiers.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AnonymousType;
class ClassOrInterfaceType;
class DeclStmt;
class JavaMessageStrategy;
class LocalClass;
class LocalInterface;
class NamedFunctionDecl;
class Node;
class SuppressList;
class UserType;
class VarDecl;

struct RecordedReport;
struct RuleReport;

class RuleVisitor : public SearchVisitor {
public:
    // The rule reports on the channel unless the list suppresses the report;
    // with numericSeverity the severity codes are kept as digits.
    RuleVisitor(std::string fileName, JavaMessageStrategy& channel,
                const SuppressList& suppressions, bool numericSeverity);

    // Where the class is declared: pushes the class's simple name, walks its
    // body (not its extends and implements clauses) and pops the name.
    // Interfaces push no name. A class or interface met at a use is a leaf.
    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;
    void visitAnonymousType(AnonymousType* type) override;
    // A method met as a callee (in an instance initializer block no method
    // walk is under way, so the walker would walk its body at the call) is
    // examined where it is declared.
    void visitNamedFunctionDecl(NamedFunctionDecl* function) override;
    // A local variable's initializer is walked where the variable is
    // declared, not again where a statement names it (if (b), while (!b),
    // b ? x : y are uses the walker meets outside any expression).
    void visitVarDecl(VarDecl* variable) override;

    ~RuleVisitor() override;

    virtual std::string description() const;
    virtual void description(std::string text);
    // With numeric severity on, I, PV, V, PSV and SV are stored as 1 to 5
    // and any other code leaves the stored one as it was.
    virtual void severity(std::string code);
    virtual std::string severity() const;
    virtual bool numericSeverity() const;

    std::string ruleNumber() const { return ruleNumber_; }
    void ruleNumber(std::string number) { ruleNumber_ = std::move(number); }
    // The source file the rule was made for.
    const std::string& fileName() const { return fileName_; }

    // The position of the next report; it keeps the last one given.
    void setSourceInfo(SourceInfo position);
    // When nothing in the file has set the position yet, the nearest
    // enclosing statement or declaration on the parent stack gives it, so
    // that no report lacks a file and line.
    void positionAtEnclosingStatement();
    std::string currentFile() const { return position_.file; }
    int currentLine() const { return position_.line(); }

    // The innermost enclosing class, or the empty string outside classes.
    std::string className() const;
    // True when some enclosing class has exactly this name; always for the
    // empty name.
    bool classNameInStack(const std::string& name) const;
    void pushClassName(LocalClass* type);
    // The same for any class or interface, for rules that name interfaces.
    void pushTypeName(ClassOrInterfaceType* type);
    void popClassName();

    // Keeps the class's (or interface's) simple name on the class-name stack
    // for the life of the guard (pushClassName ... popClassName).
    class ClassNameScope {
    public:
        ClassNameScope(RuleVisitor& rule, ClassOrInterfaceType* type) : rule_(rule) {
            rule_.pushTypeName(type);
        }
        ~ClassNameScope() { rule_.popClassName(); }
        ClassNameScope(const ClassNameScope&) = delete;
        ClassNameScope& operator=(const ClassNameScope&) = delete;

    private:
        RuleVisitor& rule_;
    };

    // Whether the suppression list silences a report made now.
    bool isSuppressed() const;

    // Reports one violation at the current position: nothing when it is
    // suppressed; otherwise a line in the results file (TREVIK_RESULTS_PATH),
    // the fields on standard output at report level 2, or the message on the
    // channel at report level 1.
    void warning(std::string text);
    // Reports at the position given, which stays the current one: the
    // report of a rule that looks at the offending node.
    void warningAt(SourceInfo position, std::string text);
    // Reports at the last position set, the statement last met; before any,
    // at the nearest enclosing statement or declaration, which stands for
    // this report only: the next one before a statement looks for its own.
    void warningAtStatement(std::string text);

protected:
    // The naming rules' filter: empty matches everything; "private",
    // "protected", "public" and "final" (any letter case) match when that
    // modifier is set; "package" when none of the four is; anything else
    // matches nothing.
    bool matchModifier(std::string filter, const JavaModifiers& modifiers) const;
    // Whether the class, interface or member being visited stands where it
    // is declared: in a file's list of types, in a class declaration
    // statement, or in the body of a class that itself stands where it is
    // declared. A name in an expression is the declaration node itself, so
    // B.n, B.class and instanceof B meet class B again (and the walk of its
    // body its members), and a call meets the called method: those are uses.
    // The visits of this class walk a body only where it is declared, so a
    // rule examines each class once, in the file that declares it; a rule
    // that walks a body itself asks this first, unless it means to read
    // another class (an ancestor, an implemented interface).
    bool atDeclaration() const;
    // Whether the node being visited is held by the member list of the type,
    // whose body walkClassBody is walking: a member of the type, not a use
    // met in one of its initializers.
    bool heldAsMemberOf(const Node* type) const;
    // The class or interface a type node stands for: the node itself, or the
    // inner type of a qualified name (java.io.IOException, Outer.Inner);
    // none for any other node.
    static UserType* classOrInterfaceOf(Node* type);
    // The superclass chain of a type: the class or interface it stands for
    // (classOrInterfaceOf), then its superclass, that one's superclass and
    // so on, through the sources and class files alike, each step kept only
    // while it is a class or interface. A class met again ends the chain
    // (A extends B, B extends A; C extends C).
    static std::vector<UserType*> superclassChain(Node* type);

    // A name in 8-bit text as the source wrote it. Sources are read one
    // character per byte, so every character of a parsed name fits in 8 bits
    // and letters above 127 stay as they are; only a tree built elsewhere can
    // hold a character above 255, and such a name takes the plain
    // conversion. The empty text for none.
    static std::string sourceText(const char16_t* text);

    // The simple name of a name operand in 8-bit text: a declaration's or
    // type's own name, a member access's member, a qualified type's inner
    // type; the empty text for anything without a name (an array element, a
    // call) and for none.
    static std::string simpleNameOf(Node* operand);

    // Whether the node's type is named String (any class of that simple
    // name); false for none and for a node without a type.
    static bool hasStringType(Node* node);

    // Whether two type nodes stand for the same type: the same primitive
    // type or class, arrays of the same component type, a qualified name for
    // the type it names; two placeholders of a class that could not be
    // found match by name. False when either is none. Every array type and
    // qualified name written in the source is a node of its own.
    static bool sameType(Node* a, Node* b);

    // Whether the local variable being visited stands where it is declared
    // (in a declaration statement), not at a use.
    bool atLocalVariableDeclaration() const;

    // The parser names anonymous classes "1", "2", ... after their enclosing
    // class's count; no identifier of the language begins with a digit, so
    // a class named so is anonymous (a user's class Foo$1 is not).
    static bool isAnonymous(ClassOrInterfaceType* type);

    // Whether the statement is the empty statement, a lone semicolon (an
    // expression statement without expression); an empty block is not.
    static bool isEmptyStatement(const Node* stmt);

    // Walks a declaration statement's declarations with the statement on
    // the parent stack and inDeclaration set, then puts inDeclaration back
    // (a class walked inside an initializer has declarations of its own).
    void walkDeclarationStatement(DeclStmt* stmt, bool& inDeclaration);

    // The walk of the rules that list a class's own members and then read
    // the members of its ancestors among the analysed sources, nearest
    // first. The chain of ancestors ends at a class from the class path (a
    // leaf of the walk) and on a cycle.
    struct AncestorWalk {
        // Set while the class's own body is walked.
        bool listing = false;
        // Set while its ancestors are read.
        bool readingAncestors = false;
        // Set while an ancestor's body is walked: a class met there is a
        // member class, not an ancestor.
        bool inAncestorBody = false;
        // The class examined, then the ancestors read for it so far.
        std::vector<LocalClass*> chain;
    };
    // Walks the class's body with listing set, then lets its superclass
    // accept with readingAncestors set; the rule's visitLocalClass, met
    // there, first asks ancestorWalkTakes.
    void listThenReadAncestors(LocalClass* type, AncestorWalk& walk);
    // For visitLocalClass: true when the walk is under way and takes the
    // class. A class met while the list is built is left alone (a member
    // class, examined in its turn); one met while ancestors are read is the
    // next ancestor, whose body is walked and then its superclass, unless
    // it was met inside an ancestor's body (a member class) or is already
    // in the chain (a cyclic hierarchy).
    bool ancestorWalkTakes(LocalClass* type, AncestorWalk& walk);
    // Its two steps, for a rule that reads its ancestors in a way of its
    // own: whether the class met while ancestors are read is a further
    // ancestor (then it joins the chain), and the walk of an ancestor's body
    // with inAncestorBody set, then of its superclass.
    static bool enterAncestor(LocalClass* type, AncestorWalk& walk);
    void readAncestor(LocalClass* type, AncestorWalk& walk);
    // What holds the field or method being visited during the walk: the
    // member list of the class examined (while it is listed), of the
    // ancestor being read, or neither (a use met in an initializer block, a
    // member of a member interface).
    enum class MemberOf { ExaminedClass, Ancestor, Neither };
    MemberOf memberOf(const AncestorWalk& walk) const;

private:
    // Throws when the walk on this thread is abandoned.
    static void goOnOrGiveUp();
    friend class RecordedReports;
    // What warning does with a report made: writes it out.
    static void writeReport(const RuleReport& report);
    std::string fileName_;
    JavaMessageStrategy* channel_;
    const SuppressList* suppressions_;
    std::string severity_;
    std::string description_;
    bool numericSeverity_;
    SourceInfo position_;
    std::string ruleNumber_;
    std::vector<std::string> classNames_;
};

// RuleVisitor::atDeclaration for any walker, which may know that the type
// `known`, at parent-stack index `knownIndex`, stands where it is declared:
// the chain of holders then ends there (-1 and none when nothing is known).
bool atDeclarationOf(const SearchVisitor& walker, int knownIndex, const Node* known);

// The report level from TREVIK_VERBOSE, read at the first call: 0 when
// unset, 2 for exactly "2", 1 for any other value.
int verboseMode();

// False once the results file of TREVIK_RESULTS_PATH could not be opened or
// written (told once on standard error), so that the run does not end as
// if every report had arrived.
bool resultsFileWritten();

// For tests only: forgets the report level and the results-file path and
// closes the results file, so that the next report reads the environment
// again as at the start of a process.
void resetRuleReporting();

// The reports of rules checked on another thread, kept in the order made
// until the driver writes them, in rule order, as they would have been
// written at once: on standard output at report level 2, in the results
// file, to the report channel at level 1.
class RecordedReports {
public:
    RecordedReports();
    ~RecordedReports();
    RecordedReports(RecordedReports&&) noexcept;
    RecordedReports& operator=(RecordedReports&&) noexcept;

    void write();
    void clear();

private:
    friend class RuleVisitor;
    struct Held;
    Held& held();
    std::uint32_t keep(const std::string& text);
    // Made at the first report: most rules report nothing in most files,
    // and a batch holds one record per rule and file.
    std::unique_ptr<Held> held_;
};

// While it lasts, a rule walking on the calling thread gives up its walk
// (throwing SharedStateRefused) once `earliest` falls to or below `place`:
// a check begun after one that stopped is not needed, and the threads wait
// for it before that one is checked again.
class AbandonedOnceBefore {
public:
    AbandonedOnceBefore(const std::atomic<std::size_t>& earliest, std::size_t place);
    ~AbandonedOnceBefore();
    AbandonedOnceBefore(const AbandonedOnceBefore&) = delete;
    AbandonedOnceBefore& operator=(const AbandonedOnceBefore&) = delete;
};

// While it lasts, the reports of the rules on the calling thread go into
// the record instead of out.
class RecordingReports {
public:
    explicit RecordingReports(RecordedReports& into);
    ~RecordingReports();
    RecordingReports(const RecordingReports&) = delete;
    RecordingReports& operator=(const RecordingReports&) = delete;

private:
    RecordedReports* outer_;
};
