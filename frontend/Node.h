// The root of every syntax-tree node, types included. Nodes are told apart by
// their kind code and their categories, never by run-time type information;
// the cast functions of javanode.h answer a node of the wanted class or none.
#pragma once

#include "frontend/NodePool.h"
#include "frontend/SourceInfo.h"

#include <cstddef>

class Identifier;
class Type;
class Visitor;

// The fixed kind codes that `Node::kind` answers. They are also the node codes
// of the user-rule catalogue, so they never change.
struct NodeKind {
    enum : int {
        ArrayType = 0,
        BooleanType = 1,
        ByteType = 2,
        CaseLabel = 3,
        CharType = 4,
        DefaultLabel = 5,
        DoubleType = 6,
        FloatType = 7,
        IntType = 8,
        LocalClass = 10,
        LocalInterface = 11,
        LongType = 12,
        NullType = 13,
        RemoteUserType = 14,
        ScopedType = 15,
        AnonymousType = 16,
        ShortType = 17,
        UnknownType = 18,
        UnresolvedUserType = 19,
        VoidType = 20,
        ImportDecl = 21,
        PackageDecl = 22,
        ClassObjectDecl = 23,
        NamedFunctionDecl = 24,
        ExplicitConstructorDecl = 25,
        ImplicitConstructorDecl = 26,
        InitializerDecl = 27,
        VarDecl = 28,
        FieldDecl = 29,
        ParmDecl = 30,
        NameLabel = 31,
        ThisDecl = 32,
        SuperDecl = 33,
        BuiltinFieldDecl = 34,
        UnresolvedFieldDecl = 35,
        UnresolvedFunctionDecl = 36,
        BooleanConstant = 37,
        IntConstant = 38,
        LongConstant = 39,
        NullConstant = 40,
        FloatConstant = 41,
        DoubleConstant = 42,
        CharacterConstant = 43,
        StringConstant = 44,
        ClassFileMemberDecl = 45,
        NodeList = 46,
        InitializerList = 47,
        StmtList = 48,
        IdentifierList = 49,
        UserTypeList = 50,
        ArrayRef = 51,
        ComponentRef = 52,
        CompoundExpr = 53,
        ModifyExpr = 54,
        CondExpr = 55,
        PlusModifyExpr = 56,
        MinusModifyExpr = 57,
        MultModifyExpr = 58,
        DivModifyExpr = 59,
        ModModifyExpr = 60,
        AndModifyExpr = 61,
        XorModifyExpr = 62,
        IorModifyExpr = 63,
        LShiftModifyExpr = 64,
        RShiftModifyExpr = 65,
        ZeroRShiftModifyExpr = 66,
        ExplicitCallExpr = 67,
        ThisCallExpr = 68,
        SuperCallExpr = 69,
        PlusExpr = 70,
        MinusExpr = 71,
        MultExpr = 72,
        DivExpr = 73,
        ModExpr = 74,
        CastExpr = 75,
        UnaryPlusExpr = 76,
        NegateExpr = 77,
        LShiftExpr = 78,
        RShiftExpr = 79,
        InstanceOfExpr = 80,
        ZeroRShiftExpr = 81,
        BitIorExpr = 82,
        BitXorExpr = 83,
        BitAndExpr = 84,
        BitNotExpr = 85,
        TruthAndExpr = 86,
        TruthOrExpr = 87,
        TruthNotExpr = 88,
        LTExpr = 89,
        LEExpr = 90,
        GTExpr = 91,
        GEExpr = 92,
        EQExpr = 93,
        NEExpr = 94,
        PreDecrementExpr = 95,
        PreIncrementExpr = 96,
        PostDecrementExpr = 97,
        PostIncrementExpr = 98,
        NewExpr = 99,
        BlockStmt = 100,
        BreakStmt = 101,
        CatchStmt = 102,
        CompoundStmt = 103,
        ContinueStmt = 104,
        DeclStmt = 105,
        DoWhileStmt = 106,
        FinallyStmt = 107,
        ForStmt = 108,
        IfStmt = 109,
        ClassDeclStmt = 110,
        LabelStmt = 111,
        SwitchLabelStmt = 112,
        ReturnStmt = 113,
        SwitchStmt = 114,
        SynchronizedStmt = 115,
        ThrowStmt = 116,
        TryBlockStmt = 117,
        WhileStmt = 118,
        DocNode = 119,
        DocTagNode = 120,
        DocTagList = 121,
        DocStringNode = 122,
        StringType = 123,
        DeleteExpr = 124,
        TypeofExpr = 125,
        VoidExpr = 126,
        NumberType = 127,
        EcmaObjectType = 128,
        NumberConstant = 129,
    };
    static constexpr int count = 130;
};

// The categories that `Node::isA` answers; a class answers every category
// of its bases as well.
struct NodeCategory {
    enum : int {
        Type = 1,
        Primitive = 2,
        Reference = 3,
        ClassOrInterface = 4,
        Integral = 5,
        Floating = 6,
        Declaration = 7,
        Function = 8,
        Constructor = 9,
        Variable = 10,
        Constant = 11,
        Expression = 12,
        Unary = 13,
        Binary = 14,
        Call = 15,
        Statement = 16,
        ClassFileMember = 17,
        Javadoc = 18,
    };
};

class Node {
public:
    constexpr Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Deleting a node returns its memory to the node pool.
    virtual ~Node();
    virtual int kind() const = 0;
    virtual Identifier* getID() const { return nullptr; }
    virtual void accept(Visitor& visitor) = 0;
    // The type as declared and the node's type; they differ only for
    // constructors, whose declared type is none and whose type is their class.
    virtual Type* declaredType() const { return nullptr; }
    virtual Type* type() const { return nullptr; }
    virtual bool isA(int category) const;
    // Larger levels bind tighter.
    virtual void precedence(int& level, int& rightAssociative) const;

    // The position of a declaration, statement, class type or javadoc node;
    // line -1 and "UNKNOWN FILE" for other nodes.
    int line() const;
    SourceInfo sourceInfo() const;

    static void* operator new(size_t n) { return NodePool::instance().allocateNode(n); }
    static void operator delete(void* p) { NodePool::instance().releaseNode(p); }
};

// Inside the classes of nodes whose destructors free nothing but blocks of
// the pools (their subclasses' too, unless those bring back Node's operator
// new and delete): a reset drops such nodes with their chunks, so the pool
// neither remembers them nor runs their destructors.
#define LINTARA_NO_TEARDOWN_AT_RESET                                                               \
    static void* operator new(size_t n) {                                                          \
        return NodePool::instance().allocate(n);                                                   \
    }                                                                                              \
    static void operator delete(void* p) {                                                         \
        NodePool::instance().release(p);                                                           \
    }

// 1 for n up to 1; else the smallest power of two not below n.
int roundUpToPowerOfTwo(int n);
