// The resolver's declarations, member names and statements.
#include "frontend/JavaParseEngine.h"
#include "frontend/WideText.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"
#include "semantic/Resolve.h"
#include "semantic/ResolveSupport.h"

// ---------------------------------------------------------------- variables

template <class Store>
void Resolve::settleDeclaredType(Type* type, Store store) {
    Type* resolved;
    {
        // The flag holds for this block alone, so inhibitType() below reads the caller's setting
        // again and not the one pushed here.
        ScopedPush<bool> header(inhibitType_, true);
        resolved = asType(resolve(type));
    }
    // Store runs with none too, which is how resolveVariable learns of a bad type and
    // resolveFunction of a missing return type.
    store(resolved);
    // The caller wants headers alone, as visitComponentRef does for the whole of an access; the
    // class then waits for a visit that walks it in full.
    if (inhibitType())
        return;
    // What a full visit of the type would have walked in full: the class it
    // names, also as an array's component.
    Type* named = resolved;
    // For a declared type Shape[][] the loop steps through both arrays and ends at Shape.
    while (ArrayType* array = asArrayType(named))
        named = array->component();
    // The answer is dropped because the type is stored already. This visit overwrites result(), so
    // a caller must set its own result after settling the type.
    if (named != nullptr &&
        (named->kind() == NodeKind::LocalClass || named->kind() == NodeKind::LocalInterface))
        resolve(named);
}

// Works in two steps that may come from different visits: the header (the type), then the
// initializer. Take a field first met in a method body: it goes from state 0 to 1 with its type
// settled, and the visit ends. A later full visit finds state 1, skips the type, sets state 2 and
// resolves the initializer. A full visit at state 0 does both steps at once.
void Resolve::resolveVariable(InitializedVarDecl* variable) {
    ResolveLocation here(*this, variable->position());
    Node* function = currentFunction();
    // A field met inside a function body is a reference to it.
    bool headerOnly =
        inhibitDecl() || (variable->kind() == NodeKind::FieldDecl && function != nullptr &&
                          function->isA(NodeCategory::Function));
    int current = state(variable);
    // State 2 is set before the initializer is walked, so a variable named in its own initializer
    // ends here instead of recursing.
    if (current == 2) {
        result_ = variable;
        return;
    }
    // The use that led here may stand in another file, while the names in the type and the
    // initializer mean what the declaring file's imports and package say.
    ResolveFileScope scope(*this, variable->position().file);
    if (current == 0) {
        // Set before the type is settled: walking the class it names may come back to this
        // variable, which must then not start on its type again.
        setState(variable, headerOnly ? 1 : 2);
        if (Type* type = variable->type()) {
            settleDeclaredType(type, [&](Type* resolved) {
                variable->setType(resolved);
                if (resolved == nullptr)
                    warn(*this, "Bad type for declaration");
            });
        } else {
            warn(*this, "No type for variable ", variable->name());
        }
        if (headerOnly) {
            result_ = variable;
            return;
        }
    }
    if (!headerOnly) {
        // Reached from state 0 by a full visit or from state 1 by a later one; in both cases the
        // type has been dealt with by now.
        setState(variable, 2);
        // Variables and functions met in the initializer get their headers alone. With a = b and b
        // = c, resolving a settles the type of b, but the initializer of b waits for its own
        // visit, so a long chain of fields does not nest.
        ScopedPush<bool> decl(inhibitDecl_, true);
        if (Node* initializer = variable->initializer()) {
            Node* value = resolve(initializer);
            variable->setInitializer(value);
            // Read from the variable again, since the settled type may have been stored by an
            // earlier visit.
            Type* type = variable->type();
            if (type == nullptr || !type->isAssignableFrom(value))
                warn(*this, "Illegal initialization type.");
        }
    }
    result_ = variable;
}

void Resolve::visitVarDecl(VarDecl* variable) {
    resolveVariable(variable);
}

