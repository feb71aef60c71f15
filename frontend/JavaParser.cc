/*
 * Builds the syntax tree of one source file: parse opens the file and runs the grammar, whose
 * actions are the methods here, and the engine then takes the root, the imports and the classes.
 * Tokens pass through nextToken, which lets a documentation comment through only where the grammar
 * can take one. Names are looked up in the symbol tables while parsing; what cannot be placed yet
 * becomes an unresolved node for the resolver. Class bodies, blocks, initializers and line marks
 * each have a stack, so every begin method needs its matching end method, in nested order. An
 * action that cannot build its node gives a warning and returns null.
 */
#include "frontend/JavaParser.h"

#include "driver/ErrorMessages.h"
#include "driver/Strategies.h"
#include "frontend/ParserEngine.h"
#include "frontend/ParserMessages.h"
#include "frontend/Recon.h"
#include "semantic/Dictionary.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"
#include "semantic/conversions.h"
#include "support/Files.h"
#include "support/StackLimit.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unordered_set>

int javayyparse(JavaParser& parser);

namespace {

// The identifier's simple name as 8-bit text for a message.
std::string messageText(Identifier* name) {
    if (name == nullptr)
        return std::string();
    // The escaped text comes from new[] and is freed here; a null one gives an empty string.
    char* text = escapeWide(name->simpleName());
    std::string result = text ? text : "";
    delete[] text;
    return result;
}

// Each character's low byte: the texts of documentation comments.
std::string byteText(const char16_t* text) {
    std::string result;
    // Characters above 0xFF lose their high byte: 0x0141 becomes 0x41. A null text gives an empty
    // string.
    for (; text != nullptr && *text != 0; ++text)
        result.push_back(static_cast<char>(*text & 0xFF));
    return result;
}

// The names-only text of a name: what the printer writes for it, but
// written without recursion, so that no name is too long for it. Inside a
// qualified name every part is written as its name.
std::string nameToString(Node* name) {
    if (asComponentRef(name) == nullptr && asScopedType(name) == nullptr)
        return nodeToString(name);
    std::ostringstream out;
    // Parts still to write, last first; a part without node stands for a dot.
    std::vector<std::pair<Node*, bool>> parts{{name, false}};
    // The parts are pushed in reverse, so the leftmost is popped first. For a.b.c the stack gets
    // c, a dot and a.b; then a.b is split into b, a dot and a, and the output is a.b.c.
    while (!parts.empty()) {
        auto [node, dot] = parts.back();
        parts.pop_back();
        if (dot) {
            out << '.';
        } else if (ComponentRef* ref = asComponentRef(node)) {
            parts.push_back({ref->member(), false});
            parts.push_back({nullptr, true});
            parts.push_back({ref->qualifier(), false});
        } else if (ScopedType* scoped = asScopedType(node)) {
            parts.push_back({scoped->inner(), false});
            parts.push_back({nullptr, true});
            parts.push_back({scoped->outer(), false});
        } else if (node != nullptr) {
            out << node->getID();
        }
    }
    return out.str();
}

bool isOneOf(Node* node, std::initializer_list<int> kinds) {
    // A null node matches no kind, so callers can pass a member or a qualifier without testing it
    // first.
    if (node == nullptr)
        return false;
    int kind = node->kind();
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// The two declarations a declarator builds.
InitializedVarDecl* asDeclarator(Node* node) {
    // The kind test is what makes the cast valid: a node of any other kind, a ParmDecl included,
    // gives null.
    return isOneOf(node, {NodeKind::FieldDecl, NodeKind::VarDecl})
               ? static_cast<InitializedVarDecl*>(node)
               : nullptr;
}

} // namespace

JavaParser::JavaParser(ParserEngine& engine)
    : messages_(&engine.messages()), engine_(&engine), lexer_(this), symbols_(engine),
      stackLimit_(parserStackLimit()) {
    lexer_.setDocComments(engine.javadoc());
}

JavaParser::~JavaParser() = default;

bool JavaParser::parse(const std::string& fileName) {
    fileName_ = fileName;
    sourceName_ = SourceFileName(fileName);
    fileDirectory_.clear();
    std::ifstream in;
    // On some systems a directory can be opened as a stream and fails only when it is read, so it
    // is refused beforehand and gets the same message as a file that cannot be opened.
    if (!isDirectory(fileName))
        in.open(fileName, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        messages_->print(CountedRef<Message>(new JavaMessage(true, "Unable to open: " + fileName)));
        fileName_.clear();
        return false;
    }
    lexer_.init(&in);
    // The token state is reset for each file; 0 means the start of the file to
    // docCommentMayFollow, which allows a comment there.
    lastToken_ = 0;
    inCaseLabel_ = false;
    caseLabelEnded_ = false;
    openConditionals_ = 0;
    currentPackage_ = nullptr;
    javayyparse(*this);
    // fileName_ holds a name only while the grammar runs. Class nodes, messages and sourceSearch
    // read it during that time.
    fileName_.clear();
    // Success is judged by the messages, not by whether a root was built. The count belongs to the
    // strategy shared through the engine, and it is not reset here.
    return messages_->errorCount() == 0;
}

Node* JavaParser::takeRoot() {
    // The root is handed over, so a second call returns null.
    Node* root = root_;
    root_ = nullptr;
    return root;
}

ImportDictionary* JavaParser::takeImports() {
    return symbols_.takeImports();
}

Dictionary* JavaParser::takeUserClasses() {
    return symbols_.takeUserClasses();
}

void JavaParser::error(const std::string& text) {
    messages_->print(makeParserMessage(true, this, text));
}

void JavaParser::error(std::ostringstream& text) {
    error(text.str());
}

void JavaParser::warning(const std::string& text) {
    // Dropped unless the engine has parser warnings on; warningAlways prints in either case.
    if (engine_->parserWarnings())
        warningAlways(text);
}

void JavaParser::warning(std::ostringstream& text) {
    warning(text.str());
}

void JavaParser::warningAlways(const std::string& text) {
    messages_->print(makeParserMessage(false, this, text));
}

int JavaParser::popLine() {
    // Without a mark the current line is the answer, so an unmatched pop still gives a usable
    // position.
    if (lineStack_.empty())
        return lineNumber();
    int line = lineStack_.back();
    lineStack_.pop_back();
    return line;
}

SuperDecl* JavaParser::superDeclFor(UserType* cls) {
    // One node serves all uses of super in a class body. beginClassBody clears the field and
    // endClassBody restores it, so a nested class gets a node of its own.
    if (superDecl_ == nullptr)
        superDecl_ = new SuperDecl(cls);
    return superDecl_;
}

Type* JavaParser::makeArrayType(Type* type, int n) {
    if (type == nullptr)
        return nullptr;
    // Each turn wraps the type once: int with n = 2 becomes an array of arrays of int, and n = 0
    // returns the type unchanged.
    for (int i = 0; i < n; ++i)
        type = new ArrayType(type);
    return type;
}

void JavaParser::setSuperclass(LocalClass* cls, ReferenceType* superclass) {
    // A class without an extends clause gets Object. Object itself is left out, for it would
    // otherwise become its own superclass.
    if (superclass == nullptr && !isJavaLangObject(cls))
        superclass = engine_->objectClass();
    cls->setSuperclass(superclass);
}

void JavaParser::attachDocComment(NodeList* members, DocNode* comment) {
    // In a declaration such as "int a, b;" both fields get the same comment node. Classes in the
    // list are passed over, since beginClass gives them theirs.
    for (NodeList* cell = members; cell != nullptr; cell = cell->next()) {
        Node* item = cell->item();
        if (FieldDecl* field = asFieldDecl(item))
            field->setDocComment(comment);
        else if (FunctionDecl* function = asNamedFunction(item))
            function->setDocComment(comment);
    }
}

Node* JavaParser::integerLiteral(const char16_t* text, int base) {
    size_t length = std::char_traits<char16_t>::length(text);
    // The suffix decides before the base does: "10L" becomes a long constant from its text, and no
    // int value is computed for it.
    if (length > 0 && (text[length - 1] == 'l' || text[length - 1] == 'L'))
        return new LongConstant(text);
    int32_t value = base == 8    ? JavaLexer::octalValue(text)
                    : base == 16 ? JavaLexer::hexValue(text)
                                 : JavaLexer::decimalValue(text);
    return new IntConstant(value, text);
}

void JavaParser::release(Node* node) {
    // displaced_ is keyed by address. A later node could be allocated at the freed address and be
    // mistaken for the old placeholder if the entry stayed.
    displaced_.erase(node);
    delete node;
}

// ---------------------------------------------------------------- the lexer

// Whether the grammar can take a documentation comment after the last
// token: where a declaration or a statement may begin (after a case label's
// ':', not a label's or a conditional's), after an initializer's '=' and
// after another comment. 0 is the start of the file.
bool JavaParser::docCommentMayFollow() const {
    const int token = lastToken_;
    if (token == ':')
        return caseLabelEnded_;
    return token == 0 || token == ';' || token == '{' || token == '}' || token == '=' ||
           token == JavaToken::DocEnd;
}

// Follows case and default labels to their ':', past the conditionals of a
// case's constant.
void JavaParser::noteLabelToken(int code) {
    // The flag holds for one token only: a documentation comment may follow the label's ':'
    // directly, not anything after it.
    caseLabelEnded_ = false;
    if (code == JavaToken::Case || code == JavaToken::Default) {
        inCaseLabel_ = true;
        openConditionals_ = 0;
    } else if (inCaseLabel_ && code == '?') {
        ++openConditionals_;
    } else if (inCaseLabel_ && code == ':') {
        // In "case a ? 1 : 2:" the '?' raises the count to 1, the first ':' lowers it to 0, and
        // the second one ends the label.
        if (openConditionals_ > 0) {
            --openConditionals_;
        } else {
            inCaseLabel_ = false;
            caseLabelEnded_ = true;
        }
    } else if (code == ';' || code == '{' || code == '}') {
        // These tokens cannot stand inside a label, so a malformed one does not make a later ':'
        // look like its end.
        inCaseLabel_ = false;
    }
}

int JavaParser::nextToken() {
    int code = lexer_.next();
    // Anywhere else (after a modifier, in an expression or a parameter list)
    // a documentation comment is an ordinary comment, as it is to javac.
    while (code == JavaToken::DocStart && !docCommentMayFollow()) {
        // The whole comment is read past, up to its end token, the end of the file or a negative
        // code. The outer loop then tests the token behind it, so several comments in a row are
        // all skipped.
        do
            code = lexer_.next();
        while (code >= 0 && code != JavaToken::DocEnd && code != JavaToken::End);
        if (code == JavaToken::DocEnd)
            code = lexer_.next();
    }
    // A negative code from the lexer reaches the grammar as the end of the file.
    if (code < 0)
        code = JavaToken::End;
    else if (code == JavaToken::DocEnd)
        docEndLength_ = lexer_.tokenLength();
    // Skipped comments do not pass here, so the next decision rests on the last token the grammar
    // really received.
    lastToken_ = code;
    noteLabelToken(code);
    return code;
}

void JavaParser::syntaxError(const char* message) {
    // "memory exhausted" is Bison's own wording for a parser stack that cannot grow. The flag
    // tells the two causes apart: the allocation failed, or the nesting went beyond the limit set
    // for the stack.
    if (std::strcmp(message, "memory exhausted") != 0)
        std::cerr << "syntax error" << std::endl;
    else if (stackAllocationFailed_)
        std::cerr << "yacc stack overflow" << std::endl;
    else
        reportTooDeep(fileName_);
}

void* JavaParser::allocateStack(std::size_t bytes) {
    // Memory from malloc, so it has to be released with free.
    void* stack = std::malloc(bytes);
    if (stack == nullptr)
        stackAllocationFailed_ = true;
    return stack;
}

// ---------------------------------------------------------------- files

void JavaParser::compilationUnit(ListChain<NodeList> imports, ListChain<NodeList> types,
                                 Node* package) {
    ListChain<NodeList> unit = chainJoin(imports, types);
    // The package must be the first cell: JavaParseEngine::fileScope looks for it only at the head
    // of the list.
    if (package != nullptr)
        unit.head = new NodeList(package, unit.head);
    root_ = unit.head;
}

Node* JavaParser::packageDeclaration(Node* name) {
    popLine();
    // This makes the file's own declaration node. What is imported below is the package found for
    // the name, not this new node.
    PackageDecl* package = packageDecl(name);
    // The file's own package is imported on demand.
    ImportDictionary* imports = symbols_.imports();
    if (PackageDecl* named = asPackageDecl(name)) {
        if (imports != nullptr)
            imports->importPackage(named);
    } else if (ComponentRef* ref = asComponentRef(name)) {
        if (PackageDecl* member = asPackageDecl(ref->member())) {
            if (imports != nullptr)
                imports->importPackage(member);
        } else {
            // A qualified name that is not found is reported even with parser warnings off; a
            // simple one only with them on.
            warningAlways("Unable to find package, check classpath");
        }
    } else {
        warning("Unable to find package, check classpath");
    }
    return package;
}

void JavaParser::noteImportNotLocated() {
    warningAlways("Unable to locate import, check classpath");
}

Node* JavaParser::singleTypeImport(Node* name) {
    // The node for the tree keeps the name as text only. What the import means for lookups goes
    // into the import dictionary, by the kind of node the name turned out to be.
    auto* decl = new ImportDecl(Identifier::intern(nameToString(name)), SourceInfo());
    ImportDictionary* imports = symbols_.imports();
    if (imports == nullptr)
        return decl;
    if (ReferenceType* type = asReferenceType(name)) {
        imports->addClassImport(type);
    } else if (PackageDecl* package = asPackageDecl(name)) {
        imports->addImport(package);
    } else if (ComponentRef* ref = asComponentRef(name)) {
        Node* member = ref->member();
        ReferenceType* outer = asReferenceType(ref->qualifier());
        if (PackageDecl* memberPackage = asPackageDecl(member)) {
            imports->addImport(memberPackage);
        } else if (UnresolvedUserType* placeholder = asUnresolvedUserType(member)) {
            imports->addClassImport(placeholder);
        } else if (outer != nullptr && isOneOf(member, {NodeKind::UnresolvedFieldDecl}) &&
                   member->getID() != nullptr) {
            // Outer.Inner, a member type (of a class file: Outer$Inner): the
            // resolver finds it in the outer type when a name uses it.
            auto* inner = new UnresolvedUserType(member->getID());
            inner->setNamedIn(outer);
            imports->addClassImport(inner);
            // The new member is linked in before the old one is freed, so the reference does not
            // point to a deleted node.
            ref->setRight(inner);
            release(member);
        } else {
            noteImportNotLocated();
        }
    } else {
        noteImportNotLocated();
    }
    return decl;
}

Node* JavaParser::onDemandImport(Node* name) {
    // For "import a.b.*;" the name is a.b, and the node's text becomes "a.b.*" again.
    auto* decl = new ImportDecl(Identifier::intern(nameToString(name) + ".*"), SourceInfo());
    ImportDictionary* imports = symbols_.imports();
    if (imports == nullptr)
        return decl;
    if (PackageDecl* package = asPackageDecl(name)) {
        imports->importPackage(package);
    } else if (ComponentRef* ref = asComponentRef(name)) {
        if (PackageDecl* member = asPackageDecl(ref->member()))
            imports->importPackage(member);
        else
            noteImportNotLocated();
    } else if (ScopedType* scoped = asScopedType(name)) {
        if (scoped->inner() != nullptr)
            imports->addClassImport(scoped->inner());
        else
            noteImportNotLocated();
    }
    return decl;
}

// ---------------------------------------------------------------- classes

Node* JavaParser::beginClass(Identifier* name, Type* superclass, UserTypeList* interfaces) {
    auto* cls = new LocalClass(currentPackage_, name, fileName_, lineNumber());
    // owner_ is the type whose body is being parsed, null at the top level of the file.
    cls->setDeclaredIn(owner_);
    currentClass_ = cls;
    setSuperclass(cls, asReferenceType(superclass));
    cls->setModifer(modifiers_);
    cls->setInterfaces(interfaces);
    // Read before pushClass: afterwards the current class is cls itself, which would then enclose
    // itself.
    cls->setEnclosingClass(symbols_.currentClass());
    symbols_.pushClass(cls);
    symbols_.insert(cls);
    symbols_.addClass(cls);
    // The class has its modifiers by now; left in place, they would pass to the next declaration.
    clearModifiers();
    cls->setDocComment(pendingDoc_);
    // The comment is used up, so the next class without one does not take it.
    pendingDoc_ = nullptr;
    return cls;
}

Node* JavaParser::endClass(Node* members) {
    LocalClass* cls = asLocalClass(symbols_.currentClass());
    if (cls == nullptr)
        return nullptr;
    cls->setMembers(asNodeList(members));
    // Comes after setMembers, so that the class already holds the constructors declared in its
    // body.
    cls->addDefaultConstructor();
    // The class around this one becomes current again, or none after a top-level class. The same
    // step back in the symbol tables is popClass.
    currentClass_ = asLocalClass(cls->enclosingClass());
    symbols_.popClass();
    return cls;
}

Node* JavaParser::beginInterface(Identifier* name, UserTypeList* interfaces) {
    auto* itf = new LocalInterface(currentPackage_, name, fileName_, lineNumber());
    itf->setDeclaredIn(owner_);
    currentInterface_ = itf;
    itf->setModifer(modifiers_);
    itf->setInterfaces(interfaces);
    itf->setEnclosingClass(symbols_.currentFunction());
    // Interfaces keep their context on the function stack and are not
    // recorded among the file's classes.
    symbols_.pushFunction(itf);
    symbols_.insert(itf);
    clearModifiers();
    itf->setDocComment(pendingDoc_);
    pendingDoc_ = nullptr;
    return itf;
}

Node* JavaParser::endInterface(Node* members) {
    // Has to read the stack that beginInterface pushed on, the one for functions, not the one for
    // classes.
    LocalInterface* itf = asLocalInterface(symbols_.currentFunction());
    if (itf == nullptr)
        return nullptr;
    itf->setMembers(asNodeList(members));
    currentInterface_ = asLocalInterface(itf->enclosingClass());
    symbols_.popFunction();
    return itf;
}

ReferenceType* JavaParser::superType(Type* type) {
    ReferenceType* superclass = asReferenceType(type);
    // The null returned after this warning makes setSuperclass fall back to Object.
    if (superclass == nullptr)
        warning("Super type must be a class");
    return superclass;
}

ListChain<UserTypeList> JavaParser::typeListWith(ListChain<UserTypeList> list, Type* type) {
    return chainWith(list, asReferenceType(type));
}

void JavaParser::beginClassBody(UserType* owner) {
    // A body can open in the middle of another declaration, as an anonymous class does in an
    // initializer. That declaration still needs its modifiers, type and dimensions afterwards, so
    // they are saved here and put back by endClassBody.
    bodyStates_.push_back(
        {superDecl_, pendingMembers_, modifiers_, currentType_, extraDims_, owner_});
    superDecl_ = nullptr;
    pendingMembers_ = {nullptr, nullptr};
    modifiers_ = JavaModifiers();
    extraDims_ = 0;
    owner_ = owner;
    // True marks a class body, where makeDeclarator builds fields; beginMethodBody pushes false
    // for local variables.
    bodyKinds_.push_back(true);
    symbols_.pushScope();
}

Node* JavaParser::endClassBody(ListChain<NodeList> members) {
    if (!bodyKinds_.empty())
        bodyKinds_.pop_back();
    symbols_.popScope();
    if (!bodyStates_.empty()) {
        const BodyState& saved = bodyStates_.back();
        superDecl_ = saved.superDecl;
        // The outer body's waiting classes are put back here, before endAnonymousClass runs, so an
        // anonymous class joins the list of the body around it and not its own.
        pendingMembers_ = saved.pendingMembers;
        modifiers_ = saved.modifiers;
        currentType_ = saved.currentType;
        extraDims_ = saved.extraDims;
        owner_ = saved.owner;
        // The state is popped last because saved refers to the element on the stack.
        bodyStates_.pop_back();
    }
    return members.head;
}

ListChain<NodeList> JavaParser::addMember(ListChain<NodeList> members, ListChain<NodeList> member) {
    members = chainJoin(members, member);
    // Anonymous classes met inside the member follow it: after "Runnable r = new Runnable()
    // {...};" the list holds r, then the class.
    if (pendingMembers_.head != nullptr) {
        members = chainJoin(members, pendingMembers_);
        pendingMembers_ = {nullptr, nullptr};
    }
    return members;
}

ListChain<NodeList> JavaParser::member(DocNode* comment, ListChain<NodeList> declaration) {
    if (comment != nullptr) {
        attachDocComment(declaration.head, comment);
        // Fields and methods have the comment now. Cleared, it cannot pass to a class that follows
        // without a comment.
        pendingDoc_ = nullptr;
    }
    return declaration;
}

// ---------------------------------------------------------------- declarators

ListChain<NodeList> JavaParser::declarators(ListChain<NodeList> list, Node* declarator) {
    // Each variable of "static int a, b;" gets the modifiers here. This works after an initializer
    // too, because endInitializer has restored them.
    if (InitializedVarDecl* variable = asDeclarator(declarator))
        variable->setModifiers(modifiers_);
    return chainWith(list, declarator);
}

Node* JavaParser::makeDeclarator(Identifier* name) {
    // Brackets after the name belong to that name alone. In "int[] a[], b" currentType_ is int[]
    // and extraDims_ is 1 for a, which gets int[][]; the reset below leaves int[] for b.
    Type* type = makeArrayType(currentType_, extraDims_);
    extraDims_ = 0;
    Node* declaration;
    if (!bodyKinds_.empty() && bodyKinds_.back())
        declaration = new FieldDecl(name, type, here());
    else
        declaration = new VarDecl(name, type, here());
    // Entered before an initializer is parsed, so the name is already visible inside it.
    symbols_.insert(declaration);
    return declaration;
}

Node* JavaParser::declarator(Identifier* name) {
    return makeDeclarator(name);
}

Node* JavaParser::beginInitializer(Identifier* name) {
    Node* declaration = makeDeclarator(name);
    // The initializer may contain types and declarations of its own that overwrite these fields.
    // In "int a = ..., b" the type int is still needed for b.
    declarationStates_.push_back({modifiers_, currentType_, extraDims_});
    return declaration;
}

Node* JavaParser::endInitializer(Node* declarator, Node* initializer) {
    if (!declarationStates_.empty()) {
        const DeclarationState& saved = declarationStates_.back();
        modifiers_ = saved.modifiers;
        currentType_ = saved.currentType;
        extraDims_ = saved.extraDims;
        declarationStates_.pop_back();
    }
    if (InitializedVarDecl* variable = asDeclarator(declarator))
        variable->setInitializer(initializer);
    return declarator;
}

// ---------------------------------------------------------------- methods

void JavaParser::beginMethodBody() {
    bodyKinds_.push_back(false);
    // methodHeader has copied the modifiers by now; the locals of the body must not get them.
    clearModifiers();
    // The member's comment is its own; a class declared first in the body
    // does not take it.
    pendingDoc_ = nullptr;
}

Type* JavaParser::returnType() {
    // Finishes the type, then opens the scope for the parameters and marks the line. methodHeader
    // pops the line and endMethod closes the scope.
    Type* type = makeArrayType(currentType_, extraDims_);
    extraDims_ = 0;
    symbols_.pushScope();
    pushLine(lineNumber());
    return type;
}

Node* JavaParser::methodHeader(Identifier* name, Type* returnType, NodeList* parameters) {
    // The line marked before the header is used, so a header spread over several lines is reported
    // where it begins. Exceptions and body stay null until endMethod.
    SourceInfo position(sourceName_, popLine());
    auto* method =
        new NamedFunctionDecl(owner_, name, returnType, parameters, nullptr, nullptr, position);
    method->setModifiers(modifiers_);
    return method;
}

Node* JavaParser::addReturnBracket(Node* method) {
    // Adds one dimension for the old form "int f()[]", whose brackets follow the parameters; the
    // method's type becomes int[].
    if (NamedFunctionDecl* function = asNamedFunctionDecl(method))
        function->setReturnType(makeArrayType(function->returnType(), 1));
    return method;
}

Node* JavaParser::endMethod(Node* method, UserTypeList* exceptions, Node* body) {
    if (FunctionDecl* function = asNamedFunction(method)) {
        function->setExceptions(exceptions);
        function->setBody(static_cast<BlockStmt*>(body));
    }
    // Popped even when the header gave no function, as for a constructor in an interface.
    // beginMethodBody must have run before this, or the mark of the class body itself would be
    // removed.
    if (!bodyKinds_.empty())
        bodyKinds_.pop_back();
    symbols_.popScope();
    return method;
}

Node* JavaParser::parameter(Node* declarator, bool isFinal) {
    extraDims_ = 0;
    InitializedVarDecl* variable = asDeclarator(declarator);
    if (variable == nullptr)
        return nullptr;
    // The declarator stays in the scope, where names in the body find it, while the ParmDecl goes
    // into the parameter list. That is why final is set on both.
    auto* parameter = new ParmDecl(variable->name(), variable->type(), here());
    if (isFinal) {
        parameter->setModifiers(JavaModifiers(JavaModifiers::Final));
        variable->setModifiers(JavaModifiers(JavaModifiers::Final));
    }
    return parameter;
}

void JavaParser::beginConstructorHeader() {
    // Does for a constructor, which has no return type, what returnType does for a method: opens
    // the parameter scope and marks the line.
    symbols_.pushScope();
    pushLine(lineNumber());
}

Node* JavaParser::constructorHeader(Identifier* name, NodeList* parameters) {
    // The mark is popped before any return, so the line stack stays balanced when the header is
    // refused.
    SourceInfo position(sourceName_, popLine());
    LocalClass* cls = asLocalClass(owner_);
    if (cls == nullptr) {
        warning("Interfaces cannot have constructors");
        return nullptr;
    }
    // Names are interned, so comparing pointers compares the texts. A different name is kept as a
    // method with a null return type, after a warning.
    if (name == cls->name()) {
        auto* constructor =
            new ExplicitConstructorDecl(cls, parameters, nullptr, nullptr, position);
        constructor->setModifiers(modifiers_);
        return constructor;
    }
    warning("Method '" + messageText(name) + "' missing return type");
    return new NamedFunctionDecl(cls, name, nullptr, parameters, nullptr, nullptr, position);
}

Node* JavaParser::endConstructor(Node* constructor, UserTypeList* exceptions, Node* body) {
    return endMethod(constructor, exceptions, body);
}

Node* JavaParser::constructorBody(Node* call, StmtList* statements) {
    // An explicit this(...) or super(...) call becomes the first statement; without one the list
    // is used as it is.
    StmtList* body = call != nullptr ? new StmtList(call, statements) : statements;
    return new BlockStmt(body, here());
}

void JavaParser::beginStaticInitializer() {
    // The mark is pushed before the block opens, so beginBlock sees no class body on top and does
    // not treat the block as an instance initializer.
    beginMethodBody();
}

Node* JavaParser::staticInitializer(Node* block) {
    auto* initializer = new InitializerDecl(owner_, static_cast<BlockStmt*>(block));
    if (!bodyKinds_.empty())
        bodyKinds_.pop_back();
    return initializer;
}

// ---------------------------------------------------------------- javadoc

DocNode* JavaParser::setPendingDoc(DocNode* comment) {
    // A later comment replaces one still waiting, so the last comment before a class is the one it
    // gets.
    pendingDoc_ = comment;
    return comment;
}

DocNode* JavaParser::docComment(DocStringNode* text, DocTagList* tags) {
    return new DocNode(text, tags, docEndLength_ > 2, here());
}

DocStringNode* JavaParser::docText() {
    return new DocStringNode(byteText(tokenText()));
}

DocStringNode* JavaParser::joinDocTexts(DocStringNode* first, DocStringNode* second) {
    first->append(second);
    // The second node is used up; the caller goes on with the first alone.
    delete second;
    return first;
}

void JavaParser::setTagWord() {
    // Copied at once, because docTag runs after the tag's text has been read and the token has
    // changed.
    tagWord_ = byteText(tokenText());
}

DocTagNode* JavaParser::docTag(DocStringNode* text) {
    return new DocTagNode(tagWord_, text, SourceInfo(sourceName_, popLine()));
}

// ---------------------------------------------------------------- statements

void JavaParser::beginBlock() {
    symbols_.pushScope();
    pushLine(lineNumber());
    // A block met directly in a class body is an instance initializer: what
    // it declares is local.
    bool member = !bodyKinds_.empty() && bodyKinds_.back();
    // Tells endBlock whether this block also pushed on bodyKinds_ and has to pop there.
    blockKinds_.push_back(member);
    if (member) {
        bodyKinds_.push_back(false);
        pendingDoc_ = nullptr;
    }
}

Node* JavaParser::endBlock(StmtList* statements) {
    auto* block = new BlockStmt(statements, poppedPosition());
    symbols_.popScope();
    if (!blockKinds_.empty()) {
        if (blockKinds_.back() && !bodyKinds_.empty())
            bodyKinds_.pop_back();
        blockKinds_.pop_back();
    }
    return block;
}

Node* JavaParser::classStatement(Node* cls) {
    return new ClassDeclStmt(asReferenceType(cls), here());
}

Node* JavaParser::localVariables(ListChain<NodeList> declarators) {
    return new DeclStmt(declarators.head, here());
}

Node* JavaParser::labeled(Identifier* label, Node* statement) {
    auto* name = new NameLabel(label);
    // The label mark's line is popped in both cases, so that the statements
    // around keep their own lines.
    SourceInfo position = poppedPosition();
    // In "a: b: x;" the statement labelled b is built first, so a is added to that node and no
    // second label statement is wrapped around it.
    if (LabelStmt* labeled = asLabelStmt(statement)) {
        labeled->addLabel(name);
        return labeled;
    }
    return new LabelStmt(new NodeLink(name, nullptr), asStmt(statement), position);
}

Node* JavaParser::switchBody(ListChain<StmtList> groups, Node* lastLabels) {
    // Labels at the very end, with no statement after them, still have to be kept and form the
    // last group.
    if (lastLabels != nullptr)
        groups = chainWith(groups, lastLabels);
    symbols_.popScope();
    return new BlockStmt(groups.head, here());
}

Node* JavaParser::switchBlock(StmtList* statements) {
    symbols_.popScope();
    return new BlockStmt(statements, here());
}

// ---------------------------------------------------------------- expressions

Node* JavaParser::unaryPlus(Node* operand) {
    // A plus before an int or long constant is dropped, so negate can still fold the int in "-+5".
    if (asIntConstant(operand) != nullptr || asLongConstant(operand) != nullptr)
        return operand;
    return new UnaryPlusExpr(operand);
}

Node* JavaParser::negate(Node* operand) {
    // Only an int constant that has its text is folded; a long constant or any other operand gets
    // a negation node.
    IntConstant* constant = asIntConstant(operand);
    if (constant == nullptr || constant->text() == nullptr)
        return new NegateExpr(operand);
    const char16_t* text = constant->text();
    // Unsigned arithmetic is defined for every value. INT32_MIN gives itself again, where a signed
    // negation would overflow.
    int32_t negated = static_cast<int32_t>(0u - static_cast<uint32_t>(constant->value()));
    Node* folded;
    // The text follows the value: "5" becomes -5 with the text "-5", and negating that gives 5
    // with the text "5". With a minus already there, INT32_MIN has no positive counterpart, so the
    // constant is returned unchanged with a warning.
    if (text[0] == '-') {
        if (constant->value() == INT32_MIN) {
            warning("Numeric overflow on integer constant");
            return constant;
        }
        folded = new IntConstant(negated, text + 1);
    } else {
        std::u16string minus = u"-";
        minus += text;
        folded = new IntConstant(negated, minus.c_str());
    }
    // Freed after the new constant is built, because text points into the old one.
    release(constant);
    return folded;
}

Node* JavaParser::cast(Node* operand, Node* target, int dims) {
    // A target that is not yet a type is a name read as an expression, as in "(A) x"; typeContext
    // turns it into a type, or warns and gives null.
    Type* type = asType(target);
    if (type == nullptr)
        type = typeContext(target);
    if (type == nullptr)
        return nullptr;
    return new CastExpr(operand, makeArrayType(type, dims));
}

Node* JavaParser::floatLiteral() {
    const char16_t* text = tokenText();
    size_t length = lexer_.tokenLength();
    char16_t last = length > 0 ? text[length - 1] : 0;
    // "1.5f" is a float; "1.5" and "1.5d" are doubles.
    if (last == 'f' || last == 'F')
        return new FloatConstant(text);
    return new DoubleConstant(text);
}

Node* JavaParser::charLiteral() {
    char16_t value = escapeValue(tokenText());
    if (value != 0)
        return new CharacterConstant(value, tokenText());
    // A value of 0 gets this fixed spelling, whichever form the source used.
    return new CharacterConstant(0, u"'\\u0000'");
}

Node* JavaParser::stringLiteral() {
    return new StringConstant(tokenText(), engine_->stringClass());
}

Node* JavaParser::superName(Node* superDecl) {
    UserType* cls = symbols_.currentClass();
    if (cls == nullptr || cls->superclass() == nullptr)
        warning("Can't use \"super\" from Object");
    return superDecl;
}

Node* JavaParser::classLiteral(Node* type) {
    // The name before ".class" is a type's: a class only a source on the
    // class path declares is looked for as in any other type context.
    ComponentRef* qualified = asComponentRef(type);
    if (isOneOf(type, {NodeKind::UnresolvedFieldDecl, NodeKind::FieldDecl, NodeKind::VarDecl,
                       NodeKind::NamedFunctionDecl}) ||
        (qualified != nullptr && isOneOf(qualified->member(), {NodeKind::UnresolvedFieldDecl})))
        type = typeContext(type);
    FirstMatchClient client;
    // A class named Class that is visible in the file is taken before the engine's own.
    symbols_.lookup(Identifier::intern("Class"), client);
    Type* expressionType =
        client.result() != nullptr ? asType(client.result()) : engine_->classClass();
    return new ClassObjectDecl(type, expressionType, here());
}

Node* JavaParser::thisOf(Node* name) {
    // In "A.this" the inner node has a class only when A is declared in this file; otherwise it
    // gets null.
    return new ComponentRef(name, new ThisDecl(asLocalClass(name)));
}

Node* JavaParser::superOf(Node* name) {
    return new ComponentRef(name, new SuperDecl(asLocalClass(name)));
}

Node* JavaParser::thisDecl() {
    return new ThisDecl(symbols_.currentClass());
}

Node* JavaParser::superDecl() {
    return superDeclFor(symbols_.currentClass());
}

Node* JavaParser::arrayAccess(Node* array, Node* index) {
    Node* declaration = declarationContext(array);
    // declarationContext has already given the warning.
    if (declaration == nullptr)
        return nullptr;
    return new ArrayRef(declaration, index);
}

Node* JavaParser::nameCall(Node* name, Node* arguments) {
    Node* callee = declarationContext(name);
    if (callee == nullptr)
        return nullptr;
    return callExpression(callee, arguments);
}

Node* JavaParser::creations(Node* outer, Node* inner) {
    // The inner type is settled first, while both sides are still plain creations, and then the
    // two are joined.
    qualifiedCreation(outer, inner);
    return new ComponentRef(outer, inner);
}

Node* JavaParser::beginAnonymousClass(Type* created) {
    LocalClass* enclosing = asLocalClass(symbols_.currentClass());
    // Anonymous classes are named by the class around them. Without one, as inside an interface,
    // the parser's own counter gives the name.
    Identifier* name = enclosing != nullptr
                           ? enclosing->nextAnonymousName()
                           : Identifier::intern(std::to_string(++classlessAnonymous_));
    auto* cls = new LocalClass(currentPackage_, name, fileName_, lineNumber());
    cls->setAnonymous();
    cls->setDeclaredIn(owner_);
    currentClass_ = cls;
    // An interface of this file cannot be the superclass: the class extends Object and implements
    // it. Any other type is entered as the superclass.
    if (asLocalInterface(created) != nullptr) {
        FirstMatchClient client;
        engine_->lookup(Identifier::intern("Object"), client);
        setSuperclass(cls, asReferenceType(client.result()));
        cls->setInterfaces(new UserTypeList(asReferenceType(created)));
    } else {
        setSuperclass(cls, asReferenceType(created));
    }
    cls->setModifer(JavaModifiers(JavaModifiers::Final));
    // Read before pushClass, as in beginClass, so that the class does not become its own enclosing
    // class.
    cls->setEnclosingClass(symbols_.currentClass());
    symbols_.pushClass(cls);
    symbols_.insert(cls);
    symbols_.addClass(cls);
    return cls;
}

Node* JavaParser::endAnonymousClass(Node* clsNode, Node* arguments, Node* body) {
    LocalClass* cls = asLocalClass(clsNode);
    cls->setMembers(asNodeList(body));
    cls->addDefaultConstructor();
    auto* creation = new NewExpr(cls, arguments);
    // It joins the member list of the class around it once the member that
    // holds it is complete.
    pendingMembers_.head = new NodeList(cls, pendingMembers_.head);
    // New classes go in front and the tail is set once: after A the head and tail are A, after B
    // the head is B and the tail still A. addMember needs the tail to join the chains.
    if (pendingMembers_.tail == nullptr)
        pendingMembers_.tail = pendingMembers_.head;
    currentClass_ = asLocalClass(cls->enclosingClass());
    symbols_.popClass();
    return creation;
}

Node* JavaParser::arrayCreation(Type* type, NodeList* dimensions, int dims) {
    for (NodeList* cell = dimensions; cell != nullptr;) {
        type = new ArrayType(type, cell->item());
        // The next cell is read before this one is deleted. The list is used up here; its size
        // expressions go on in the array types.
        NodeList* next = cell->next();
        delete cell;
        cell = next;
    }
    return new NewExpr(nullptr, makeArrayType(type, dims), nullptr);
}

Type* JavaParser::typeOf(Type* type, int dims) {
    // Remembered as the base for the declarators that follow, which add the brackets written after
    // their own names.
    currentType_ = makeArrayType(type, dims);
    return currentType_;
}

// ---------------------------------------------------------------- names

Node* JavaParser::simpleName(Identifier* name) {
    FirstMatchClient client;
    symbols_.lookup(name, client);
    Node* found = client.result();
    if (found == nullptr) {
        // In a package or import declaration, a top-level package that only
        // the sources declare, as one of the class path would be found. In a
        // class body the name may be an inherited field, which the resolver
        // finds.
        if (owner_ == nullptr) {
            if (PackageDecl* declared = engine_->sourcePackage(nullptr, name))
                return declared;
        }
        return new UnresolvedFieldDecl(name);
    }
    if (symbols_.currentClass() == nullptr ||
        !isOneOf(found, {NodeKind::LocalClass, NodeKind::LocalInterface}))
        return found;
    // A class whose name also stands on the current class's super chain is not settled here. The
    // placeholder goes into the tree, and displaced_ remembers the class found, so that
    // qualifiedName can still use it.
    if (!isOnSuperChain(found->getID()))
        return found;
    auto* placeholder = new UnresolvedFieldDecl(name);
    displaced_[placeholder] = found;
    return placeholder;
}

// Whether a class of that name is the current class's superclass, its
// superclass's and so on, or an interface it implements, or on the
// superclass chain of one. A chain that loops is walked once.
bool JavaParser::isOnSuperChain(Identifier* name) {
    // simpleName has checked that there is a current class.
    UserType* cls = symbols_.currentClass();
    std::unordered_set<Node*> seen;
    auto chainHas = [&](ReferenceType* type) {
        // The set is shared by all the chains: a type reached a second time was already compared
        // without a match, so the walk can stop there.
        for (; type != nullptr && seen.insert(type).second; type = type->superclass()) {
            if (type->name() == name)
                return true;
        }
        return false;
    };
    if (chainHas(cls->superclass()))
        return true;
    for (UserTypeList* cell = cls->interfaces(); cell != nullptr; cell = cell->next()) {
        if (chainHas(cell->item()))
            return true;
    }
    return false;
}

Node* JavaParser::qualifiedName(Node* qualifier, Identifier* name) {
    // As a qualifier, as in "A.b", the name means the class simpleName had found, so the
    // placeholder is exchanged for it.
    auto displaced = displaced_.find(qualifier);
    if (displaced != displaced_.end())
        qualifier = displaced->second;
    return memberReference(qualifier, name);
}

PackageDecl* JavaParser::packageDecl(Node* name) {
    // A package found for the name, on the class path or among the sources'
    // own, gives the parent, which may be a package of the sources.
    PackageDecl* found = asPackageDecl(name);
    if (ComponentRef* ref = asComponentRef(name))
        found = asPackageDecl(ref->member());
    if (found != nullptr) {
        // Each file gets a node of its own with the found package's parent and name. Classes begun
        // after this take it as their package.
        currentPackage_ = new PackageDecl(found->parent(), found->name());
        return currentPackage_;
    }
    std::string text = nameToString(name);
    // For "a.b.c" the last dot is at 3: "a.b" is looked up as the parent and c becomes the name. A
    // text without a dot makes a top-level package.
    size_t dot = text.rfind('.');
    PackageDecl* package;
    if (dot == std::string::npos || dot == 0) {
        package = new PackageDecl(nullptr, Identifier::intern(text));
    } else {
        PackageDecl* parent = engine_->lookupPackage(text.substr(0, dot));
        package = new PackageDecl(parent, Identifier::intern(text.substr(dot + 1)));
    }
    currentPackage_ = package;
    return package;
}

bool JavaParser::sourceSearch(Identifier* name) {
    // Class path, imported packages and the file's own directory are tried in that order. True
    // means that a source file is listed for the name, not that its class is known yet.
    if (engine_->findSource(name))
        return true;
    if (ImportDictionary* imports = symbols_.imports()) {
        for (int i = 0; i < imports->numImportPaths(); ++i) {
            if (engine_->addClassSource(imports->importPath(i), name))
                return true;
        }
    }
    if (fileDirectory_.empty()) {
        // "src/A.java" gives "src" and "A.java" gives ".". "/A.java" gives an empty text, which
        // the engine reads as the root, since it adds "/" and the name.
        size_t separator = fileName_.find_last_of("/\\");
        fileDirectory_ = separator == std::string::npos ? "." : fileName_.substr(0, separator);
    }
    return engine_->addClassSource(fileDirectory_, name);
}

Type* JavaParser::typeContext(Node* node) {
    Type* result = nullptr;
    if (ReferenceType* type = asReferenceType(node)) {
        if (UnresolvedUserType* placeholder = asUnresolvedUserType(node))
            sourceSearch(placeholder->name());
        else if (RemoteUserType* remote = asRemoteUserType(node))
            remote->superclass();
        result = type;
    } else if (ConstructorDecl* constructor = asConstructorDecl(node)) {
        // A constructor found under the name stands for its class.
        result = constructor->type();
    } else if (isOneOf(node, {NodeKind::UnresolvedFieldDecl})) {
        Identifier* name = node->getID();
        sourceSearch(name);
        result = new UnresolvedUserType(name, owner_);
        // The placeholder is freed once its name is in the new type, so a caller must go on with
        // the result and not with the node it passed.
        release(node);
    } else if (isOneOf(node,
                       {NodeKind::FieldDecl, NodeKind::VarDecl, NodeKind::NamedFunctionDecl})) {
        // A variable or method that has a type's name.
        Identifier* name = node->getID();
        // The first match was the variable or method, so the name is looked up again with a client
        // meant for types. If that finds nothing, a source is searched for and a placeholder
        // stands in.
        ReferenceTypeClient client;
        symbols_.lookup(name, client);
        if (client.result() != nullptr) {
            result = asType(client.result());
        } else {
            sourceSearch(name);
            result = new UnresolvedUserType(name, owner_);
        }
    } else if (ComponentRef* ref = asComponentRef(node)) {
        // Only an unresolved last part can still be read as a type; other members leave the result
        // null and lead to the warning below.
        if (isOneOf(ref->member(), {NodeKind::UnresolvedFieldDecl}))
            result = asReferenceType(qualifiedTypeName(ref));
    }
    if (result == nullptr)
        warning("Bad argument in type context");
    return result;
}

Node* JavaParser::declarationContext(Node* node) {
    // A declaration is usable as it stands, and so are most qualified names; the case below
    // changes one form of them.
    if (asDeclaration(node) != nullptr)
        return node;
    if (ComponentRef* ref = asComponentRef(node)) {
        Node* member = ref->member();
        ComponentRef* qualifier = asComponentRef(ref->qualifier());
        if (isOneOf(member, {NodeKind::UnresolvedFieldDecl, NodeKind::FieldDecl,
                             NodeKind::BuiltinFieldDecl}) &&
            qualifier != nullptr &&
            isOneOf(qualifier->qualifier(), {NodeKind::LocalClass, NodeKind::UnresolvedUserType})) {
            // In "Outer.Inner.x" the part before x was read as a member of Outer. It is turned
            // into a type here, and x is attached to that. The old reference is freed, so callers
            // must use the result.
            auto* result = new ComponentRef(qualifiedTypeName(qualifier), member);
            release(ref);
            return result;
        }
        return ref;
    }
    warning("Bad argument in declaration context");
    return nullptr;
}

Node* JavaParser::newScopedType(Node* outer, Type* inner) {
    return new ScopedType(outer, inner);
}

Node* JavaParser::qualifiedTypeName(ComponentRef* ref) {
    // The chain of member accesses along the qualifiers, innermost last;
    // walked without recursion, however long the name.
    std::vector<ComponentRef*> chain;
    Node* base = ref;
    while (ComponentRef* cell = asComponentRef(base)) {
        chain.push_back(cell);
        base = cell->qualifier();
    }
    Node* qualifier = base;
    // The chain was collected from the right, so it is walked backwards: for a.b.c the base is a,
    // then b is added, then c.
    for (size_t i = chain.size(); i-- > 0;) {
        Identifier* name = chain[i]->member() ? chain[i]->member()->getID() : nullptr;
        RemoteUserType* remote = asRemoteUserType(qualifier);
        // After a class read from a class file, that class's package is asked for the next name
        // first.
        if (remote != nullptr && remote->package() != nullptr) {
            FirstMatchClient client;
            remote->package()->lookup(name, client);
            if (UserType* found = asClassOrInterfaceType(client.result())) {
                qualifier = newScopedType(qualifier, found);
                continue;
            }
        }
        ReferenceTypeClient client;
        symbols_.lookup(name, client);
        // A method found under the name stays a member reference. Otherwise the part becomes a
        // placeholder type scoped in what stands to its left, even when the lookup found a type.
        if (asNamedFunction(client.result()) != nullptr)
            qualifier = new ComponentRef(qualifier, client.result());
        else
            qualifier = newScopedType(qualifier, new UnresolvedUserType(name));
    }
    return qualifier;
}

Node* JavaParser::memberReference(Node* qualifier, Identifier* name) {
    if (PackageDecl* package = asPackageDecl(qualifier)) {
        // A simple name in a class body is a variable before it is a
        // package: one that names no member of the package may be a field
        // inherited from a class of another file, which the resolver finds.
        if (package->parent() == nullptr && owner_ != nullptr) {
            if (Node* member = findPackageMember(qualifier, package, name))
                return member;
            return new ComponentRef(new UnresolvedFieldDecl(package->name()),
                                    new UnresolvedFieldDecl(name));
        }
        return packageMember(qualifier, package, name);
    }
    // A variable's declared type decides what its members may be.
    if (TypedDecl* variable = asVariable(qualifier))
        return valueMember(qualifier, variable, name);
    if (asReferenceType(qualifier) != nullptr)
        return new ComponentRef(qualifier, new UnresolvedFieldDecl(name));
    if (ComponentRef* ref = asComponentRef(qualifier)) {
        // For a longer name the last part decides, by the same rules as a simple qualifier, while
        // the whole name stays on the left of the new node.
        Node* member = ref->member();
        if (PackageDecl* package = asPackageDecl(member))
            return packageMember(qualifier, package, name);
        if (TypedDecl* variable = asVariable(member))
            return valueMember(qualifier, variable, name);
        if (isOneOf(member, {NodeKind::UnresolvedFieldDecl}))
            return new ComponentRef(qualifier, new UnresolvedFieldDecl(name));
        warning("Bad component reference");
        return nullptr;
    }
    if (isOneOf(qualifier, {NodeKind::UnresolvedFieldDecl})) {
        // If a source can be listed for the name, it is taken as a class. typeContext then frees
        // the qualifier, so it must not be used afterwards. Otherwise the name stays open for the
        // resolver.
        if (sourceSearch(qualifier->getID()))
            return new ComponentRef(typeContext(qualifier), new UnresolvedFieldDecl(name));
        return new ComponentRef(qualifier, new UnresolvedFieldDecl(name));
    }
    if (isOneOf(qualifier, {NodeKind::ExplicitConstructorDecl})) {
        auto* constructor = static_cast<ConstructorDecl*>(qualifier);
        // One more turn with the constructor's class as the qualifier, which then takes the branch
        // for reference types.
        return memberReference(asReferenceType(constructor->type()), name);
    }
    warning("Bad left hand side of component reference");
    return nullptr;
}

Node* JavaParser::findPackageMember(Node* qualifier, PackageDecl* package, Identifier* name) {
    // The package's own members come first, then a source file in one of its directories, then a
    // package only the sources declare. Null remains only for a package with a class path part in
    // which none of these has the name.
    FirstMatchClient client;
    package->lookup(name, client);
    if (Node* found = client.result()) {
        // A class makes a scoped type; a subpackage stays a member reference, so the next part of
        // the name can go on from it.
        if (UserType* type = asClassOrInterfaceType(found))
            return newScopedType(qualifier, type);
        return new ComponentRef(qualifier, found);
    }
    if (UnresolvedUserType* placeholder = engine_->packageSource(package, name))
        return newScopedType(qualifier, placeholder);
    if (PackageDecl* declared = engine_->sourcePackage(package, name))
        return new ComponentRef(qualifier, declared);
    // A package only the sources declare has no class-path part: its types
    // are the sources' own, which the resolver finds once all are parsed.
    if (package->dictionaries() == nullptr) {
        auto* placeholder = new UnresolvedUserType(name);
        placeholder->setNamedIn(package);
        return newScopedType(qualifier, placeholder);
    }
    return nullptr;
}

Node* JavaParser::packageMember(Node* qualifier, PackageDecl* package, Identifier* name) {
    if (Node* member = findPackageMember(qualifier, package, name))
        return member;
    // Unlike findPackageMember, this reports a missing name, for callers that have no other
    // reading of it.
    warning("Unsupported field \"" + messageText(name) + "\" in package " +
            nameToString(qualifier));
    return nullptr;
}

Node* JavaParser::valueMember(Node* qualifier, TypedDecl* variable, Identifier* name) {
    Type* type = variable->type();
    // Which field is meant depends on the members of the variable's class, so it is left
    // unresolved.
    if (type != nullptr && asReferenceType(type) != nullptr)
        return new ComponentRef(qualifier, new UnresolvedFieldDecl(name));
    if (type != nullptr && asArrayType(type) != nullptr) {
        // Names are interned, so one pointer comparison recognises length. Any other member of an
        // array is taken for a method, as in "a.clone()".
        if (name == engine_->lengthName())
            return new ComponentRef(qualifier, new BuiltinFieldDecl(name));
        return new ComponentRef(qualifier, new UnresolvedFunctionDecl(name));
    }
    warning("Unable to take component of non-type.");
    return nullptr;
}

Node* JavaParser::callExpression(Node* callee, Node* arguments) {
    if (isOneOf(callee, {NodeKind::NamedFunctionDecl, NodeKind::UnresolvedFunctionDecl}))
        return new ExplicitCallExpr(callee, arguments);
    // The name before the parentheses was first read as a variable, a package or an unknown name.
    // In a call it means a method, so an unresolved function with the same name takes its place.
    if (isOneOf(callee, {NodeKind::UnresolvedFieldDecl, NodeKind::VarDecl, NodeKind::ParmDecl,
                         NodeKind::PackageDecl, NodeKind::FieldDecl})) {
        auto* function = new UnresolvedFunctionDecl(callee->getID());
        // Only the placeholder belongs to this use of the name; the other kinds are declarations
        // that stay in use elsewhere.
        if (callee->kind() == NodeKind::UnresolvedFieldDecl)
            release(callee);
        return new ExplicitCallExpr(function, arguments);
    }
    if (ComponentRef* ref = asComponentRef(callee)) {
        Node* member = ref->member();
        if (isOneOf(member, {NodeKind::NamedFunctionDecl, NodeKind::UnresolvedFunctionDecl}))
            return new ExplicitCallExpr(ref, arguments);
        if (isOneOf(member, {NodeKind::UnresolvedFieldDecl, NodeKind::FieldDecl})) {
            Node* qualifier = ref->qualifier();
            // In "A.f()" with A still unknown, a source found for A makes it a class, so the left
            // side becomes a type placeholder.
            if (isOneOf(qualifier, {NodeKind::UnresolvedFieldDecl}) &&
                sourceSearch(qualifier->getID())) {
                ref->setLeft(new UnresolvedUserType(qualifier->getID(), owner_));
            }
            // The function takes the member's name and its place before the placeholder is freed
            // below.
            ref->setRight(new UnresolvedFunctionDecl(member->getID()));
            if (member->kind() == NodeKind::UnresolvedFieldDecl)
                release(member);
            return new ExplicitCallExpr(ref, arguments);
        }
    }
    warning("Unexpected lhs of call expression");
    return nullptr;
}

void JavaParser::qualifiedCreation(Node* outer, Node* inner) {
    NewExpr* outerNew = asNewExpr(outer);
    NewExpr* innerNew = asNewExpr(inner);
    // Both sides must be creations, as in "new A().new B()"; in any other form the inner type is
    // left as it is.
    if (outerNew == nullptr || innerNew == nullptr)
        return;
    RemoteUserType* outerType = asRemoteUserType(outerNew->type());
    UnresolvedUserType* innerType = asUnresolvedUserType(innerNew->type());
    if (outerType == nullptr || innerType == nullptr || outerType->package() == nullptr)
        return;
    FirstMatchClient client;
    // The inner name is looked up in the package of the outer class, which came from a class file.
    // When nothing is found, the placeholder stays.
    outerType->package()->lookup(innerType->name(), client);
    if (client.result() != nullptr) {
        release(innerType);
        innerNew->setType(asRemoteUserType(client.result()));
    }
}
