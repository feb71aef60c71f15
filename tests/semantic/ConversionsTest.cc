// The conversion rules of the type model: assignment, cast and invocation
// distance, one row per target and source kind, and the constant helpers.
#include "semantic/conversions.h"

#include "SemanticFixture.h"

#include <string>

namespace {

// Table-driven checks of the conversion rules. A row pairs a type with a string that has one
// character per column, and character i is compared with the answer for element i of
// primitiveSources() or primitiveTargets(). The order of those lists is therefore part of every
// table: a new entry in one of them needs a new character in each row.
class Conversions : public SemanticTest {
protected:
    // The source columns of the primitive tables, in this order.
    static constexpr const char* columns = "Z B C S I J F D N T null U";
    // Apart from null, the sources are values of a type and not literals, so the range test for
    // integer literals plays no part in tables built on this list. The order must match the
    // letters in columns.
    std::vector<Node*> primitiveSources() {
        return {valueOf(BooleanType::theBoolean),
                valueOf(ByteType::theByte),
                valueOf(CharType::theChar),
                valueOf(ShortType::theShort),
                valueOf(IntType::theInt),
                valueOf(LongType::theLong),
                valueOf(FloatType::theFloat),
                valueOf(DoubleType::theDouble),
                valueOf(NumberType::theNumber),
                valueOf(StringType::theString),
                NullConstant::theNull,
                valueOf(UnknownType::theUnknown)};
    }
    // The same order as the sources, but with types in place of values: position 10 is the null
    // type itself, not the null constant.
    std::vector<Type*> primitiveTargets() {
        return {BooleanType::theBoolean, ByteType::theByte,     CharType::theChar,
                ShortType::theShort,     IntType::theInt,       LongType::theLong,
                FloatType::theFloat,     DoubleType::theDouble, NumberType::theNumber,
                StringType::theString,   NullType::theNullType, UnknownType::theUnknown};
    }

