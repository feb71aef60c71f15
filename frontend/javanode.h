// Every node class of the syntax tree, and the cast functions that code uses
// instead of run-time type information: each answers the node itself when it
// has the kind or category of the wanted class, and none otherwise (none for
// none as well).
#pragma once

#include "frontend/Constant.h"
#include "frontend/Decl.h"
#include "frontend/DocNode.h"
#include "frontend/Expr.h"
#include "frontend/Identifier.h"
#include "frontend/Node.h"
#include "frontend/NodeList.h"
#include "frontend/Stmt.h"
#include "frontend/visit.h"
#include "semantic/Type.h"
#include "semantic/UserType.h"

namespace javanode_detail {
// Matches one exact kind, so a node of a class derived from T is refused if it reports a kind of
// its own. T is deduced from nothing and must be named by the caller, together with the kind that
// belongs to it.
template <class T>
T* ifKind(Node* node, int kind) {
    // The null test has to come first, because kind() is called through the pointer. The
    // static_cast checks nothing at run time: a kind paired with the wrong class would give a
    // wrongly typed pointer.
    return node != nullptr && node->kind() == kind ? static_cast<T*>(node) : nullptr;
}
// Matches a whole family: isA decides membership, so nodes of different kinds can pass. T must be
// a base of every class whose nodes answer to the category, or the unchecked cast is invalid.
template <class T>
T* ifCategory(Node* node, int category) {
    return node != nullptr && node->isA(category) ? static_cast<T*>(node) : nullptr;
}
} // namespace javanode_detail

// From here to asStmt the casts go by category and give a pointer to a shared base; call kind() or
// one of the exact casts below to learn the concrete class.
inline Type* asType(Node* n) {
    return javanode_detail::ifCategory<Type>(n, NodeCategory::Type);
}
inline ReferenceType* asReferenceType(Node* n) {
    return javanode_detail::ifCategory<ReferenceType>(n, NodeCategory::Reference);
}
// The result is a UserType, although the category and the function are named for classes and
// interfaces.
inline UserType* asClassOrInterfaceType(Node* n) {
    return javanode_detail::ifCategory<UserType>(n, NodeCategory::ClassOrInterface);
}
inline IntegralType* asIntegralType(Node* n) {
    return javanode_detail::ifCategory<IntegralType>(n, NodeCategory::Integral);
}
inline Decl* asDeclaration(Node* n) {
    return javanode_detail::ifCategory<Decl>(n, NodeCategory::Declaration);
}
// Accepts anything in the Function category and gives the base FunctionDecl; asNamedFunctionDecl
// below accepts one kind only.
inline FunctionDecl* asNamedFunction(Node* n) {
    return javanode_detail::ifCategory<FunctionDecl>(n, NodeCategory::Function);
}
inline ConstructorDecl* asConstructorDecl(Node* n) {
    return javanode_detail::ifCategory<ConstructorDecl>(n, NodeCategory::Constructor);
}
// The pointer is to TypedDecl, so a caller that needs a VarDecl, ParmDecl or FieldDecl has to use
// the exact cast.
inline TypedDecl* asVariable(Node* n) {
    return javanode_detail::ifCategory<TypedDecl>(n, NodeCategory::Variable);
}
inline Stmt* asStmt(Node* n) {
    return javanode_detail::ifCategory<Stmt>(n, NodeCategory::Statement);
}

// From here on each cast accepts a single kind, and a null answer means only that the node is not
// of that kind.
inline ArrayType* asArrayType(Node* n) {
    return javanode_detail::ifKind<ArrayType>(n, NodeKind::ArrayType);
}
inline LocalClass* asLocalClass(Node* n) {
    return javanode_detail::ifKind<LocalClass>(n, NodeKind::LocalClass);
}
inline LocalInterface* asLocalInterface(Node* n) {
    return javanode_detail::ifKind<LocalInterface>(n, NodeKind::LocalInterface);
}
inline RemoteUserType* asRemoteUserType(Node* n) {
    return javanode_detail::ifKind<RemoteUserType>(n, NodeKind::RemoteUserType);
}
inline ScopedType* asScopedType(Node* n) {
    return javanode_detail::ifKind<ScopedType>(n, NodeKind::ScopedType);
}
inline UnresolvedUserType* asUnresolvedUserType(Node* n) {
    return javanode_detail::ifKind<UnresolvedUserType>(n, NodeKind::UnresolvedUserType);
}
inline FieldDecl* asFieldDecl(Node* n) {
    return javanode_detail::ifKind<FieldDecl>(n, NodeKind::FieldDecl);
}
// A StmtList has its own kind and is refused here; asStmtList is the cast for it.
inline NodeList* asNodeList(Node* n) {
    return javanode_detail::ifKind<NodeList>(n, NodeKind::NodeList);
}
inline StmtList* asStmtList(Node* n) {
    return javanode_detail::ifKind<StmtList>(n, NodeKind::StmtList);
}
inline IntConstant* asIntConstant(Node* n) {
    return javanode_detail::ifKind<IntConstant>(n, NodeKind::IntConstant);
}
inline LongConstant* asLongConstant(Node* n) {
    return javanode_detail::ifKind<LongConstant>(n, NodeKind::LongConstant);
}
inline NewExpr* asNewExpr(Node* n) {
    return javanode_detail::ifKind<NewExpr>(n, NodeKind::NewExpr);
}
inline ComponentRef* asComponentRef(Node* n) {
    return javanode_detail::ifKind<ComponentRef>(n, NodeKind::ComponentRef);
}
inline CompoundStmt* asCompoundStmt(Node* n) {
    return javanode_detail::ifKind<CompoundStmt>(n, NodeKind::CompoundStmt);
}
inline DeclStmt* asDeclStmt(Node* n) {
    return javanode_detail::ifKind<DeclStmt>(n, NodeKind::DeclStmt);
}
inline FinallyStmt* asFinallyStmt(Node* n) {
    return javanode_detail::ifKind<FinallyStmt>(n, NodeKind::FinallyStmt);
}
inline LabelStmt* asLabelStmt(Node* n) {
    return javanode_detail::ifKind<LabelStmt>(n, NodeKind::LabelStmt);
}
inline PackageDecl* asPackageDecl(Node* n) {
    return javanode_detail::ifKind<PackageDecl>(n, NodeKind::PackageDecl);
}
inline NamedFunctionDecl* asNamedFunctionDecl(Node* n) {
    return javanode_detail::ifKind<NamedFunctionDecl>(n, NodeKind::NamedFunctionDecl);
}
// Locals and parameters have separate kinds, so a ParmDecl gives null here and a VarDecl gives
// null in asParmDecl.
inline VarDecl* asVarDecl(Node* n) {
    return javanode_detail::ifKind<VarDecl>(n, NodeKind::VarDecl);
}
inline ParmDecl* asParmDecl(Node* n) {
    return javanode_detail::ifKind<ParmDecl>(n, NodeKind::ParmDecl);
}
