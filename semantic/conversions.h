// The walks over class types behind the conversion rules, and the constant
// helpers the resolver shares with them. Class types are told apart by their
// interned names only: a class of the sources and a class read from a class
// file with the same name are the same class here.
//
// Hierarchies come from the analysed sources and from class files, so they
// can be cyclic (a class that extends itself, interfaces that extend each
// other): every walk remembers the types it has entered and enters each once.
#pragma once

#include <unordered_set>
#include <vector>

class IntConstant;
class Node;
class Type;

// Does S reach a type named like T's self through its interfaces and
// superclasses (S itself included)?
bool isSubtype(Type* s, Type* t);
// The steps of that walk: 0 for T itself, one per superclass step, and an
// interface found at distance d from a class c steps up counts d + c + 1;
// -1 when S does not reach T.
int inheritanceDistance(Type* s, Type* t);
// The invocation distance of an argument of type S to a parameter of class
// or interface type T; -1 when not convertible.
int referenceDistance(Type* s, Type* t);

// A class type named Object (Cloneable) in the package java.lang, whose java
// package is at the top.
bool isJavaLangObject(Node* type);
bool isJavaLangCloneable(Node* type);

// Does the literal's value fit the type, when that is char, byte or short?
// False for any other type.
bool fitsType(const IntConstant* literal, Type* type);

// The value of an integer literal, or of a final field initialised, through
// final fields, with one; false for anything else, for a final field without
// an initializer and for final fields initialised from each other.
bool intConstantValue(Node* expression, int& value);

// A stack that keeps its first N entries in place: walks of ordinary depth
// run without touching the heap.
template <class T, int N>
class SmallStack {
public:
    bool empty() const { return size_ == 0; }
    int size() const { return size_; }
    void push(const T& value) {
        if (size_ < N)
            inline_[size_] = value;
        else
            more_.push_back(value);
        ++size_;
    }
    T& top() { return size_ <= N ? inline_[size_ - 1] : more_.back(); }
    T& at(int i) { return i < N ? inline_[i] : more_[i - N]; }
    void pop() {
        if (size_ > N)
            more_.pop_back();
        --size_;
    }

private:
    T inline_[N]; // only the first size_ entries are ever read
    std::vector<T> more_;
    int size_ = 0;
};

// The nodes a walk has entered. The first few are searched in place; a walk
// over a large hierarchy moves on to a hash set.
class SeenNodes {
public:
    // True the first time the node is offered.
    bool firstVisit(const Node* node);

private:
    static constexpr int inlineSize = 32;
    const Node* inline_[inlineSize]; // only the first count_ entries are read
    int count_ = 0;
    std::unordered_set<const Node*> more_;
};