void Resolve::visitFieldDecl(FieldDecl* field) {
    resolveVariable(field);
    // Inside a function a parameter hides a field of the same name, so the parameter may become
    // the result. Callers that need the field itself, such as visitUnresolvedFieldDecl and
    // resolveMember, do not take it from result().
    Node* function = currentFunction();
    if (function == nullptr || !function->isA(NodeCategory::Function) ||
        field->initializer() != nullptr)
        return;
    for (NodeList* cell = static_cast<FunctionDecl*>(function)->parameters(); cell != nullptr;
         cell = cell->next()) {
        ParmDecl* parameter = asParmDecl(cell->item());
        if (parameter != nullptr && sameText(parameter->nameText(), field->nameText())) {
            result_ = parameter;
            return;
        }
    }
}

void Resolve::visitBuiltinFieldDecl(BuiltinFieldDecl* field) {
    // Stands for an array's length, made by resolveMember; there is no declared type or
    // initializer to work on.
    result_ = field;
}

void Resolve::visitParmDecl(ParmDecl* parameter) {
    // A parameter has no state: its type is settled again at each visit. A type that resolves to
    // none is stored without a warning here; the warning below is for a parameter written without
    // one.
    if (Type* type = parameter->type())
        settleDeclaredType(type, [&](Type* resolved) { parameter->setType(resolved); });
    else
        warn(*this, "Parameter with no type: \"", parameter->name(), "\"");
    result_ = parameter;
}

// ---------------------------------------------------------------- functions

void Resolve::resolveFunction(FunctionDecl* function, bool named) {
    // The same two steps as for a variable: the header is the return type and the parameters, the
    // rest is the body. A call met while declarations are inhibited needs the header alone, and
    // the body follows when a full visit finds state 1.
    bool headerOnly = inhibitDecl();
    int current = state(function);
    if (current == 2) {
        result_ = function;
        return;
    }
    // Return type, parameters and body are looked up in the scope of the file that declares the
    // owner, whichever file the call is in.
    ResolveFileScope scope(*this, declaringFile(function->owner()));
    if (current == 0) {
        setState(function, headerOnly ? 1 : 2);
        ScopedPush<Node*> inside(currentFunction_, function);
        if (named) {
            // The cast holds because visitNamedFunctionDecl alone passes true; constructors pass
            // false and have no return type to settle.
            auto* method = static_cast<NamedFunctionDecl*>(function);
            if (Type* type = method->returnType())
                settleDeclaredType(type, [&](Type* resolved) { method->setReturnType(resolved); });
            // Tested after settling, so one warning serves both a type that was missing from the
            // start and one that resolved to none.
            if (method->returnType() == nullptr)
                warn(*this, "Function ", method->name(), " has no type");
        }
        for (NodeList* cell = function->parameters(); cell != nullptr; cell = cell->next()) {
            if (Node* parameter = cell->item())
                cell->setItem(resolve(parameter));
        }
        if (headerOnly) {
            result_ = function;
            return;
        }
    }
    if (!headerOnly) {
        // Set before the body is walked, so a recursive call in it finds state 2 and takes the
        // function as it is, with its header settled above or by an earlier visit.
        setState(function, 2);
        ScopedPush<Node*> inside(currentFunction_, function);
        resolveBody(function);
    }
    result_ = function;
}

void Resolve::resolveBody(BodyDecl* declaration) {
    // A function without a body, such as an abstract one, passes through unchanged.
    if (BlockStmt* body = declaration->body()) {
        Node* statement = resolve(body);
        // A visit may answer a node of another kind or none, so the kind is tested before the
        // cast; anything but a block leaves the declaration without a body.
        declaration->setBody(statement != nullptr && statement->kind() == NodeKind::BlockStmt
                                 ? static_cast<BlockStmt*>(statement)
                                 : nullptr);
    }
}

void Resolve::visitNamedFunctionDecl(NamedFunctionDecl* function) {
    resolveFunction(function, true);
}

void Resolve::visitExplicitConstructorDecl(ExplicitConstructorDecl* constructor) {
    resolveFunction(constructor, false);
}

