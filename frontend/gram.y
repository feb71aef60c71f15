/* The grammar of Java 1.1 source files. The actions are short and call the
   operations of JavaParser. Marker nonterminals (names ending in Mark) are
   empty rules whose actions run at their point in the enclosing rule; they
   read the values left of them on the stack as $<tag>0, $<tag>-1 and so on.

   An action that needs the text of an identifier or a literal reads the
   lexer's current token text while it reduces the rule that ends in that
   token: those states reduce by default, before the next token is read.
   A rule's value starts as the value of its first symbol. */

%require "3.8"
%define api.prefix {javayy}
%define api.pure full
%define lr.type lalr
%define parse.error simple
/* The 10 shift/reduce conflicts (bison --report=state lists them), each
   resolved by shifting, which is what the grammar means:
   - 6 on ';': a run of stray semicolons after a documentation comment, the
     package declaration, a single-type or an on-demand import, a class or an
     interface declaration is taken into that item's semicolonsOpt rather
     than ending it as an empty type declaration;
   - 3 on DOC_START: a documentation comment after a block statement, or
     after another comment, joins the comments that follow the statement;
   - 1 on ELSE: the dangling else belongs to the innermost if. */
%expect 10
%parse-param {JavaParser& parser}
%lex-param {JavaParser& parser}

%code requires {
#include "frontend/JavaParser.h"
}

%code {
#include "frontend/JavaLexer.h"

// Deep nesting needs deep stacks; they grow while the value type is trivial,
// up to the limit that the thread's stack sets for the later walks.
#define YYINITDEPTH 500
#define YYMAXDEPTH (parser.stackLimit())
#define YYMALLOC(bytes) (parser.allocateStack(bytes))
#define YYFREE std::free

namespace {

int javayylex(JAVAYYSTYPE*, JavaParser& parser) {
    return parser.nextToken();
}

void javayyerror(JavaParser& parser, const char* message) {
    parser.syntaxError(message);
}

} // namespace
}

%union {
    Node* node;
    Type* type;
    Identifier* id;
    int count;
    Label* label;
    NodeLink* labels;
    ListChain<NodeList> nodes;
    ListChain<StmtList> stmts;
    ListChain<UserTypeList> types;
    ListChain<InitializerList> inits;
    ListChain<DocTagList> tags;
    DocStringNode* text;
    DocTagNode* tag;
    DocNode* doc;
}

%token BREAK 257 BYVALUE 258 CASE 259 CATCH 261 CLASS 262 CONST 263 CONTINUE 264
%token DEFAULT 265 DO 266 ELSE 267 EXTENDS 268 FINALLY 269 FOR 270 GOTO 273 IF 274
%token IMPLEMENTS 275 IMPORT 276 INNER 277 INSTANCEOF 278 INTERFACE 279 NEW 280
%token NULL_ 281 OUTER 283 PACKAGE 284 RETURN 286 SUPER 287 SWITCH 288 THIS 289
%token THROW 290 THROWS 291 TRY 292 WHILE 293
%token BRACKETS 294 INCREMENT 295 DECREMENT 296 AND_AND 297 OR_OR 298 EQUAL 299
%token NOT_EQUAL 300 GREATER 301 LESS 302 LESS_EQUAL 303 GREATER_EQUAL 304
%token ADD_ASSIGN 305 SUB_ASSIGN 306 MUL_ASSIGN 307 DIV_ASSIGN 308 AND_ASSIGN 309
%token OR_ASSIGN 310 XOR_ASSIGN 311 MOD_ASSIGN 312 SHL_ASSIGN 313 SHR_ASSIGN 314
%token USHR_ASSIGN 315 SHL 316 SHR 317 USHR 318
%token IDENTIFIER 319 DECIMAL_LITERAL 320 HEX_LITERAL 321 FLOAT_LITERAL 322
%token OCTAL_LITERAL 323 CHAR_LITERAL 324 STRING_LITERAL 325 TRUE 326 FALSE 327
%token BOOLEAN 328 BYTE 329 CHAR 330 DOUBLE 331 FLOAT 332 INT 333 LONG 334 SHORT 335
%token VOID 336
%token PUBLIC 337 PROTECTED 338 PRIVATE 339 STATIC 340 ABSTRACT 341 FINAL 342
%token NATIVE 343 SYNCHRONIZED 344 TRANSIENT 345 VOLATILE 346
%token DOC_START 347 DOC_END 348 DOC_TAG 349 DOC_TEXT 350

