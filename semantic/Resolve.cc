// The resolver's core: its bookkeeping and messages, lists, type names and
// the headers and bodies of classes and interfaces.
#include "semantic/Resolve.h"

#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"
#include "semantic/ResolveSupport.h"
#include "semantic/conversions.h"
#include "support/StackLimit.h"

#include <string>

Type* const Resolve::errorType = IntType::theInt;

namespace {

// Nested-class names in progress, for the whole process: a name built from
// a context may lead to another built from the same context, so at most five
// are in progress at once.
int nestedBudget = 5;

// Long chains are walked in a loop; a chain of scoped types is never longer
// than the qualified name it was made of, and this bounds it whatever the
// tree holds.
constexpr int chainLimit = 100000;

bool isJavadoc(const Node* node) {
    return node != nullptr && node->isA(NodeCategory::Javadoc);
}

} // namespace

Resolve::Resolve(std::string fileName, JavaParseEngine& engine, ImportDictionary* imports)
    : fileName_(std::move(fileName)), engine_(&engine), imports_(imports), ownImports_(imports),
      messages_(&engine.messages()), states_(engine.resolveStates()), location_(&unknownPosition()),
      warnings_(engine.parserWarnings()) {
    inhibitType_.push_back(false);
    inhibitDecl_.push_back(false);
    currentFunction_.push_back(nullptr);
    ImportDictionary* listed = nullptr;
    engine.fileScope(fileName_, listed, ownPackage_);
    package_ = ownPackage_;
    langName_ = Identifier::intern("lang");
    javaName_ = Identifier::intern("java");
}

Resolve::~Resolve() = default;

std::string Resolve::currentFile() const {
    return location_->file;
}

long Resolve::currentLine() const {
    return location_->line();
}

void Resolve::warning(const std::string& text) {
    if (!warnings_)
        return;
    messages_->print(CountedRef<Message>(new JavaResolverMessage(false, this, text)));
}

UserType* Resolve::currentClass() const {
    return classStack_.empty() ? nullptr : classStack_.back();
}

// An interface declared in a class is not on the class stack, but its body
// lies inside the class's.
bool Resolve::interfaceInnermost() const {
    return currentInterface_ != nullptr && classStack_.size() <= interfaceDepth_;
}

// The resolver's depth guard: where the stack runs short, the node stays
// as it is and the file is abandoned when its resolution ends.
Node* Resolve::resolve(Node* node) {
    if (stackNearlyExhausted()) {
        noteTooDeep();
        result_ = node;
        return node;
    }
    node->accept(*this);
    return result_;
}

// The declarations keep their states themselves, for the whole run: each
// is resolved once, whichever file's resolution reaches it first.
int Resolve::state(const Node* node) const {
    switch (node->kind()) {
    case NodeKind::LocalClass:
    case NodeKind::LocalInterface:
    case NodeKind::AnonymousType:
        return static_cast<const UserType*>(node)->resolveState();
    case NodeKind::NamedFunctionDecl:
    case NodeKind::ExplicitConstructorDecl:
    case NodeKind::ImplicitConstructorDecl:
        return static_cast<const FunctionDecl*>(node)->resolveState();
    case NodeKind::VarDecl:
    case NodeKind::FieldDecl:
        return static_cast<const InitializedVarDecl*>(node)->resolveState();
    default: {
        auto found = states_.find(node);
        return found == states_.end() ? 0 : found->second;
    }
    }
}

void Resolve::setState(const Node* node, int state) {
    Node* held = const_cast<Node*>(node);
    switch (node->kind()) {
    case NodeKind::LocalClass:
    case NodeKind::LocalInterface:
    case NodeKind::AnonymousType:
        static_cast<UserType*>(held)->setResolveState(state);
        return;
    case NodeKind::NamedFunctionDecl:
    case NodeKind::ExplicitConstructorDecl:
    case NodeKind::ImplicitConstructorDecl:
        static_cast<FunctionDecl*>(held)->setResolveState(state);
        return;
    case NodeKind::VarDecl:
    case NodeKind::FieldDecl:
        static_cast<InitializedVarDecl*>(held)->setResolveState(state);
        return;
    default:
        states_[node] = state;
    }
}