void Resolve::visitImplicitConstructorDecl(ImplicitConstructorDecl* constructor) {
    result_ = constructor;
}

// Initializers have no state: one is resolved each time it is visited.
void Resolve::visitInitializerDecl(InitializerDecl* initializer) {
    {
        ResolveFileScope scope(*this, declaringFile(initializer->owner()));
        // The initializer takes the place of the current function, so code in it is not judged by
        // a function further out.
        ScopedPush<Node*> inside(currentFunction_, initializer);
        resolveBody(initializer);
    }
    result_ = initializer;
}

void Resolve::visitThisDecl(ThisDecl* decl) {
    if (staticContext())
        warn(*this, "\"this\" keyword used in static member function.");
    result_ = decl;
}

void Resolve::visitSuperDecl(SuperDecl* decl) {
    if (staticContext())
        warn(*this, "\"super\" keyword used in static member function.");
    // The type is written anew at each visit, from the innermost class being resolved. With no
    // class on the stack the node keeps the type it had.
    if (UserType* cls = currentClass())
        decl->setType(cls->superclass());
    result_ = decl;
}

// ---------------------------------------------------------------- member names

void Resolve::visitUnresolvedFieldDecl(UnresolvedFieldDecl* placeholder) {
    // The name is tried as a member first, then as a type, then as a top-level package, and the
    // first meaning that fits wins: a field hides a class of the same name, and a class hides a
    // package.
    Identifier* name = placeholder->name();
    // In an interface's body its own and inherited members come first; its
    // lookup stops there, so the class around it, when there is one, comes
    // next.
    FirstMatchClient client;
    if (interfaceInnermost())
        currentInterface_->lookup(name, client);
    if (client.result() == nullptr) {
        if (UserType* cls = currentClass()) {
            client.reset();
            cls->lookup(name, client);
        }
    }
    Node* member = client.result();
    // A class's constructors bear its name, so a subclass's lookup of the
    // superclass's name (Base.class, Base.n) finds one; a constructor is
    // never what a name in an expression stands for, the class is.
    if (member != nullptr && (member->kind() == NodeKind::ExplicitConstructorDecl ||
                              member->kind() == NodeKind::ImplicitConstructorDecl))
        member = nullptr;
    if (Node* found = member) {
        // A member type used before its declaration, as a qualifier
        // (Limits.MAX), is what the name stands for.
        if (found->kind() == NodeKind::FieldDecl)
            found->accept(*this);
        else if (found->kind() == NodeKind::LocalClass || found->kind() == NodeKind::LocalInterface)
            found = resolve(found);
        else
            warn(*this, "\"", name, "\" is not a member field");
        // Replaces whatever the visit of a field left in the result, which may be a parameter of
        // the same name.
        result_ = found;
        return;
    }
    Node* found = lookupTypeName(name);
    // An unresolved type coming back means the name was not bound, so the search goes on as if
    // there were none.
    if (found != nullptr && found->kind() != NodeKind::UnresolvedUserType) {
        result_ = found;
        return;
    }
    // Neither a variable nor a type: a package that only the sources declare
    // (one of the class path the parser has found already).
    if (PackageDecl* package = engine_->sourcePackage(nullptr, name)) {
        // In shapes.flat.Box, with the package declared by the sources alone, shapes ends here;
        // resolveMember then settles flat and Box on the accesses around it.
        result_ = package;
        return;
    }
    warn(*this, "Unable to resolve field \"", name, "\"");
    // The placeholder stays in the tree, so the parent still has a node that bears the name. An
    // unresolved function, below, leaves none instead.
    result_ = placeholder;
}

void Resolve::visitUnresolvedFunctionDecl(UnresolvedFunctionDecl* placeholder) {
    Identifier* name = placeholder->name();
    // The innermost class is searched; the current interface serves where no class is on the
    // stack.
    ReferenceType* owner = currentClass();
    if (owner == nullptr)
        owner = currentInterface_;
    FunctionClient client(owner, name);
    Node* found = client.result();
    if (found == nullptr) {
        warn(*this, "Unable to resolve function \"", name, "\"");
        result_ = nullptr;
        return;
    }
    // The visit leaves the result. The name alone decided here: which overload is meant is settled
    // by resolveOverloading, once the arguments have been visited.
    found->accept(*this);
}

