// The Java node catalogue as rule files see it: every kind name and what it
// selects, sorted as the lookup needs, every kind code reachable, and the
// properties of every kind.
#include "frontend/javanode.h"
#include "tests/frontend/TreeFixture.h"
#include "userrules/JavaRuleEnforcer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// Gives the kind codes a row selects in one form, whether the row names a single kind or a group.
// The tests compare the result by position, so the order of the table is kept.
std::vector<int> codesOf(const NodeKindEntry& row) {
    // A code of 0 or more is the kind itself; 0 is a real kind, the array, so the test must
    // include it.
    if (row.code >= 0)
        return {row.code};
    std::vector<int> codes;
    // Negative codes mark rows with a list, which ends at -1. A row without a list gives an empty
    // vector, which then fails the comparison instead of crashing.
    for (const int* code = row.codes; code != nullptr && *code != -1; ++code)
        codes.push_back(*code);
    return codes;
}

// Compares the whole name table with a list written out by hand, then checks that the rows
// together reach every kind. A new kind or name needs the table, the expected list and the counts
// below changed together.
TEST(Catalogue, KindNamesAndWhatTheySelect) {
    // The order within these groups matters as much as the contents, because they are compared as
    // vectors.
    const std::vector<int> assignment = {54, 56, 57, 58, 59, 60, 61, 62,
                                         63, 64, 65, 66, 95, 96, 97, 98};
    const std::vector<int> bitwise = {85, 82, 84, 83};
    const std::vector<int> comparison = {93, 94, 89, 90, 91, 92};
    const std::vector<int> logical = {88, 86, 87};
    const std::vector<int> miscellaneous = {52, 51, 80, 53, 67, 68, 69, 55, 75, 99};
    const std::vector<int> numerical = {76, 77, 70, 71, 72, 73, 74, 78, 79, 81};
    // The expressions category is the six groups joined in the order of the loop below: 16 + 4 + 6
    // + 3 + 10 + 10 = 49 codes, which are 51 to 99 with none repeated.
    std::vector<int> expressions;
    for (const auto* group :
         {&assignment, &bitwise, &comparison, &logical, &miscellaneous, &numerical})
        expressions.insert(expressions.end(), group->begin(), group->end());

    // Name, code (-1 alias, -2 category, -3 the unnamed kinds) and codes.
    const std::map<std::string, std::pair<int, std::vector<int>>> expected = {
        {"!a", {88, {88}}},
        {"++a", {96, {96}}},
        {"+a", {76, {76}}},
        {"--a", {95, {95}}},
        {"-a", {77, {77}}},
        {"~a", {85, {85}}},
        {"a!=b", {94, {94}}},
        {"a%=b", {60, {60}}},
        {"a%b", {74, {74}}},
        {"a&&b", {86, {86}}},
        {"a&=b", {61, {61}}},
        {"a&b", {84, {84}}},
        {"a*=b", {58, {58}}},
        {"a*b", {72, {72}}},
        {"a++", {98, {98}}},
        {"a+=b", {56, {56}}},
        {"a+b", {70, {70}}},
        {"a,b", {53, {53}}},
        {"a--", {97, {97}}},
        {"a-=b", {57, {57}}},
        {"a-b", {71, {71}}},
        {"a.b", {52, {52}}},
        {"a/=b", {59, {59}}},
        {"a/b", {73, {73}}},
        {"a<<=b", {64, {64}}},
        {"a<<b", {78, {78}}},
        {"a<=b", {90, {90}}},
        {"a<b", {89, {89}}},
        {"a==b", {93, {93}}},
        {"a=b", {54, {54}}},
        {"a>=b", {92, {92}}},
        {"a>>=b", {65, {65}}},
        {"a>>>=b", {66, {66}}},
        {"a>>>b", {81, {81}}},
        {"a>>b", {79, {79}}},
        {"a>b", {91, {91}}},
        {"a?b:c", {55, {55}}},
        {"a[b]", {51, {51}}},
        {"a^=b", {62, {62}}},
        {"a^b", {83, {83}}},
        {"a|=b", {63, {63}}},
        {"a|b", {82, {82}}},
        {"a||b", {87, {87}}},
        {"array", {0, {0}}},
        {"block", {100, {100}}},
        {"bool", {1, {1}}},
        {"bool constant", {37, {37}}},
        {"boolean", {1, {1}}},
        {"boolean constant", {37, {37}}},
        {"break", {101, {101}}},
        {"byte", {2, {2}}},
        {"case", {3, {3}}},
        {"cast", {75, {75}}},
        {"char", {4, {4}}},
        {"char constant", {43, {43}}},
        {"class", {10, {10}}},
        {"continue", {104, {104}}},
        {"do while", {106, {106}}},
        {"double", {6, {6}}},
        {"double constant", {42, {42}}},
        {"float", {7, {7}}},
        {"float constant", {41, {41}}},
        {"for", {108, {108}}},
        {"if", {109, {109}}},
        {"import", {21, {21}}},
        {"instanceof", {80, {80}}},
        {"int", {8, {8}}},
        {"int constant", {38, {38}}},
        {"interface", {11, {11}}},
        {"local variable", {28, {28}}},
        {"long", {12, {12}}},
        {"long constant", {39, {39}}},
        {"member variable", {29, {29}}},
        {"new", {99, {99}}},
        {"null", {40, {40}}},
        {"package", {22, {22}}},
        {"parameter", {30, {30}}},
        {"return", {113, {113}}},
        {"short", {17, {17}}},
        {"simple", {103, {103}}},
        {"string constant", {44, {44}}},
        {"switch", {114, {114}}},
        {"throw", {116, {116}}},
        {"try", {117, {117}}},
        {"while", {118, {118}}},
        {"a(b)", {-1, {67, 68, 69}}},
        {"member function", {-1, {24}}},
        {"assignment", {-2, assignment}},
        {"bitwise", {-2, bitwise}},
        {"comparison", {-2, comparison}},
        {"complex", {-2, {0, 10, 11}}},
        {"constants", {-2, {37, 43, 38, 39, 41, 42, 40, 44}}},
        {"declarations", {-2, {24, 30, 28, 29}}},
        {"expressions", {-2, expressions}},
        {"logical", {-2, logical}},
        {"miscellaneous", {-2, miscellaneous}},
        {"numerical", {-2, numerical}},
        {"packages", {-2, {22, 21}}},
        {"primitive", {-2, {1, 4, 2, 17, 8, 12, 7, 6}}},
        {"statements", {-2, {101, 3, 104, 106, 108, 109, 113, 114, 116, 117, 118, 100, 103}}},
        {"types", {-2, {0, 10, 11, 1, 4, 2, 17, 8, 12, 7, 6}}},
        {"variables", {-2, {28, 29}}},
        {"zzz", {-3, {5,   9,   13,  14,  15,  16,  18,  19,  20,  23,  34,  25,  26,  27,  31,
                      32,  33,  35,  36,  45,  46,  47,  48,  49,  50,  102, 105, 107, 110, 111,
                      112, 115, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129}}},
    };

    JavaRuleEnforcer enforcer;
    // Equal counts, names in strictly rising order and a match for each row together prove that
    // the table and the expected map hold the same names. Without the count, an expected name
    // absent from the table would go unnoticed.
    ASSERT_EQ(enforcer.nameCount(), 103);
    ASSERT_EQ(expected.size(), 103u);
    std::set<int> reached;
    for (int i = 0; i < enforcer.nameCount(); ++i) {
        const NodeKindEntry& row = enforcer.nameTable()[i];
        // The first row has no predecessor to compare with.
        if (i > 0) {
            // Strictly less, so a repeated name fails as well as a misplaced one. The order is
            // that of bytes, not of the alphabet: zzz comes before ~a, since '~' has a higher code
            // than 'z'.
            EXPECT_LT(std::strcmp(enforcer.nameTable()[i - 1].name, row.name), 0)
                << row.name << " is out of order";
        }
        auto it = expected.find(row.name);
        // Must stop the test, because the lines below read through the iterator.
        ASSERT_NE(it, expected.end()) << row.name;
        EXPECT_EQ(row.code, it->second.first) << row.name;
        EXPECT_EQ(codesOf(row), it->second.second) << row.name;
        // In a newly made enforcer no row has any matches attached.
        EXPECT_EQ(row.matches, nullptr) << row.name;
        // The addresses are compared, so the lookup must hand back the table's own row and not a
        // copy or another row with equal contents.
        EXPECT_EQ(enforcer.lookup(row.name), &row) << row.name;
        for (int code : codesOf(row))
            reached.insert(code);
    }
    // The set drops the repeats that come from kinds named both alone and within categories. 130
    // different codes with 0 as the lowest and 129 as the highest leave no gap between them.
    EXPECT_EQ(reached.size(), 130u);
    EXPECT_EQ(*reached.begin(), 0);
    EXPECT_EQ(*reached.rbegin(), 129);
    // Names are exact: the reader lowers them first.
    for (const char* missing : {"If", "IF", "", "a", "zzzz", "~", "member"})
        EXPECT_EQ(enforcer.lookup(missing), nullptr) << missing;

    // checkTables reports on standard output, so its text is captured and examined besides its
    // result: neither a line marked *** nor one about an inaccessible kind may appear. The text is
    // added to a failure message.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(enforcer.checkTables());
    const std::string diagnostic = testing::internal::GetCapturedStdout();
    EXPECT_EQ(diagnostic.find("***"), std::string::npos) << diagnostic;
    EXPECT_EQ(diagnostic.find("Inaccessible"), std::string::npos) << diagnostic;
}

