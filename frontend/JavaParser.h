// The parser of one Java source file. It owns the lexer and the file's
// symbol table, runs the generated LALR(1) tables of the grammar, and its
// operations are what the grammar actions call: they build the nodes of the
// tree, bind names through the symbol table, attach javadoc comments and
// report the actions' warnings.
//
// The state the actions share (the modifiers collected so far, the type of
// the declaration in progress, the brackets after a declarator name, the
// class being declared, its super declaration, the anonymous classes waiting
// to join a member list) belongs to one declaration in one class body: it is
// saved when a class body or a variable initializer starts and restored when
// it ends, so nothing declared inside changes the declaration around it.
#pragma once

#include "frontend/InputStream.h"
#include "frontend/JavaLexer.h"
#include "frontend/javanode.h"
#include "semantic/JavaModifiers.h"
#include "semantic/SymbolTable.h"

#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

class Dictionary;
class ImportDictionary;
class JavaMessageStrategy;
class ParserEngine;

// A list under construction: its first and last cells, so that appending
// costs the same at any length. Trivial, so that it can travel on the parser
// stacks.
template <class Cell>
struct ListChain {
    Cell* head;
    Cell* tail;
};

// A new list of one cell holding the item.
template <class Cell, class Item>
ListChain<Cell> chainOf(Item* item) {
    Cell* cell = new Cell(item);
    return {cell, cell};
}

// The list with a new cell holding the item at its end.
template <class Cell, class Item>
ListChain<Cell> chainWith(ListChain<Cell> list, Item* item) {
    Cell* cell = new Cell(item);
    if (list.head == nullptr)
        return {cell, cell};
    list.tail->setNext(cell);
    return {list.head, cell};
}

// The second list linked after the first.
template <class Cell>
ListChain<Cell> chainJoin(ListChain<Cell> first, ListChain<Cell> second) {
    if (first.head == nullptr)
        return second;
    if (second.head == nullptr)
        return first;
    first.tail->setNext(second.head);
    return {first.head, second.tail};
}

class JavaParser : public LexerOwner {
public:
    explicit JavaParser(ParserEngine& engine);
    JavaParser(const JavaParser&) = delete;
    JavaParser& operator=(const JavaParser&) = delete;
    virtual ~JavaParser();

    // Parses the file; true exactly when the channel has counted no error
    // in this run. A syntax error leaves the file without a root.
    bool parse(const std::string& fileName);

    // The compilation unit's list; none before a parse, after a syntax
    // error, and after takeRoot.
    Node* root() const { return root_; }
    // Hands over the root, the import dictionary and the dictionary of the
    // file's classes; the parser keeps none of them.
    Node* takeRoot();
    ImportDictionary* takeImports();
    Dictionary* takeUserClasses();

    SymbolTable& symbols() { return symbols_; }
    ParserEngine& engine() { return *engine_; }
    int lineNumber() const { return lexer_.lineNumber(); }
    std::string fileName() const { return fileName_; }

    // An error-flagged parser message through the channel.
    void error(const std::string& text) override;
    void error(std::ostringstream& text);
    // A warning-flagged parser message, only while parser warnings are on.
    void warning(const std::string& text) override;
    void warning(std::ostringstream& text);
    // A warning-flagged parser message, whatever parserWarnings says.
    void warningAlways(const std::string& text);

    const char16_t* tokenText() const { return lexer_.tokenText(); }
    void pushLine(int line) { lineStack_.push_back(line); }
    int popLine();
    SourceInfo here() const { return SourceInfo(sourceName_, lineNumber()); }
    SourceInfo poppedPosition() { return SourceInfo(sourceName_, popLine()); }

    // The super declaration of the class being declared, made on first use.
    SuperDecl* superDeclFor(UserType* cls);
    void forgetSuperDecl() { superDecl_ = nullptr; }
    // The type wrapped n times in an array type without dimension.
    static Type* makeArrayType(Type* type, int n);
    // No superclass means class Object, except for java.lang.Object itself.
    void setSuperclass(LocalClass* cls, ReferenceType* superclass);
    // Gives the comment to every field, method and constructor of the list.
    static void attachDocComment(NodeList* members, DocNode* comment);
    static Node* integerLiteral(const char16_t* text, int base);
    char16_t escapeValue(const char16_t* text) { return lexer_.escapeValue(text); }