// The type a member name is searched in, for a.b: a itself when it names a
// type, else a's type; an array's members other than length are Object's.
// None with the warning when a has no type.
ReferenceType* Resolve::memberScope(Node* qualifier, Identifier* member, bool& stop) {
    // Tells the two answers of none apart: with stop set the warning is out and the caller just
    // ends; without it the caller still has to handle an array's length or warn.
    stop = false;
    if (qualifier->isA(NodeCategory::Reference))
        return static_cast<ReferenceType*>(qualifier);
    Type* type = qualifier->type();
    if (type == nullptr) {
        warn(*this, "Bad type on lhs of component reference");
        stop = true;
        return nullptr;
    }
    if (type->isA(NodeCategory::Reference))
        return static_cast<ReferenceType*>(type);
    // For an array a, a.clone() is searched in Object, while a.length falls through to none and
    // resolveMember makes a built-in field for it.
    if (type->kind() == NodeKind::ArrayType && member != engine_->lengthName())
        return engine_->resolvedObjectClass(*this);
    return nullptr;
}

// p.T or p.q of a package p that only the sources declare, which the parser
// took for a field: the sources' type T, as a scoped type in the result
// (true), or the sub-package q, as the access's member. Settled unless the
// qualifier is no such package.
bool Resolve::sourcePackageMember(ComponentRef* access, bool& settled) {
    Node* qualifier = access->left();
    PackageDecl* package = asPackageDecl(qualifier);
    // For a longer name the qualifier is itself an access, and the package reached so far is its
    // right side.
    if (ComponentRef* outer = asComponentRef(qualifier))
        package = asPackageDecl(outer->right());
    settled = package != nullptr && package->dictionaries() == nullptr;
    if (!settled)
        return false;
    Identifier* name = access->right()->getID();
    // A type is tried before a sub-package, so where both bear the name the type wins.
    if (Node* found = memberOfContext(qualifier, name)) {
        Node* type = resolve(found);
        if (type != nullptr && type->isA(NodeCategory::Type)) {
            result_ = new ScopedType(qualifier, static_cast<Type*>(type));
            return true;
        }
    }
    // Each file's package declaration is a node of its own: the sub-package
    // is found under the engine's node of the same name.
    std::vector<Identifier*> names;
    // Bounds the walk up the parents, so it ends even on a chain that does not.
    constexpr std::size_t deepest = 100000;
    for (PackageDecl* outer = package; outer != nullptr && names.size() < deepest;
         outer = outer->parent())
        names.push_back(outer->getID());
    PackageDecl* declared = nullptr;
    // The names were gathered from the inside out: a.b.c gives c, b, a. Read backwards they lead
    // from the top-level package a, looked up under none, down to c.
    for (auto at = names.rbegin(); at != names.rend(); ++at) {
        declared = engine_->sourcePackage(declared, *at);
        if (declared == nullptr)
            break;
    }
    if (PackageDecl* inner = declared ? engine_->sourcePackage(declared, name) : nullptr) {
        // The access stays in the tree with the package as its member. When the next access around
        // it is visited, it finds this package on the right side of its qualifier and continues
        // from there.
        access->setRight(inner);
        return false;
    }
    // settled is still true, so resolveMember stops and does not warn a second time.
    warn(*this, "Unable to resolve field ", name);
    return false;
}

