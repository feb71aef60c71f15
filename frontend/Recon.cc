/*
 * Writes a syntax tree back as Java text on a stream. Each visitor writes one kind of node and
 * reaches its children through print or printOperand, which also guard the depth. Two counters
 * decide how a shared node appears: with expressionNesting_ raised, variables and functions are
 * written as names, and with classNesting_ raised, classes and packages are. Visitors put both
 * counters and the indentation back before they return, so that siblings are not affected.
 * Statements indent themselves and end their own lines, while expressions do neither.
 */
#include "frontend/Recon.h"

#include "frontend/javanode.h"
#include "support/StackLimit.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

// Operands are written through printOperand and printBinary only, each level
// of an expression costing one small frame of each: a chain of a few
// thousand operators stays far inside any thread's stack. List cells are
// walked in loops, never by recursion per cell.

namespace {
// Larger levels bind tighter. An operand needs parentheses when it binds
// less tightly than its operator, or as tightly but associates away from
// the side it stands on. Kept out of line so that its four locals are not
// part of the frame that each level of an expression keeps on the stack.
[[gnu::noinline]] bool needsParentheses(const Node* outer, const Node* inner, int side) {
    // 100 remains for a node whose precedence call leaves it alone, and two such nodes get no
    // parentheses. With a left-associative minus (innerRight 0), the inner part of a - (b - c)
    // stands on side 1, and 0 != 1 asks for parentheses; in (a - b) - c it stands on side 0 and
    // needs none.
    int outerLevel = 100;
    int outerRight = 0;
    int innerLevel = 100;
    int innerRight = 0;
    outer->precedence(outerLevel, outerRight);
    inner->precedence(innerLevel, innerRight);
    if (outerLevel == innerLevel && outerLevel != 100)
        return innerRight != side;
    // In (a + b) * c the outer level is the larger one, so the sum is parenthesized.
    return outerLevel > innerLevel;
}

// The printer's depth guard: where the stack runs short, the text stops
// there and the file is abandoned by whoever printed it.
bool mayDescend() {
    if (!stackNearlyExhausted())
        return true;
    // The mark is the only sign that the text is cut short; the printer itself goes on and returns
    // normally.
    noteTooDeep();
    return false;
}

// The written form of a modifier word, in the order of the words.
struct ModifierWord {
    // Each text ends in a blank, so whatever follows the modifiers needs no separator of its own.
    uint32_t flag;
    const char* text;
};
// The output follows this table, not the source: "static public" comes out as "public static ".
constexpr ModifierWord modifierWords[] = {
    {JavaModifiers::Public, "public "},       {JavaModifiers::Private, "private "},
    {JavaModifiers::Protected, "protected "}, {JavaModifiers::Static, "static "},
    {JavaModifiers::Final, "final "},         {JavaModifiers::Synchronized, "synchronized "},
    {JavaModifiers::Volatile, "volatile "},   {JavaModifiers::Transient, "transient "},
    {JavaModifiers::Native, "native "},       {JavaModifiers::Abstract, "abstract "},
};
} // namespace

Recon::Recon(std::ostream* out) : out_(out) {}

Recon::~Recon() = default;

// Starting the counter at 1 keeps it above zero through the balanced raising and lowering of the
// visitors, so classes, interfaces and packages are written as names. Call it before printing
// begins, since it overwrites the counter.
void Recon::setNamesOnly(bool namesOnly) {
    classNesting_ = namesOnly ? 1 : 0;
}

// ---------------------------------------------------------------- helpers

void Recon::print(Node* node) {
    // A null child writes nothing, which lets callers hand over optional parts without a test.
    if (node != nullptr && mayDescend())
        node->accept(*this);
}

// Unlike print, this needs a node: there is no test for null.
void Recon::printName(Node* node) {
    *out_ << node->getID();
}

void Recon::indent() {
    static const char spaces[] = "                                ";
    constexpr int chunk = sizeof spaces - 1;
    // An indentation wider than the blank string is written in several pieces, and one of zero
    // writes nothing.
    for (int left = indentation_; left > 0; left -= chunk)
        out_->write(spaces, std::min(left, chunk));
}

void Recon::endLine() {
    *out_ << '\n';
}

// Never goes below column zero, and answers what it really took: 4 at indentation 8, but 0 at
// indentation 0. The caller must add back that amount and not a fixed 4, or the text after it
// would drift to the right.
int Recon::outdent() {
    int taken = std::min(indentation_, 4);
    indentation_ -= taken;
    return taken;
}

void Recon::printModifiers(JavaModifiers modifiers) {
    for (const ModifierWord& word : modifierWords)
        if (modifiers.isSet(word.flag))
            *out_ << word.text;
}

