// Rule 30: private methods that nothing in their class calls. Each class is
// a unit walked three times: a collecting pass takes its own private
// methods, a using pass removes those that are called (from the class's
// methods, constructors and initializers, and from the classes nested in
// it), the rest is reported, and a third pass examines the nested classes
// as units of their own. A class that implements Serializable, from the
// class library, keeps its private readObject and writeObject.
#pragma once

#include "rules/ClassBodyUses.h"
#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class Rule33Visitor : public RuleVisitor {
public:
    Rule33Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    // As the rule base's, with the body remembered as walked where it is
    // declared.
    void visitLocalInterface(LocalInterface* type) override;
    void visitAnonymousType(AnonymousType* type) override;
    // A method where it is declared, or a callee.
    void visitNamedFunctionDecl(NamedFunctionDecl* method) override;
    // A static initializer block calls methods as a constructor does.
    void visitInitializerDecl(InitializerDecl* initializer) override;
    // So does a field's initializer, in the using pass.
    void visitFieldDecl(FieldDecl* field) override;

private:
    // Whether an entry of the class's implements clause is Serializable read
    // from a class file.
    static bool implementsSerializable(LocalClass* type);
    // A method met as called: out of the set in the collecting pass, among
    // the calls of the walk in the using pass.
    void called(NamedFunctionDecl* method);
    // What a walk of a class body in the using pass depends on besides the
    // body.
    int walkState() const;

    NameSet<NamedFunctionDecl> methods_;
    // The methods that the using pass calls, for the classes nested in one
    // another: each nested body is walked once per state.
    ClassBodyUses calls_;
    bool collectMethods_ = true;
    // True while no unit is being examined, and in each unit's third pass.
    bool top_ = true;
    bool serializable_ = false;
    // The class whose own methods the collecting pass takes.
    LocalClass* unit_ = nullptr;
};