// Compares the full property list of each kind, names, types and order, with the lists below, and
// requires an accessor for every property.
TEST(Catalogue, PropertiesOfEveryKind) {
    // After the four every kind has; kinds not listed have those only.
    const std::vector<std::pair<std::string, int>> binaryPair = {{"left hand side", 5},
                                                                 {"right hand side", 5}};
    // Kind code to its own properties, each with its type number. The accessor test below shows
    // how some types are read: 0 with booleanValue, 1 with numberValue, 2 with textValue and 5
    // with nodesValue. The same name can differ in type between kinds: value is 0 for the boolean
    // constant 37, 1 for the int constant 38 and 2 for the string constant 44.
    std::map<int, std::vector<std::pair<std::string, int>>> expected = {
        {0, {{"dimension", 5}}},
        {3, {{"index", 5}}},
        {10,
         {{"name", 2},
          {"isfinal", 0},
          {"isAbstract", 0},
          {"extends", 5},
          {"implements", 5},
          {"body", 5}}},
        {11, {{"name", 2}, {"extends", 5}, {"body", 5}}},
        {21, {{"name", 2}}},
        {22, {{"name", 2}}},
        {24,
         {{"name", 2},
          {"permission", 6},
          {"permission-string", 2},
          {"isstatic", 0},
          {"isfinal", 0},
          {"isnative", 0},
          {"body", 5},
          {"parameters", 5},
          {"throws", 5}}},
        {25, {{"parameters", 5}, {"throws", 5}}},
        {26, {{"parameters", 5}, {"throws", 5}}},
        {28,
         {{"initializer", 5},
          {"name", 2},
          {"permission", 6},
          {"permission-string", 2},
          {"isstatic", 0},
          {"isfinal", 0}}},
        {30, {{"name", 2}, {"isfinal", 0}}},
        {37, {{"value", 0}}},
        {38, {{"representation", 2}, {"value", 1}}},
        {39, {{"representation", 2}}},
        {41, {{"representation", 2}}},
        {42, {{"representation", 2}}},
        {43, {{"representation", 2}, {"value", 1}}},
        {44, {{"value", 2}}},
        {55, {{"condition", 5}, {"truechoice", 5}, {"falsechoice", 5}}},
        {75, {{"right hand side", 5}}},
        {100, {{"body", 5}}},
        {101, {{"label", 2}}},
        {103, {{"body", 5}}},
        {104, {{"label", 2}}},
        {106, {{"body", 5}, {"condition", 5}}},
        {108, {{"body", 5}, {"init", 5}, {"condition", 5}, {"increment", 5}}},
        {109, {{"condition", 5}, {"then", 5}, {"else", 5}}},
        {113, {{"value", 5}}},
        {114, {{"condition", 5}, {"body", 5}}},
        {116, {{"body", 5}}},
        {117, {{"body", 5}, {"catch", 5}, {"finally", 5}}},
        {118, {{"body", 5}, {"condition", 5}}},
    };
    // Member variables have the same properties as local ones. The copy has to come after the map
    // is filled.
    expected[29] = expected[28];
    // Kinds with two operands. The conditional, 55, is left out because it has three parts of its
    // own, and the cast, 75, because it has a right hand side only; both are listed above.
    for (int code : {51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                     71, 72, 73, 74, 78, 79, 80, 81, 82, 83, 84, 86, 87, 89, 90, 91, 92, 93, 94})
        expected[code] = binaryPair;
    // Kinds with one operand, new among them. With these, each expression kind from 51 to 99 has
    // an entry.
    for (int code : {76, 77, 85, 88, 95, 96, 97, 98, 99})
        expected[code] = {{"operand", 5}};

    JavaRuleEnforcer enforcer;
    for (int code = 0; code < 130; ++code) {
        // The four common properties come first in every kind, so the kind's own are appended
        // behind them. For the case label, 3, the result is context, filename, line, type, index.
        std::vector<std::pair<std::string, int>> want = {
            {"context", 5}, {"filename", 2}, {"line", 1}, {"type", 5}};
        // Indexing the map creates an empty list for a kind without an entry, which leaves just
        // the common four.
        want.insert(want.end(), expected[code].begin(), expected[code].end());
        std::vector<std::pair<std::string, int>> have;
        for (const PropertyDescriptor& descriptor : enforcer.properties(code)) {
            have.emplace_back(descriptor.name, descriptor.type);
            // The comparison below covers names and types only, so a property that nothing can
            // read would pass it; this catches that.
            EXPECT_TRUE(descriptor.hasAccessor()) << code << " " << descriptor.name;
        }
        EXPECT_EQ(have, want) << "kind " << code;
    }
    // Property names ignore case; the first of a name is found.
    ASSERT_NE(enforcer.property(10, "ISABSTRACT"), nullptr);
    // The descriptor keeps the spelling of the table, whatever case the caller used.
    EXPECT_EQ(enforcer.property(10, "ISABSTRACT")->name, "isAbstract");
    // The if statement, 109, has no such property, although many expression kinds do.
    EXPECT_EQ(enforcer.property(109, "Left hand side"), nullptr);
    // One past the last kind: the code must be checked before it is used as an index.
    EXPECT_EQ(enforcer.property(130, "line"), nullptr);
}