void Recon::printList(NodeList* list) {
    // The flag changes at the first item written, not at the first cell. Cells holding nothing, a,
    // nothing, b therefore give "a, b" without a stray comma.
    bool first = true;
    for (NodeList* cell = list; cell != nullptr; cell = cell->next()) {
        if (cell->item() == nullptr)
            continue;
        if (!first)
            *out_ << ", ";
        first = false;
        print(cell->item());
    }
}

// Arguments may be a list or a single node, and the parentheses are written even when there are
// none. The raised counter makes a variable passed as an argument appear as its name instead of as
// a whole declaration.
void Recon::printArguments(Node* arguments) {
    *out_ << '(';
    if (arguments != nullptr) {
        ++expressionNesting_;
        if (NodeList* list = asNodeList(arguments))
            printList(list);
        else
            print(arguments);
        --expressionNesting_;
    }
    *out_ << ')';
}

// Only moves the margin; the statement writes its own indentation. A block used as a body
// therefore has its braces 4 columns in and its statements 8.
void Recon::printSubStatement(Node* statement) {
    indentation_ += 4;
    print(statement);
    indentation_ -= 4;
}

// Labels stand one step to the left of the statement they mark, each on a line of its own. The
// margin is restored before returning, so the statement is written at its normal column.
void Recon::printLabels(NodeLink* chain) {
    int taken = outdent();
    for (NodeLink* cell = chain; cell != nullptr; cell = cell->next) {
        Label* label = cell->label();
        if (label == nullptr)
            continue;
        if (CaseLabel* caseLabel = asCaseLabel(label)) {
            indent();
            *out_ << "case ";
            // A case value may lead to a declaration, such as that of a constant field; inside an
            // expression only its name is written.
            ++expressionNesting_;
            print(caseLabel->value());
            --expressionNesting_;
            *out_ << ':';
            endLine();
        } else if (NameLabel* nameLabel = asNamedLabel(label)) {
            indent();
            *out_ << nameLabel->value() << ':';
            endLine();
        } else if (asDefaultLabel(label) != nullptr) {
            indent();
            *out_ << "default:";
            endLine();
        }
    }
    indentation_ += taken;
}

void Recon::printVariableList(NodeList* declarations) {
    // The first cell must hold a variable, since the common type is taken from it; otherwise
    // nothing is written.
    VarDecl* first = declarations ? asVarDecl(declarations->item()) : nullptr;
    if (first == nullptr)
        return;
    Node* baseType = first->type();
    // The array layers are taken off the shared type and written after each name instead.
    // Variables of types int[][] and int come out as "int a[][], b", so that each one keeps its
    // own depth.
    while (ArrayType* array = asArrayType(baseType))
        baseType = array->component();
    // The type is part of the header here: a class is written by name.
    ++classNesting_;
    print(baseType);
    --classNesting_;
    bool firstVariable = true;
    for (NodeList* cell = declarations; cell != nullptr; cell = cell->next()) {
        VarDecl* variable = asVarDecl(cell->item());
        if (variable == nullptr)
            continue;
        *out_ << (firstVariable ? " " : ", ");
        firstVariable = false;
        printName(variable);
        // One pair of brackets for each array layer of this variable's own type.
        for (ArrayType* array = asArrayType(variable->type()); array != nullptr;
             array = asArrayType(array->component()))
            *out_ << "[]";
        if (variable->initializer() != nullptr) {
            *out_ << " = ";
            ++expressionNesting_;
            print(variable->initializer());
            --expressionNesting_;
        }
    }
}

// The guard is asked before the parenthesis is opened, so an operand that is cut off leaves no
// unmatched one. The operand is then visited directly, as going through print would add a frame to
// each level and ask the guard twice.
void Recon::printOperand(Node* outer, Node* inner, int side) {
    if (inner == nullptr || !mayDescend())
        return;
    bool parenthesized = needsParentheses(outer, inner, side);
    if (parenthesized)
        *out_ << '(';
    inner->accept(*this);
    if (parenthesized)
        *out_ << ')';
}

// The operand is placed on side 0. One of the same level that reports right association therefore
// gets parentheses, which keeps the two signs of -(-a) from joining into "--a".
void Recon::printUnary(UnaryExprNode* node, const char* sign) {
    *out_ << sign;
    ++expressionNesting_;
    printOperand(node, node->operand(), 0);
    --expressionNesting_;
}

void Recon::printPostfix(UnaryExprNode* node, const char* sign) {
    ++expressionNesting_;
    printOperand(node, node->operand(), 0);
    --expressionNesting_;
    *out_ << sign;
}

