// Valid code shaped like real code bases: a few files each, resolved in the
// given order and in the reverse order. Every file keeps its tree and
// nothing is reported: each case is a fault once seen on code that compiles.
#include "ResolveTestSupport.h"

#include <algorithm>

namespace {

using namespace resolvetest;

struct SourceFile {
    std::string name;
    std::string text;
};

struct RealCodeCase {
    const char* name;
    std::vector<SourceFile> files;
    // Files of a second class-path entry, after the test class library.
    std::vector<SourceFile> library = {};
    // That entry, relative to the test's directory; none without one.
    const char* classPath = nullptr;
};

std::ostream& operator<<(std::ostream& out, const RealCodeCase& c) {
    return out << c.name;
}

const RealCodeCase realCodeCases[] = {
    // The class path has a package org (org.other); the sources' packages
    // org.acme and org.acme.util join that tree, though their directory is
    // not on the class path. The import names the Helper of its package.
    {"SourcePackagesUnderALibraryPackage",
     {{"src/org/acme/other/Helper.java", "package org.acme.other;\npublic class Helper {}\n"},
      {"src/org/acme/A.java",
       "package org.acme;\n"
       "import org.acme.util.Helper;\n"
       "public class A {\n"
       "    int f() { return Helper.twice(2) + new org.acme.util.Helper().once(1); }\n"
       "}\n"},
      {"src/org/acme/util/Helper.java", "package org.acme.util;\n"
                                        "public class Helper {\n"
                                        "    public static int twice(int x) { return 2 * x; }\n"
                                        "    public int once(int x) { return x; }\n"
                                        "}\n"}},
     {{"lib/org/other/README", "not a class\n"}},
     "lib"},
    // Inherited fields named like a sub-package of java.lang and like a
    // top-level package of the class path: a variable comes first.
    {"InheritedFieldsNamedLikePackages",
     {{"Base.java",
       "public class Base {\n    protected Holder ref;\n    protected Holder org;\n}\n"},
      {"Holder.java", "public class Holder {\n    public Object get(Object p) { return p; }\n}\n"},
      {"User.java", "public class User extends Base {\n"
                    "    Object f(Object p) { return ref.get(org.get(p)); }\n"
                    "}\n"}},
     {{"lib/java/lang/ref/README", "not a class\n"}, {"lib/org/other/README", "not a class\n"}},
     "lib"},
    // Member types used before their declaration in the class body, as a
    // type, as the type of an anonymous class and as a qualifier.
    {"MemberTypesUsedBeforeTheirDeclaration",
     {{"Fwd.java", "public class Fwd {\n"
                   "    private Setter setter;\n"
                   "    void use() {\n"
                   "        setter = new Setter() {\n"
                   "            public void set() {}\n"
                   "        };\n"
                   "        setter.set();\n"
                   "        int n = Limits.MAX + new Inner().k;\n"
                   "    }\n"
                   "    private interface Setter {\n"
                   "        void set();\n"
                   "    }\n"
                   "    static class Limits {\n"
                   "        static final int MAX = 3;\n"
                   "    }\n"
                   "    class Inner {\n"
                   "        int k;\n"
                   "    }\n"
                   "}\n"}}},
    // A member class is in scope inside its class only: elsewhere the
    // simple name is the top-level class of the package.
    {"MemberClassDoesNotHideATopLevelClass",
     {{"p/Pump.java", "package p;\npublic class Pump {\n    public Pump(String name) {}\n}\n"},
      {"p/Outer.java", "package p;\n"
                       "public class Outer {\n"
                       "    Object inside() { return new Pump(); }\n"
                       "    class Pump {}\n"
                       "}\n"
                       "class Near {\n"
                       "    Object make() { return new Pump(\"y\"); }\n"
                       "}\n"},
      {"p/User.java",
       "package p;\nclass User {\n    Object make() { return new Pump(\"x\"); }\n}\n"}},
     {},
     "."},
    // Member types imported by their full names, from the sources (whose
    // packages are not on the class path) and from the class library.
    {"ImportedMemberTypes",
     {{"q/User.java",
       "package q;\n"
       "import p.Outer.Pump;\n"
       "import p.Outer.Cb;\n"
       "import java.util.Map.Entry;\n"
       "class User implements Cb {\n"
       "    public void call() {}\n"
       "    Object make(Entry e) { return e.getKey() == null ? new Pump(1) : null; }\n"
       "}\n"},
      {"p/Outer.java", "package p;\n"
                       "public class Outer {\n"
                       "    public static class Pump {\n"
                       "        public Pump(int n) {}\n"
                       "    }\n"
                       "    public interface Cb {\n"
                       "        void call();\n"
                       "    }\n"
                       "}\n"}}},
    // Member types inherited from a class of another file, used before the
    // superclass's file is parsed.
    {"InheritedMemberTypes",
     {{"Sub.java", "public class Sub extends Base {\n"
                   "    Entry first = new Entry();\n"
                   "    int n = Entry.SIZE + first.k;\n"
                   "}\n"},
      {"Base.java", "public class Base {\n"
                    "    static class Entry {\n"
                    "        static final int SIZE = 2;\n"
                    "        int k;\n"
                    "    }\n"
                    "}\n"}}},
    // A member type inherited from the class library (Map.Entry through
    // Hashtable), and one named in full, which the class files name
    // Map$Entry.
    {"MemberTypeInheritedFromTheLibrary",
     {{"Table.java", "import java.util.Hashtable;\n"
                     "public class Table extends Hashtable {\n"
                     "    Object key(Object o) {\n"
                     "        Entry e = (Entry) o;\n"
                     "        return e.getKey();\n"
                     "    }\n"
                     "}\n"},
      {"Cell.java", "public class Cell implements java.util.Map.Entry {\n"
                    "    public Object getKey() { return null; }\n"
                    "    public Object getValue() { return null; }\n"
                    "    public Object setValue(Object v) { return v; }\n"
                    "    java.util.Map.Entry self() { return this; }\n"
                    "}\n"}}},
    // Members reached through static fields of another class, whose header
    // the walk has not reached yet.
    {"MembersThroughStaticFieldsOfAnotherClass",
     {{"A.java", "public class A {\n"
                 "    public static B b;\n"
                 "    public static B[] es;\n"
                 "    public static B f;\n"
                 "}\n"},
      {"B.java", "public class B {\n"
                 "    int line;\n"
                 "    String m() { return \"m\"; }\n"
                 "    static void g(int k) {\n"
                 "        String s = A.b.m();\n"
                 "        int n = A.es[k].line;\n"
                 "        n = A.f.line;\n"
                 "        A.b.line = n;\n"
                 "    }\n"
                 "}\n"}}},
    // A parameter type written qualified and simple is one type: the
    // implementation and the interface method are one candidate.
    {"QualifiedAndSimpleParameterTypes",
     {{"Setter.java", "public interface Setter {\n    void set(java.io.OutputStream out);\n}\n"},
      {"Impl.java", "import java.io.OutputStream;\n"
                    "public class Impl implements Setter {\n"
                    "    public void set(OutputStream out) {}\n"
                    "    static void use(Impl c) {\n"
                    "        c.set(System.out);\n"
                    "    }\n"
                    "}\n"}}},
    // Anonymous classes of interfaces, from the class library and from the
    // sources, extend Object and implement the interface.
    {"AnonymousClassesOfInterfaces",
     {{"Protectable.java", "public interface Protectable {\n    void protect();\n}\n"},
      {"Run.java", "public class Run {\n"
                   "    Runnable r = new Runnable() {\n"
                   "        public void run() {}\n"
                   "    };\n"
                   "    void f() {\n"
                   "        Protectable p = new Protectable() {\n"
                   "            public void protect() { r.run(); }\n"
                   "        };\n"
                   "        p.protect();\n"
                   "        String s = p.toString();\n"
                   "    }\n"
                   "}\n"}}},
    // Class literals of classes that only sources on the class path declare,
    // not listed: in the same package, imported on demand, qualified.
    {"ClassLiteralsOfSourcesOnTheClassPath",
     {{"src/q/User.java", "package q;\n"
                          "import p.*;\n"
                          "public class User {\n"
                          "    Class a = Near.class, b = Far.class, c = p.Far.class;\n"
                          "}\n"}},
     {{"src/q/Near.java", "package q;\npublic class Near {}\n"},
      {"src/p/Far.java", "package p;\npublic class Far {}\n"}},
     "src"},
    // Packages only the sources declare, none of whose folders is on the
    // class path, named in expressions of a method body: their classes, a
    // sub-package's class, a creation; an inherited field of the same name
    // as the package comes first.
    {"SourcesOnlyPackagesInExpressions",
     {{"src/p/Outer.java", "package p;\n"
                           "public class Outer {\n"
                           "    public static int f() { return 1; }\n"
                           "    public static int g;\n"
                           "    public int k;\n"
                           "}\n"},
      {"src/p/sub/Deep.java",
       "package p.sub;\npublic class Deep {\n    public static int h() { return 2; }\n}\n"},
      {"src/q/User.java", "package q;\n"
                          "public class User {\n"
                          "    int h() {\n"
                          "        int a = p.Outer.f() + p.sub.Deep.h();\n"
                          "        p.Outer.g = a;\n"
                          "        return a + p.Outer.g + new p.Outer().k;\n"
                          "    }\n"
                          "}\n"},
      {"src/q/Base.java", "package q;\npublic class Base {\n    protected Holder p;\n}\n"},
      {"src/q/Holder.java", "package q;\n"
                            "public class Holder {\n"
                            "    public Holder Outer;\n"
                            "    public int f() { return 3; }\n"
                            "}\n"},
      {"src/q/Shadow.java", "package q;\n"
                            "public class Shadow extends Base {\n"
                            "    int h() { return p.Outer.f(); }\n"
                            "}\n"}}},
};

class RealCode : public EngineTest, public testing::WithParamInterface<RealCodeCase> {
protected:
    // The messages of a run as "file:line: text", the file relative to the
    // test's directory.
    std::vector<std::string> seen() const {
        std::vector<std::string> out;
        const std::string base = path("");
        for (const SeenMessage& m : recorder.messages) {
            std::string file =
                m.file.compare(0, base.size(), base) == 0 ? m.file.substr(base.size()) : m.file;
            out.push_back(file + ":" + m.line + ": " + m.text);
        }
        return out;
    }
};

TEST_P(RealCode, EveryFileIsKeptAndNothingIsReported) {
    const RealCodeCase& c = GetParam();
    std::vector<std::string> names;
    for (const SourceFile& file : c.files) {
        write(file.name, file.text);
        names.push_back(file.name);
    }
    for (const SourceFile& file : c.library)
        write(file.name, file.text);
    const std::string library = c.classPath != nullptr ? path(c.classPath) : std::string();
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order == 0 ? "in the given order" : "in the reverse order");
        recorder.messages.clear();
        ASSERT_TRUE(run(names, true, library));
        EXPECT_EQ(seen(), std::vector<std::string>());
        for (const std::string& name : names)
            EXPECT_NE(root(name), nullptr) << name;
        std::reverse(names.begin(), names.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, RealCode, testing::ValuesIn(realCodeCases),
                         [](const testing::TestParamInfo<RealCodeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