%type <node> packageDeclarationOpt importDeclaration singleTypeImport onDemandImport
%type <node> typeDeclaration classDeclaration classHeaderMark classBody
%type <node> interfaceDeclaration interfaceHeaderMark interfaceBody
%type <node> variableDeclarator initializerStartMark variableInitializer arrayInitializer
%type <node> methodDeclaration methodDeclarator methodBody formalParameter
%type <node> constructorDeclaration constructorDeclarator constructorBody
%type <node> staticInitializer instanceInitializer
%type <node> block blockStatement localVariableDeclaration statement labeledStatement
%type <node> statementExpression selectionStatement iterationStatement forInit
%type <node> expressionOpt forUpdateOpt jumpStatement guardingStatement catchClause
%type <node> finallyClause switchBlock switchGroup switchLabelsOpt explicitConstructorCall
%type <node> expression constantExpression assignmentExpression assignment
%type <node> conditionalExpression conditionalOrExpression conditionalAndExpression
%type <node> orExpression xorExpression andExpression equalityExpression
%type <node> relationalExpression shiftExpression additiveExpression
%type <node> multiplicativeExpression unaryExpression preIncrement preDecrement
%type <node> unaryNotPlusMinus postfixExpression postIncrement postDecrement
%type <node> castExpression primary primaryValue primaryName thisWord superWord
%type <node> fieldAccess arrayAccess methodInvocation argumentsOpt creations creation
%type <node> anonymousClassMark qualifiedCreation innerCreation dimExpr name
%type <type> superOpt parametersStartMark type typeName primitiveType
%type <id> identifier declaratorName identifierOpt
%type <count> dimsOpt dims
%type <label> switchLabel
%type <labels> switchLabels
%type <nodes> importDeclarations typeDeclarations classBodyDeclarations classMember
%type <nodes> classBodyDeclaration fieldDeclaration variableDeclarators
%type <nodes> formalParametersOpt formalParameterList statementExpressionList
%type <nodes> argumentList dimExprs
%type <stmts> blockStatementsOpt blockStatements catches switchGroups
%type <types> interfacesOpt typeList extendsInterfacesOpt throwsOpt
%type <inits> variableInitializers
%type <tags> docTagsOpt docTags
%type <text> docTextsOpt docTexts docText
%type <tag> docTag
%type <doc> docCommentsOpt docComments docComment

%start compilationUnit

%%

/* ---------------------------------------------------------------- files */

compilationUnit
    : docCommentsOpt packageDeclarationOpt importDeclarations typeDeclarations
        { parser.compilationUnit($3, $4, $2); }
    ;

semicolonsOpt
    : %empty
    | semicolonsOpt ';'
    ;

packageDeclarationOpt
    : %empty                                  { $$ = nullptr; }
    | PACKAGE packageStartMark name semicolonsOpt docCommentsOpt
        { $$ = parser.packageDeclaration($3); }
    ;

packageStartMark
    : %empty                                  { parser.pushLine(parser.lineNumber()); }
    ;

importDeclarations
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | importDeclarations importDeclaration    { $$ = chainWith($1, $2); }
    ;

importDeclaration
    : singleTypeImport semicolonsOpt docCommentsOpt { $$ = $1; }
    | onDemandImport semicolonsOpt docCommentsOpt   { $$ = $1; }
    ;

singleTypeImport
    : IMPORT name ';'                         { $$ = parser.singleTypeImport($2); }
    ;

onDemandImport
    : IMPORT name '.' '*' ';'                 { $$ = parser.onDemandImport($2); }
    ;

typeDeclarations
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | typeDeclarations typeDeclaration        { $$ = $2 ? chainWith($1, $2) : $1; }
    ;