// The sides passed here, 0 for left and 1 for right, are what needsParentheses compares with the
// associativity. The operator text brings its own blanks, so "." can be written without them.
void Recon::printBinary(BinaryExprNode* node, const char* operatorText) {
    ++expressionNesting_;
    printOperand(node, node->left(), 0);
    *out_ << operatorText;
    printOperand(node, node->right(), 1);
    --expressionNesting_;
}

// Compares node addresses, not names, so two classes of the same name are kept apart. The list
// holds only the classes now being written, one for each level of nesting.
bool Recon::classIsOpen(const Node* type) const {
    return std::find(openClasses_.begin(), openClasses_.end(), type) != openClasses_.end();
}

// ---------------------------------------------------------------- lists

void Recon::visitNodeList(NodeList* list) {
    // No separators are written: the items are declarations or statements that end their own
    // lines. Comma lists go through printList.
    for (NodeList* cell = list; cell != nullptr; cell = cell->next())
        print(cell->item());
}

// Nested lists come back here through print, which gives text such as "{{1, 2}, {3}}". The wider
// margin matters only for items that write lines of their own, such as an anonymous class body.
void Recon::visitInitializerList(InitializerList* list) {
    indentation_ += 4;
    *out_ << '{';
    for (InitializerList* cell = list; cell != nullptr; cell = cell->next()) {
        if (cell != list)
            *out_ << ", ";
        print(cell->item());
    }
    *out_ << '}';
    indentation_ -= 4;
}

void Recon::visitStmtList(StmtList* list) {
    for (StmtList* cell = list; cell != nullptr; cell = cell->next())
        print(cell->item());
}

// Written like the labels of printLabels: one step to the left, one on each line.
void Recon::visitIdentifierList(IdentifierList* list) {
    int taken = outdent();
    for (IdentifierList* cell = list; cell != nullptr; cell = cell->next()) {
        indent();
        *out_ << cell->item() << ':';
        endLine();
    }
    indentation_ += taken;
}

void Recon::visitUserTypeList(UserTypeList* list) {
    // Types in such a list are only referred to, so a class among them must not be written with
    // its body.
    ++classNesting_;
    bool first = true;
    for (UserTypeList* cell = list; cell != nullptr; cell = cell->next()) {
        if (cell->item() == nullptr)
            continue;
        if (!first)
            *out_ << ", ";
        first = false;
        print(cell->item());
    }
    --classNesting_;
}

// ---------------------------------------------------------------- types

void Recon::visitUnknownType(UnknownType*) {
    *out_ << "unknown";
}

// Writes nothing. A declaration of this type still writes the blank that stands between type and
// name.
void Recon::visitUndefinedType(UndefinedType*) {}

void Recon::visitUnresolvedUserType(UnresolvedUserType* type) {
    printName(type);
}

// The component goes first, so the brackets of an inner array type stand before those of this one.
// Without a dimension the brackets stay empty, as in "int[]"; with one they hold its expression,
// as in "new int[3]".
void Recon::visitArrayType(ArrayType* type) {
    print(type->component());
    *out_ << '[';
    print(type->dimension());
    *out_ << ']';
}

void Recon::visitScopedType(ScopedType* type) {
    // Both parts are written as names, which gives "Outer.Inner".
    ++classNesting_;
    print(type->outer());
    *out_ << '.';
    print(type->inner());
    --classNesting_;
}

void Recon::visitVoidType(VoidType*) {
    *out_ << "void";
}

void Recon::visitBooleanType(BooleanType*) {
    *out_ << "boolean";
}

void Recon::visitStringType(StringType*) {}

void Recon::visitByteType(ByteType*) {
    *out_ << "byte";
}

void Recon::visitShortType(ShortType*) {
    *out_ << "short";
}

void Recon::visitIntType(IntType*) {
    *out_ << "int";
}

void Recon::visitLongType(LongType*) {
    *out_ << "long";
}

void Recon::visitNullType(NullType*) {}

void Recon::visitFloatType(FloatType*) {
    *out_ << "float";
}

void Recon::visitDoubleType(DoubleType*) {
    *out_ << "double";
}

void Recon::visitNumberType(NumberType*) {}

void Recon::visitCharType(CharType*) {
    *out_ << "char";
}