    // ---- names and types at parse time
    PackageDecl* packageDecl(Node* name);
    bool sourceSearch(Identifier* name);
    Type* typeContext(Node* node);
    Node* declarationContext(Node* node);
    Node* qualifiedTypeName(ComponentRef* ref);
    Node* memberReference(Node* qualifier, Identifier* name);
    Node* packageMember(Node* qualifier, PackageDecl* package, Identifier* name);
    // The same without the warning: none when the package has no such member.
    Node* findPackageMember(Node* qualifier, PackageDecl* package, Identifier* name);
    Node* valueMember(Node* qualifier, TypedDecl* variable, Identifier* name);
    Node* callExpression(Node* callee, Node* arguments);
    void qualifiedCreation(Node* outer, Node* inner);
    // name: identifier, and name: name '.' identifier.
    Node* simpleName(Identifier* name);
    Node* qualifiedName(Node* qualifier, Identifier* name);

    // ---- the grammar actions
    int nextToken();
    void syntaxError(const char* message);
    // The parser's stack: at most stackLimit entries, derived from the
    // thread's stack (deeper nesting is abandoned as too deep); growth that
    // finds no memory is a stack overflow.
    long stackLimit() const { return stackLimit_; }
    void* allocateStack(std::size_t bytes);

    void compilationUnit(ListChain<NodeList> imports, ListChain<NodeList> types, Node* package);
    Node* packageDeclaration(Node* name);
    Node* singleTypeImport(Node* name);
    Node* onDemandImport(Node* name);

    Node* beginClass(Identifier* name, Type* superclass, UserTypeList* interfaces);
    Node* endClass(Node* members);
    Node* beginInterface(Identifier* name, UserTypeList* interfaces);
    Node* endInterface(Node* members);
    ReferenceType* superType(Type* type);
    ListChain<UserTypeList> typeListWith(ListChain<UserTypeList> list, Type* type);
    // The body of a class or interface: it opens the scope and saves the
    // declaration state around it.
    void beginClassBody(UserType* owner);
    Node* endClassBody(ListChain<NodeList> members);
    ListChain<NodeList> addMember(ListChain<NodeList> members, ListChain<NodeList> member);
    ListChain<NodeList> member(DocNode* comment, ListChain<NodeList> declaration);

    void addModifier(JavaModifiers::Modifier flag) { modifiers_.add(flag); }
    void clearModifiers() { modifiers_ = JavaModifiers(); }
    ListChain<NodeList> declarators(ListChain<NodeList> list, Node* declarator);
    void addBracket() { ++extraDims_; }
    Identifier* identifier() { return Identifier::intern(tokenText()); }
    // A declarator without initializer; with one, beginInitializer builds
    // it and endInitializer completes it.
    Node* declarator(Identifier* name);
    Node* beginInitializer(Identifier* name);
    Node* endInitializer(Node* declarator, Node* initializer);

    void beginMethodBody();
    Type* returnType();
    Node* methodHeader(Identifier* name, Type* returnType, NodeList* parameters);
    Node* addReturnBracket(Node* method);
    Node* endMethod(Node* method, UserTypeList* exceptions, Node* body);
    Node* parameter(Node* declarator, bool isFinal);
    void beginConstructorHeader();
    Node* constructorHeader(Identifier* name, NodeList* parameters);
    Node* endConstructor(Node* constructor, UserTypeList* exceptions, Node* body);
    Node* constructorBody(Node* call, StmtList* statements);
    void beginStaticInitializer();
    Node* staticInitializer(Node* block);

    DocNode* setPendingDoc(DocNode* comment);
    DocNode* docComment(DocStringNode* text, DocTagList* tags);
    DocStringNode* docText();
    static DocStringNode* joinDocTexts(DocStringNode* first, DocStringNode* second);
    void setTagWord();
    DocTagNode* docTag(DocStringNode* text);

