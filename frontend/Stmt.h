// Statement nodes and the label objects of labelled and switch-labelled
// statements. Every statement's constructor takes its fields in order and the
// position last.
#pragma once

#include "frontend/Node.h"
#include "frontend/NodeList.h"
#include "frontend/SourceInfo.h"
#include "frontend/visit.h"

// Pointers to these types are enough here, so their definitions are not included; FinallyStmt is
// defined further down, before TryBlockStmt.
class FinallyStmt;
class ParmDecl;
class ReferenceType;

// The label chains of labelled statements come from the node pool.
class Stmt : public Node {
public:
    LINTARA_NO_TEARDOWN_AT_RESET
    explicit Stmt(const SourceInfo& position) : position_(position) {}
    // No statement class below overrides this, so it cannot tell one statement from another; use
    // kind() for that.
    bool isA(int category) const override;

    // The reference points into the node, so a later setPosition changes what it shows. Copy the
    // position to keep the old one.
    const SourceInfo& position() const { return position_; }
    // Cheap to copy: a SourceInfo is a pointer to a shared name and a line number.
    void setPosition(const SourceInfo& position) { position_ = position; }

private:
    SourceInfo position_;
};

class BlockStmt : public Stmt {
public:
    // The list pointer is stored as given, without a copy, so later changes to the list show in
    // the block.
    BlockStmt(StmtList* statements, const SourceInfo& position)
        : Stmt(position), statements_(statements) {}
    int kind() const override { return NodeKind::BlockStmt; }
    // Double dispatch: the visitor gets the node under its concrete type. Children are not walked
    // here; going below the node is up to the visitor, and the same holds for the other
    // statements.
    void accept(Visitor& v) override { v.visitBlockStmt(this); }

    // None for an empty block.
    StmtList* statements() const { return statements_; }
    // Replaces the pointer and leaves the old list as it was. A caller that still needs the old
    // list reads statements() first; the other setters work the same way.
    void setStatements(StmtList* statements) { statements_ = statements; }

private:
    StmtList* statements_;
};

class BreakStmt : public Stmt {
public:
    // The node keeps the identifier of the label, not the statement it leaves. To find the target,
    // ask the enclosing LabelStmts through hasLabel, which answers false for a null identifier.
    BreakStmt(Identifier* label, const SourceInfo& position) : Stmt(position), label_(label) {}
    int kind() const override { return NodeKind::BreakStmt; }
    void accept(Visitor& v) override { v.visitBreakStmt(this); }

    Identifier* label() const { return label_; }
    void setLabel(Identifier* label) { label_ = label; }

private:
    Identifier* label_;
};

class ContinueStmt : public Stmt {
public:
    // Built like BreakStmt but with a kind and a visit operation of its own, so a rule can tell
    // going on with a loop from leaving it.
    ContinueStmt(Identifier* label, const SourceInfo& position) : Stmt(position), label_(label) {}
    int kind() const override { return NodeKind::ContinueStmt; }
    void accept(Visitor& v) override { v.visitContinueStmt(this); }

    Identifier* label() const { return label_; }
    void setLabel(Identifier* label) { label_ = label; }

private:
    Identifier* label_;
};

class CatchStmt : public Stmt {
public:
    // The parameter is an ordinary ParmDecl, the node type that also serves function parameters. A
    // body can be missing, so test body() before using it.
    CatchStmt(ParmDecl* parameter, BlockStmt* body, const SourceInfo& position)
        : Stmt(position), parameter_(parameter), body_(body) {}
    int kind() const override { return NodeKind::CatchStmt; }
    void accept(Visitor& v) override { v.visitCatchStmt(this); }

    ParmDecl* parameter() const { return parameter_; }
    void setParameter(ParmDecl* parameter) { parameter_ = parameter; }
    // None for a clause written with ";" instead of a block.
    BlockStmt* body() const { return body_; }
    void setBody(BlockStmt* body) { body_ = body; }

private:
    ParmDecl* parameter_;
    BlockStmt* body_;
};

// An expression statement; with no expression, the empty statement ";".
class CompoundStmt : public Stmt {
public:
    // Holds one expression and no statement list; statements in braces are a BlockStmt.
    CompoundStmt(Node* expression, const SourceInfo& position)
        : Stmt(position), expression_(expression) {}
    int kind() const override { return NodeKind::CompoundStmt; }
    void accept(Visitor& v) override { v.visitCompoundStmt(this); }

    // Null for the empty statement, so test it before reading its kind.
    Node* expression() const { return expression_; }
    void setExpression(Node* expression) { expression_ = expression; }

private:
    Node* expression_;
};