// A class is a declaration too: inside an expression, as part of another
// construct, or inside its own body it is written as its name, so that a
// shared tree never has a body written twice.
void Recon::visitLocalClass(LocalClass* type) {
    if (classNesting_ > 0 || expressionNesting_ > 0 || classIsOpen(type)) {
        printName(type);
        return;
    }
    // The class is entered before its members are written, so that a mention of it in its own body
    // finds it open and gives just the name. The entry must be removed at the end, as the list
    // works as a stack.
    openClasses_.push_back(type);
    indent();
    printModifiers(type->getModifiers());
    *out_ << "class ";
    printName(type);
    if (ReferenceType* superclass = type->superclass()) {
        *out_ << " extends ";
        // Raised for the superclass only and lowered again before the members, so that classes
        // declared in the body are written in full.
        ++classNesting_;
        print(superclass);
        --classNesting_;
    }
    if (UserTypeList* interfaces = type->interfaces()) {
        *out_ << " implements ";
        ++classNesting_;
        print(interfaces);
        --classNesting_;
    }
    *out_ << " {";
    endLine();
    indentation_ += 4;
    print(type->members());
    indentation_ -= 4;
    indent();
    *out_ << '}';
    endLine();
    openClasses_.pop_back();
}

void Recon::visitLocalInterface(LocalInterface* type) {
    if (classNesting_ > 0 || expressionNesting_ > 0 || classIsOpen(type)) {
        printName(type);
        return;
    }
    openClasses_.push_back(type);
    // Here the counter stays raised until the closing brace, which covers the extended interfaces
    // and the members alike. Classes nested in the interface are therefore written by name.
    ++classNesting_;
    indent();
    printModifiers(type->getModifiers());
    *out_ << "interface ";
    printName(type);
    if (UserTypeList* interfaces = type->interfaces()) {
        *out_ << " extends ";
        print(interfaces);
    }
    *out_ << '{';
    endLine();
    indentation_ += 4;
    print(type->members());
    indentation_ -= 4;
    indent();
    *out_ << '}';
    endLine();
    --classNesting_;
    openClasses_.pop_back();
}

void Recon::visitEcmaObjectType(EcmaObjectType* type) {
    printName(type);
}

void Recon::visitRemoteUserType(RemoteUserType* type) {
    printName(type);
}

// The body stands inside a "new" expression, where declarations would shrink to their names.
// Clearing the counter has the members written in full, and the saved value is put back because
// the surrounding expression goes on after the body.
void Recon::visitAnonymousType(AnonymousType* type) {
    int saved = expressionNesting_;
    expressionNesting_ = 0;
    print(type->members());
    expressionNesting_ = saved;
}

// ---------------------------------------------------------------- declarations

void Recon::visitImportDecl(ImportDecl* declaration) {
    *out_ << "import ";
    printName(declaration);
    *out_ << ';';
    endLine();
}

void Recon::visitPackageDecl(PackageDecl* declaration) {
    // As part of a qualified name a package is just its name: visitComponentRef raises the
    // counter, so "java.util" does not turn into a package line.
    if (classNesting_ > 0) {
        printName(declaration);
        return;
    }
    *out_ << "package ";
    printName(declaration);
    *out_ << ';';
    endLine();
}

void Recon::visitVarDecl(VarDecl* declaration) {
    // Keeps the variable's type to its name; otherwise declaring a variable of a class could write
    // out the whole class.
    ++classNesting_;
    printDeclaration(declaration);
    --classNesting_;
}

void Recon::visitFieldDecl(FieldDecl* declaration) {
    ++classNesting_;
    printDeclaration(declaration);
    --classNesting_;
}

void Recon::printDeclaration(InitializedVarDecl* declaration) {
    // Within an expression the declaration stands for a use of the variable, so only its name is
    // wanted. The initializer below is printed with the counter raised for the same reason.
    if (expressionNesting_ > 0) {
        printName(declaration);
        return;
    }
    indent();
    printModifiers(declaration->modifiers());
    print(declaration->type());
    *out_ << ' ';
    printName(declaration);
    if (declaration->initializer() != nullptr) {
        *out_ << " = ";
        ++expressionNesting_;
        print(declaration->initializer());
        --expressionNesting_;
    }
    *out_ << ';';
    endLine();
}

// Writes no indentation, semicolon or line end, since a parameter stands inside the parentheses of
// a function or a catch clause.
void Recon::visitParmDecl(ParmDecl* declaration) {
    ++classNesting_;
    if (expressionNesting_ > 0) {
        printName(declaration);
    } else {
        printModifiers(declaration->modifiers());
        print(declaration->type());
        *out_ << ' ';
        printName(declaration);
    }
    --classNesting_;
}

void Recon::visitBuiltinFieldDecl(BuiltinFieldDecl* declaration) {
    printName(declaration);
}

void Recon::visitUnresolvedFieldDecl(UnresolvedFieldDecl* declaration) {
    printName(declaration);
}

void Recon::visitUnresolvedFunctionDecl(UnresolvedFunctionDecl* declaration) {
    printName(declaration);
}

