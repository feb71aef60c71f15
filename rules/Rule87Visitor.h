// Rule 66: methods that look like a failed override. Every method (with a
// name of three characters or more) of a top-level class, and of the
// interfaces declared at the top level or in the body of such a class or
// interface, is compared with the methods of its supertypes among the
// analysed sources, direct and indirect: the same name with a signature
// that differs in exactly one place, or names one edit apart with matching
// signatures, is reported. Types compare by what they name. The search
// passes through classes read from class files, whose methods are not
// compared, and through each supertype once (a cyclic hierarchy ends); a
// member class is neither examined nor searched.
#pragma once

#include "rules/RuleVisitor.h"

#include <string>
#include <unordered_set>

class Type;

class Rule87Visitor : public RuleVisitor {
public:
    Rule87Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;

private:
    // How many positions of two methods' signatures differ (the return type,
    // each parameter, and each parameter the other lacks), counted up to
    // two: only none and one give a report. A count kept in a byte would
    // take 256 differences for none.
    static int signatureDifferences(NamedFunctionDecl* first, NamedFunctionDecl* second);
    // Whether two types at one position differ.
    static bool differ(Type* first, Type* second);
    // The class or interface a supertype entry names when it is searched:
    // none for a member or local class, and for what is no class.
    static ClassOrInterfaceType* searchedType(Node* type);
    // The owner's simple name and the method's, as the messages show them.
    static std::string ownerAndName(NamedFunctionDecl* method);

    // Compares the method with the methods of every supertype of its owner.
    void examine(NamedFunctionDecl* method);
    // Compares the examined method with one method of a supertype; a text
    // already reported for the method is not reported again.
    void compare(NamedFunctionDecl* method, NamedFunctionDecl* other,
                 std::unordered_set<std::string>& reported);
};