// Local variables declared together: a NodeList of VarDecl.
class DeclStmt : public Stmt {
public:
    // One statement covers a whole declaration: "int a, b;" is a single DeclStmt whose list has
    // two VarDecls, and both share the position of this statement.
    DeclStmt(NodeList* declarations, const SourceInfo& position)
        : Stmt(position), declarations_(declarations) {}
    int kind() const override { return NodeKind::DeclStmt; }
    void accept(Visitor& v) override { v.visitDeclStmt(this); }

    NodeList* declarations() const { return declarations_; }
    void setDeclarations(NodeList* declarations) { declarations_ = declarations; }

private:
    NodeList* declarations_;
};

class DoWhileStmt : public Stmt {
public:
    // Body first, then condition, as they stand in the source. WhileStmt takes them the other way
    // round.
    DoWhileStmt(Stmt* body, Node* condition, const SourceInfo& position)
        : Stmt(position), body_(body), condition_(condition) {}
    int kind() const override { return NodeKind::DoWhileStmt; }
    void accept(Visitor& v) override { v.visitDoWhileStmt(this); }

    Stmt* body() const { return body_; }
    void setBody(Stmt* body) { body_ = body; }
    Node* condition() const { return condition_; }
    void setCondition(Node* condition) { condition_ = condition; }

private:
    Stmt* body_;
    Node* condition_;
};

class FinallyStmt : public Stmt {
public:
    // A node of its own rather than a bare block in the try statement, so the clause has its own
    // position and visit operation.
    FinallyStmt(BlockStmt* body, const SourceInfo& position) : Stmt(position), body_(body) {}
    int kind() const override { return NodeKind::FinallyStmt; }
    void accept(Visitor& v) override { v.visitFinallyStmt(this); }

    BlockStmt* body() const { return body_; }
    void setBody(BlockStmt* body) { body_ = body; }

private:
    BlockStmt* body_;
};

// The initialisation is none, a DeclStmt, a CompoundStmt or a NodeList of
// CompoundStmt; the update none, a CompoundStmt or a NodeList of them.
class ForStmt : public Stmt {
public:
    // For "for (i = 0, j = 9; i < j; i++, j--)" the initialisation and the update are each a
    // NodeList of two CompoundStmts; with a single "i = 0" the initialisation is that CompoundStmt
    // itself, without a list.
    ForStmt(Node* initialisation, Node* condition, Node* update, Stmt* body,
            const SourceInfo& position)
        : Stmt(position), initialisation_(initialisation), condition_(condition), update_(update),
          body_(body) {}
    int kind() const override { return NodeKind::ForStmt; }
    void accept(Visitor& v) override { v.visitForStmt(this); }

    // Typed as Node because a statement and a list can both stand here. Test for null, then
    // kind(), before casting.
    Node* initialisation() const { return initialisation_; }
    void setInitialisation(Node* initialisation) { initialisation_ = initialisation; }
    Node* condition() const { return condition_; }
    void setCondition(Node* condition) { condition_ = condition; }
    // Takes the same care as the initialisation, except that a DeclStmt does not occur here.
    Node* update() const { return update_; }
    void setUpdate(Node* update) { update_ = update; }
    Stmt* body() const { return body_; }
    void setBody(Stmt* body) { body_ = body; }

private:
    Node* initialisation_;
    Node* condition_;
    Node* update_;
    Stmt* body_;
};

class IfStmt : public Stmt {
public:
    // There is no separate form for "else if": in "if (a) x; else if (b) y;" the elseStmt of the
    // outer node is a second IfStmt. A long chain is therefore nested as deep as it has
    // conditions.
    IfStmt(Node* condition, Stmt* thenStmt, Stmt* elseStmt, const SourceInfo& position)
        : Stmt(position), condition_(condition), thenStmt_(thenStmt), elseStmt_(elseStmt) {}
    int kind() const override { return NodeKind::IfStmt; }
    void accept(Visitor& v) override { v.visitIfStmt(this); }

    Node* condition() const { return condition_; }
    void setCondition(Node* condition) { condition_ = condition; }
    Stmt* thenStmt() const { return thenStmt_; }
    void setThenStmt(Stmt* stmt) { thenStmt_ = stmt; }
    // Null when there is no else branch.
    Stmt* elseStmt() const { return elseStmt_; }
    void setElseStmt(Stmt* stmt) { elseStmt_ = stmt; }

private:
    Node* condition_;
    Stmt* thenStmt_;
    Stmt* elseStmt_;
};

// A class declared as a statement. The class is shared with the rest of the
// tree (uses of it are the class node itself) and is not deleted with the
// statement.
class ClassDeclStmt : public Stmt {
public:
    ClassDeclStmt(ReferenceType* localClass, const SourceInfo& position)
        : Stmt(position), localClass_(localClass) {}
    int kind() const override { return NodeKind::ClassDeclStmt; }
    void accept(Visitor& v) override { v.visitClassDeclStmt(this); }