void Resolve::enterFile(const std::string& file) {
    if (file == fileName_) {
        imports_ = ownImports_;
        package_ = ownPackage_;
        return;
    }
    if (file != otherFile_ || otherImports_ == nullptr) {
        ImportDictionary* imports = nullptr;
        PackageDecl* package = nullptr;
        if (!engine_->fileScope(file, imports, package) || imports == nullptr)
            return;
        otherFile_ = file;
        otherImports_ = imports;
        otherPackage_ = package;
    }
    imports_ = otherImports_;
    package_ = otherPackage_;
}

namespace {

// Packages compare by the names along their chains: each file's package
// declaration is a node of its own.
bool samePackage(PackageDecl* a, PackageDecl* b) {
    for (int steps = 0; a != nullptr && b != nullptr && steps < chainLimit; ++steps) {
        if (a == b)
            return true;
        if (a->getID() != b->getID())
            return false;
        a = a->parent();
        b = b->parent();
    }
    return a == b;
}

// A class or interface of the sources.
ClassOrInterfaceType* asSourceType(Node* node) {
    return node != nullptr && (node->kind() == NodeKind::LocalClass ||
                               node->kind() == NodeKind::LocalInterface)
               ? static_cast<ClassOrInterfaceType*>(node)
               : nullptr;
}

// A class or interface of the sources declared in the body of another: in
// scope only inside that body.
bool isNestedSourceType(Node* node) {
    ClassOrInterfaceType* type = asSourceType(node);
    return type != nullptr && type->declaredIn() != nullptr;
}

// Keeps every top-level class and interface of the sources offered, in
// order.
class SourceTypesClient : public LookupClient {
public:
    bool accept(Node* node) override {
        ClassOrInterfaceType* type = asSourceType(node);
        if (type != nullptr && type->declaredIn() == nullptr)
            types.push_back(type);
        return false;
    }
    std::vector<ClassOrInterfaceType*> types;
};

// Keeps the first node offered that is not a nested type of the sources.
class OutsideClient : public LookupClient {
public:
    bool accept(Node* node) override {
        if (node == nullptr || isNestedSourceType(node))
            return false;
        result = node;
        return true;
    }
    void reset() override {
        LookupClient::reset();
        result = nullptr;
    }
    Node* result = nullptr;
};

// Keeps the first class or interface of the sources offered.
class SourceTypeClient : public LookupClient {
public:
    bool accept(Node* node) override {
        result = asSourceType(node);
        return result != nullptr;
    }
    ClassOrInterfaceType* result = nullptr;
};

} // namespace

// Java finds a simple type name first among the member types of the class
// it is written in (its own and inherited ones), then among those of each
// class around it, before any type of a package.
Node* Resolve::memberTypeInScope(UserType* scope, Identifier* name) {
    for (int steps = 0; scope != nullptr && steps < chainLimit; ++steps) {
        auto* type = asSourceType(scope);
        if (type == nullptr)
            return nullptr;
        // Inherited member types are found once the header is settled.
        if (state(type) == 0) {
            ScopedPush<bool> header(inhibitType_, true);
            type->accept(*this);
        }
        SourceTypeClient client;
        type->lookup(name, client);
        if (client.result != nullptr)
            return client.result;
        scope = type->declaredIn();
    }
    return nullptr;
}

Node* Resolve::sourceInPackage(Identifier* name, PackageDecl* package) {
    if (!engine_->declaresName(name))
        return nullptr;
    SourceTypesClient client;
    engine_->lookupSources(name, client);
    for (ClassOrInterfaceType* type : client.types) {
        if (samePackage(type->package(), package))
            return type;
    }
    return nullptr;
}

