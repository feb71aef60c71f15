// What every built-in rule owes the user, whatever the rule: a file's check
// reports that file only, no report twice, and names a class of that file.
// A name in an expression is the declaration node itself, so a class used
// in another file (A.n, A.class, instanceof A, new A(), (A) x) is the class
// node; a rule that examined it there again would report the used class's
// members at their own file and lines, under the wrong class, or with its
// state spoiled. The rules run together over sources whose classes use each
// other across files in every way, then over the corpus.
#include "tests/rules/CorpusRules.h"

#include "semantic/Dictionary.h"
#include "semantic/UserType.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <tuple>

namespace {

// The simple names of the classes and interfaces that a file declares: its
// own classes' dictionary (every class, local and anonymous ones too) and
// the types of its member lists.
std::set<std::string> declaredTypes(ParseTree& tree) {
    // The names come from two walks, first the dictionary's buckets and then the nested member
    // lists. A type met by both is entered once, because the result is a set of names. Two types
    // of one file that share a simple name are one entry too, so the set answers whether the file
    // declares such a name, not how often.
    std::set<std::string> names;
    // A type node without an identifier adds nothing, so it can't be looked up by name later. The
    // name is converted from wide characters because the reports carry narrow strings.
    auto add = [&names](Node* type) {
        if (Identifier* name = type->getID())
            names.insert(wcsToString(name->simpleName()));
    };
    // A tree may have no dictionary of classes. The member lists below are then the sole source of
    // names. Each bucket is a chain of links that ends in null, so an empty bucket costs one test.
    if (Dictionary* classes = tree.userClasses())
        for (int i = 0; i < classes->bucketCount(); ++i)
            for (NodeLink* link = classes->bucket(i); link != nullptr; link = link->next)
                add(link->node());
    // The lists still to be walked, starting with the root taken as a list. The one pushed last is
    // taken first, and since the names end up in a set the order of the walk has no effect on the
    // result.
    std::vector<NodeList*> lists{asNodeList(tree.root())};
    // Holds the type nodes already walked, by address and not by name. A node reached a second
    // time isn't opened again, so the loop ends even if a type can be reached through its own
    // members.
    std::set<Node*> seen;
    while (!lists.empty()) {
        // The pointer is copied out before the pop, so the push further down may let the vector
        // grow without disturbing the walk over this list.
        NodeList* list = lists.back();
        lists.pop_back();
        // A null list ends the loop at once, which is why neither the root nor a type's members
        // are tested for null before they are pushed.
        for (NodeList* cell = list; cell != nullptr; cell = cell->next()) {
            Node* item = cell->item();
            // The order of the three tests matters. The null test guards the category test, and
            // the insert comes last so that only classes and interfaces are remembered. Methods
            // and fields are passed over here without being entered in the set.
            if (item == nullptr || !item->isA(NodeCategory::ClassOrInterface) ||
                !seen.insert(item).second)
                continue;
            add(item);
            // The cast rests on the category test above, which let only classes and interfaces
            // through. Pushing the members makes the walk reach types at any depth of membership:
            // for Shape.java the root list gives Shape, and its members then give Visitor.
            lists.push_back(static_cast<ClassOrInterfaceType*>(item)->members());
        }
    }
    return names;
}

// Besides being the text shown with a failed expectation, this is the key by which the test of the
// file order compares two runs. A field left out here would no longer be compared there. A report
// reads like "[Base.java:5] item 12 in class Base: text".
std::string describe(const RuleReport& report) {
    return "[" + report.file + ":" + report.line + "] item " + report.item + " in class " +
           report.className + ": " + report.message;
}

// The harness calls back with the reports of one file at a time, and checkFile() holds them
// against the types which that file declares. Both maps below live as long as the fixture, which
// the test framework makes anew for each test, so counts add up over the files and folders of one
// test and never over two tests.
class AllRulesInvariant : public RuleHarness {
protected:
    void SetUp() override {
        // The harness is set up first, so that the patterns assigned after it are the ones in
        // force when the rules run.
        RuleHarness::SetUp();
        // Patterns that no name matches: every name the naming rules meet
        // is reported.
        const std::vector<std::string> none = {"^Q"};
        // Only a name that begins with a capital Q could match this pattern. The sources in
        // crossUses have no such name, and one added there could go unreported by the naming
        // rules.
        naming.classNameRegexp = none;
        naming.instanceVariableRegexp = none;
        naming.methodRegexp = none;
        naming.localVariableRegexp = none;
        naming.interfaceRegexp = none;
        naming.methodParameterRegexp = none;
        naming.exceptionRegexp = none;
        naming.classVariableRegexp = none;
        naming.classMethodRegexp = none;
    }

