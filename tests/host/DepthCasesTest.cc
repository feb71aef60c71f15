// Deep nesting against the stack the host gets. lintara runs on a thread
// with a 512 MB stack; under an address-space limit that thread cannot be
// made and it runs on the main thread's 8 MB. A file nested too deeply for
// the stack it got is abandoned with one line naming it, as a file with a
// syntax error is, and the run goes on.
#include "tests/host/EndToEnd.h"

#include <string>

namespace {

std::string nestedBlocks(const std::string& className, int depth) {
    return "class " + className + " {\n    void m() " + std::string(depth, '{') +
           std::string(depth, '}') + "\n}\n";
}

const std::vector<std::string> arguments = {"-classpath",        "{classlib}", "-Zoi",
                                            "summaryreport off", "Deep.java",  "A.java"};

} // namespace

// 50,000 nested blocks fit the host's own stack: the file is checked.
TEST(DepthTest, DeepFileFitsTheHostStack) {
    expectCase({"DeepFileFitsTheHostStack",
                arguments,
                {{"Deep.java", nestedBlocks("Deep", 50000)}, {"A.java", "@A.java"}},
                {userLibrary},
                "user library: Deep.java\nuser library: A.java\n",
                userReport("Deep.java", 1, "Deep") + userReport("A.java", 1, "A"),
                0});
}

// On the 8 MB stack 200,000 nested blocks are more than the parser takes,
// and 50,000 more than the checks could walk: both files are abandoned,
// the third is checked.
TEST(DepthTest, DeepFilesOnTheSmallStackAreAbandoned) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit that takes the "
                    "host's large stack away";
#endif
    std::vector<std::string> all = arguments;
    all.insert(all.end() - 1, "Deeper.java");
    expectCase({"DeepFilesOnTheSmallStack",
                all,
                {{"Deep.java", nestedBlocks("Deep", 50000)},
                 {"Deeper.java", nestedBlocks("Deeper", 200000)},
                 {"A.java", "@A.java"}},
                {userLibrary},
                "user library: A.java\n",
                "Nesting too deep, file skipped: {dir}/Deeper.java\n"
                "Nesting too deep, file skipped: {dir}/Deep.java\n" +
                    userReport("A.java", 1, "A"),
                0,
                {},
                {},
                {"prlimit", "--as=300000000", "--stack=8388608", "--"}});
}