    // Other parts of the tree may point at this same class node, so a change made through it is
    // seen at every use.
    ReferenceType* localClass() const { return localClass_; }
    // Redirects this statement alone; uses elsewhere keep pointing at the former class node.
    void setLocalClass(ReferenceType* localClass) { localClass_ = localClass; }

private:
    ReferenceType* localClass_;
};

class ReturnStmt : public Stmt {
public:
    // The expression is null for a plain "return;".
    ReturnStmt(Node* expression, const SourceInfo& position)
        : Stmt(position), expression_(expression) {}
    int kind() const override { return NodeKind::ReturnStmt; }
    void accept(Visitor& v) override { v.visitReturnStmt(this); }

    Node* expression() const { return expression_; }
    void setExpression(Node* expression) { expression_ = expression; }

private:
    Node* expression_;
};

// The body is a BlockStmt of SwitchLabelStmt groups.
class SwitchStmt : public Stmt {
public:
    // The body is typed as a plain Stmt, so code that wants the label groups checks for BlockStmt,
    // casts, and goes through its statements, which may be null.
    SwitchStmt(Node* expression, Stmt* body, const SourceInfo& position)
        : Stmt(position), expression_(expression), body_(body) {}
    int kind() const override { return NodeKind::SwitchStmt; }
    void accept(Visitor& v) override { v.visitSwitchStmt(this); }

    Node* expression() const { return expression_; }
    void setExpression(Node* expression) { expression_ = expression; }
    Stmt* body() const { return body_; }
    void setBody(Stmt* body) { body_ = body; }

private:
    Node* expression_;
    Stmt* body_;
};

class SynchronizedStmt : public Stmt {
public:
    // The lock is an expression node and is held directly, not wrapped in a CompoundStmt like an
    // expression statement.
    SynchronizedStmt(Node* lock, Stmt* body, const SourceInfo& position)
        : Stmt(position), lock_(lock), body_(body) {}
    int kind() const override { return NodeKind::SynchronizedStmt; }
    void accept(Visitor& v) override { v.visitSynchronizedStmt(this); }

    Node* lock() const { return lock_; }
    void setLock(Node* lock) { lock_ = lock; }
    Stmt* body() const { return body_; }
    void setBody(Stmt* body) { body_ = body; }

private:
    Node* lock_;
    Stmt* body_;
};

class ThrowStmt : public Stmt {
public:
    // Same shape as ReturnStmt, with a separate kind so that the two ways of leaving a method stay
    // distinct for a visitor.
    ThrowStmt(Node* expression, const SourceInfo& position)
        : Stmt(position), expression_(expression) {}
    int kind() const override { return NodeKind::ThrowStmt; }
    void accept(Visitor& v) override { v.visitThrowStmt(this); }

    Node* expression() const { return expression_; }
    void setExpression(Node* expression) { expression_ = expression; }

private:
    Node* expression_;
};

// The catch clauses are a StmtList of CatchStmt.
class TryBlockStmt : public Stmt {
public:
    // The parts come in source order. The language asks for a catch or a finally clause; the
    // constructor does not check this and stores what it is given.
    TryBlockStmt(BlockStmt* block, StmtList* catches, FinallyStmt* finallyClause,
                 const SourceInfo& position)
        : Stmt(position), block_(block), catches_(catches), finally_(finallyClause) {}
    int kind() const override { return NodeKind::TryBlockStmt; }
    void accept(Visitor& v) override { v.visitTryBlockStmt(this); }

    BlockStmt* block() const { return block_; }
    void setBlock(BlockStmt* block) { block_ = block; }
    // The list is typed for statements in general, so cast its elements to CatchStmt to reach
    // parameter and body.
    StmtList* catches() const { return catches_; }
    void setCatches(StmtList* catches) { catches_ = catches; }
    FinallyStmt* finallyClause() const { return finally_; }
    void setFinallyClause(FinallyStmt* finallyClause) { finally_ = finallyClause; }

private:
    BlockStmt* block_;
    StmtList* catches_;
    FinallyStmt* finally_;
};

class WhileStmt : public Stmt {
public:
    // Condition first, then body, the reverse of DoWhileStmt. The separate kinds record whether
    // the condition is tested before or after the first round.
    WhileStmt(Node* condition, Stmt* body, const SourceInfo& position)
        : Stmt(position), condition_(condition), body_(body) {}
    int kind() const override { return NodeKind::WhileStmt; }
    void accept(Visitor& v) override { v.visitWhileStmt(this); }

    Node* condition() const { return condition_; }
    void setCondition(Node* condition) { condition_ = condition; }
    Stmt* body() const { return body_; }
    void setBody(Stmt* body) { body_ = body; }

private:
    Node* condition_;
    Stmt* body_;
};

// ---------------------------------------------------------------- labels