    // The rules that report: every one but the two counting rules.
    std::vector<int> reportingRules() {
        // The list is derived from everyRule(), so a rule added there must at once have something
        // to report in crossUses, or the first test fails.
        std::vector<int> numbers;
        for (Constructor rule : everyRule()) {
            const int number = numberOf(rule);
            // The two numbers are left out of this list only. Those rules still run with the
            // others, and a report of theirs would go through checkFile() like any other.
            if (number != 40 && number != 41)
                numbers.push_back(number);
        }
        return numbers;
    }

    // Checks one file's reports; counts them by item.
    void checkFile(JavaParseEngine& engine, int file, const std::vector<RuleReport>& reports) {
        // The declared types are worked out once for an engine and kept for its other files. The
        // sign that they are current is the number of entries alone, so a caller that moves on to
        // another engine must clear typesOf first. It also relies on the file names of one engine
        // being distinct.
        if (typesOf.size() != static_cast<size_t>(engine.numFiles())) {
            typesOf.clear();
            for (int i = 0; i < engine.numFiles(); ++i)
                if (ParseTree* tree = engine.parseTree(i))
                    typesOf[engine.fileName(i)] = declaredTypes(*tree);
                else
                    typesOf[engine.fileName(i)];
        }
        const std::string checked = engine.fileName(file);
        // Lives for one call, so a repeat is looked for within the check of one file. The class
        // name is not part of the key: the same finding given under two classes counts as a
        // repeat.
        std::set<std::tuple<std::string, std::string, std::string, std::string>> seen;
        for (const RuleReport& report : reports) {
            // Counted before any check or early exit, so a report that fails below is counted too.
            // The item must begin with a number, since std::stoi throws otherwise.
            ++counts[std::stoi(report.item)];
            // Rule 8 reports a class that the file creates at the class's
            // own declaration, which may stand in another file of the run.
            const std::string& home = report.item == "8" ? report.file : checked;
            // Rule 8 is let off this test alone. Its class is still looked up below, in the file
            // that the report names instead of the file being checked.
            if (report.item != "8") {
                EXPECT_EQ(report.file, checked) << describe(report);
            }
            const auto types = typesOf.find(home);
            // This must be an assertion and not an expectation, because the iterator is used right
            // after it. A failure leaves checkFile() at once, so the file's remaining reports are
            // neither checked nor counted.
            ASSERT_NE(types, typesOf.end()) << describe(report);
            // A report may come without a class name, and then there is nothing to look up.
            if (!report.className.empty()) {
                // While Other.java is checked, a report under class Base fails here, because that
                // file declares Other, OtherTool and Local but no Base.
                EXPECT_TRUE(types->second.count(report.className) != 0)
                    << "class not declared in " << home << ": " << describe(report);
            }
            // Rules 34 to 36 report each variable a loop body declares with
            // one text (int a, b; gives two equal reports), and rules 55, 62,
            // 63 and 64 each finding at the statement that holds it, so two
            // findings of one statement are two equal reports.
            static const std::set<std::string> repeatable = {"34", "35", "36", "55",
                                                             "62", "63", "64"};
            // The skip stands after the checks of file and class, so these rules are excused from
            // the test for repeats and from nothing else.
            if (repeatable.count(report.item) != 0)
                continue;
            EXPECT_TRUE(seen.emplace(report.file, report.line, report.item, report.message).second)
                << "reported twice in the check of " << checked << ": " << describe(report);
        }
    }

    FileCheck checker() {
        // The callback holds a pointer to the fixture and must not outlive it. The tests hand it
        // straight to checkEachFile() and keep no copy.
        return [this](JavaParseEngine& engine, int file, const std::vector<RuleReport>& reports) {
            checkFile(engine, file, reports);
        };
    }