// Settles the member placeholder of a.b; true when the access's result is a
// new node (left in the result).
bool Resolve::resolveMember(ComponentRef* access) {
    Node* qualifier = access->left();
    Node* member = access->right();
    bool isField = member->kind() == NodeKind::UnresolvedFieldDecl;
    Identifier* name = member->getID();
    bool settled = false;
    if (isField) {
        const bool replaced = sourcePackageMember(access, settled);
        if (settled)
            return replaced;
    }
    bool stop = false;
    ReferenceType* scope = memberScope(qualifier, name, stop);
    if (stop)
        return false;
    if (scope == nullptr) {
        Type* type = qualifier->type();
        if (type != nullptr && type->kind() == NodeKind::ArrayType && name == engine_->lengthName())
            access->setRight(new BuiltinFieldDecl(name));
        else
            warn(*this, "Unable to resolve ", isField ? "field" : "function", " ", name);
        return false;
    }
    Node* found = nullptr;
    if (isField) {
        FieldOrTypeClient client(scope, name);
        found = client.result();
        if (found != nullptr && found->kind() == NodeKind::FieldDecl &&
            (state(found) == 0 || asUnresolvedUserType(found->type()) != nullptr)) {
            // Its type is settled now, in the context of its own class: a
            // field of a class the walk has not reached yet has its type as
            // the parser left it.
            setState(found, 0);
            {
                ScopedPush<bool> decl(inhibitDecl_, true);
                found->accept(*this);
            }
            // Looked up again and not taken from result(), where visitFieldDecl may have left a
            // parameter of the same name: in this.n = n the left n must stay the field.
            FieldOrTypeClient again(scope, name);
            found = again.result();
        }
    } else {
        FunctionClient client(scope, name);
        found = client.result();
        // An interface does not extend Object, yet its values answer Object's methods: hashCode()
        // on a value of an interface type is found by this second search.
        if (found == nullptr && scope->isInterface()) {
            FunctionClient onObject(engine_->resolvedObjectClass(*this), name);
            found = onObject.result();
        }
    }
    if (found != nullptr) {
        access->setRight(found);
        if (found->kind() != NodeKind::FieldDecl) {
            // The visit may answer another node than the one found, so its answer is visited as
            // well.
            Node* visited = resolve(found);
            if (visited != nullptr)
                visited = resolve(visited);
            access->setRight(visited);
            Node* now = access->right();
            if (now != nullptr && qualifier != nullptr &&
                (now->kind() == NodeKind::LocalClass || now->kind() == NodeKind::LocalInterface) &&
                (qualifier->kind() == NodeKind::LocalClass ||
                 qualifier->kind() == NodeKind::LocalInterface)) {
                // Outer.Inner names a type and is no member access, so a scoped type takes the
                // place of the whole access; true tells visitComponentRef to leave it in the
                // result.
                result_ = new ScopedType(qualifier, static_cast<Type*>(now));
                return true;
            }
        }
        return false;
    }
    if (RemoteUserType* remote = asRemoteUserType(qualifier)) {
        // A nested class of a library class goes by its binary name, the two names joined by a
        // dollar sign: for Map.Entry the text becomes Map$Entry.
        std::u16string text = remote->name() ? remote->name()->simpleName() : u"";
        text += u'$';
        text += name ? name->simpleName() : u"";
        auto* placeholder = new UnresolvedUserType(Identifier::intern(text.c_str()));
        // The context is meant for the next visit of this very placeholder, so it must be given
        // right before that visit.
        giveContext(placeholder, qualifier);
        Node* nested = resolve(placeholder);
        delete placeholder;
        if (nested != nullptr && nested->isA(NodeCategory::ClassOrInterface)) {
            result_ = new ScopedType(qualifier, static_cast<Type*>(nested));
            return true;
        }
    }
    warn(*this, "Unable to resolve ", isField ? "field" : "function", " ", name);
    return false;
}