// What the inner part of a qualified type name stands for, as a member of
// the outer part: a type of a package (read from the class path or declared
// in the sources), or a member type of a class or interface of the sources.
Node* Resolve::memberOfContext(Node* context, Identifier* name) {
    PackageDecl* package = asPackageDecl(context);
    if (ComponentRef* access = asComponentRef(context))
        package = asPackageDecl(access->right());
    if (package != nullptr) {
        FirstMatchClient client;
        package->lookup(name, client);
        Node* found = client.result();
        if (found != nullptr && found->isA(NodeCategory::Type) &&
            found->kind() != NodeKind::UnresolvedUserType)
            return found;
        return sourceInPackage(name, package);
    }
    if (ScopedType* scoped = asScopedType(context))
        context = scoped->inner();
    if (context != nullptr &&
        (context->kind() == NodeKind::LocalClass || context->kind() == NodeKind::LocalInterface)) {
        ReferenceTypeClient client;
        static_cast<ReferenceType*>(context)->lookup(name, client);
        return client.result();
    }
    // A member type of a class file (Map.Entry) is the class file of the
    // outer class's package named Map$Entry, imported or not.
    RemoteUserType* remote = asRemoteUserType(context);
    if (remote != nullptr && remote->package() != nullptr && remote->name() != nullptr) {
        std::u16string text = remote->name()->text();
        text += u'$';
        text += name->simpleName();
        FirstMatchClient client;
        remote->package()->lookup(Identifier::intern(text.c_str()), client);
        return asRemoteUserType(client.result());
    }
    return nullptr;
}

// A member type that a type of the sources inherits from the class library
// (Entry in a subclass of HashMap), which the class files name Map$Entry.
// Sought only when nothing else has the name: it walks the hierarchies.
Node* Resolve::inheritedLibraryType(UserType* scope, Identifier* name) {
    std::vector<ReferenceType*> pending;
    for (int steps = 0; scope != nullptr && steps < chainLimit; ++steps) {
        pending.push_back(scope);
        ClassOrInterfaceType* source = asSourceType(scope);
        scope = source != nullptr ? source->declaredIn() : nullptr;
    }
    SeenNodes seen;
    for (size_t i = 0; i < pending.size(); ++i) {
        ReferenceType* type = asReferenceType(pending[i]->self());
        if (type == nullptr || !seen.firstVisit(type))
            continue;
        if (type->kind() == NodeKind::RemoteUserType) {
            if (Node* member = memberOfContext(type, name))
                return member;
        }
        if (ReferenceType* superclass = type->superclass())
            pending.push_back(superclass);
        for (UserTypeList* cell = type->interfaces(); cell != nullptr; cell = cell->next()) {
            if (cell->item() != nullptr)
                pending.push_back(cell->item());
        }
    }
    return nullptr;
}

// What an imported placeholder named in full stands for: its name in the
// package or the outer type it was named in; none when it is none.
Node* Resolve::importedMember(UnresolvedUserType* placeholder) {
    if (placeholder == nullptr || placeholder->namedIn() == nullptr)
        return nullptr;
    Node* outer = placeholder->namedIn();
    if (outer->isA(NodeCategory::Type)) {
        ScopedPush<bool> header(inhibitType_, true);
        outer = resolve(outer);
    }
    Node* member = memberOfContext(outer, placeholder->name());
    return member != nullptr && member->isA(NodeCategory::ClassOrInterface) &&
                   member->kind() != NodeKind::UnresolvedUserType
               ? member
               : nullptr;
}

// As in Java, a single-type import comes first, then a class of the file's
// own package, then the imports on demand: a class of another package in
// the sources, or one read from the class path, does not take the place of
// a class of the same package. When no such class is in the sources, this
// is the lookup of the imports and then of the engine.
Node* Resolve::lookupTypeName(Identifier* name) {
    if (imports_ != nullptr) {
        FirstMatchClient single;
        imports_->Dictionary::lookup(name, single);
        Node* imported = single.result();
        if (imported != nullptr && imported->kind() != NodeKind::UnresolvedUserType)
            return imported;
        // An imported type of the sources or a member type: the one of the
        // package or outer type named.
        if (Node* member = importedMember(asUnresolvedUserType(imported)))
            return member;
    }
    if (Node* same = sourceInPackage(name, package_))
        return same;
    Node* found = nullptr;
    if (imports_ != nullptr) {
        FirstMatchClient client;
        imports_->lookup(name, client);
        found = client.result();
    }
    // A class of the sources in a package imported on demand comes before
    // one of the same name elsewhere in the sources, whatever the order the
    // files were given in.
    if ((found == nullptr || found->kind() == NodeKind::UnresolvedUserType) &&
        imports_ != nullptr) {
        for (PackageDecl* imported : imports_->importedPackages()) {
            if (Node* source = sourceInPackage(name, imported))
                return source;
        }
    }
    if (found == nullptr || found->kind() == NodeKind::UnresolvedUserType) {
        OutsideClient client;
        engine_->lookup(name, client);
        if (Node* engineFind = client.result)
            found = engineFind;
    }
    return found;
}

