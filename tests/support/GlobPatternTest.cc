#include "support/Pathname.h"
#include "support/RegExp.h"

#include <gtest/gtest.h>

// A path's expression matches the texts that equal the path (letter case
// counts, either separator stands for the other) wherever they occur; the
// path's own characters never act as expression syntax.
TEST(GlobPattern, MatchesThePathItself) {
    struct Case {
        const char* path;
        const char* subject;
        bool matches;
    } cases[] = {
        {"/src/Main.java", "/src/Main.java", true},
        {"/src/Main.java", "\\src\\Main.java", true},
        {"/src/Main.java", "/work/src/Main.java.bak", true},
        {"/src/Main.java", "/src/main.java", false},
        {"/src/Main.java", "/src/MainXjava", false},
        {"a(b)|c", "a(b)|c", true},
        {"a(b)|c", "c", false},
        {"dir\\", "dir/", true},
        {"dir\\", "dir\\", true},
        {"dir\\", "dir", false},
        {"x+y*z?", "x+y*z?", true},
        {"x+y*z?", "xxyz", false},
        {"[ab]", "[ab]", true},
        {"[ab]", "a", false},
        {"^start$", "^start$", true},
        {"^start$", "start", false},
        {"", "anything", true},
    };
    for (const Case& c : cases) {
        Pathname path(c.path);
        RegExp pattern = path.globPattern();
        EXPECT_TRUE(pattern.valid()) << c.path;
        EXPECT_EQ(pattern.match(c.subject), c.matches) << c.path << " against " << c.subject;
        EXPECT_EQ(PathnameBase(c.path).globPattern().match(c.subject), c.matches) << c.path;
    }
}