// Labels are not nodes; they share the kind numbering and live in the node
// pool.
class Label {
public:
    // Answers a NodeKind value, as kind() does for nodes. The as... functions below depend on it,
    // so a label class must answer its own number or their static_cast would yield the wrong type.
    virtual int code() const = 0;
    // Labels answer only category 0.
    virtual bool isA(int category) const { return category == 0; }

    // Inherited by the label classes; n is the size of the concrete class being created, so one
    // operator serves them all.
    static void* operator new(size_t n) { return NodePool::instance().allocate(n); }
    // Pairs with the operator new above: memory taken from the pool must go back to the pool and
    // not to the global heap.
    static void operator delete(void* p) { NodePool::instance().release(p); }

protected:
    // Protected and not virtual, so deleting through a Label pointer does not compile. Cast to the
    // concrete label first, for example with asCaseLabel.
    ~Label() = default;
};

class CaseLabel : public Label {
public:
    // Stores the node as given; one CaseLabel stands for one "case", so "case 1: case 2:" needs
    // two labels in the chain.
    explicit CaseLabel(Node* value) : value_(value) {}
    int code() const override { return NodeKind::CaseLabel; }

    // The case expression.
    Node* value() const { return value_; }
    void setValue(Node* value) { value_ = value; }

private:
    Node* value_;
};

class DefaultLabel : public Label {
public:
    // Carries no value: its presence in a chain is all it says.
    int code() const override { return NodeKind::DefaultLabel; }
};

class NameLabel : public Label {
public:
    // The identifier's address is what hasLabel compares, so pass the same Identifier object that
    // the break and continue statements use.
    explicit NameLabel(Identifier* value) : value_(value) {}
    int code() const override { return NodeKind::NameLabel; }

    Identifier* value() const { return value_; }
    void setValue(Identifier* value) { value_ = value; }

private:
    Identifier* value_;
};

// Null for a null label or one of another kind, so a caller can pass any label and test just the
// result. The check reads code() and needs no dynamic_cast.
CaseLabel* asCaseLabel(Label* label);
DefaultLabel* asDefaultLabel(Label* label);
// The chain search behind hasLabel uses this to pass over case and default labels.
NameLabel* asNamedLabel(Label* label);

// A statement with labels "name:" in front of it; the chain holds NameLabels.
class LabelStmt : public Stmt {
public:
    // The statement takes over the chain: its destructor deletes the cells. They must come from
    // new and must not belong to a second statement, or they would be deleted twice.
    LabelStmt(NodeLink* labels, Stmt* statement, const SourceInfo& position)
        : Stmt(position), labels_(labels), statement_(statement) {}
    // Returns the chain cells to the pool.
    ~LabelStmt() override;
    int kind() const override { return NodeKind::LabelStmt; }
    void accept(Visitor& v) override { v.visitLabelStmt(this); }

    NodeLink* labels() const { return labels_; }
    // Does not release the former chain, so a cell can be moved to another chain; from here on the
    // destructor deletes the new cells.
    void setLabels(NodeLink* labels) { labels_ = labels; }
    Stmt* statement() const { return statement_; }
    void setStatement(Stmt* statement) { statement_ = statement; }
    // Puts a new cell holding the label in front of the chain.
    void addLabel(Label* label);
    // Whether some cell holds a NameLabel of that identifier; false for none.
    bool hasLabel(Identifier* name) const;

private:
    NodeLink* labels_;
    Stmt* statement_;
};

// A group of "case" and "default" labels and the statements after them (a
// StmtList, none for labels that end the switch body).
class SwitchLabelStmt : public Stmt {
public:
    // In "case 1: case 2: f(); default:" the first group has two labels and the call, the second
    // has the default label and a null statement. The chain is taken over as in LabelStmt.
    SwitchLabelStmt(NodeLink* labels, Node* statement, const SourceInfo& position)
        : Stmt(position), labels_(labels), statement_(statement) {}
    ~SwitchLabelStmt() override;
    int kind() const override { return NodeKind::SwitchLabelStmt; }
    void accept(Visitor& v) override { v.visitSwitchLabelStmt(this); }

    NodeLink* labels() const { return labels_; }
    void setLabels(NodeLink* labels) { labels_ = labels; }
    // Typed as Node since it holds a list, not a single statement; null must be handled.
    Node* statement() const { return statement_; }
    void setStatement(Node* statement) { statement_ = statement; }
    // Puts the label in front: adding case 1, then case 2 leaves case 2 first, so the chain runs
    // against source order when built this way.
    void addLabel(Label* label);
    // Looks at NameLabels alone. A group with just case and default labels answers false, even
    // when a case expression is that very identifier.
    bool hasLabel(Identifier* name) const;

private:
    NodeLink* labels_;
    Node* statement_;
};