    // From a file's name, as the engine gives it, to the simple names of the types declared there.
    // Filled by checkFile() when it finds the size wrong.
    std::map<std::string, std::set<std::string>> typesOf;
    // From rule number to the number of its reports. A rule that reported nothing has no entry
    // until a subscript asks for it, which then yields zero.
    std::map<int, int> counts;
};

// Classes of six files that use each other in every way an expression can
// name a class: static fields and methods, class literals, instanceof,
// casts, creations, anonymous and local classes, member and nested classes,
// interface constants, from methods, constructors, field initializers and
// instance and static initializers; inheritance runs both ways between the
// files. Every rule has something to report in each file.
const std::vector<JavaSource> crossUses = {
    {"Shape.java", "public interface Shape {\n"
                   "    int SIDES = 4;\n"
                   "    String NAME = \"shape\";\n"
                   "    void draw();\n"
                   "    int area();\n"
                   "    interface Visitor {\n"
                   "        int DEPTH = Base.LIMIT;\n"
                   "        void visit(Shape s);\n"
                   "    }\n"
                   "}\n"},
    {"Base.java", "public class Base implements Shape {\n"
                  "    private int secret;\n"
                  "    public static int count;\n"
                  "    protected int size;\n"
                  "    int hidden;\n"
                  "    public String label = \"b\";\n"
                  "    public static int LIMIT = Shape.SIDES;\n"
                  "    static {\n"
                  "        count = Other.total + Shape.Visitor.DEPTH;\n"
                  "    }\n"
                  "    {\n"
                  "        size = Other.twice(3);\n"
                  "        hidden = Derived.level;\n"
                  "    }\n"
                  "    public Base() {\n"
                  "    }\n"
                  "    public Base(int s) {\n"
                  "        size = s;\n"
                  "    }\n"
                  "    public void draw() {\n"
                  "    }\n"
                  "    public int area() {\n"
                  "        int unused = 0;\n"
                  "        int w;\n"
                  "        int h = w;\n"
                  "        return size * h;\n"
                  "    }\n"
                  "    public static int twice(int k) {\n"
                  "        return k * 2;\n"
                  "    }\n"
                  "    public static void make() {\n"
                  "    }\n"
                  "    void work() throws BadError {\n"
                  "        String s = \"a\";\n"
                  "        s += \"b\";\n"
                  "        if (s == label) {\n"
                  "            count = 1;\n"
                  "        }\n"
                  "        boolean same = s == label;\n"
                  "        if (same) {\n"
                  "            count = 2;\n"
                  "        }\n"
                  "        while (!same) {\n"
                  "            s += same ? \"c\" : \"d\";\n"
                  "        }\n"
                  "        for (;;) {\n"
                  "            break;\n"
                  "        }\n"
                  "    }\n"
                  "    void branch(int k) {\n"
                  "        switch (k) {\n"
                  "        case 1:\n"
                  "            k++;\n"
                  "        case 2:\n"
                  "            k--;\n"
                  "        }\n"
                  "        if ((k = 2) > 1) {\n"
                  "            k++;\n"
                  "        }\n"
                  "    }\n"
                  "    public class Member {\n"
                  "        int m;\n"
                  "        void touch() {\n"
                  "            int t;\n"
                  "            for (;;) {\n"
                  "                break;\n"
                  "            }\n"
                  "        }\n"
                  "    }\n"
                  "    public static class Nested implements Shape.Visitor {\n"
                  "        static int depth = Other.total;\n"
                  "        public void visit(Shape s) {\n"
                  "        }\n"
                  "    }\n"
                  "}\n"
                  "\n"
                  "class BaseTool extends Other {\n"
                  "    int tool;\n"
                  "    void fix() {\n"
                  "        int r = Other.twice(1);\n"
                  "    }\n"
                  "}\n"},
    {"Derived.java", "public class Derived extends Base {\n"
                     "    public static int level = Base.count;\n"
                     "    protected int size;\n"
                     "    public Derived() {\n"
                     "        super(1);\n"
                     "    }\n"
                     "    {\n"
                     "        Base.count++;\n"
                     "        Derived.level++;\n"
                     "        Object o = Base.class;\n"
                     "    }\n"
                     "    public static void make() {\n"
                     "    }\n"
                     "    public int area() {\n"
                     "        int size = 3;\n"
                     "        return size + Base.twice(2);\n"
                     "    }\n"
                     "}\n"},
    {"BadError.java", "public class BadError extends Exception {\n"
                      "    public int code;\n"
                      "    public BadError() {\n"
                      "    }\n"
                      "}\n"},
    {"Other.java", "public class Other {\n"
                   "    public static int total = Base.LIMIT + Shape.SIDES;\n"
                   "    Object kind = Base.class;\n"
                   "    Base made = new Base();\n"
                   "    static {\n"
                   "        total = Base.twice(total);\n"
                   "    }\n"
                   "    {\n"
                   "        Base.make();\n"
                   "        boolean b = made instanceof Derived;\n"
                   "        Base c = (Base) kind;\n"
                   "        Shape.Visitor v = new Base.Nested();\n"
                   "        Object m = Base.Member.class;\n"
                   "    }\n"
                   "    public static int twice(int k) {\n"
                   "        return Base.twice(k);\n"
                   "    }\n"
                   "    public Other() {\n"
                   "        if (kind instanceof Shape) {\n"
                   "            total = ((Base) kind).area();\n"
                   "        }\n"
                   "    }\n"
                   "    void use() throws BadError {\n"
                   "        Shape s = new Shape() {\n"
                   "            public void draw() {\n"
                   "            }\n"
                   "            public int area() {\n"
                   "                return Base.count;\n"
                   "            }\n"
                   "        };\n"
                   "        class Local extends Derived {\n"
                   "            int more;\n"
                   "            void go() {\n"
                   "                int x = Derived.level;\n"
                   "            }\n"
                   "        }\n"
                   "        new Local().go();\n"
                   "        Base.Nested n = new Base.Nested();\n"
                   "        n.visit(s);\n"
                   "        int d = Base.Nested.depth + Derived.level + Shape.Visitor.DEPTH;\n"
                   "        try {\n"
                   "            new Base().work();\n"
                   "        } catch (BadError e) {\n"
                   "            throw new BadError();\n"
                   "        }\n"
                   "        Class k = BadError.class;\n"
                   "    }\n"
                   "}\n"
                   "\n"
                   "class OtherTool extends Base {\n"
                   "    int tool;\n"
                   "    void fix() {\n"
                   "        Object e = BadError.class;\n"
                   "    }\n"
                   "}\n"},
    {"Loops.java", "public class Loops extends Derived {\n"
                   "    int seen = Base.count;\n"
                   "    void run(boolean c) {\n"
                   "        for (int i = 0; i < Base.LIMIT; i++) {\n"
                   "            int k = Other.twice(i);\n"
                   "        }\n"
                   "        while (c) {\n"
                   "            int w = Base.count;\n"
                   "            c = w > Derived.level;\n"
                   "        }\n"
                   "        do {\n"
                   "            Object o = Base.class;\n"
                   "        } while (!c);\n"
                   "        for (;;)\n"
                   "            break;\n"
                   "        for (int j = 0; j < Shape.SIDES; j++);\n"
                   "        if (c)\n"
                   "            if (seen > 0) size = 1; else size = Base.count;\n"
                   "        else size = 3;\n"
                   "        if (c);\n"
                   "        if (c) size = 4; else ;\n"
                   "    }\n"
                   "}\n"},
    // Exceptions, streams, private and static members and javadoc tags,
    // each named again in the file and beside the other files' classes.
    {"Streams.java", "import java.io.*;\n"
                     "\n"
                     "/** Streams of shapes. @wrong */\n"
                     "public class Streams extends Base {\n"
                     "    private static int unusedCount;\n"
                     "    /** @bad a tag no reader knows */\n"
                     "    private static int usedCount;\n"
                     "    static int pending;\n"
                     "    static Object lock;\n"
                     "    static {\n"
                     "        lock = Base.class;\n"
                     "    }\n"
                     "    {\n"
                     "        usedCount = Streams.pending + Base.count;\n"
                     "        Object k = Streams.class;\n"
                     "    }\n"
                     "    private void unusedHelper() {\n"
                     "    }\n"
                     "    private void helper() throws Exception {\n"
                     "        usedCount = Base.count + Derived.level + Streams.usedCount;\n"
                     "    }\n"
                     "    void copy() throws Exception {\n"
                     "        helper();\n"
                     "        try {\n"
                     "            FileInputStream in = new FileInputStream(Shape.NAME);\n"
                     "            in.close();\n"
                     "        } catch (IOException e) {\n"
                     "        } catch (Exception e) {\n"
                     "            throw new Error();\n"
                     "        }\n"
                     "        boolean b = new Other() instanceof Streams;\n"
                     "    }\n"
                     "    Streams() throws Exception {\n"
                     "        helper();\n"
                     "        new Streams().copy();\n"
                     "    }\n"
                     "    class Fault extends BadError {\n"
                     "    }\n"
                     "}\n"},
    {"Tools.java", "import java.lang.String;\n"
                   "public class Tools extends Base {\n"
                   "    public static final int maxDepth = Base.LIMIT + Other.total;\n"
                   "    int depth;\n"
                   "    public Tools(int depth) {\n"
                   "        this.depth = depth;\n"
                   "        prepare();\n"
                   "        int n = Other.total + Derived.level + Tools.maxDepth;\n"
                   "    }\n"
                   "    void prepare() {\n"
                   "        StringBuffer text = new StringBuffer(Shape.NAME);\n"
                   "        Other other = new Other();\n"
                   "        other.twice(Base.twice(2));\n"
                   "        int b = Base.count;\n"
                   "        text.length();\n"
                   "    }\n"
                   "    public int aera() {\n"
                   "        return size + Tools.maxDepth;\n"
                   "    }\n"
                   "}\n"},
    {"Operators.java", "public class Operators extends Base {\n"
                       "    int x, y;\n"
                       "    void loops() {\n"
                       "    }\n"
                       "    public Operators() {\n"
                       "        x = x + Base.count;\n"
                       "        x = y = Shape.SIDES;\n"
                       "    }\n"
                       "    void loops(int n, double d) {\n"
                       "        String s;\n"
                       "        s = Shape.NAME + \"=\" + 1 + 2;\n"
                       "        int k = Base.LIMIT;\n"
                       "        for (int i = 0; i < k; i++) {\n"
                       "            k = Derived.level;\n"
                       "        }\n"
                       "        long l = Base.count;\n"
                       "        x = (int) l;\n"
                       "        if (d == Other.total) {\n"
                       "            x = 0;\n"
                       "        }\n"
                       "        switch (n) {\n"
                       "        caseA:\n"
                       "            break;\n"
                       "        }\n"
                       "    }\n"
                       "    public static void main(String[] args) {\n"
                       "        new Operators().loops(Base.twice(1), Other.total);\n"
                       "    }\n"
                       "    void after() {\n"
                       "    }\n"
                       "    void loops(long l) {\n"
                       "    }\n"
                       "}\n"},
};

TEST_F(AllRulesInvariant, ClassesUsedAcrossFilesAreExaminedOnlyWhereDeclared) {
    // The checks of single reports happen in the callback during this call. What follows judges
    // the run as a whole, and would mean little if the run had failed, so a failure ends the test
    // here with the parser's output.
    ASSERT_TRUE(checkEachFile(crossUses, everyRule(), checker())) << parserOutput;
    // The comparison is exact, so a source added to crossUses must not draw even a warning into
    // this output.
    EXPECT_EQ(parserOutput, "");
    // Each rule met something to report: the checks above saw it at work.
    for (int number : reportingRules())
        EXPECT_GT(counts[number], 0) << "rule " << number << " reported nothing";
}

TEST_F(AllRulesInvariant, HoldsOverTheCorpus) {
    const std::string& corpus = corpusRoot;
    // A missing corpus marks the test as skipped, not as failed, so a passing suite doesn't by
    // itself show that the corpus was examined.
    if (!std::filesystem::exists(corpus))
        GTEST_SKIP() << "no corpus under " << corpus;
    // The path is joined from adjacent literals at compile time, which needs the macro to be a
    // string literal.
    const std::string fullLibrary = LINTARA_SOURCE_DIR "/build/classes.zip";
    const bool full = std::filesystem::exists(fullLibrary);
    // The full library is taken when it exists, otherwise the test library. The counts printed at
    // the end can be compared only between runs that used the same one.
    const std::string library = full ? fullLibrary : classLibrary();
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string base = entry.path().string() + "/";
        // Entries without a FILES entry inside, plain files among them, are not cases and are
        // passed over uncounted.
        if (!std::filesystem::exists(base + "FILES"))
            continue;
        // Counted before parsing, so a folder that fails to parse counts as found. The total
        // guards against a corpus directory that holds no case at all, where the loop would
        // otherwise pass without checking anything.
        ++folders;
        // A resolver error drops the trees of the files after it, so each
        // folder has a channel and an engine of its own.
        std::ostringstream parserOut;
        // The stream, the channel and the engine are each built on the object declared before it.
        // Keep this order: locals are destroyed in reverse, so the engine goes first and the
        // string stream last.
        StreamStrategy parserStream(&parserOut, makeParserLayout());
        JavaMessageStrategy parserChannel(&parserStream);
        JavaParseEngine engine(parserChannel, true);
        addCorpusFolder(engine, library, base);
        engine.setParserWarnings(false);
        if (!engine.run()) {
            // The failure is recorded and the loop goes on, so one folder that doesn't parse
            // doesn't hide the results of the others. Its engine is not given to the rules.
            ADD_FAILURE() << base << " does not parse\n" << parserOut.str();
            continue;
        }
        // Needed because checkFile() compares only sizes. If this folder and the one before it had
        // three files each, it would see 3 equal to 3 and look up this folder's files among the
        // names of the last. The counts are not cleared, since they are summed over all folders.
        typesOf.clear();
        checkEachFile(engine, everyRule(), checker());
    }
    EXPECT_GT(folders, 0);
    std::cout << "reports per rule over the corpus against "
              << (full ? "the full class library" : "the test class library") << ":";
    // The map is ordered, so the rules are listed by ascending number. Rules without a report are
    // absent from the line, as nothing in this test asks for their counts.
    for (const auto& [item, count] : counts) {
        std::cout << " " << item << "=" << count;
        // Stores the count with the test's result as well, under a key such as "rule12", so it can
        // be read from the framework's report file without the console output.
        RecordProperty("rule" + std::to_string(item), count);
    }
    std::cout << "\n";
}

