/*
 * Binds a call to the one method or constructor that suits its arguments. resolveOverloading works
 * out from the callee which class to search and under which name, collects the candidates and
 * hands them to chooseBest, whose answer it writes back into the call or its member access.
 * chooseBest compares invocation distances argument by argument and turns to moreSpecific only
 * when these leave no single winner. The candidate list changes hands on the way: ownConstructors
 * and chooseBest free cells, so the pointer passed to either must not be used afterwards.
 */
#include "semantic/overload.h"

#include "frontend/JavaParseEngine.h"
#include "frontend/Recon.h"
#include "semantic/LookupClient.h"
#include "semantic/Resolve.h"
#include "semantic/ResolveSupport.h"
#include "semantic/conversions.h"

#include <climits>
#include <sstream>
#include <vector>

namespace {

int parameterCount(FunctionDecl* function) {
    return NodeList::length(function->parameters());
}

// A missing parameter or type gives null, which the comparisons below turn into the distance -1.
Type* parameterType(Node* parameter) {
    return parameter != nullptr ? asType(parameter->type()) : nullptr;
}

// The verdicts of the most-specific comparison.
enum Verdict { Neither, FirstMore, SecondMore, Equal };

} // namespace

NodeList* ownConstructors(NodeList* list, Node* cls) {
    NodeList* kept = nullptr;
    NodeList* last = nullptr;
    while (list != nullptr) {
        // Read first, because the cell is either cut off or deleted below.
        NodeList* next = list->next();
        ConstructorDecl* constructor = asConstructorDecl(list->item());
        if (constructor != nullptr && constructor->owner() == cls) {
            // The kept cell must not lead on to a successor that a later turn deletes; the cut
            // also makes the last kept cell the end of the new list, which keeps the old order.
            list->setNext(nullptr);
            if (last != nullptr)
                last->setNext(list);
            else
                kept = list;
            last = list;
        } else {
            delete list;
        }
        list = next;
    }
    return kept;
}

void printSignature(std::ostream& out, FunctionDecl* function) {
    Recon printer(&out);
    printer.setNamesOnly(true);
    if (Type* result = function->declaredType())
        result->accept(printer);
    out << ' ' << function->getID() << '(';
    bool first = true;
    for (NodeList* cell = function->parameters(); cell != nullptr; cell = cell->next()) {
        if (!first)
            out << ", ";
        first = false;
        // A parameter without a type prints nothing but still takes its comma, so the number of
        // places stays right.
        if (Type* type = parameterType(cell->item()))
            type->accept(printer);
    }
    out << ')';
}

// Judges the owners first, then the parameters pair by pair. The walk stops at the shorter list,
// so both functions must have equally many parameters, as the ones chooseBest passes do.
FunctionDecl* moreSpecific(FunctionDecl* a, FunctionDecl* b) {
    Verdict direction = Equal;
    int fromB = referenceDistance(b->owner(), a->owner());
    int fromA = referenceDistance(a->owner(), b->owner());
    // Only b's owner converts to a's, so b sits further down the hierarchy and starts ahead.
    // Owners that convert both ways, such as one and the same class, leave the start at Equal;
    // unrelated owners end the comparison without a winner.
    if (fromB >= 0 && fromA < 0)
        direction = SecondMore;
    else if (fromA >= 0 && fromB < 0)
        direction = FirstMore;
    else if (fromA < 0 && fromB < 0)
        return nullptr;
    NodeList* pa = a->parameters();
    NodeList* pb = b->parameters();
    for (; pa != nullptr && pb != nullptr; pa = pa->next(), pb = pb->next()) {
        Type* ta = parameterType(pa->item());
        Type* tb = parameterType(pb->item());
        // A parameter declaration stands for a value of its declared type.
        int bIntoA =
            ta != nullptr && pb->item() != nullptr ? ta->invocationDistance(pb->item()) : -1;
        int aIntoB =
            tb != nullptr && pa->item() != nullptr ? tb->invocationDistance(pa->item()) : -1;
        Verdict here;
        if (bIntoA < 0 && aIntoB < 0)
            return nullptr;
        // The type that accepts the other's values but not the reverse is the wider one, and its
        // function the less specific. With String in a and Object in b, a String passes to Object
        // but not back: aIntoB is at least 0, bIntoA is -1, and the pair gives FirstMore.
        if (bIntoA >= 0 && aIntoB < 0)
            here = SecondMore;
        else if (aIntoB >= 0 && bIntoA < 0)
            here = FirstMore;
        else
            here = Equal;
        if (direction == Equal)
            direction = here;
        else if (here != direction)
            return nullptr;
    }
    if (direction == FirstMore)
        return a;
    if (direction == SecondMore)
        return b;
    return nullptr;
}