bool Resolve::staticContext() const {
    Node* function = currentFunction();
    return function != nullptr && function->isA(NodeCategory::Function) &&
           static_cast<FunctionDecl*>(function)->hasModifier(JavaModifiers::Static);
}

// ---------------------------------------------------------------- lists

// A javadoc comment standing in a list is left where it is: its visit does
// nothing, so the result would still be the previous item's.
void Resolve::visitNodeList(NodeList* list) {
    for (NodeList* cell = list; cell != nullptr; cell = cell->next()) {
        Node* item = cell->item();
        if (item != nullptr && !isJavadoc(item))
            cell->setItem(resolve(item));
    }
    result_ = list;
}

void Resolve::visitInitializerList(InitializerList* list) {
    for (InitializerList* cell = list; cell != nullptr; cell = cell->next()) {
        Node* item = cell->item();
        if (item != nullptr && !isJavadoc(item))
            cell->setItem(resolve(item));
    }
    result_ = list;
}

void Resolve::visitStmtList(StmtList* list) {
    for (StmtList* cell = list; cell != nullptr; cell = cell->next()) {
        Node* item = cell->item();
        if (item == nullptr || isJavadoc(item))
            continue;
        Node* statement = resolve(item);
        cell->setItem(statement != nullptr && statement->isA(NodeCategory::Statement) ? statement
                                                                                      : nullptr);
    }
    result_ = list;
}

void Resolve::visitIdentifierList(IdentifierList* list) {
    result_ = list;
}

// Class headers resolve their interface lists themselves.
void Resolve::visitUserTypeList(UserTypeList* list) {
    result_ = list;
}

// ---------------------------------------------------------------- leaf types

void Resolve::visitUnknownType(UnknownType* type) {
    result_ = type;
}
void Resolve::visitUndefinedType(UndefinedType* type) {
    result_ = type;
}
void Resolve::visitVoidType(VoidType* type) {
    result_ = type;
}
void Resolve::visitBooleanType(BooleanType* type) {
    result_ = type;
}
void Resolve::visitStringType(StringType* type) {
    result_ = type;
}
void Resolve::visitByteType(ByteType* type) {
    result_ = type;
}
void Resolve::visitShortType(ShortType* type) {
    result_ = type;
}
void Resolve::visitIntType(IntType* type) {
    result_ = type;
}
void Resolve::visitLongType(LongType* type) {
    result_ = type;
}
void Resolve::visitNullType(NullType* type) {
    result_ = type;
}
void Resolve::visitFloatType(FloatType* type) {
    result_ = type;
}
void Resolve::visitDoubleType(DoubleType* type) {
    result_ = type;
}
void Resolve::visitNumberType(NumberType* type) {
    result_ = type;
}
void Resolve::visitCharType(CharType* type) {
    result_ = type;
}

// The javadoc visits do nothing; the result stays as it was.
void Resolve::visitDocNode(DocNode*) {}
void Resolve::visitDocTagNode(DocTagNode*) {}
void Resolve::visitDocTagList(DocTagList*) {}
void Resolve::visitDocStringNode(DocStringNode*) {}

void Resolve::visitImportDecl(ImportDecl* decl) {
    result_ = decl;
}

void Resolve::visitPackageDecl(PackageDecl* decl) {
    result_ = decl;
}

// ---------------------------------------------------------------- type names

void Resolve::visitArrayType(ArrayType* type) {
    if (Type* component = type->component()) {
        type->setComponent(asType(resolve(component)));
    } else {
        warn(*this, "Illegal type on array type");
    }
    if (Node* dimension = type->dimension()) {
        Node* value = resolve(dimension);
        type->setDimension(value);
        if (value == nullptr)
            warn(*this, "Illegal dimension on array type");
    }
    result_ = type;
}