typeDeclaration
    : classDeclaration semicolonsOpt docCommentsOpt     { $$ = $1; }
    | interfaceDeclaration semicolonsOpt docCommentsOpt { $$ = $1; }
    | ';'                                               { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------- classes */

classDeclaration
    : modifiersOpt CLASS identifier superOpt interfacesOpt classHeaderMark classBody
        { $$ = parser.endClass($7); }
    ;

classHeaderMark
    : %empty              { $$ = parser.beginClass($<id>-2, $<type>-1, $<types>0.head); }
    ;

superOpt
    : %empty                                  { $$ = nullptr; }
    | EXTENDS typeName                        { $$ = parser.superType($2); }
    ;

interfacesOpt
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | IMPLEMENTS typeList                     { $$ = $2; }
    ;

typeList
    : typeName                                { $$ = parser.typeListWith({nullptr, nullptr}, $1); }
    | typeList ',' typeName                   { $$ = parser.typeListWith($1, $3); }
    ;

classBody
    : '{' classBodyStartMark classBodyDeclarations docCommentsOpt '}'
        { $$ = parser.endClassBody($3); }
    ;

classBodyStartMark
    : %empty                  { parser.beginClassBody(parser.symbols().currentClass()); }
    ;

classBodyDeclarations
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | classBodyDeclarations classMember       { $$ = parser.addMember($1, $2); }
    ;

classMember
    : docCommentsOpt classBodyDeclaration     { $$ = parser.member($1, $2); }
    ;

classBodyDeclaration
    : fieldDeclaration                        { $$ = $1; }
    | methodDeclaration                       { $$ = chainOf<NodeList>($1); }
    | constructorDeclaration                  { $$ = chainOf<NodeList>($1); }
    | staticInitializer                       { $$ = chainOf<NodeList>($1); }
    | instanceInitializer                     { $$ = chainOf<NodeList>($1); }
    | classDeclaration                        { $$ = chainOf<NodeList>($1); }
    | interfaceDeclaration                    { $$ = chainOf<NodeList>($1); }
    | ';'                                     { $$ = {nullptr, nullptr}; }
    ;

/* ---------------------------------------------------------------- interfaces */

interfaceDeclaration
    : modifiersOpt INTERFACE identifier extendsInterfacesOpt interfaceHeaderMark interfaceBody
        { $$ = parser.endInterface($6); }
    ;

interfaceHeaderMark
    : %empty                          { $$ = parser.beginInterface($<id>-1, $<types>0.head); }
    ;

extendsInterfacesOpt
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | EXTENDS typeList                        { $$ = $2; }
    ;

interfaceBody
    : '{' interfaceBodyStartMark classBodyDeclarations docCommentsOpt '}'
        { $$ = parser.endClassBody($3); }
    ;

interfaceBodyStartMark
    : %empty                  { parser.beginClassBody(parser.symbols().currentFunction()); }
    ;

/* ---------------------------------------------------------------- fields */

fieldDeclaration
    : modifiersOpt type variableDeclarators ';'
        { parser.clearModifiers(); $$ = $3; }
    ;

variableDeclarators
    : variableDeclarator                      { $$ = parser.declarators({nullptr, nullptr}, $1); }
    | variableDeclarators ',' variableDeclarator { $$ = parser.declarators($1, $3); }
    ;

variableDeclarator
    : declaratorName                          { $$ = parser.declarator($1); }
    | declaratorName initializerStartMark '=' docCommentsOpt variableInitializer
        { $$ = parser.endInitializer($2, $5); }
    ;

initializerStartMark
    : %empty                                  { $$ = parser.beginInitializer($<id>0); }
    ;

declaratorName
    : identifier                              { $$ = $1; }
    | declaratorName BRACKETS                 { parser.addBracket(); $$ = $1; }
    ;

identifier
    : IDENTIFIER                              { $$ = parser.identifier(); }
    ;

variableInitializer
    : expression                              { $$ = $1; }
    | arrayInitializer                        { $$ = $1; }
    ;

arrayInitializer
    : '{' '}'                                 { $$ = new InitializerList(nullptr); }
    | '{' variableInitializers '}'            { $$ = $2.head; }
    | '{' variableInitializers ',' '}'        { $$ = $2.head; }
    ;

variableInitializers
    : variableInitializer                     { $$ = chainOf<InitializerList>($1); }
    | variableInitializers ',' variableInitializer { $$ = chainWith($1, $3); }
    ;

/* ---------------------------------------------------------------- methods */

methodDeclaration
    : modifiersOpt type methodDeclarator throwsOpt methodHeaderMark methodBody
        { $$ = parser.endMethod($3, $4.head, $6); }
    ;

methodHeaderMark
    : %empty                                  { parser.beginMethodBody(); }
    ;

methodDeclarator
    : declaratorName methodNameMark parametersStartMark '(' formalParametersOpt ')'
        { $$ = parser.methodHeader($1, $3, $5.head); }
    | methodDeclarator BRACKETS               { $$ = parser.addReturnBracket($1); }
    ;

methodNameMark
    : %empty
    ;

parametersStartMark
    : %empty                                  { $$ = parser.returnType(); }
    ;

throwsOpt
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | THROWS typeList                         { $$ = $2; }
    ;

methodBody
    : '{' blockStatementsOpt '}'              { $$ = new BlockStmt($2.head, parser.here()); }
    | ';'                                     { $$ = nullptr; }
    ;

formalParametersOpt
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | formalParameterList                     { $$ = $1; }
    ;

formalParameterList
    : formalParameter                         { $$ = chainOf<NodeList>($1); }
    | formalParametersOpt ',' formalParameter { $$ = chainWith($1, $3); }
    ;

formalParameter
    : type variableDeclarator                 { $$ = parser.parameter($2, false); }
    | FINAL type variableDeclarator           { $$ = parser.parameter($3, true); }
    ;

/* ---------------------------------------------------------------- constructors */

constructorDeclaration
    : modifiersOpt constructorDeclarator throwsOpt constructorHeaderMark constructorBody
        { $$ = parser.endConstructor($2, $3.head, $5); }
    ;

constructorHeaderMark
    : %empty                                  { parser.beginMethodBody(); }
    ;

constructorDeclarator
    : identifier constructorNameMark '(' formalParametersOpt ')'
        { if (!($$ = parser.constructorHeader($1, $4.head))) YYABORT; }
    ;

constructorNameMark
    : %empty                                  { parser.beginConstructorHeader(); }
    ;

constructorBody
    : '{' blockStatementsOpt '}'              { $$ = parser.constructorBody(nullptr, $2.head); }
    | '{' explicitConstructorCall blockStatementsOpt '}'
        { $$ = parser.constructorBody($2, $3.head); }
    ;

/* ---------------------------------------------------------------- initializers */

staticInitializer
    : STATIC staticInitializerStartMark block { $$ = parser.staticInitializer($3); }
    ;

staticInitializerStartMark
    : %empty                                  { parser.beginStaticInitializer(); }
    ;

instanceInitializer
    : block                                   { $$ = $1; }
    ;

/* ---------------------------------------------------------------- modifiers */

modifiersOpt
    : %empty
    | modifiers
    ;

modifiers
    : modifier
    | modifiers modifier
    ;

modifier
    : PUBLIC                                  { parser.addModifier(JavaModifiers::Public); }
    | PROTECTED                               { parser.addModifier(JavaModifiers::Protected); }
    | PRIVATE                                 { parser.addModifier(JavaModifiers::Private); }
    | STATIC                                  { parser.addModifier(JavaModifiers::Static); }
    | ABSTRACT                                { parser.addModifier(JavaModifiers::Abstract); }
    | FINAL                                   { parser.addModifier(JavaModifiers::Final); }
    | NATIVE                                  { parser.addModifier(JavaModifiers::Native); }
    | SYNCHRONIZED                            { parser.addModifier(JavaModifiers::Synchronized); }
    | TRANSIENT                               { parser.addModifier(JavaModifiers::Transient); }
    | VOLATILE                                { parser.addModifier(JavaModifiers::Volatile); }
    ;

/* ---------------------------------------------------------------- documentation comments */

docCommentsOpt
    : %empty                                  { $$ = parser.setPendingDoc(nullptr); }
    | docComments                             { $$ = parser.setPendingDoc($1); }
    ;

docComments
    : docComment                              { $$ = $1; }
    | docComments docComment                  { $$ = $2; }
    ;

docComment
    : DOC_START docTextsOpt docTagsOpt DOC_END semicolonsOpt
        { $$ = parser.docComment($2, $3.head); }
    ;

docTextsOpt
    : %empty                                  { $$ = nullptr; }
    | docTexts                                { $$ = $1; }
    ;

docTexts
    : docText                                 { $$ = $1; }
    | docTexts docText                        { $$ = JavaParser::joinDocTexts($1, $2); }
    ;

docText
    : DOC_TEXT                                { $$ = parser.docText(); }
    ;

docTagsOpt
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | docTags                                 { $$ = $1; }
    ;

docTags
    : docTag                                  { $$ = chainOf<DocTagList>($1); }
    | docTags docTag                          { $$ = chainWith($1, $2); }
    ;

docTag
    : docTagName docTagStartMark docTextsOpt  { $$ = parser.docTag($3); }
    ;

docTagStartMark
    : %empty                                  { parser.pushLine(parser.lineNumber()); }
    ;

docTagName
    : DOC_TAG                                 { parser.setTagWord(); }
    ;

/* ---------------------------------------------------------------- blocks */

block
    : '{' blockStartMark blockStatementsOpt '}' { $$ = parser.endBlock($3.head); }
    ;

blockStartMark
    : %empty                                  { parser.beginBlock(); }
    ;

blockStatementsOpt
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | blockStatements                         { $$ = $1; }
    ;

blockStatements
    : blockStatement docCommentsOpt           { $$ = chainOf<StmtList>($1); }
    | blockStatements blockStatement docCommentsOpt { $$ = chainWith($1, $2); }
    ;

blockStatement
    : FINAL finalMark localVariableDeclaration { parser.clearModifiers(); $$ = $3; }
    | localVariableDeclaration                { $$ = $1; }
    | statement                               { $$ = $1; }
    | docComment                              { $$ = $1; }
    | classDeclaration                        { $$ = parser.classStatement($1); }
    ;

finalMark
    : %empty                                  { parser.addModifier(JavaModifiers::Final); }
    ;

localVariableDeclaration
    : type variableDeclarators ';'            { $$ = parser.localVariables($2); }
    ;

/* ---------------------------------------------------------------- statements */

statement
    : ';'                                     { $$ = new CompoundStmt(nullptr, parser.here()); }
    | labeledStatement                        { $$ = $1; }
    | selectionStatement                      { $$ = $1; }
    | iterationStatement                      { $$ = $1; }
    | jumpStatement                           { $$ = $1; }
    | guardingStatement                       { $$ = $1; }
    | block                                   { $$ = $1; }
    | statementExpression ';'                 { $$ = $1; }
    ;

labeledStatement
    : identifier ':' labelMark statement      { $$ = parser.labeled($1, $4); }
    ;

labelMark
    : %empty                                  { parser.pushLine(parser.lineNumber()); }
    ;

statementExpression
    : assignment                              { $$ = new CompoundStmt($1, parser.here()); }
    | preIncrement                            { $$ = new CompoundStmt($1, parser.here()); }
    | preDecrement                            { $$ = new CompoundStmt($1, parser.here()); }
    | postIncrement                           { $$ = new CompoundStmt($1, parser.here()); }
    | postDecrement                           { $$ = new CompoundStmt($1, parser.here()); }
    | methodInvocation                        { $$ = new CompoundStmt($1, parser.here()); }
    | creations                               { $$ = new CompoundStmt($1, parser.here()); }
    | qualifiedCreation                       { $$ = new CompoundStmt($1, parser.here()); }
    ;

statementExpressionList
    : statementExpression                     { $$ = chainOf<NodeList>($1); }
    | statementExpressionList ',' statementExpression { $$ = chainWith($1, $3); }
    ;

ifWord      : IF        { parser.pushLine(parser.lineNumber()); } ;
switchWord  : SWITCH    { parser.pushLine(parser.lineNumber()); } ;
whileWord   : WHILE     { parser.pushLine(parser.lineNumber()); } ;
doWord      : DO        { parser.pushLine(parser.lineNumber()); } ;
forWord     : FOR       { parser.pushLine(parser.lineNumber()); } ;
catchWord   : CATCH     { parser.pushLine(parser.lineNumber()); } ;
finallyWord : FINALLY   { parser.pushLine(parser.lineNumber()); } ;

selectionStatement
    : ifWord '(' expression ')' statement
        { $$ = new IfStmt($3, asStmt($5), nullptr, parser.poppedPosition()); }
    | ifWord '(' expression ')' statement ELSE statement
        { $$ = new IfStmt($3, asStmt($5), asStmt($7), parser.poppedPosition()); }
    | switchWord '(' expression ')' switchBlock
        { $$ = new SwitchStmt($3, asStmt($5), parser.poppedPosition()); }
    ;

iterationStatement
    : whileWord '(' expression ')' statement
        { $$ = new WhileStmt($3, asStmt($5), parser.poppedPosition()); }
    | doWord statement WHILE '(' expression ')' ';'
        { $$ = new DoWhileStmt(asStmt($2), $5, parser.poppedPosition()); }
    | forWord '(' forInit expressionOpt ';' forUpdateOpt ')' statement
        { $$ = new ForStmt($3, $4, $6, asStmt($8), parser.poppedPosition()); }
    ;

forInit
    : ';'                                     { $$ = new CompoundStmt(nullptr, parser.here()); }
    | statementExpressionList ';'             { $$ = $1.head; }
    | FINAL localVariableDeclaration          { $$ = $2; }
    | localVariableDeclaration                { $$ = $1; }
    ;

expressionOpt
    : %empty                                  { $$ = nullptr; }
    | expression                              { $$ = $1; }
    ;

forUpdateOpt
    : %empty                                  { $$ = nullptr; }
    | statementExpressionList                 { $$ = $1.head; }
    ;

jumpStatement
    : BREAK identifierOpt ';'                 { $$ = new BreakStmt($2, parser.here()); }
    | CONTINUE identifierOpt ';'              { $$ = new ContinueStmt($2, parser.here()); }
    | RETURN expressionOpt ';'                { $$ = new ReturnStmt($2, parser.here()); }
    | THROW expression ';'                    { $$ = new ThrowStmt($2, parser.here()); }
    ;

identifierOpt
    : %empty                                  { $$ = nullptr; }
    | identifier                              { $$ = $1; }
    ;

guardingStatement
    : SYNCHRONIZED '(' expression ')' statement
        { $$ = new SynchronizedStmt($3, asStmt($5), parser.here()); }
    | TRY block finallyClause
        { $$ = new TryBlockStmt(static_cast<BlockStmt*>($2), nullptr, asFinallyStmt($3), parser.here()); }
    | TRY block catches
        { $$ = new TryBlockStmt(static_cast<BlockStmt*>($2), $3.head, nullptr, parser.here()); }
    | TRY block catches finallyClause
        { $$ = new TryBlockStmt(static_cast<BlockStmt*>($2), $3.head, asFinallyStmt($4), parser.here()); }
    ;

catches
    : catchClause                             { $$ = chainOf<StmtList>($1); }
    | catches catchClause                     { $$ = chainWith($1, $2); }
    ;

catchClause
    : catchWord '(' formalParameter ')' block
        { $$ = new CatchStmt(asParmDecl($3), static_cast<BlockStmt*>($5), parser.poppedPosition()); }
    | catchWord '(' formalParameter ')' ';'
        { $$ = new CatchStmt(asParmDecl($3), nullptr, parser.poppedPosition()); }
    ;

finallyClause
    : finallyWord block
        { $$ = new FinallyStmt(static_cast<BlockStmt*>($2), parser.poppedPosition()); }
    ;

/* ---------------------------------------------------------------- switch blocks */

switchBlock
    : '{' switchBlockStartMark switchGroups switchLabelsOpt '}'
        { $$ = parser.switchBody($3, $4); }
    | '{' switchBodyStartMark blockStatements '}'
        { $$ = parser.switchBlock($3.head); }
    ;

switchBlockStartMark
    : %empty                                  { parser.symbols().pushScope(); }
    ;

switchBodyStartMark
    : %empty                                  { parser.symbols().pushScope(); }
    ;

switchGroups
    : %empty                                  { $$ = {nullptr, nullptr}; }
    | switchGroups switchGroup                { $$ = chainWith($1, $2); }
    ;

switchGroup
    : switchLabels blockStatements
        { $$ = new SwitchLabelStmt($1, $2.head, parser.here()); }
    ;

switchLabelsOpt
    : %empty                                  { $$ = nullptr; }
    | switchLabels                            { $$ = new SwitchLabelStmt($1, nullptr, parser.here()); }
    ;

switchLabels
    : switchLabel                             { $$ = new NodeLink($1, nullptr); }
    | switchLabels switchLabel                { $$ = new NodeLink($2, $1); }
    ;

switchLabel
    : CASE constantExpression ':'             { $$ = new CaseLabel($2); }
    | DEFAULT ':'                             { $$ = new DefaultLabel(); }
    ;

explicitConstructorCall
    : thisWord '(' argumentsOpt ')' ';'
        { $$ = new CompoundStmt(new ThisCallExpr($1, $3), parser.here()); }
    | superWord '(' argumentsOpt ')' ';'
        { $$ = new CompoundStmt(new SuperCallExpr($1, $3), parser.here()); }
    | creations '.' superWord '(' argumentsOpt ')' ';'
        { $$ = new CompoundStmt(new ComponentRef($1, new SuperCallExpr($3, $5)), parser.here()); }
    | name '.' superWord '(' argumentsOpt ')' ';'
        { $$ = new CompoundStmt(new ComponentRef($1, new SuperCallExpr($3, $5)), parser.here()); }
    ;

/* ---------------------------------------------------------------- expressions */

expression
    : assignmentExpression                    { $$ = $1; }
    ;

constantExpression
    : expression                              { $$ = $1; }
    ;

assignmentExpression
    : conditionalExpression                   { $$ = $1; }
    | assignment                              { $$ = $1; }
    ;

assignment
    : unaryExpression '=' assignmentExpression         { $$ = new ModifyExpr($1, $3); }
    | unaryExpression ADD_ASSIGN assignmentExpression  { $$ = new PlusModifyExpr($1, $3); }
    | unaryExpression SUB_ASSIGN assignmentExpression  { $$ = new MinusModifyExpr($1, $3); }
    | unaryExpression MUL_ASSIGN assignmentExpression  { $$ = new MultModifyExpr($1, $3); }
    | unaryExpression DIV_ASSIGN assignmentExpression  { $$ = new DivModifyExpr($1, $3); }
    | unaryExpression AND_ASSIGN assignmentExpression  { $$ = new AndModifyExpr($1, $3); }
    | unaryExpression OR_ASSIGN assignmentExpression   { $$ = new IorModifyExpr($1, $3); }
    | unaryExpression XOR_ASSIGN assignmentExpression  { $$ = new XorModifyExpr($1, $3); }
    | unaryExpression MOD_ASSIGN assignmentExpression  { $$ = new ModModifyExpr($1, $3); }
    | unaryExpression SHL_ASSIGN assignmentExpression  { $$ = new LShiftModifyExpr($1, $3); }
    | unaryExpression SHR_ASSIGN assignmentExpression  { $$ = new RShiftModifyExpr($1, $3); }
    | unaryExpression USHR_ASSIGN assignmentExpression { $$ = new ZeroRShiftModifyExpr($1, $3); }
    ;

conditionalExpression
    : conditionalOrExpression                 { $$ = $1; }
    | conditionalOrExpression '?' expression ':' conditionalExpression
        { $$ = new CondExpr($1, $3, $5); }
    ;

conditionalOrExpression
    : conditionalAndExpression                { $$ = $1; }
    | conditionalOrExpression OR_OR conditionalAndExpression { $$ = new TruthOrExpr($1, $3); }
    ;

conditionalAndExpression
    : orExpression                            { $$ = $1; }
    | conditionalAndExpression AND_AND orExpression { $$ = new TruthAndExpr($1, $3); }
    ;

orExpression
    : xorExpression                           { $$ = $1; }
    | orExpression '|' xorExpression          { $$ = new BitIorExpr($1, $3); }
    ;

xorExpression
    : andExpression                           { $$ = $1; }
    | xorExpression '^' andExpression         { $$ = new BitXorExpr($1, $3); }
    ;

andExpression
    : equalityExpression                      { $$ = $1; }
    | andExpression '&' equalityExpression    { $$ = new BitAndExpr($1, $3); }
    ;

equalityExpression
    : relationalExpression                    { $$ = $1; }
    | equalityExpression EQUAL relationalExpression     { $$ = new EQExpr($1, $3); }
    | equalityExpression NOT_EQUAL relationalExpression { $$ = new NEExpr($1, $3); }
    ;

relationalExpression
    : shiftExpression                         { $$ = $1; }
    | relationalExpression GREATER shiftExpression       { $$ = new GTExpr($1, $3); }
    | relationalExpression LESS shiftExpression          { $$ = new LTExpr($1, $3); }
    | relationalExpression LESS_EQUAL shiftExpression    { $$ = new LEExpr($1, $3); }
    | relationalExpression GREATER_EQUAL shiftExpression { $$ = new GEExpr($1, $3); }
    | relationalExpression INSTANCEOF modifiersOpt type  { $$ = new InstanceOfExpr($1, $4); }
    ;

shiftExpression
    : additiveExpression                      { $$ = $1; }
    | shiftExpression SHL additiveExpression  { $$ = new LShiftExpr($1, $3); }
    | shiftExpression SHR additiveExpression  { $$ = new RShiftExpr($1, $3); }
    | shiftExpression USHR additiveExpression { $$ = new ZeroRShiftExpr($1, $3); }
    ;

additiveExpression
    : multiplicativeExpression                { $$ = $1; }
    | additiveExpression '+' multiplicativeExpression { $$ = new PlusExpr($1, $3); }
    | additiveExpression '-' multiplicativeExpression { $$ = new MinusExpr($1, $3); }
    ;

multiplicativeExpression
    : unaryExpression                         { $$ = $1; }
    | multiplicativeExpression '*' unaryExpression { $$ = new MultExpr($1, $3); }
    | multiplicativeExpression '/' unaryExpression { $$ = new DivExpr($1, $3); }
    | multiplicativeExpression '%' unaryExpression { $$ = new ModExpr($1, $3); }
    ;

unaryExpression
    : preIncrement                            { $$ = $1; }
    | preDecrement                            { $$ = $1; }
    | unaryNotPlusMinus                       { $$ = $1; }
    | '+' unaryExpression                     { $$ = parser.unaryPlus($2); }
    | '-' unaryExpression                     { $$ = parser.negate($2); }
    ;

preIncrement
    : INCREMENT primary                       { $$ = new PreIncrementExpr($2); }
    ;

preDecrement
    : DECREMENT primary                       { $$ = new PreDecrementExpr($2); }
    ;

unaryNotPlusMinus
    : postfixExpression                       { $$ = $1; }
    | castExpression                          { $$ = $1; }
    | '~' unaryExpression                     { $$ = new BitNotExpr($2); }
    | '!' unaryExpression                     { $$ = new TruthNotExpr($2); }
    ;

postfixExpression
    : primary                                 { $$ = $1; }
    | postIncrement                           { $$ = $1; }
    | postDecrement                           { $$ = $1; }
    ;

postIncrement
    : primary INCREMENT                       { $$ = new PostIncrementExpr($1); }
    ;

postDecrement
    : primary DECREMENT                       { $$ = new PostDecrementExpr($1); }
    ;

castExpression
    : '(' primitiveType ')' unaryExpression   { $$ = new CastExpr($4, $2); }
    | '(' expression ')' unaryNotPlusMinus
        { if (!($$ = parser.cast($4, $2, 0))) YYABORT; }
    | '(' typeName dims ')' unaryNotPlusMinus
        { $$ = new CastExpr($5, JavaParser::makeArrayType($2, $3)); }
    ;

/* ---------------------------------------------------------------- primaries */

primary
    : primaryName                             { $$ = $1; }
    | creations                               { $$ = $1; }
    | primaryValue                            { $$ = $1; }
    ;

primaryValue
    : DECIMAL_LITERAL         { $$ = JavaParser::integerLiteral(parser.tokenText(), 10); }
    | HEX_LITERAL             { $$ = JavaParser::integerLiteral(parser.tokenText(), 16); }
    | OCTAL_LITERAL           { $$ = JavaParser::integerLiteral(parser.tokenText(), 8); }
    | FLOAT_LITERAL           { $$ = parser.floatLiteral(); }
    | CHAR_LITERAL            { $$ = parser.charLiteral(); }
    | STRING_LITERAL          { $$ = parser.stringLiteral(); }
    | TRUE                    { $$ = BooleanConstant::theTrue; }
    | FALSE                   { $$ = BooleanConstant::theFalse; }
    | '(' expression ')'      { $$ = $2; }
    | arrayAccess             { $$ = $1; }
    | fieldAccess             { $$ = $1; }
    | methodInvocation        { $$ = $1; }
    | qualifiedCreation       { $$ = $1; }
    ;

primaryName
    : name                                    { $$ = $1; }
    | thisWord                                { $$ = $1; }
    | superWord                               { $$ = parser.superName($1); }
    | NULL_                                   { $$ = NullConstant::theNull; }
    ;

thisWord
    : THIS                                    { $$ = parser.thisDecl(); }
    ;

superWord
    : SUPER                                   { $$ = parser.superDecl(); }
    ;

fieldAccess
    : name '.' thisWord                       { $$ = parser.thisOf($1); }
    | name '.' superWord '.' identifier
        { $$ = new ComponentRef(parser.superOf($1), new UnresolvedFieldDecl($5)); }
    | name '.' CLASS                          { $$ = parser.classLiteral($1); }
    | primitiveType '.' CLASS                 { $$ = parser.classLiteral($1); }
    | typeName dims '.' CLASS
        { $$ = parser.classLiteral(JavaParser::makeArrayType($1, $2)); }
    | thisWord '.' identifier                 { $$ = new ComponentRef($1, new UnresolvedFieldDecl($3)); }
    | superWord '.' identifier                { $$ = new ComponentRef($1, new UnresolvedFieldDecl($3)); }
    | creations '.' identifier                { $$ = new ComponentRef($1, new UnresolvedFieldDecl($3)); }
    | primaryValue '.' identifier             { $$ = new ComponentRef($1, new UnresolvedFieldDecl($3)); }
    ;

arrayAccess
    : primaryName '[' expression ']'          { if (!($$ = parser.arrayAccess($1, $3))) YYABORT; }
    | primaryValue '[' expression ']'         { $$ = new ArrayRef($1, $3); }
    ;

methodInvocation
    : name '(' argumentsOpt ')'               { if (!($$ = parser.nameCall($1, $3))) YYABORT; }
    | fieldAccess '(' argumentsOpt ')'        { if (!($$ = parser.callExpression($1, $3))) YYABORT; }
    ;

argumentsOpt
    : %empty                                  { $$ = nullptr; }
    | argumentList                            { $$ = $1.head; }
    ;

argumentList
    : expression                              { $$ = chainOf<NodeList>($1); }
    | argumentList ',' expression             { $$ = chainWith($1, $3); }
    ;

/* ---------------------------------------------------------------- creation */

creations
    : creation                                { $$ = $1; }
    | creations '.' creation                  { $$ = parser.creations($1, $3); }
    ;

creation
    : NEW typeName '(' argumentsOpt ')'       { $$ = new NewExpr($4, $2, nullptr); }
    | NEW typeName '(' argumentsOpt ')' anonymousClassMark classBody
        { $$ = parser.endAnonymousClass($6, $4, $7); }
    | NEW typeName dimExprs dimsOpt           { $$ = parser.arrayCreation($2, $3.head, $4); }
    | NEW typeName dimsOpt arrayInitializer
        { $$ = new NewExpr(JavaParser::makeArrayType($2, $3), $4); }
    ;

anonymousClassMark
    : %empty                                  { $$ = parser.beginAnonymousClass($<type>-3); }
    ;

/* A creation of an inner class with its outer instance: outer.new Inner(),
   this.new Inner(), f().new Inner() { ... }. The name after new is the
   inner class's simple name, which the resolver looks up in the class of
   the outer instance. */
qualifiedCreation
    : name '.' innerCreation                  { $$ = new ComponentRef($1, $3); }
    | thisWord '.' innerCreation              { $$ = new ComponentRef($1, $3); }
    | primaryValue '.' innerCreation          { $$ = new ComponentRef($1, $3); }
    ;

innerCreation
    : NEW typeName '(' argumentsOpt ')'       { $$ = new NewExpr($4, $2, nullptr); }
    | NEW typeName '(' argumentsOpt ')' anonymousClassMark classBody
        { $$ = parser.endAnonymousClass($6, $4, $7); }
    ;

dimExprs
    : dimExpr                                 { $$ = chainOf<NodeList>($1); }
    | dimExprs dimExpr                        { $$ = chainWith($1, $2); }
    ;

dimExpr
    : '[' expression ']'                      { $$ = $2; }
    ;

dimsOpt
    : %empty                                  { $$ = 0; }
    | dims                                    { $$ = $1; }
    ;

dims
    : BRACKETS                                { $$ = 1; }
    | dims BRACKETS                           { $$ = $1 + 1; }
    ;

/* ---------------------------------------------------------------- types and names */

type
    : typeName dimsOpt                        { $$ = parser.typeOf($1, $2); }
    ;

typeName
    : primitiveType                           { $$ = $1; }
    | name                                    { if (!($$ = parser.typeContext($1))) YYABORT; }
    ;

primitiveType
    : BOOLEAN                                 { $$ = BooleanType::theBoolean; }
    | BYTE                                    { $$ = ByteType::theByte; }
    | CHAR                                    { $$ = CharType::theChar; }
    | DOUBLE                                  { $$ = DoubleType::theDouble; }
    | FLOAT                                   { $$ = FloatType::theFloat; }
    | INT                                     { $$ = IntType::theInt; }
    | LONG                                    { $$ = LongType::theLong; }
    | SHORT                                   { $$ = ShortType::theShort; }
    | VOID                                    { $$ = VoidType::theVoid; }
    ;

name
    : identifier                              { $$ = parser.simpleName($1); }
    | name '.' identifier                     { if (!($$ = parser.qualifiedName($1, $3))) YYABORT; }
    ;

%%