void Resolve::visitComponentRef(ComponentRef* access) {
    // Holds for qualifier and member alike: classes named in an access get their headers, and
    // their bodies are not walked from the middle of an expression.
    ScopedPush<bool> inhibit(inhibitType_, true);
    // The qualifier comes first because the member is searched in its type, or in the type or
    // package it names.
    if (Node* qualifier = access->left())
        access->setLeft(resolve(qualifier));
    else
        warn(*this, "Bad left-hand-side to component reference");
    Node* member = access->right();
    if (access->left() != nullptr && member != nullptr &&
        (member->kind() == NodeKind::UnresolvedFieldDecl ||
         member->kind() == NodeKind::UnresolvedFunctionDecl)) {
        // True means the result already holds the node that replaces the access; falling through
        // would overwrite it with the old one.
        if (resolveMember(access))
            return;
    } else if (member != nullptr && member->kind() == NodeKind::NewExpr) {
        // The form outer.new Inner(), where the class to create is looked for with the qualifier's
        // help.
        resolveQualifiedCreation(access, static_cast<NewExpr*>(member));
    }
    result_ = access;
}

// ---------------------------------------------------------------- statements

// A child visited where a statement must stand: anything else is stored as
// none.
Node* Resolve::statementChild(Node* child) {
    Node* statement = resolve(child);
    return statement != nullptr && statement->isA(NodeCategory::Statement) ? statement : nullptr;
}

namespace {
BlockStmt* asBlock(Node* node) {
    return node != nullptr && node->kind() == NodeKind::BlockStmt ? static_cast<BlockStmt*>(node)
                                                                  : nullptr;
}
} // namespace

void Resolve::visitCaseLabels(NodeLink* labels) {
    for (NodeLink* link = labels; link != nullptr; link = link->next) {
        // A label that is no case label or has no value, such as default, has nothing to bind.
        CaseLabel* label = asCaseLabel(link->label());
        if (label != nullptr && label->value() != nullptr)
            label->setValue(resolve(label->value()));
    }
}

void Resolve::visitIfStmt(IfStmt* statement) {
    // Warnings raised from here on carry this statement's position, until a nested statement sets
    // its own.
    ResolveLocation here(*this, statement->position());
    if (Node* condition = statement->condition())
        statement->setCondition(resolve(condition));
    if (Stmt* branch = statement->thenStmt())
        statement->setThenStmt(asStmt(statementChild(branch)));
    if (Stmt* branch = statement->elseStmt())
        statement->setElseStmt(asStmt(statementChild(branch)));
    result_ = statement;
}

void Resolve::visitWhileStmt(WhileStmt* statement) {
    ResolveLocation here(*this, statement->position());
    if (Node* condition = statement->condition())
        statement->setCondition(resolve(condition));
    if (Stmt* body = statement->body())
        statement->setBody(asStmt(statementChild(body)));
    result_ = statement;
}

void Resolve::visitDoWhileStmt(DoWhileStmt* statement) {
    ResolveLocation here(*this, statement->position());
    // The body comes before the condition, as in the source, so warnings come out in reading order
    // too.
    if (Stmt* body = statement->body())
        statement->setBody(asStmt(statementChild(body)));
    if (Node* condition = statement->condition())
        statement->setCondition(resolve(condition));
    result_ = statement;
}

void Resolve::visitForStmt(ForStmt* statement) {
    ResolveLocation here(*this, statement->position());
    // Comes first so that a variable declared here has its type before the condition, the update
    // and the body use it. It may be a declaration or an expression, so it is stored without the
    // test for a statement.
    if (Node* initialisation = statement->initialisation())
        statement->setInitialisation(resolve(initialisation));
    if (Node* condition = statement->condition())
        statement->setCondition(resolve(condition));
    // Visited where it is written, before the body, although it runs after it.
    if (Node* update = statement->update())
        statement->setUpdate(resolve(update));
    if (Stmt* body = statement->body())
        statement->setBody(asStmt(statementChild(body)));
    result_ = statement;
}

void Resolve::visitSwitchStmt(SwitchStmt* statement) {
    ResolveLocation here(*this, statement->position());
    if (Node* selector = statement->expression())
        statement->setExpression(resolve(selector));
    if (Stmt* body = statement->body())
        statement->setBody(asStmt(statementChild(body)));
    result_ = statement;
}

