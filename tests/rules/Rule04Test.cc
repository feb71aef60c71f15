// Rule 4: top-level class and interface names against the file name.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule04Visitor.h"

namespace {

// A row gives file names along with the sources, since the name of the file is half of what is
// compared. Just the last part of the path counts, so p/Foo.java matches Foo. The suffix goes in
// any letter case, but the rest is compared exactly: Foo.JAVA matches Foo, while foo.java does
// not.
const RuleCase cases[] = {
    {"class named otherwise than its file",
     {{"Bar.java", "class Bar {}\n\nclass Foo {\n  class Inner {}\n}\n"}},
     {{"Bar.java:3", "Foo", "Name of class \"Foo\" does not match name of file"}}},
    {"letter case of the name counts",
     {{"foo.java", "class Foo {}\n"}},
     {{"foo.java:1", "Foo", "Name of class \"Foo\" does not match name of file"}}},
    {"interface, named in the report's class field",
     {{"Bar.java", "class Bar {}\ninterface Foo {}\n"}},
     {{"Bar.java:2", "Foo", "Name of interface \"Foo\" does not match name of file"}}},
    {"suffix removed in any letter case",
     {{"Foo.JAVA", "interface Foo {}\ninterface Bar {}\n"}},
     {{"Foo.JAVA:2", "Bar", "Name of interface \"Bar\" does not match name of file"}}},
    {"file in a package folder", {{"p/Foo.java", "package p;\npublic class Foo {}\n"}}, {}},
    {"member classes are not checked",
     {{"Foo.java",
       "class Foo {\n  class Inner {}\n  interface Other {}\n  void f() { class Local {} }\n}\n"}},
     {}},
};

} // namespace

TEST_F(RuleHarness, Rule04ReportsTopLevelTypesNamedOtherwiseThanTheirFile) {
    // All rows run within one test on the same fixture object, so a failing row does not stop the
    // later ones.
    for (const RuleCase& c : cases) {
        // Adds the row's name to failures in this pass, which would otherwise show the same source
        // position for all rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule04Visitor>(c.sources),
                  ruleReportText("Make class names match their filename", "Informational", "4",
                                 c.reports));
        // Checked inside the loop so that it concerns the row just processed.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