// Keeps in best, for each argument, the smallest distance an applicable function has reached so
// far, and compares each new function with that row. One that only improves it becomes the choice
// and one that only falls behind is passed over. A mixture, or a tie with an earlier choice,
// clears the choice; if none follows, the second pass over applicable decides.
Node* chooseBest(Resolve& resolver, NodeList* arguments, NodeList* candidates) {
    std::vector<Node*> args;
    for (NodeList* cell = arguments; cell != nullptr; cell = cell->next())
        args.push_back(cell->item());
    const int n = static_cast<int>(args.size());
    // INT_MAX makes the ordinary distances of the first applicable function count as improvements.
    std::vector<int> best(static_cast<size_t>(n), INT_MAX);
    std::vector<int> remembered;
    std::vector<FunctionDecl*> applicable; // in list order: the latest first
    FunctionDecl* firstRejected = nullptr;
    FunctionDecl* choice = nullptr;
    bool chosen = false;
    for (NodeList* cell = candidates; cell != nullptr;) {
        NodeList* next = cell->next();
        FunctionDecl* function = asNamedFunction(cell->item());
        delete cell;
        cell = next;
        if (function == nullptr)
            continue;
        // Equal counts are also what keeps args[j] and best[j] in range in the loop below.
        if (parameterCount(function) != n) {
            if (firstRejected == nullptr)
                firstRejected = function;
            continue;
        }
        // Taken so that a function failing halfway leaves no trace. If one reached 0 on the first
        // argument and failed on the second, a leftover best[0] of 0 would make a later fitting
        // function with distance 1 look worse.
        remembered = best;
        bool improved = false;
        bool worse = false;
        bool matched = true;
        int j = 0;
        for (NodeList* p = function->parameters(); p != nullptr; p = p->next(), ++j) {
            Type* type = parameterType(p->item());
            int distance = type != nullptr ? type->invocationDistance(args[j]) : -1;
            if (distance < 0) {
                matched = false;
                break;
            }
            if (distance < best[j]) {
                best[j] = distance;
                improved = true;
            } else if (distance > best[j]) {
                worse = true;
            }
        }
        if (!matched) {
            best = remembered;
            if (firstRejected == nullptr)
                firstRejected = function;
            continue;
        }
        applicable.insert(applicable.begin(), function);
        // Distances (0, 2) followed by (1, 0) bring best to (0, 0), a row neither function reaches
        // alone, so there is no choice. chosen is cleared as well, so that a later function with
        // (0, 0) is taken by the tie branch.
        if (improved && worse) {
            choice = nullptr;
            chosen = false;
        } else if (improved) {
            choice = function;
            chosen = true;
        } else if (!worse) {
            // Equal to the best everywhere: a tie with a choice made before.
            if (chosen)
                choice = nullptr;
            else
                choice = function;
            // Stays true after a tie that cleared the choice, so a third equal function cannot win
            // by its place in the list. Calls without arguments come this way too: neither flag is
            // set, the first function is chosen and a second one ties with it.
            chosen = true;
        }
    }
    // A candidate wins here only if moreSpecific prefers it to each of the others. Declarations
    // are compared by address, so a function the list held twice is no rival to itself.
    if (choice == nullptr && !applicable.empty()) {
        for (FunctionDecl* candidate : applicable) {
            bool beatsAll = true;
            for (FunctionDecl* other : applicable) {
                if (other != candidate && moreSpecific(candidate, other) != candidate) {
                    beatsAll = false;
                    break;
                }
            }
            if (beatsAll) {
                choice = candidate;
                break;
            }
        }
    }
    if (applicable.empty()) {
        if (firstRejected != nullptr)
            warn(resolver, "Call to ", firstRejected->getID(),
                 " doesn't match available functions");
    } else if (choice == nullptr && resolver.warningsOn()) {
        std::ostringstream text;
        text << "Call to function " << applicable.front()->getID()
             << " is ambiguous.  Possible matches: ";
        for (FunctionDecl* candidate : applicable) {
            text << "\n\t";
            printSignature(text, candidate);
        }
        resolver.warning(text.str());
    }
    return choice;
}