void Resolve::visitLabelStmt(LabelStmt* statement) {
    ResolveLocation here(*this, statement->position());
    visitCaseLabels(statement->labels());
    if (Stmt* labelled = statement->statement())
        statement->setStatement(asStmt(statementChild(labelled)));
    result_ = statement;
}

void Resolve::visitSwitchLabelStmt(SwitchLabelStmt* statement) {
    ResolveLocation here(*this, statement->position());
    visitCaseLabels(statement->labels());
    // What follows the labels is a list of statements here, not a single one as in visitLabelStmt.
    if (Node* statements = statement->statement())
        statement->setStatement(asStmtList(resolve(statements)));
    result_ = statement;
}

void Resolve::visitBlockStmt(BlockStmt* statement) {
    ResolveLocation here(*this, statement->position());
    if (StmtList* statements = statement->statements())
        statement->setStatements(asStmtList(resolve(statements)));
    result_ = statement;
}

void Resolve::visitReturnStmt(ReturnStmt* statement) {
    ResolveLocation here(*this, statement->position());
    if (Node* value = statement->expression())
        statement->setExpression(resolve(value));
    result_ = statement;
}

void Resolve::visitThrowStmt(ThrowStmt* statement) {
    ResolveLocation here(*this, statement->position());
    if (Node* value = statement->expression())
        statement->setExpression(resolve(value));
    result_ = statement;
}

void Resolve::visitCompoundStmt(CompoundStmt* statement) {
    ResolveLocation here(*this, statement->position());
    // In spite of its name this statement holds one expression and no list of statements.
    if (Node* value = statement->expression())
        statement->setExpression(resolve(value));
    result_ = statement;
}

void Resolve::visitSynchronizedStmt(SynchronizedStmt* statement) {
    ResolveLocation here(*this, statement->position());
    if (Node* lock = statement->lock())
        statement->setLock(resolve(lock));
    if (Stmt* body = statement->body())
        statement->setBody(asStmt(statementChild(body)));
    result_ = statement;
}

void Resolve::visitTryBlockStmt(TryBlockStmt* statement) {
    ResolveLocation here(*this, statement->position());
    // Block, catches and finally clause are each tested by kind after the visit; one that comes
    // back as something else is stored as none.
    if (BlockStmt* body = statement->block())
        statement->setBlock(asBlock(resolve(body)));
    if (StmtList* catches = statement->catches())
        statement->setCatches(asStmtList(resolve(catches)));
    if (FinallyStmt* clause = statement->finallyClause())
        statement->setFinallyClause(asFinallyStmt(resolve(clause)));
    result_ = statement;
}

void Resolve::visitCatchStmt(CatchStmt* statement) {
    ResolveLocation here(*this, statement->position());
    // Resolved before the body, where uses of the exception read its type.
    if (ParmDecl* parameter = statement->parameter())
        statement->setParameter(asParmDecl(resolve(parameter)));
    if (BlockStmt* body = statement->body())
        statement->setBody(asBlock(resolve(body)));
    result_ = statement;
}

// A finally block is resolved like the try body and the catch blocks, so
// the code in it is bound and typed like the rest.
void Resolve::visitFinallyStmt(FinallyStmt* statement) {
    ResolveLocation here(*this, statement->position());
    if (BlockStmt* body = statement->body())
        statement->setBody(asBlock(resolve(body)));
    result_ = statement;
}

void Resolve::visitDeclStmt(DeclStmt* statement) {
    ResolveLocation here(*this, statement->position());
    // In order and in place: with int a = 1, b = a the variable a has its type by the time the
    // initializer of b is checked against it.
    for (NodeList* cell = statement->declarations(); cell != nullptr; cell = cell->next()) {
        if (Node* declaration = cell->item())
            cell->setItem(resolve(declaration));
        else
            warn(*this, "Null case for DeclStmt");
    }
    result_ = statement;
}

void Resolve::visitBreakStmt(BreakStmt* statement) {
    // Nothing below it is visited and no warning can arise, so no position is set.
    result_ = statement;
}

void Resolve::visitContinueStmt(ContinueStmt* statement) {
    result_ = statement;
}
