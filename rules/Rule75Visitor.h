// Rule 54: a method declared apart from the earlier methods of its name in
// the body of a top-level class or interface (f, g, f). Classes and
// interfaces nested in one are not examined.
#pragma once

#include "rules/RuleVisitor.h"

#include <unordered_map>

class Identifier;

class Rule75Visitor : public RuleVisitor {
public:
    Rule75Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;
    // A constructor is not walked; the first method declared after it is
    // neither examined nor recorded.
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    // Methods count where they are declared; their bodies are not walked.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitFieldDecl(FieldDecl* field) override;

private:
    // Whether a class or interface met now is examined: only where it is
    // declared, outside every class and interface.
    bool examines() const;
    void examine(ClassOrInterfaceType* type, bool& inType);
    void forgetMethods();

    // The methods recorded so far in the body: the number of each name's
    // first one, the name of the last and where the run of methods of that
    // name at the end of the list begins. A method's name has been declared
    // apart from it when its first method stands before the last method of
    // another name.
    std::unordered_map<const Identifier*, int> firstOfName_;
    int recorded_ = 0;
    const Identifier* lastName_ = nullptr;
    int lastRunStart_ = 0;
    bool inClass_ = false;
    bool inInterface_ = false;
    bool afterConstructor_ = false;
};