// Adds nothing to its base. GoogleTest does not allow tests with different fixture classes in one
// suite, so these cannot be part of Catalogue, which uses plain TEST.
class CatalogueAccessors : public TreeTest {};

// What the parser never builds: a field both public and private, statements
// without labels.
TEST_F(CatalogueAccessors, AnswerForNodesMadeByHand) {
    JavaRuleEnforcer enforcer;
    auto* field = new FieldDecl(id("f"), IntType::theInt, SourceInfo("F.java", 3));
    field->setModifiers(
        JavaModifiers(JavaModifiers::Public | JavaModifiers::Private | JavaModifiers::Static));
    std::string text;
    ASSERT_TRUE(enforcer.property(29, "permission-string")->textValue(field, text));
    // With both modifiers set, public wins over private.
    EXPECT_EQ(text, "public");
    EXPECT_TRUE(enforcer.property(29, "isstatic")->booleanValue(field));
    EXPECT_FALSE(enforcer.property(29, "isfinal")->booleanValue(field));
    ASSERT_TRUE(enforcer.property(29, "name")->textValue(field, text));
    EXPECT_EQ(text, "f");
    // No initializer: an empty sequence.
    EXPECT_FALSE(enforcer.property(29, "initializer")->nodesValue(field)->more());

    auto* unlabelled = new BreakStmt(nullptr, SourceInfo());
    // A missing label is reported by the result false, which keeps it apart from a label with
    // empty text.
    EXPECT_FALSE(enforcer.property(101, "label")->textValue(unlabelled, text));
    auto* constant = new IntConstant(-7, u"-7");
    // Starts as false, so the check after the call proves that numberValue set it.
    bool valid = false;
    EXPECT_EQ(enforcer.property(38, "value")->numberValue(constant, valid), -7);
    EXPECT_TRUE(valid);
    // A literal with a character above 255 has no 8-bit text.
    auto* wide = new CharacterConstant(u'\u20ac', u"'\u20ac'");
    // The character is 0x20ac, or 8364, too large for one byte, so the text is refused while the
    // numeric value on the next line is still available.
    EXPECT_FALSE(enforcer.property(43, "representation")->textValue(wide, text));
    EXPECT_EQ(enforcer.property(43, "value")->numberValue(wide, valid), 0x20ac);
    // Outside a walk there is no file, the line is -1 and no context.
    ASSERT_TRUE(enforcer.property(38, "filename")->textValue(constant, text));
    // An unknown file counts as an answer: the call succeeds and must replace whatever text an
    // earlier call left in the variable.
    EXPECT_EQ(text, "");
    // The -1 is likewise given as a valid number, so a caller cannot use the flag to find out that
    // the line is unknown.
    EXPECT_EQ(enforcer.property(38, "line")->numberValue(constant, valid), -1);
    EXPECT_TRUE(valid);
    EXPECT_FALSE(enforcer.property(38, "context")->nodesValue(constant)->more());
}

} // namespace
