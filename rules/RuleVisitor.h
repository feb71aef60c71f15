// The base of every built-in rule, and of rules that outside code derives:
// a SearchVisitor with the rule's identity (number, description, severity
// code), the position of its next report, the names of the enclosing
// classes, and warning, the one road by which a rule reports.
//
// A rule's constructor takes the four arguments of this one, passes them
// on, sets up its own members, then sets description, rule number and
// severity, in that order. To report, a rule calls setSourceInfo with the
// offending node's position, then warning with the text. An override that
// walks a class body or a variable's initializer itself goes through
// walkClassBody and walkVariableInitializer of SearchVisitor.
#pragma once

#include "frontend/SearchVisitor.h"
#include "frontend/SourceInfo.h"
#include "semantic/JavaModifiers.h"

#include <string>
#include <vector>

class AnonymousType;
class ClassOrInterfaceType;
class JavaMessageStrategy;
class LocalClass;
class LocalInterface;
class NamedFunctionDecl;
class Node;
class SuppressList;
class UserType;
class VarDecl;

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

    // Whether the suppression list silences a report made now.
    bool isSuppressed() const;

    // Reports one violation at the current position: nothing when it is
    // suppressed; otherwise a line in the results file (TREVIK_RESULTS_PATH),
    // the fields on standard output at report level 2, or the message on the
    // channel at report level 1.
    void warning(std::string text);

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

private:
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