void Resolve::visitScopedType(ScopedType* type) {
    ScopedPush<bool> inhibit(inhibitType_, true);
    if (Node* outer = type->outer())
        type->setOuter(resolve(outer));
    else
        warn(*this, "Illegal left-hand size of scoped type");
    // The outer type is the context of the inner name.
    Type* inner = type->inner();
    Node* found = nullptr;
    if (inner != nullptr) {
        giveContext(inner, type->outer());
        found = resolve(inner);
        giveContext(nullptr, nullptr);
    }
    if (found != nullptr && found->isA(NodeCategory::ClassOrInterface)) {
        Node* outer = type->outer();
        RemoteUserType* remoteOuter = asRemoteUserType(outer);
        bool keep = asRemoteUserType(inner) != nullptr && remoteOuter != nullptr &&
                    remoteOuter->isInterface() && asLocalClass(found) != nullptr;
        if (!keep)
            type->setInner(static_cast<Type*>(found));
        if (LocalInterface* outerInterface = asLocalInterface(outer)) {
            Identifier* name = nameOf(type->inner());
            for (NodeList* cell = outerInterface->members(); cell != nullptr; cell = cell->next()) {
                Node* member = cell->item();
                if (member != nullptr && member->getID() == name &&
                    member->isA(NodeCategory::ClassOrInterface)) {
                    type->setInner(static_cast<Type*>(member));
                    break;
                }
            }
        }
    } else if (found != nullptr && found->kind() == NodeKind::FieldDecl) {
        // A qualified name that turned out to be a static field, whose type
        // the access reads: its header is settled first.
        {
            ScopedPush<bool> decl(inhibitDecl_, true);
            found->accept(*this);
        }
        result_ = new ComponentRef(type->outer(), found);
        return;
    } else {
        warn(*this, "Illegal right-hand side of scoped type");
    }
    result_ = type;
}

// A nested-class name built from a context, resolved as a type name in that
// context; the process-wide budget clears the context once five such names
// are in progress, so the chain cannot grow further.
Node* Resolve::nestedClass(Node* context, Identifier* name) {
    --nestedBudget;
    auto* placeholder = new UnresolvedUserType(name);
    giveContext(placeholder, nestedBudget <= 0 ? nullptr : context);
    Node* found = resolve(placeholder);
    ++nestedBudget;
    // A placeholder is never a find of its own visit: nothing else holds it.
    delete placeholder;
    if (found == nullptr) {
        FirstMatchClient client;
        engine_->lookup(name, client);
        found = client.result();
    }
    return found;
}

void Resolve::giveContext(const Node* placeholder, Node* context) {
    contextFor_ = placeholder;
    context_ = context;
}

void Resolve::visitUnresolvedUserType(UnresolvedUserType* placeholder) {
    // Only the inner part of a qualified name has a context: a name standing
    // alone is not resolved against whatever was visited before it.
    Node* context = contextFor_ == placeholder ? context_ : nullptr;
    contextFor_ = nullptr;
    context_ = nullptr;
    Identifier* name = placeholder->name();
    Node* found = nullptr;
    if (context == nullptr) {
        found = memberTypeInScope(placeholder->scope(), name);
        if (found == nullptr)
            found = lookupTypeName(name);
        if (found == nullptr && placeholder->scope() != nullptr)
            found = inheritedLibraryType(placeholder->scope(), name);
    } else if ((found = memberOfContext(context, name)) == nullptr) {
        if (imports_ != nullptr) {
            FirstMatchClient client;
            imports_->lookup(name, client);
            found = client.result();
        }
        if (found == nullptr || found->kind() == NodeKind::UnresolvedUserType) {
            FirstMatchClient client;
            engine_->lookup(name, client);
            Node* engineFind = client.result();
            if (engineFind != nullptr && asLocalClass(engineFind) != nullptr) {
                RemoteUserType* remote = asRemoteUserType(context);
                if (remote != nullptr && remote->isInterface())
                    engineFind = nullptr;
            }
            if (engineFind != nullptr)
                found = engineFind;
        }
    }
    if (found == nullptr && context != nullptr) {
        if (ScopedType* scoped = asScopedType(context)) {
            for (int steps = 0; steps < chainLimit; ++steps) {
                ScopedType* inner = asScopedType(scoped->inner());
                if (inner == nullptr || inner == scoped)
                    break;
                scoped = inner;
            }
            context = scoped->inner();
        }
        if (RemoteUserType* remote = asRemoteUserType(context)) {
            std::u16string text;
            if (Identifier* outerName = remote->name())
                text = outerName->text();
            text += u'$';
            text += name->simpleName();
            found = nestedClass(remote, Identifier::intern(text.c_str()));
        } else if (LocalInterface* outer = asLocalInterface(context)) {
            for (NodeList* cell = outer->members(); cell != nullptr; cell = cell->next()) {
                Node* member = cell->item();
                if (member != nullptr && member->kind() == NodeKind::LocalInterface &&
                    member->getID() == name) {
                    found = member;
                    break;
                }
            }
        } else if (LocalClass* outer = asLocalClass(context)) {
            for (NodeList* cell = outer->members(); cell != nullptr; cell = cell->next()) {
                FieldDecl* field = asFieldDecl(cell->item());
                if (field != nullptr &&
                    (field->name() == name ||
                     wcsToString(field->nameText()) == wcsToString(name->simpleName()))) {
                    result_ = field;
                    return;
                }
            }
        }
    }
    if (found != nullptr) {
        if (found->kind() == NodeKind::UnresolvedUserType)
            warn(*this, "Unable to find class ", found->getID());
        else if (found->isA(NodeCategory::Reference))
            found->accept(*this);
        else
            warn(*this, "\"", found->getID(), "\" is not a class or interface");
    } else {
        warn(*this, "Unable to resolve class or interface \"", name, "\"");
    }
    result_ = found;
}