    void beginBlock();
    Node* endBlock(StmtList* statements);
    Node* classStatement(Node* cls);
    Node* localVariables(ListChain<NodeList> declarators);
    Node* labeled(Identifier* label, Node* statement);
    Node* switchBody(ListChain<StmtList> groups, Node* lastLabels);
    Node* switchBlock(StmtList* statements);

    Node* unaryPlus(Node* operand);
    Node* negate(Node* operand);
    // None when the target names no type: the file is then abandoned.
    Node* cast(Node* operand, Node* target, int dims);
    Node* floatLiteral();
    Node* charLiteral();
    Node* stringLiteral();
    Node* superName(Node* superDecl);
    Node* classLiteral(Node* type);
    Node* thisOf(Node* name);
    Node* superOf(Node* name);
    Node* thisDecl();
    Node* superDecl();
    Node* arrayAccess(Node* array, Node* index);
    Node* nameCall(Node* name, Node* arguments);
    Node* creations(Node* outer, Node* inner);
    Node* beginAnonymousClass(Type* created);
    Node* endAnonymousClass(Node* cls, Node* arguments, Node* body);
    Node* arrayCreation(Type* type, NodeList* dimensions, int dims);
    Type* typeOf(Type* type, int dims);

private:
    // What a class body saves of the declaration it stands in.
    struct BodyState {
        SuperDecl* superDecl;
        ListChain<NodeList> pendingMembers;
        JavaModifiers modifiers;
        Type* currentType;
        int extraDims;
        UserType* owner;
    };
    // What a variable initializer saves of its declaration.
    struct DeclarationState {
        JavaModifiers modifiers;
        Type* currentType;
        int extraDims;
    };

    Node* makeDeclarator(Identifier* name);
    void noteImportNotLocated();
    bool isOnSuperChain(Identifier* name);
    Node* newScopedType(Node* outer, Type* inner);
    void release(Node* node);

    JavaMessageStrategy* messages_;
    ParserEngine* engine_;
    JavaLexer lexer_;
    SymbolTable symbols_;
    Node* root_ = nullptr;
    SuperDecl* superDecl_ = nullptr;
    std::string fileName_;
    // The same as every position of the file holds it.
    SourceFileName sourceName_ = SourceFileName(std::string());
    // The directory of the file, made at the first source search.
    std::string fileDirectory_;
    long stackLimit_;
    bool stackAllocationFailed_ = false;
    DocNode* pendingDoc_ = nullptr;
    std::vector<bool> bodyKinds_;
    std::vector<int> lineStack_;
    JavaModifiers modifiers_;
    Type* currentType_ = nullptr;
    LocalClass* currentClass_ = nullptr;
    LocalInterface* currentInterface_ = nullptr;
    ListChain<NodeList> pendingMembers_ = {nullptr, nullptr};
    PackageDecl* currentPackage_ = nullptr;
    int extraDims_ = 0;

    // The class or interface whose body is innermost: the owner of the
    // members declared in it.
    UserType* owner_ = nullptr;
    std::vector<BodyState> bodyStates_;
    std::vector<DeclarationState> declarationStates_;
    // Per block: whether it pushed a body kind (a block that is a class
    // member, an instance initializer).
    std::vector<bool> blockKinds_;
    // Names of anonymous classes declared where no class is current.
    int classlessAnonymous_ = 0;
    // The tag word of the documentation tag being read.
    std::string tagWord_;
    // The length of the text of the last documentation-comment end.
    size_t docEndLength_ = 0;
    // Whether a documentation comment after the last token is one the
    // grammar can take.
    bool docCommentMayFollow() const;
    void noteLabelToken(int code);
    // The last token handed to the grammar; 0 before the first.
    int lastToken_ = 0;
    // Between "case" or "default" and its ':', and the '?' met there that
    // still wait for their ':'.
    bool inCaseLabel_ = false;
    int openConditionals_ = 0;
    // The last token was the ':' of a case label.
    bool caseLabelEnded_ = false;
    // Placeholders made for a simple name that named a class of the current
    // class's super chain, and the class each displaced.
    std::unordered_map<Node*, Node*> displaced_;
};