void Recon::visitNamedFunctionDecl(NamedFunctionDecl* declaration) {
    if (expressionNesting_ > 0) {
        printName(declaration);
        return;
    }
    // Stays raised through the body as well, so types met there are written by name. A class
    // declared inside the body is still written in full, because visitClassDeclStmt clears the
    // counter for it.
    ++classNesting_;
    indent();
    printModifiers(declaration->modifiers());
    print(declaration->returnType());
    *out_ << ' ';
    printName(declaration);
    *out_ << '(';
    printList(declaration->parameters());
    *out_ << ')';
    if (declaration->body() != nullptr) {
        endLine();
        // The block indents its own brace, which puts it in the same column as the header. A
        // function without a body, such as an abstract one, ends in ";" instead.
        print(declaration->body());
    } else {
        *out_ << ';';
        endLine();
    }
    --classNesting_;
}

void Recon::visitExplicitConstructorDecl(ExplicitConstructorDecl* declaration) {
    if (expressionNesting_ > 0) {
        printName(declaration);
        return;
    }
    // There is no return type to write, and the parameters raise the class counter themselves, so
    // it is not raised here.
    indent();
    printModifiers(declaration->modifiers());
    printName(declaration);
    *out_ << '(';
    printList(declaration->parameters());
    *out_ << ')';
    if (declaration->body() != nullptr) {
        endLine();
        print(declaration->body());
    } else {
        *out_ << ';';
        endLine();
    }
}

// In a class body this constructor leaves no text; only a use of it in an expression is written,
// as the name.
void Recon::visitImplicitConstructorDecl(ImplicitConstructorDecl* declaration) {
    if (expressionNesting_ > 0)
        printName(declaration);
}

void Recon::visitInitializerDecl(InitializerDecl* declaration) {
    indent();
    *out_ << "static ";
    print(declaration->body());
}

void Recon::visitThisDecl(ThisDecl*) {
    *out_ << "this";
}

void Recon::visitSuperDecl(SuperDecl*) {
    *out_ << "super";
}

void Recon::visitClassObjectDecl(ClassObjectDecl* declaration) {
    // The type is part of the literal: a class is written by name.
    ++classNesting_;
    print(declaration->namedType());
    --classNesting_;
    *out_ << ".class";
}

// ---------------------------------------------------------------- constants

void Recon::visitIntConstant(IntConstant* constant) {
    // A kept text wins over the value, so a literal kept as 0xFF is not rewritten as 255. The
    // number is used only when there is no text.
    if (constant->text() != nullptr)
        writeWide(*out_, constant->text());
    else
        *out_ << constant->value();
}

void Recon::visitLongConstant(LongConstant* constant) {
    writeWide(*out_, constant->text());
}

void Recon::visitBooleanConstant(BooleanConstant* constant) {
    *out_ << (constant->value() ? "true" : "false");
}

void Recon::visitFloatConstant(FloatConstant* constant) {
    writeWide(*out_, constant->text());
}

void Recon::visitDoubleConstant(DoubleConstant* constant) {
    writeWide(*out_, constant->text());
}

void Recon::visitNumberConstant(NumberConstant* constant) {
    writeWide(*out_, constant->text());
}

void Recon::visitCharacterConstant(CharacterConstant* constant) {
    writeWide(*out_, constant->text());
}

void Recon::visitStringConstant(StringConstant* constant) {
    writeWide(*out_, constant->text());
}

void Recon::visitNullConstant(NullConstant*) {
    *out_ << "null";
}

// ---------------------------------------------------------------- expressions

void Recon::visitUnaryPlusExpr(UnaryPlusExpr* e) {
    printUnary(e, "+");
}

void Recon::visitNegateExpr(NegateExpr* e) {
    printUnary(e, "-");
}

void Recon::visitBitNotExpr(BitNotExpr* e) {
    printUnary(e, "~");
}

void Recon::visitTruthNotExpr(TruthNotExpr* e) {
    printUnary(e, "!");
}

void Recon::visitPreDecrementExpr(PreDecrementExpr* e) {
    printUnary(e, "--");
}

void Recon::visitPreIncrementExpr(PreIncrementExpr* e) {
    printUnary(e, "++");
}

void Recon::visitPostDecrementExpr(PostDecrementExpr* e) {
    printPostfix(e, "--");
}

void Recon::visitPostIncrementExpr(PostIncrementExpr* e) {
    printPostfix(e, "++");
}

// The keyword operators carry a trailing blank, without which they would run into the operand's
// name.
void Recon::visitDeleteExpr(DeleteExpr* e) {
    printUnary(e, "delete ");
}

void Recon::visitVoidExpr(VoidExpr* e) {
    printUnary(e, "void ");
}

void Recon::visitTypeofExpr(TypeofExpr* e) {
    printUnary(e, "typeof ");
}