// What a user is told does not depend on the order the files are given in:
// each name means the same class whichever file was parsed first.
TEST_F(AllRulesInvariant, ReportsDoNotDependOnTheOrderOfTheFiles) {
    const std::string& corpus = corpusRoot;
    if (!std::filesystem::exists(corpus))
        GTEST_SKIP() << "no corpus under " << corpus;
    const std::string fullLibrary = LINTARA_SOURCE_DIR "/build/classes.zip";
    const std::string library = std::filesystem::exists(fullLibrary) ? fullLibrary : classLibrary();
    // Adds up the reports of the first pass over each folder. Two empty collections are equal, so
    // without the final test of this sum the comparison could succeed with nothing compared.
    size_t reported = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string base = entry.path().string() + "/";
        if (!std::filesystem::exists(base + "FILES"))
            continue;
        // The collections keep repeats but not the order of arrival. Reports r1 and r2 in one pass
        // and r2 and r1 in the other are equal, while r1 twice against r1 once is a difference
        // that a plain set would hide.
        std::multiset<std::string> seen[2];
        for (int reversed = 0; reversed < 2; ++reversed) {
            // Each pass builds its own engine and channel, so nothing resolved in the first order
            // can carry over into the second.
            std::ostringstream parserOut;
            StreamStrategy parserStream(&parserOut, makeParserLayout());
            JavaMessageStrategy parserChannel(&parserStream);
            JavaParseEngine engine(parserChannel, true);
            addCorpusFolder(engine, library, base, reversed != 0);
            engine.setParserWarnings(false);
            // An assertion, unlike the parse test of the corpus run above: with one pass
            // incomplete the two collections couldn't be compared, so the whole test ends here.
            ASSERT_TRUE(engine.run()) << base << "\n" << parserOut.str();
            // This callback only collects. It doesn't go through checkFile(), so typesOf needs no
            // clearing between the engines of this test.
            checkEachFile(engine, everyRule(),
                          [&](JavaParseEngine&, int, const std::vector<RuleReport>& reports) {
                              for (const RuleReport& report : reports)
                                  seen[reversed].insert(describe(report));
                          });
        }
        reported += seen[0].size();
        // Compared once both passes have finished, over the reports of the whole folder and not
        // file by file. A difference is recorded with the folder's path, and the remaining folders
        // are still compared.
        EXPECT_EQ(seen[0], seen[1]) << base;
    }
    // Against the test class library some folders give no report at all.
    EXPECT_GT(reported, 0u);
}

} // namespace
