// The compiler call: a stand-in compiler that writes each argument it gets on
// a line of its own shows exactly what the command processor handed it.
#include "tests/host/EndToEnd.h"

namespace {

const E2EFile standInCompiler{"cc.sh",
                              "#!/bin/sh\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n"
                              "exit 3\n",
                              true};

std::vector<std::string> compiling(std::vector<std::string> arguments) {
    std::vector<std::string> all = {"-Zoi", "analyzeonly off", "-Zoi", "compiler ./cc.sh"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

// The sources named are empty files; the class library comes from the
// environment, so that no argument but the case's own reaches the compiler.
const E2EFile emptyA{"A.java", ""};
const std::pair<std::string, std::string> library{"CLASSPATH", "{classlib}"};

std::vector<E2ECase> compilerCases() {
    return {
        // The class path after "-classpath" reaches the compiler as that
        // option's value only, not as a source as well.
        {"ArgumentsFlagsAndFiles",
         compiling({"-Zoi", "compilerflags -g", "A.java", "-classpath", "{classlib}", "B.java",
                    "-Xbootclasspath:boot"}),
         {standInCompiler, emptyA, {"B.java", ""}},
         {},
         "",
         summaryText(2, 2),
         0,
         {{"args.txt", "-classpath\n{classlib}\n-Xbootclasspath:boot\n-g\nA.java\nB.java\n"}}},
        // A last "-classpath" has no value to take: it reaches the compiler
        // alone, and the file before it stays a file.
        {"ClassPathAsTheLastArgument",
         compiling({"A.java", "-Xbootclasspath:", "-classpath"}),
         {standInCompiler, emptyA},
         {library},
         "",
         summaryText(1, 1),
         0,
         {{"args.txt", "-Xbootclasspath:\n-classpath\nA.java\n"}}},
        // File names and arguments are quoted for the shell; none of them
        // runs a command or splits into two words.
        {"NamesCannotChangeTheCommand",
         compiling({"x;touch pwned", "$(touch pwned2).java", "`touch pwned3`", "it's here.java",
                    "-d", "out dir", ""}),
         {standInCompiler,
          {"x;touch pwned", ""},
          {"$(touch pwned2).java", ""},
          {"`touch pwned3`", ""},
          {"it's here.java", ""},
          {"out dir", ""}},
         {library},
         "",
         summaryText(5, 5),
         0,
         {{"args.txt",
           "-d\nx;touch pwned\n$(touch pwned2).java\n`touch pwned3`\nit's here.java\nout dir\n\n"}},
         {"pwned", "pwned2", "pwned2.java", "pwned3"}},
        // The flags come from the user's configuration and stay shell text.
        {"FlagsAreShellText",
         compiling({"-Zoi", "compilerflags \"-g -O\"", "A.java"}),
         {standInCompiler, emptyA},
         {library},
         "",
         summaryText(1, 1),
         0,
         {{"args.txt", "-g\n-O\nA.java\n"}}},
        // "-Zvm" and "-Zdb" reach the compiler as "-verbose".
        {"VerboseShowsTheCommand",
         compiling({"-Zvm", "-Zdb", "-Zoi", "summaryreport off", "A.java"}),
         {standInCompiler, emptyA},
         {library},
         "",
         "LintaraJava parsing ... \nsending to Compiler:\n./cc.sh -verbose -verbose  A.java\n",
         0,
         {{"args.txt", "-verbose\n-verbose\nA.java\n"}}},
        {"NotRunByDefault",
         {"-Zoi", "compiler ./cc.sh", "A.java"},
         {standInCompiler, emptyA},
         {library},
         "",
         summaryText(1, 1),
         0,
         {},
         {"args.txt"}},
        {"UnprefixedAnalyzeonlyChangesNothing",
         {"A.java"},
         {standInCompiler, emptyA, {".tvrc", "analyzeonly off\nLintaraJava.compiler ./cc.sh\n"}},
         {library},
         "",
         summaryText(1, 1),
         0,
         {},
         {"args.txt"}},
        {"PrefixedAnalyzeonlyInAFile",
         {"A.java"},
         {standInCompiler,
          emptyA,
          {".tvrc", "LintaraJava.analyzeonly Off\nLintaraJava.compiler ./cc.sh\n"}},
         {library},
         "",
         summaryText(1, 1),
         0,
         {{"args.txt", "A.java\n"}}},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Compiler, EndToEnd, testing::ValuesIn(compilerCases()), e2eCaseName);