void Recon::visitArrayRef(ArrayRef* e) {
    ++expressionNesting_;
    printOperand(e, e->left(), 1);
    *out_ << '[';
    // The brackets already set the index apart, so it needs no precedence test: a[b + c] gets no
    // parentheses.
    print(e->right());
    *out_ << ']';
    --expressionNesting_;
}

// Operands may be packages or classes. The raised counter has them written as names, so a
// qualified name such as java.util.List stays on one line.
void Recon::visitComponentRef(ComponentRef* e) {
    ++classNesting_;
    printBinary(e, ".");
    --classNesting_;
}

void Recon::visitCompoundExpr(CompoundExpr* e) {
    printBinary(e, ", ");
}

// The nested assignment in a = b = c stands on side 1. If its level reports right association, it
// is written without parentheses.
void Recon::visitModifyExpr(ModifyExpr* e) {
    printBinary(e, " = ");
}

void Recon::visitPlusModifyExpr(PlusModifyExpr* e) {
    printBinary(e, " += ");
}

void Recon::visitMinusModifyExpr(MinusModifyExpr* e) {
    printBinary(e, " -= ");
}

void Recon::visitMultModifyExpr(MultModifyExpr* e) {
    printBinary(e, " *= ");
}

void Recon::visitDivModifyExpr(DivModifyExpr* e) {
    printBinary(e, " /= ");
}

void Recon::visitModModifyExpr(ModModifyExpr* e) {
    printBinary(e, " %= ");
}

void Recon::visitAndModifyExpr(AndModifyExpr* e) {
    printBinary(e, " &= ");
}

void Recon::visitXorModifyExpr(XorModifyExpr* e) {
    printBinary(e, " ^= ");
}

void Recon::visitIorModifyExpr(IorModifyExpr* e) {
    printBinary(e, " |= ");
}

void Recon::visitLShiftModifyExpr(LShiftModifyExpr* e) {
    printBinary(e, " <<= ");
}

void Recon::visitRShiftModifyExpr(RShiftModifyExpr* e) {
    printBinary(e, " >>= ");
}

void Recon::visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr* e) {
    printBinary(e, " >>>= ");
}

void Recon::visitExplicitCallExpr(ExplicitCallExpr* e) {
    // The callee may be a function declaration; the raised counter reduces it to its name.
    // printArguments raises the counter itself, so it is lowered again first.
    ++expressionNesting_;
    print(e->callee());
    --expressionNesting_;
    printArguments(e->arguments());
}

void Recon::visitThisCallExpr(ThisCallExpr* e) {
    *out_ << "this";
    printArguments(e->arguments());
}

void Recon::visitSuperCallExpr(SuperCallExpr* e) {
    *out_ << "super";
    printArguments(e->arguments());
}

void Recon::visitPlusExpr(PlusExpr* e) {
    printBinary(e, " + ");
}

void Recon::visitMinusExpr(MinusExpr* e) {
    printBinary(e, " - ");
}

void Recon::visitMultExpr(MultExpr* e) {
    printBinary(e, " * ");
}

void Recon::visitDivExpr(DivExpr* e) {
    printBinary(e, " / ");
}

void Recon::visitModExpr(ModExpr* e) {
    printBinary(e, " % ");
}

// The type is written by name within its own parentheses. The operand stands on side 1, and one
// that binds less tightly is enclosed, as in "(int) (a + b)".
void Recon::visitCastExpr(CastExpr* e) {
    ++expressionNesting_;
    *out_ << '(';
    ++classNesting_;
    print(e->type());
    --classNesting_;
    *out_ << ") ";
    printOperand(e, e->operand(), 1);
    --expressionNesting_;
}

void Recon::visitLShiftExpr(LShiftExpr* e) {
    printBinary(e, " << ");
}

void Recon::visitRShiftExpr(RShiftExpr* e) {
    printBinary(e, " >> ");
}

void Recon::visitZeroRShiftExpr(ZeroRShiftExpr* e) {
    printBinary(e, " >>> ");
}

void Recon::visitInstanceOfExpr(InstanceOfExpr* e) {
    // The right operand is a type and must appear as its name, not as a class with its body.
    ++classNesting_;
    printBinary(e, " instanceof ");
    --classNesting_;
}

void Recon::visitBitIorExpr(BitIorExpr* e) {
    printBinary(e, " | ");
}

void Recon::visitBitXorExpr(BitXorExpr* e) {
    printBinary(e, " ^ ");
}

void Recon::visitBitAndExpr(BitAndExpr* e) {
    printBinary(e, " & ");
}

void Recon::visitTruthAndExpr(TruthAndExpr* e) {
    printBinary(e, " && ");
}

void Recon::visitTruthOrExpr(TruthOrExpr* e) {
    printBinary(e, " || ");
}

