// Overload resolution: the choice among the methods or constructors of one
// name for an argument list, by invocation distance, with a most-specific
// comparison when the distances do not decide.
#pragma once

#include <ostream>

class FunctionDecl;
class Node;
class NodeList;
class Resolve;

// The candidate best for the arguments (a list of expressions, none for no
// arguments), or none after the resolver has reported why. Consumes the
// candidate list: every cell is freed.
Node* chooseBest(Resolve& resolver, NodeList* arguments, NodeList* candidates);

// The constructors of the list that belong to the class itself; the other
// cells are freed. A class named like its superclass would otherwise collect
// the superclass's constructors as well: both are named after their class.
NodeList* ownConstructors(NodeList* list, Node* cls);

// a or b when it is more specific than the other, none when neither is.
FunctionDecl* moreSpecific(FunctionDecl* a, FunctionDecl* b);

// The result type, a blank, the name and the parameter types in brackets,
// classes written by their names.
void printSignature(std::ostream& out, FunctionDecl* function);