// ---------------------------------------------------------------- classes

void Resolve::resolveSuperclass(LocalClass* cls) {
    ReferenceType* superclass = cls->superclass();
    if (superclass == nullptr)
        return;
    RemoteUserType* remembered = nullptr;
    if (ScopedType* scoped = asScopedType(superclass))
        remembered = asRemoteUserType(scoped->inner());
    ReferenceType* candidate = asReferenceType(resolve(superclass));
    if (candidate != nullptr && candidate->isInterface() && cls->isAnonymous()) {
        // The parser could not tell that the created type is an interface
        // (one of another file or of the class library): the anonymous
        // class extends Object and implements it.
        cls->setInterfaces(new UserTypeList(candidate, cls->interfaces()));
        cls->setSuperclass(engine_->resolvedObjectClass(*this));
        return;
    }
    if (candidate == nullptr)
        warn(*this, "Bad parent for class ", cls->name());
    else if (candidate->isInterface())
        warn(*this, "Class ", cls->name(), " cannot extend *interface* ", candidate->name());
    if (ScopedType* scoped = asScopedType(candidate)) {
        if (scoped->inner() == cls)
            scoped->setInner(remembered);
    }
    cls->setSuperclass(candidate);
}

void Resolve::resolveInterfaces(UserType* type, UserTypeList* interfaces, bool ofClass) {
    for (UserTypeList* cell = interfaces; cell != nullptr; cell = cell->next()) {
        ReferenceType* entry = cell->item();
        ReferenceType* found = entry != nullptr ? asReferenceType(resolve(entry)) : nullptr;
        if (found == nullptr) {
            if (ofClass)
                warn(*this, "Bad interface for class ", type->name());
            else
                warn(*this, "Bad interface for ", type->name());
        } else if (!found->isInterface()) {
            if (ofClass)
                warn(*this, "Class ", type->name(), " cannot implement *class* ", found->name());
            else
                warn(*this, "Interface ", type->name(), " cannot extend *class* ", found->name());
        }
        cell->setItem(found);
    }
}