void Recon::visitLTExpr(LTExpr* e) {
    printBinary(e, " < ");
}

void Recon::visitLEExpr(LEExpr* e) {
    printBinary(e, " <= ");
}

void Recon::visitGTExpr(GTExpr* e) {
    printBinary(e, " > ");
}

void Recon::visitGEExpr(GEExpr* e) {
    printBinary(e, " >= ");
}

void Recon::visitEQExpr(EQExpr* e) {
    printBinary(e, " == ");
}

void Recon::visitNEExpr(NEExpr* e) {
    printBinary(e, " != ");
}

void Recon::visitNewExpr(NewExpr* e) {
    *out_ << "new ";
    ++classNesting_;
    ++expressionNesting_;
    Type* created = e->type();
    print(created);
    // For an array the type itself writes the brackets and dimensions, as in "new int[3]";
    // anything else gets an argument list, even an empty one.
    if (asArrayType(created) == nullptr) {
        *out_ << '(';
        if (NodeList* list = asNodeList(e->arguments()))
            printList(list);
        else
            print(e->arguments());
        *out_ << ')';
    }
    // visitAnonymousType clears the expression counter for the members. No line end follows the
    // closing brace, because the expression may go on, for example with ")" or ";".
    if (e->anonymousBody() != nullptr) {
        *out_ << " {";
        endLine();
        indentation_ += 4;
        print(e->anonymousBody());
        indentation_ -= 4;
        indent();
        *out_ << '}';
    }
    // Null for most forms and then silent; otherwise the braces follow the type directly, as in
    // "new int[]{1, 2}".
    print(e->arrayInitializer());
    --expressionNesting_;
    --classNesting_;
}

void Recon::visitCondExpr(CondExpr* e) {
    ++expressionNesting_;
    print(e->condition());
    *out_ << " ? ";
    print(e->ifTrue());
    *out_ << " : ";
    print(e->ifFalse());
    --expressionNesting_;
}

// ---------------------------------------------------------------- statements

void Recon::visitLabelStmt(LabelStmt* s) {
    printLabels(s->labels());
    print(s->statement());
}

// In a switch at column 0 the block's braces stand at 4 and its statements at 8. The labels are
// taken back to 4, in line with the braces.
void Recon::visitSwitchLabelStmt(SwitchLabelStmt* s) {
    printLabels(s->labels());
    print(s->statement());
}

void Recon::visitClassDeclStmt(ClassDeclStmt* s) {
    // A class declared in a function body must be written in full although the function has raised
    // the counter. This also suspends the names-only mode of setNamesOnly for as long as the class
    // is being written.
    int saved = classNesting_;
    classNesting_ = 0;
    print(s->localClass());
    classNesting_ = saved;
}

void Recon::visitIfStmt(IfStmt* s) {
    indent();
    *out_ << "if (";
    ++expressionNesting_;
    print(s->condition());
    --expressionNesting_;
    *out_ << ")\n";
    printSubStatement(s->thenStmt());
    // An "if" after "else" is an ordinary sub-statement on a line of its own, so each link of an
    // else-if chain moves 4 columns to the right.
    if (s->elseStmt() != nullptr) {
        indent();
        *out_ << "else\n";
        printSubStatement(s->elseStmt());
    }
}

// The braces take the current margin and the statements one step more. An empty block writes just
// its two braces.
void Recon::visitBlockStmt(BlockStmt* s) {
    indent();
    *out_ << "{\n";
    printSubStatement(s->statements());
    indent();
    *out_ << "}\n";
}

void Recon::visitWhileStmt(WhileStmt* s) {
    indent();
    *out_ << "while (";
    ++expressionNesting_;
    print(s->condition());
    --expressionNesting_;
    *out_ << ")\n";
    printSubStatement(s->body());
}

void Recon::visitReturnStmt(ReturnStmt* s) {
    indent();
    *out_ << "return";
    // The blank belongs to the expression, so a plain return is written as "return;".
    if (s->expression() != nullptr) {
        *out_ << ' ';
        ++expressionNesting_;
        print(s->expression());
        --expressionNesting_;
    }
    *out_ << ";\n";
}

void Recon::visitThrowStmt(ThrowStmt* s) {
    indent();
    *out_ << "throw ";
    ++expressionNesting_;
    print(s->expression());
    --expressionNesting_;
    *out_ << ";\n";
}

void Recon::visitSynchronizedStmt(SynchronizedStmt* s) {
    indent();
    *out_ << "synchronized  (";
    ++expressionNesting_;
    print(s->lock());
    --expressionNesting_;
    *out_ << ')';
    endLine();
    printSubStatement(s->body());
}