    // The text is "0" whatever the value, so a rule that read the text instead of the value would
    // fail the range tests.
    static IntConstant* literal(int value) { return new IntConstant(value, u"0"); }
};

TEST_F(Conversions, AssignmentOfPrimitiveValues) {
    // Rows: target; columns as above; '1' assignable.
    struct Row {
        Type* target;
        const char* expected;
    } rows[] = {
        {BooleanType::theBoolean, "100000000000"}, {ByteType::theByte, "010010000000"},
        {CharType::theChar, "001010000000"},       {ShortType::theShort, "010110000000"},
        {IntType::theInt, "011110000000"},         {LongType::theLong, "011111000000"},
        {FloatType::theFloat, "011111100000"},     {DoubleType::theDouble, "011111111000"},
        {NumberType::theNumber, "011111111000"},   {StringType::theString, "111111111111"},
        {UnknownType::theUnknown, "000000000000"}, {VoidType::theVoid, "000000000000"},
        {NullType::theNullType, "000000000010"},
    };
    std::vector<Node*> sources = primitiveSources();
    for (const Row& row : rows) {
        // Keeps the index below inside the string; a row of the wrong length stops the test
        // instead of shifting its columns.
        ASSERT_EQ(std::string(row.expected).size(), sources.size());
        for (size_t i = 0; i < sources.size(); ++i)
            EXPECT_EQ(row.target->isAssignableFrom(sources[i]), row.expected[i] == '1')
                << "target kind " << row.target->kind() << ", column " << i << " of " << columns;
        // For every other target in the table, a missing source must be refused.
        if (row.target != StringType::theString) {
            EXPECT_FALSE(row.target->isAssignableFrom(nullptr)) << row.target->kind();
        }
    }
}

TEST_F(Conversions, OnlyIntegerLiteralsAreRangeTested) {
    struct {
        Type* target;
        int value;
        bool assignable;
    } rows[] = {
        {ByteType::theByte, 127, true},        {ByteType::theByte, -128, true},
        {ByteType::theByte, 128, false},       {ByteType::theByte, -129, false},
        {CharType::theChar, 65535, true},      {CharType::theChar, 0, true},
        {CharType::theChar, -1, false},        {CharType::theChar, 65536, false},
        {ShortType::theShort, 32767, true},    {ShortType::theShort, -32768, true},
        {ShortType::theShort, 32768, false},   {IntType::theInt, -2147483647 - 1, true},
        {LongType::theLong, 2147483647, true}, {FloatType::theFloat, 7, true},
        {BooleanType::theBoolean, 1, false},
    };
    // The same int type gives different answers by value: 127 goes into a byte, 128 does not. Long
    // and float take a literal by widening, and boolean refuses even 1.
    for (const auto& row : rows)
        EXPECT_EQ(row.target->isAssignableFrom(literal(row.value)), row.assignable)
            << row.target->kind() << " = " << row.value;
    // An int value that is not a literal is taken without a range test.
    Node* i = valueOf(IntType::theInt);
    EXPECT_TRUE(ByteType::theByte->isAssignableFrom(i));
    EXPECT_TRUE(CharType::theChar->isAssignableFrom(i));
    EXPECT_TRUE(ShortType::theShort->isAssignableFrom(i));
}

TEST_F(Conversions, InvocationDistanceOfPrimitiveValues) {
    // Rows: target; columns as above; the distance, '-' for -1.
    struct Row {
        Type* target;
        const char* expected;
    } rows[] = {
        {BooleanType::theBoolean, "0-----------"}, {ByteType::theByte, "-0----------"},
        {CharType::theChar, "--0---------"},       {ShortType::theShort, "-1-0--------"},
        {IntType::theInt, "-2110-------"},         {LongType::theLong, "-32210------"},
        {FloatType::theFloat, "-433210-----"},     {DoubleType::theDouble, "-5443210----"},
        {NumberType::theNumber, "-54432100---"},   {StringType::theString, "---------0--"},
        {UnknownType::theUnknown, "------------"}, {VoidType::theVoid, "------------"},
        {NullType::theNullType, "----------0-"},
    };
    std::vector<Node*> sources = primitiveSources();
    for (const Row& row : rows) {
        ASSERT_EQ(std::string(row.expected).size(), sources.size());
        for (size_t i = 0; i < sources.size(); ++i) {
            // A digit stands for itself ('3' - '0' is 3), and '-' stands for -1, which one digit
            // cannot express. This limits the table to distances up to 9.
            int expected = row.expected[i] == '-' ? -1 : row.expected[i] - '0';
            EXPECT_EQ(row.target->invocationDistance(sources[i]), expected)
                << "target kind " << row.target->kind() << ", column " << i << " of " << columns;
        }
        EXPECT_EQ(row.target->invocationDistance(nullptr), -1) << row.target->kind();
    }
}

TEST_F(Conversions, InvocationDistanceOfIntegerLiterals) {
    // f(5) against byte, short and int parameters: 2, 1, 0.
    struct {
        Type* target;
        int value;
        int distance;
    } rows[] = {
        {ByteType::theByte, 5, 2},    {ShortType::theShort, 5, 1},
        {IntType::theInt, 5, 0},      {CharType::theChar, 5, 2},
        {LongType::theLong, 5, 1},    {DoubleType::theDouble, 5, 3},
        {ByteType::theByte, 300, -1}, {ShortType::theShort, 300, 1},
        {CharType::theChar, -1, -1},  {ShortType::theShort, 40000, -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.target->invocationDistance(literal(row.value)), row.distance)
            << row.target->kind() << " <- " << row.value;
}

TEST_F(Conversions, CastOfPrimitiveValues) {
    // Rows: source type; columns: the target types of primitiveTargets().
    struct Row {
        Type* source;
        const char* expected;
    } rows[] = {
        {BooleanType::theBoolean, "100000000000"},
        {ByteType::theByte, "011111111000"},
        {CharType::theChar, "011111111000"},
        {ShortType::theShort, "011111111000"},
        {IntType::theInt, "011111111000"},
        {LongType::theLong, "011111111000"},
        {FloatType::theFloat, "011111111000"},
        {DoubleType::theDouble, "011111111000"},
        {NumberType::theNumber, "011111111000"},
        {StringType::theString, "111111111111"},
        {UnknownType::theUnknown, "000000000000"},
        {VoidType::theVoid, "000000000000"},
        // (int) null passes: the null type casts to every type.
        {NullType::theNullType, "111111111111"},
    };
    std::vector<Type*> targets = primitiveTargets();
    for (const Row& row : rows) {
        ASSERT_EQ(std::string(row.expected).size(), targets.size());
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(row.source->isCastableTo(targets[i]), row.expected[i] == '1')
                << "source kind " << row.source->kind() << " to kind " << targets[i]->kind();
        // A missing target is refused by each source, including String and the null type, which
        // accept every real target.
        EXPECT_FALSE(row.source->isCastableTo(nullptr)) << row.source->kind();
    }
}

// A small class world: Shape; Square extends Shape; Base; Derived extends Base
// implements Shape; Leaf final extends Derived; Sealed final; Other; Loose has
// no superclass at all; Tiles implements Square.
class ClassConversions : public Conversions {
protected:
    void SetUp() override {
        // The order matters: the base set-up comes first, and buildJavaLang has to provide object,
        // string and cloneable before the classes below use them as superclass or in arrays. Each
        // class must likewise exist before the ones that extend or implement it.
        Conversions::SetUp();
        buildJavaLang();
        shape = makeInterface("Shape");
        square = makeInterface("Square", {shape});
        base = makeClass("Base", object);
        derived = makeClass("Derived", base, {shape});
        leaf = makeClass("Leaf", derived);
        // The two final classes form a pair for the cast rules: Leaf has Shape through Derived,
        // Sealed has no interface at all. A cast to Shape must therefore succeed for the first and
        // fail for the second.
        leaf->setModifer(JavaModifiers::Final);
        sealed = makeClass("Sealed", object);
        sealed->setModifer(JavaModifiers::Final);
        other = makeClass("Other", object);
        // With no superclass given, the chain from Loose ends at once and never reaches Object. It
        // tests that Object is still treated as the root of such a class.
        loose = makeClass("Loose");
        // Reaches Shape only through Square, so the rules have to follow the interfaces that
        // interfaces extend.
        tiles = makeClass("Tiles", object, {square});
        intArray = new ArrayType(IntType::theInt);
    }

    LocalInterface* shape = nullptr;
    LocalInterface* square = nullptr;
    LocalClass* base = nullptr;
    LocalClass* derived = nullptr;
    LocalClass* leaf = nullptr;
    LocalClass* sealed = nullptr;
    LocalClass* other = nullptr;
    LocalClass* loose = nullptr;
    LocalClass* tiles = nullptr;
    ArrayType* intArray = nullptr;
};

TEST_F(ClassConversions, AssignmentToClassTypes) {
    // A separate node with the same name as the local Base. Derived's superclass is the local
    // node, yet it must be assignable to this one, so classes are matched by what they are called
    // and not by node address.
    auto* remoteBase = new RemoteUserType(nullptr, id("Base"), id("Base"));
    // Used on both sides of an assignment: as target and as source it must behave like Derived,
    // its inner type, and not like the qualifier Base.
    auto* scopedDerived = new ScopedType(base, derived);
    struct {
        Type* target;
        Node* source;
        bool assignable;
        const char* what;
    } rows[] = {
        {base, valueOf(derived), true, "Base <- Derived"},
        {derived, valueOf(base), false, "Derived <- Base"},
        {base, valueOf(base), true, "Base <- Base"},
        {shape, valueOf(derived), true, "Shape <- Derived"},
        {shape, valueOf(leaf), true, "Shape <- Leaf (inherited)"},
        {shape, valueOf(tiles), true, "Shape <- Tiles (through Square)"},
        {shape, valueOf(base), false, "Shape <- Base"},
        {object, valueOf(shape), true, "Object <- an interface"},
        {object, valueOf(loose), true, "Object <- a class without superclass"},
        {object, valueOf(intArray), true, "Object <- int[]"},
        {cloneable, valueOf(intArray), true, "Cloneable <- int[]"},
        {string, valueOf(intArray), false, "String <- int[]"},
        {base, NullConstant::theNull, true, "Base <- null"},
        {base, valueOf(IntType::theInt), false, "Base <- int"},
        {base, nullptr, false, "Base <- nothing"},
        {base, valueOf(UnknownType::theUnknown), false, "Base <- unknown"},
        {scopedDerived, valueOf(leaf), true, "Base.Derived <- Leaf"},
        {base, valueOf(scopedDerived), true, "Base <- Base.Derived"},
        {remoteBase, valueOf(derived), true, "class-file Base <- Derived"},
        {derived, valueOf(remoteBase), false, "Derived <- class-file Base"},
        {NullType::theNullType, NullConstant::theNull, true, "null type <- null"},
        {NullType::theNullType, valueOf(base), false, "null type <- Base"},
    };
    // Two kinds of row do not follow from walking superclasses: Object takes interfaces, arrays
    // and the rootless Loose, and Cloneable takes int[].
    for (const auto& row : rows)
        EXPECT_EQ(row.target->isAssignableFrom(row.source), row.assignable) << row.what;
}

TEST_F(ClassConversions, AssignmentToArrayTypes) {
    // An int value may be assigned to a long, but int[] and long[] do not mix in either direction:
    // primitive components have to be of the same kind. Class components follow the class rules,
    // so Object[] takes String[] but not the reverse.
    auto* byteArray = new ArrayType(ByteType::theByte);
    auto* longArray = new ArrayType(LongType::theLong);
    auto* intMatrix = new ArrayType(intArray);
    auto* objectArray = new ArrayType(object);
    auto* stringArray = new ArrayType(string);
    // An initializer list is a chain: the first argument is the element, the second the rest. This
    // one becomes {1, 2, 300} after the append. Each element is tested against the component type,
    // so 300 alone makes the list unfit for byte[].
    auto* flat = new InitializerList(literal(1), new InitializerList(literal(2)));
    flat->append(new InitializerList(literal(300)));
    // The elements are lists themselves, {1} and {2, 3}, so each is tested against the component
    // int[] of the matrix. Against plain int[] the component is int, which takes no list.
    auto* nested = new InitializerList(
        new InitializerList(literal(1)),
        new InitializerList(new InitializerList(literal(2), new InitializerList(literal(3)))));
    // The first element is missing. The array rule passes over it, although int asked directly
    // refuses a missing source.
    auto* withGap = new InitializerList(nullptr, new InitializerList(literal(4)));
    struct {
        Type* target;
        Node* source;
        bool assignable;
        const char* what;
    } rows[] = {
        {intArray, flat, true, "int[] <- {1, 2, 300}"},
        {byteArray, flat, false, "byte[] <- {1, 2, 300}"},
        {intMatrix, nested, true, "int[][] <- {{1}, {2, 3}}"},
        {intArray, nested, false, "int[] <- {{1}, {2, 3}}"},
        {intArray, withGap, true, "int[] <- {, 4}"},
        {intArray, NullConstant::theNull, true, "int[] <- null"},
        {intArray, valueOf(intArray), true, "int[] <- int[]"},
        {intArray, valueOf(new ArrayType(IntType::theInt)), true, "int[] <- another int[]"},
        {intArray, valueOf(longArray), false, "int[] <- long[]"},
        {longArray, valueOf(intArray), false, "long[] <- int[]"},
        {intArray, valueOf(IntType::theInt), false, "int[] <- int"},
        {intMatrix, valueOf(intMatrix), true, "int[][] <- int[][]"},
        {intMatrix, valueOf(intArray), false, "int[][] <- int[]"},
        {objectArray, valueOf(stringArray), true, "Object[] <- String[]"},
        {objectArray, valueOf(intArray), false, "Object[] <- int[]"},
        {stringArray, valueOf(objectArray), false, "String[] <- Object[]"},
        {objectArray, valueOf(string), false, "Object[] <- String"},
        {new ArrayType(nullptr), NullConstant::theNull, false, "array of nothing <- null"},
    };
    // The last row shows that even null is refused by an array type without a component, whereas
    // int[] takes null.
    for (const auto& row : rows)
        EXPECT_EQ(row.target->isAssignableFrom(row.source), row.assignable) << row.what;
}

TEST_F(ClassConversions, Casts) {
    auto* stringArray = new ArrayType(string);
    auto* objectArray = new ArrayType(object);
    // Casting is not symmetric: int[] goes to Cloneable, but Cloneable does not go to int[], which
    // among the class types here only Object does. Final decides the interface cases: Base may
    // have a subclass that implements Shape, so that cast passes, while Sealed can have none. For
    // arrays the component decides: Object[] casts to String[], but int[] not to long[].
    struct {
        Type* source;
        Type* target;
        bool castable;
        const char* what;
    } rows[] = {
        {shape, base, true, "interface to a non-final class"},
        {sealed, shape, false, "final class to an interface it does not implement"},
        {leaf, shape, true, "final class to an interface it implements"},
        {base, shape, true, "non-final class to an interface"},
        {shape, square, true, "interface to interface"},
        {base, derived, true, "down the hierarchy"},
        {derived, base, true, "up the hierarchy"},
        {base, other, false, "between unrelated classes"},
        {base, string, false, "to a final class that is no subclass"},
        {object, string, true, "Object to a final class below it"},
        {sealed, object, true, "final class to its superclass"},
        {sealed, base, false, "final class to an unrelated class"},
        {object, intArray, true, "Object to int[]"},
        {cloneable, intArray, false, "Cloneable to int[]"},
        {shape, intArray, false, "an interface to int[]"},
        {base, intArray, false, "another class to int[]"},
        {intArray, cloneable, true, "int[] to Cloneable"},
        {intArray, object, true, "int[] to Object"},
        {intArray, shape, false, "int[] to another interface"},
        {intArray, string, false, "int[] to a final class"},
        {intArray, base, false, "int[] to another class"},
        {intArray, new ArrayType(IntType::theInt), true, "int[] to int[]"},
        {intArray, new ArrayType(LongType::theLong), false, "int[] to long[]"},
        {stringArray, objectArray, true, "String[] to Object[]"},
        {objectArray, stringArray, true, "Object[] to String[]"},
        {intArray, NullType::theNullType, true, "int[] to the null type"},
        {base, NullType::theNullType, true, "a class to the null type"},
        {IntType::theInt, NullType::theNullType, false, "int to the null type"},
        {NullType::theNullType, IntType::theInt, true, "null to int"},
        {base, IntType::theInt, false, "a class to int"},
        {base, nullptr, false, "a class to nothing"},
        {intArray, nullptr, false, "int[] to nothing"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.source->isCastableTo(row.target), row.castable) << row.what;
}

TEST_F(ClassConversions, InvocationDistanceOfReferences) {
    // Puts one more interface between the class and Shape: DeepTiles to Square2 is 1, to Square 2
    // and to Shape 3.
    auto* square2 = makeInterface("Square2", {square});
    auto* deepTiles = makeClass("DeepTiles", object, {square2});
    // Superclass and interface steps count alike. Leaf to Object passes Derived and Base, which
    // makes 3; Leaf to Shape is one step to Derived and one to the interface, which makes 2.
    // Leaf[] to Base[] takes the distance of the components, also 2.
    struct {
        Type* target;
        Node* source;
        int distance;
        const char* what;
    } rows[] = {
        {derived, valueOf(derived), 0, "a class to itself"},
        {base, valueOf(derived), 1, "to the direct superclass"},
        {object, valueOf(leaf), 3, "three superclass steps"},
        {shape, valueOf(derived), 1, "to a directly implemented interface"},
        {shape, valueOf(leaf), 2, "to an interface of the superclass"},
        {shape, valueOf(tiles), 2, "to the interface an interface extends"},
        {shape, valueOf(deepTiles), 3, "two interface steps"},
        {object, valueOf(intArray), 1, "int[] to Object"},
        {cloneable, valueOf(intArray), 1, "int[] to Cloneable"},
        {shape, valueOf(intArray), -1, "int[] to another interface"},
        {base, NullConstant::theNull, 0, "null to a class"},
        {base, valueOf(other), -1, "between unrelated classes"},
        {shape, valueOf(base), -1, "to an interface not implemented"},
        {object, valueOf(loose), 1, "a class without superclass to Object"},
        {cloneable, valueOf(base), 1, "any class to Cloneable"},
        {base, valueOf(IntType::theInt), -1, "int to a class"},
        {base, nullptr, -1, "nothing to a class"},
        {intArray, NullConstant::theNull, 0, "null to int[]"},
        {intArray, valueOf(new ArrayType(IntType::theInt)), 0, "int[] to int[]"},
        {intArray, valueOf(new ArrayType(LongType::theLong)), -1, "long[] to int[]"},
        {new ArrayType(base), valueOf(new ArrayType(leaf)), 2, "Leaf[] to Base[]"},
        {new ArrayType(base), valueOf(base), -1, "Base to Base[]"},
        {NullType::theNullType, valueOf(base), 0, "a class to the null type"},
    };
    // A distance is no proof that an assignment is legal: a class to the null type gives 0 here,
    // while isAssignableFrom refuses the same pair.
    for (const auto& row : rows)
        EXPECT_EQ(row.target->invocationDistance(row.source), row.distance) << row.what;
}

TEST_F(ClassConversions, ScopedTypesWithoutNamesCountAsTheSameClass) {
    // Scoped types have no superclass and no name of their own, so the
    // distance rule takes any two for the same class, except a scoped name of
    // a class-file class.
    auto* remote = new RemoteUserType(nullptr, id("Remote"), id("Remote"));
    // Derived and Other have no subclass relation, yet the answer is the same 0 as for two scoped
    // names of Derived in the last check. A result of 0 between scoped types therefore does not
    // show that they name one class.
    EXPECT_EQ(referenceDistance(new ScopedType(base, derived), new ScopedType(base, other)), 0);
    EXPECT_EQ(referenceDistance(new ScopedType(base, derived), new ScopedType(base, remote)), -1);
    EXPECT_EQ(referenceDistance(new ScopedType(base, derived), new ScopedType(base, derived)), 0);
}

TEST_F(ClassConversions, JavaLangClassesAreKnownByNameAndPackage) {
    // A second node for java, unrelated to the one the fixture uses. The Object placed under it
    // must still be recognised, so the test goes by package names and not by package nodes.
    auto* java2 = new PackageDecl(nullptr, id("java"));
    auto* notJava = new PackageDecl(nullptr, id("javax"));
    auto* langUnderJavax = new PackageDecl(notJava, id("lang"));
    // Here the last two parts of the package are right, but java has the parent org. The check has
    // to make sure that java is the outermost package, or org.java.lang would pass for java.lang.
    auto* nestedJava = new PackageDecl(new PackageDecl(nullptr, id("org")), id("java"));
    auto* langUnderNested = new PackageDecl(nestedJava, id("lang"));
    // The class name is compared without its outer part, so Outer$Object in java.lang counts as
    // Object too. Scoped types are judged by their inner type, and null, arrays and the null type
    // must simply give false for both questions.
    struct {
        Node* type;
        bool object;
        bool cloneable;
        const char* what;
    } rows[] = {
        {object, true, false, "java.lang.Object"},
        {cloneable, false, true, "java.lang.Cloneable"},
        {string, false, false, "java.lang.String"},
        {new RemoteUserType(lang, id("Object"), id("Object")), true, false, "from a class file"},
        {new LocalClass(new PackageDecl(java2, id("lang")), id("Object"), "O.java", 1), true, false,
         "another java.lang package node"},
        {new LocalClass(lang, id("Outer$Object"), "O.java", 1), true, false, "simple name"},
        {new LocalClass(langUnderJavax, id("Object"), "O.java", 1), false, false, "javax.lang"},
        {new LocalClass(langUnderNested, id("Object"), "O.java", 1), false, false, "org.java.lang"},
        {new LocalClass(java, id("Object"), "O.java", 1), false, false, "java.Object"},
        {new LocalClass(nullptr, id("Object"), "O.java", 1), false, false, "no package"},
        {new ScopedType(base, object), true, false, "scoped"},
        {NullType::theNullType, false, false, "null type"},
        {intArray, false, false, "array"},
        {nullptr, false, false, "nothing"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isJavaLangObject(row.type), row.object) << row.what;
        EXPECT_EQ(isJavaLangCloneable(row.type), row.cloneable) << row.what;
    }
}

TEST_F(Conversions, FitsType) {
    // The helper says yes only for byte, char and short. Even 1 is refused for int, long and
    // float, so false does not mean that the value is too large; IntType's own fitsConstant
    // accepts such values.
    struct {
        int value;
        Type* type;
        bool fits;
    } rows[] = {
        {127, ByteType::theByte, true},     {128, ByteType::theByte, false},
        {65535, CharType::theChar, true},   {-1, CharType::theChar, false},
        {32767, ShortType::theShort, true}, {-32769, ShortType::theShort, false},
        {1, IntType::theInt, false},        {1, LongType::theLong, false},
        {1, FloatType::theFloat, false},    {1, nullptr, false},
    };
    // One row has no type, so a failure message prints -1 for it instead of reading kind() through
    // a null pointer.
    for (const auto& row : rows)
        EXPECT_EQ(fitsType(literal(row.value), row.type), row.fits)
            << row.value << " " << (row.type ? row.type->kind() : -1);
    EXPECT_FALSE(fitsType(nullptr, ByteType::theByte));
}

TEST_F(Conversions, IntConstantValueFollowsFinalFields) {
    // Builds a field that is both final and static. The initializer may be null or another field,
    // which is how the chains and cycles below are made.
    auto finalField = [](const char* name, Node* initializer) {
        FieldDecl* f = field(name);
        f->setModifiers(JavaModifiers(JavaModifiers::Final | JavaModifiers::Static));
        f->setInitializer(initializer);
        return f;
    };
    FieldDecl* five = finalField("FIVE", literal(5));
    // The initializer is the field node itself, so finding the value takes two steps: ALIAS leads
    // to FIVE, and FIVE to the literal 5.
    FieldDecl* alias = finalField("ALIAS", five);
    FieldDecl* plain = field("PLAIN");
    plain->setInitializer(literal(7));
    FieldDecl* empty = finalField("EMPTY", nullptr);
    // Two final fields initialised from each other, and one from itself.
    FieldDecl* ping = finalField("PING", nullptr);
    FieldDecl* pong = finalField("PONG", ping);
    ping->setInitializer(pong);
    FieldDecl* self = finalField("SELF", nullptr);
    self->setInitializer(self);
    // Final and set to the literal 3, just as a field could be, but a local variable is not
    // followed.
    auto* local = new VarDecl(id("local"), IntType::theInt, SourceInfo());
    local->setModifiers(JavaModifiers(JavaModifiers::Final));
    local->setInitializer(literal(3));
    struct {
        Node* expression;
        bool found;
        int value;
        const char* what;
    } rows[] = {
        {literal(-12), true, -12, "literal"},
        {five, true, 5, "final field"},
        {alias, true, 5, "final field from a final field"},
        {plain, false, 0, "field that is not final"},
        {empty, false, 0, "final field without initializer"},
        {ping, false, 0, "final fields initialised from each other"},
        {self, false, 0, "final field initialised from itself"},
        {local, false, 0, "final local variable"},
        {valueOf(IntType::theInt), false, 0, "other expression"},
        {nullptr, false, 0, "nothing"},
    };
    for (const auto& row : rows) {
        // Differs from every value the table expects, so a call that reports success without
        // storing anything is noticed. After a failed call the content of value is not checked,
        // and callers should not count on it.
        int value = 99;
        EXPECT_EQ(intConstantValue(row.expression, value), row.found) << row.what;
        if (row.found) {
            EXPECT_EQ(value, row.value) << row.what;
        }
    }
}

} // namespace