// Reduces the callee to three things: the node that takes the answer (target), the class to search
// and the name to look up. When one of them is missing, or no candidate is chosen, it returns
// before writing to the call.
void Resolve::resolveOverloading(CallExprNode* call) {
    if (call == nullptr) {
        warn(*this, "resolveOverloading: invalid call expression");
        return;
    }
    Node* callee = call->callee();
    Node* target = nullptr;
    ReferenceType* searched = nullptr;
    Identifier* name = nullptr;
    bool failed = false;
    if (callee != nullptr && callee->isA(NodeCategory::Function)) {
        target = call;
        searched = currentClass();
        name = callee->getID();
    } else if (callee != nullptr && callee->kind() == NodeKind::ThisDecl) {
        target = call;
        searched = currentClass();
        name = nameOf(searched);
    } else if (callee != nullptr && callee->kind() == NodeKind::SuperDecl) {
        target = call;
        UserType* cls = currentClass();
        ReferenceType* superclass = cls != nullptr ? cls->superclass() : nullptr;
        SeenNodes seen;
        // Scoped types are unwrapped down to the type inside. A chain that leads back to itself
        // would never end, so meeting a node again gives up the superclass and the call fails
        // below.
        while (ScopedType* scoped = asScopedType(superclass)) {
            if (!seen.firstVisit(scoped)) {
                superclass = nullptr;
                break;
            }
            superclass = asReferenceType(scoped->inner());
        }
        if (superclass == nullptr)
            failed = true;
        searched = superclass;
        name = nameOf(superclass);
    } else if (ComponentRef* access = asComponentRef(callee);
               access != nullptr && access->left() != nullptr && access->right() != nullptr &&
               (access->right()->kind() == NodeKind::NamedFunctionDecl ||
                access->right()->kind() == NodeKind::FieldDecl)) {
        target = access;
        name = access->right()->getID();
        Node* qualifier = access->left();
        // The qualifier can be a type itself, as in Math.max(1, 2), or an expression whose type is
        // searched. When neither is a reference type, the lookup falls back to Object.
        if (qualifier->isA(NodeCategory::Reference))
            searched = static_cast<ReferenceType*>(qualifier);
        else if (Type* type = qualifier->type();
                 type != nullptr && type->isA(NodeCategory::Reference))
            searched = static_cast<ReferenceType*>(type);
        else
            searched = engine_->resolvedObjectClass(*this);
    } else {
        warn(*this, "CallExpr with bad lhs");
        failed = true;
    }
    if (failed || target == nullptr || searched == nullptr || name == nullptr) {
        warn(*this, "resolveOverloading: unable to identify call");
        return;
    }
    const bool constructorCall =
        callee->kind() == NodeKind::ThisDecl || callee->kind() == NodeKind::SuperDecl;
    NodeList* candidates = nullptr;
    {
        ScopedPush<bool> decl(inhibitDecl_, true);
        OverloadClient client(this, searched, name);
        // A Java interface has no superclass to inherit from, yet toString() can be called on a
        // value of interface type, so a name the interface lookup does not find is tried in
        // Object.
        if (client.candidates() == nullptr && searched->isInterface()) {
            client.reset();
            if (ReferenceType* object = engine_->resolvedObjectClass(*this))
                object->lookup(name, client);
        }
        candidates = client.candidates();
    }
    // Must come before the empty test: dropping the constructors of other classes can leave
    // nothing.
    if (constructorCall)
        candidates = ownConstructors(candidates, searched);
    if (candidates == nullptr) {
        warn(*this, "No matches for function ", name, " were found");
        return;
    }
    Node* arguments = call->arguments();
    Node* choice = chooseBest(*this, asNodeList(arguments), candidates);
    // chooseBest has already freed the candidate cells, so nothing is left to release here.
    if (choice == nullptr)
        return;
    // For a bare, this or super call the choice replaces the callee; behind a qualifier it
    // replaces only the right side of the access, so the qualifier is kept.
    if (target->isA(NodeCategory::Call))
        static_cast<CallExprNode*>(target)->setLeft(choice);
    else
        static_cast<ComponentRef*>(target)->setRight(choice);
    call->setType(choice->type());
}
