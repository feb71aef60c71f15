// Tidying absolute paths: "." and ".." components, final separators, both
// separators on input, and the root that must stay.
#include "frontend/NormalizePath.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* input;
    const char* expected;
};

class NormalizePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(NormalizePathTest, Normalises) {
    EXPECT_EQ(normalizePath(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizePathTest,
    testing::Values(
        // "." components
        PathCase{"/dir/./file", "/dir/file"}, PathCase{"/dir/././file", "/dir/file"},
        PathCase{"/dir/.", "/dir"}, PathCase{"/dir/./", "/dir"}, PathCase{"/./dir", "/dir"},
        // final separators
        PathCase{"/dir/", "/dir"}, PathCase{"/dir//", "/dir/"}, PathCase{"/dir", "/dir"},
        // ".." components
        PathCase{"/a/b/../c", "/a/c"}, PathCase{"/a/b/..", "/a"}, PathCase{"/a/b/../", "/a"},
        PathCase{"/a/b/c/../../d", "/a/d"}, PathCase{"/a/b/../../c", "/c"},
        PathCase{"/a/./b/.././c", "/a/c"},
        // the root stays
        PathCase{"/", "/"}, PathCase{"/.", "/"}, PathCase{"/./", "/"}, PathCase{"//", "/"},
        PathCase{"/..", "/"}, PathCase{"/../a", "/a"}, PathCase{"/a/..", "/"},
        PathCase{"/a/../..", "/"}, PathCase{"/a/../../b", "/b"},
        // both separators on input, '/' written
        PathCase{"\\", "/"}, PathCase{"\\dir\\.\\file", "/dir/file"},
        PathCase{"\\a\\b\\..\\c", "/a/c"}, PathCase{"/a\\b/../c\\", "/a/c"},
        // names with periods are names
        PathCase{"/a..b/c", "/a..b/c"}, PathCase{"/a/..b", "/a/..b"}, PathCase{"/a/b..", "/a/b.."},
        PathCase{"/a/...", "/a/..."}, PathCase{"/a/.hidden", "/a/.hidden"},
        // repeated separators are kept as written
        PathCase{"/a//b", "/a//b"}, PathCase{"/a//../b", "/a/b"},
        // relative paths keep what they cannot fold
        PathCase{"a/..", "."}, PathCase{"a/../..", ".."}, PathCase{"../a", "../a"},
        PathCase{"../../a", "../../a"}, PathCase{"x/../../a", "../a"}, PathCase{"./a", "./a"},
        PathCase{"./..", ".."}, PathCase{".", "."}, PathCase{"..", ".."},
        PathCase{"a/b/../..", "."}, PathCase{"", ""}));

} // namespace