// A clause written with ";" for its block has no body, and is written so.
void Recon::visitCatchStmt(CatchStmt* s) {
    indent();
    *out_ << "catch (";
    // The expression counter is zero here, so the parameter is written with its type and not just
    // as its name.
    print(s->parameter());
    *out_ << ')';
    if (s->body() == nullptr) {
        *out_ << ';';
        endLine();
        return;
    }
    endLine();
    printSubStatement(s->body());
}

void Recon::visitFinallyStmt(FinallyStmt* s) {
    indent();
    *out_ << "finally";
    endLine();
    printSubStatement(s->body());
}

// An expression used as a statement. The counter is not raised here, because operators, calls and
// "new" raise it themselves for their operands.
void Recon::visitCompoundStmt(CompoundStmt* s) {
    indent();
    print(s->expression());
    *out_ << ";\n";
}

void Recon::visitDoWhileStmt(DoWhileStmt* s) {
    indent();
    *out_ << "do\n";
    printSubStatement(s->body());
    *out_ << "while(";
    ++expressionNesting_;
    print(s->condition());
    --expressionNesting_;
    *out_ << ");\n";
}

// The first clause is written before the expression counter is raised, as it may declare
// variables; condition and update follow with it raised. With all three missing the header is "for
// (; ; )".
void Recon::visitForStmt(ForStmt* s) {
    indent();
    *out_ << "for (";
    printForClause(s->initialisation());
    *out_ << "; ";
    ++expressionNesting_;
    print(s->condition());
    *out_ << "; ";
    printForClause(s->update());
    *out_ << ")\n";
    --expressionNesting_;
    printSubStatement(s->body());
}

// The clauses are statements in the tree, but visiting them as such would put indentation,
// semicolons and line ends into the header. So the expression is taken out of its statement, and
// declarations go through printVariableList, which writes them on one line.
void Recon::printForClause(Node* clause) {
    if (clause == nullptr)
        return;
    if (CompoundStmt* statement = asCompoundStmt(clause)) {
        print(statement->expression());
    } else if (DeclStmt* declarations = asDeclStmt(clause)) {
        printVariableList(declarations->declarations());
    } else if (NodeList* list = asNodeList(clause)) {
        bool first = true;
        for (NodeList* cell = list; cell != nullptr; cell = cell->next()) {
            Node* item = cell->item();
            // Each item is unwrapped in the same way, which gives "i = 0, j = 1". Items with
            // nothing in them are passed over without a comma.
            if (CompoundStmt* statement = asCompoundStmt(item))
                item = statement->expression();
            if (item == nullptr)
                continue;
            if (!first)
                *out_ << ", ";
            first = false;
            print(item);
        }
    } else {
        print(clause);
    }
}

void Recon::visitSwitchStmt(SwitchStmt* s) {
    indent();
    *out_ << "switch(";
    ++expressionNesting_;
    print(s->expression());
    --expressionNesting_;
    *out_ << ")\n";
    printSubStatement(s->body());
}

// Each variable is written as a declaration of its own, so "int a, b;" becomes two lines, "int a;"
// and "int b;".
void Recon::visitDeclStmt(DeclStmt* s) {
    print(s->declarations());
}

// The block, the catch clauses and the finally clause are all written one step deeper than "try".
// A missing part writes nothing.
void Recon::visitTryBlockStmt(TryBlockStmt* s) {
    indent();
    *out_ << "try";
    endLine();
    indentation_ += 4;
    print(s->block());
    print(s->catches());
    print(s->finallyClause());
    indentation_ -= 4;
}

void Recon::visitBreakStmt(BreakStmt* s) {
    indent();
    *out_ << "break";
    // The blank comes with the label, giving "break;" or "break outer;".
    if (s->label() != nullptr)
        *out_ << ' ' << s->label();
    *out_ << ";\n";
}

void Recon::visitContinueStmt(ContinueStmt* s) {
    indent();
    *out_ << "continue";
    if (s->label() != nullptr)
        *out_ << ' ' << s->label();
    *out_ << ";\n";
}

// Comments are not written.
void Recon::visitDocNode(DocNode*) {}

void Recon::visitDocTagNode(DocTagNode*) {}

void Recon::visitDocTagList(DocTagList*) {}

void Recon::visitDocStringNode(DocStringNode*) {}

// Gives the text of a single node, empty for null. Names-only mode reduces a class to its name,
// but a variable declaration is still written whole, with its semicolon and line end. A node
// nested too deeply gives a shortened text and leaves the too-deep mark set.
std::string nodeToString(Node* node) {
    std::ostringstream text;
    Recon printer(&text);
    printer.setNamesOnly(true);
    if (node != nullptr)
        node->accept(printer);
    return text.str();
}