// A body is resolved where the class is declared, whatever led to it: the
// declaration and function contexts of the place that named the class do
// not reach into it. Inside an interface body the types the members refer
// to get their headers only, but a class or interface declared there is a
// declaration and is resolved in full.
void Resolve::resolveClassBody(ClassOrInterfaceType* type, NodeList* members, bool asInterface) {
    ScopedPush<bool> decl(inhibitDecl_, false);
    ScopedPush<Node*> function(currentFunction_, nullptr);
    auto store = [type](NodeList* cell, Node* result) {
        if (result != cell->item())
            type->membersReplaced();
        cell->setItem(result);
    };
    if (!asInterface) {
        ScopedPush<UserType*> cls(classStack_, type);
        for (NodeList* cell = members; cell != nullptr; cell = cell->next()) {
            Node* item = cell->item();
            if (item != nullptr && !isJavadoc(item))
                store(cell, resolve(item));
        }
        result_ = members;
        return;
    }
    UserType* savedInterface = currentInterface_;
    size_t savedDepth = interfaceDepth_;
    currentInterface_ = type;
    interfaceDepth_ = classStack_.size();
    ScopedPush<bool> inhibit(inhibitType_, true);
    for (NodeList* cell = members; cell != nullptr; cell = cell->next()) {
        Node* item = cell->item();
        if (item == nullptr || isJavadoc(item))
            continue;
        if (item->kind() == NodeKind::LocalClass || item->kind() == NodeKind::LocalInterface) {
            ScopedPush<bool> inner(inhibitType_, false);
            store(cell, resolve(item));
        } else {
            store(cell, resolve(item));
        }
    }
    currentInterface_ = savedInterface;
    interfaceDepth_ = savedDepth;
}

void Resolve::visitLocalClass(LocalClass* cls) {
    int current = state(cls);
    if (current == 2) {
        if (UnresolvedUserType* placeholder = asUnresolvedUserType(cls->superclass())) {
            FirstMatchClient client;
            engine_->lookup(placeholder->name(), client);
            if (ReferenceType* found = asReferenceType(client.result()))
                cls->setSuperclass(found);
        }
        result_ = cls;
        return;
    }
    ResolveFileScope scope(*this, declaringFile(cls));
    if (current == 0) {
        setState(cls, inhibitType() ? 1 : 2);
        resolveSuperclass(cls);
        resolveInterfaces(cls, cls->interfaces(), true);
        if (inhibitType()) {
            result_ = cls;
            return;
        }
    }
    if (!inhibitType()) {
        setState(cls, 2);
        resolveClassBody(cls, cls->members(), false);
    }
    result_ = cls;
}

void Resolve::visitLocalInterface(LocalInterface* iface) {
    int current = state(iface);
    if (current == 2) {
        result_ = iface;
        return;
    }
    ResolveFileScope scope(*this, declaringFile(iface));
    if (current == 0) {
        setState(iface, inhibitType() ? 1 : 2);
        resolveInterfaces(iface, iface->interfaces(), false);
        if (inhibitType()) {
            result_ = iface;
            return;
        }
    }
    if (!inhibitType()) {
        setState(iface, 2);
        resolveClassBody(iface, iface->members(), true);
    }
    result_ = iface;
}

void Resolve::visitAnonymousType(AnonymousType* type) {
    {
        ScopedPush<bool> inhibit(inhibitType_, true);
        result_ = type->interfaces();
    }
    resolveClassBody(type, type->members(), false);
    result_ = type;
}

// A class of the analysed sources takes the place of the compiled one.
void Resolve::visitRemoteUserType(RemoteUserType* type) {
    Node* found = lookupTypeName(type->name());
    if (found != nullptr &&
        (found->kind() == NodeKind::LocalClass || found->kind() == NodeKind::LocalInterface))
        result_ = found;
    else
        result_ = type;
}

void Resolve::visitEcmaObjectType(EcmaObjectType* type) {
    FirstMatchClient client;
    engine_->lookup(type->getID(), client);
    Node* found = client.result();
    if (found != nullptr &&
        (found->kind() == NodeKind::LocalClass || found->kind() == NodeKind::LocalInterface))
        result_ = found;
    else
        result_ = type;
}

void Resolve::visitClassObjectDecl(ClassObjectDecl* literal) {
    ResolveLocation here(*this, literal->position());
    if (Node* named = literal->namedType())
        literal->setNamedType(resolve(named));
    result_ = literal;
}

void Resolve::visitClassDeclStmt(ClassDeclStmt* statement) {
    ResolveLocation here(*this, statement->position());
    ScopedPush<bool> type(inhibitType_, false);
    ScopedPush<bool> decl(inhibitDecl_, false);
    ScopedPush<Node*> function(currentFunction_, nullptr);
    if (ReferenceType* cls = statement->localClass())
        statement->setLocalClass(asReferenceType(resolve(cls)));
    result_ = statement;
}
