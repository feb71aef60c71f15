// Scope guards for the state of a walk: each undoes on destruction what its
// constructor did, so that no way out of a visit operation (an early return
// included) leaves a node on a stack, a depth raised or a flag changed.
// They are plain objects, not visitors, and cost what the hand-written pair
// costs.
//
//     ParentScope parent(*this, stmt);          // pushParent ... popParent
//     ExpressionScope operands(*this);          // depth + 1 ... depth - 1
//     OutsideExpressionScope statements(*this); // depth 0 ... depth back
//     SaveAndRestore<bool> inLoop(inLoop_, true); // set, then put back
//     ScopedPush<int> mode(modes_, Read);       // push_back ... pop_back
//     InsideFunctionScope body(*this);          // the inside-function flag
#pragma once

#include "frontend/SearchVisitor.h"

#include <utility>
#include <vector>

// Keeps the node on the walker's parent stack for the life of the guard.
class ParentScope {
public:
    ParentScope(SearchVisitor& visitor, Node* node) : visitor_(visitor) {
        visitor_.pushParent(node);
    }
    ~ParentScope() { visitor_.popParent(); }
    ParentScope(const ParentScope&) = delete;
    ParentScope& operator=(const ParentScope&) = delete;

private:
    SearchVisitor& visitor_;
};

// Raises the walker's expression depth by one for the life of the guard:
// what is walked meanwhile counts as an operand.
class ExpressionScope {
public:
    explicit ExpressionScope(SearchVisitor& visitor) : visitor_(visitor) {
        visitor_.incExpressionDepth();
    }
    ~ExpressionScope() { visitor_.decExpressionDepth(); }
    ExpressionScope(const ExpressionScope&) = delete;
    ExpressionScope& operator=(const ExpressionScope&) = delete;

private:
    SearchVisitor& visitor_;
};

// Walks as at statement level for the life of the guard: the expression
// depth is 0 meanwhile and goes back to its value afterwards (the bodies of a
// class declared inside an expression are statements of their own).
class OutsideExpressionScope {
public:
    explicit OutsideExpressionScope(SearchVisitor& visitor)
        : visitor_(visitor), depth_(visitor.expressionDepth()) {
        while (visitor_.inExpression())
            visitor_.decExpressionDepth();
    }
    ~OutsideExpressionScope() {
        for (int i = 0; i < depth_; ++i)
            visitor_.incExpressionDepth();
    }
    OutsideExpressionScope(const OutsideExpressionScope&) = delete;
    OutsideExpressionScope& operator=(const OutsideExpressionScope&) = delete;

private:
    SearchVisitor& visitor_;
    int depth_;
};

// Sets the walker's inside-function flag for the life of the guard and puts
// back what it was: what is walked meanwhile is a body, and a method or
// constructor met there is a callee.
class InsideFunctionScope {
public:
    explicit InsideFunctionScope(SearchVisitor& visitor)
        : visitor_(visitor), wasInside_(visitor.insideFunction() != 0) {
        visitor_.setInsideFunction();
    }
    ~InsideFunctionScope() {
        if (!wasInside_)
            visitor_.clearInsideFunction();
    }
    InsideFunctionScope(const InsideFunctionScope&) = delete;
    InsideFunctionScope& operator=(const InsideFunctionScope&) = delete;

private:
    SearchVisitor& visitor_;
    bool wasInside_;
};

// Keeps the variable's value and puts it back when the guard ends; the
// second constructor also sets the variable to a new value meanwhile.
template <class T>
class SaveAndRestore {
public:
    explicit SaveAndRestore(T& variable) : variable_(variable), saved_(variable) {}
    SaveAndRestore(T& variable, T value) : variable_(variable), saved_(std::move(variable)) {
        variable_ = std::move(value);
    }
    ~SaveAndRestore() { variable_ = std::move(saved_); }
    SaveAndRestore(const SaveAndRestore&) = delete;
    SaveAndRestore& operator=(const SaveAndRestore&) = delete;

private:
    T& variable_;
    T saved_;
};

// Pushes a value on a stack kept in a vector for the life of the guard.
template <class T>
class ScopedPush {
public:
    ScopedPush(std::vector<T>& stack, T value) : stack_(stack) {
        stack_.push_back(std::move(value));
    }
    ~ScopedPush() { stack_.pop_back(); }
    ScopedPush(const ScopedPush&) = delete;
    ScopedPush& operator=(const ScopedPush&) = delete;

private:
    std::vector<T>& stack_;
};
