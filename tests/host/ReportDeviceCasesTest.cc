// The report device: a report file, its notice, and how it is opened.
#include "tests/host/EndToEnd.h"

#include "platform/Spawn.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string notice(const std::string& device) {
    return "** LintaraJava messages will be written to " + device + " **\n";
}

// One empty source, checked against the class library of the environment.
const E2EFile emptyA{"A.java", ""};
const std::pair<std::string, std::string> library{"CLASSPATH", "{classlib}"};
const std::string oneFile = summaryText(1, 1);

const E2EFile fileA{"A.java", "@A.java"};

// A script for the launcher: lintara reads Slow.java, a pipe; once lintara
// has opened it (opening the writing end waits for that), part of a class
// arrives and the signal is sent.
std::string interruptMidParse(const std::string& signal) {
    return "mkfifo Slow.java || exit 99\n"
           "\"$0\" \"$@\" & pid=$!\n"
           "exec 3>Slow.java\n"
           "printf 'class Slow {\\n' >&3\n"
           "kill -" +
           signal +
           " $pid\n"
           "wait $pid\n"
           "status=$?\n"
           "exec 3>&-\n"
           "rm -f Slow.java\n"
           "exit $status\n";
}

std::vector<E2ECase> deviceCases() {
    return {
        {"ReportFileWithNotice",
         {"-Zoi", "reportfile out.txt", "A.java"},
         {emptyA},
         {library},
         "",
         notice("out.txt") + oneFile,
         0,
         {{"out.txt", ""}}},
        {"ReportFileWithoutNotice",
         {"-Zoi", "reportfile out.txt", "-Zoi", "reportbanner off", "A.java"},
         {emptyA},
         {library},
         "",
         oneFile,
         0,
         {{"out.txt", ""}}},
        {"ReportFileEmptiedFirst",
         {"-Zoi", "reportfile out.txt", "A.java"},
         {emptyA, {"out.txt", "old\n"}},
         {library},
         "",
         notice("out.txt") + oneFile,
         0,
         {{"out.txt", ""}}},
        {"ReportFileAppendedTo",
         {"-Zoi", "reportfile out.txt", "-Zoi", "reportoverwrite no", "A.java"},
         {emptyA, {"out.txt", "old\n"}},
         {library},
         "",
         notice("out.txt") + oneFile,
         0,
         {{"out.txt", "old\n"}}},
        // Unprefixed in an option file, and not normalised: a file named
        // Ostrel, not the viewer.
        {"UnprefixedReportFileInAnOptionFile",
         {"A.java"},
         {emptyA, {".tvrc", "reportfile Ostrel\n"}},
         {library},
         "",
         notice("Ostrel") + oneFile,
         0,
         {{"Ostrel", ""}}},
        // Reports that cannot reach their place end the run with status 1
        // and one line naming the place and the system's reason.
        {"ReportFileInAMissingDirectory",
         {"-Zoi", "reportfile missing/out.txt", "A.java"},
         {emptyA},
         {library},
         "",
         "Unable to open report file missing/out.txt: No such file or directory\n",
         1,
         {},
         {"missing"}},
        {"ReportFileThatIsADirectory",
         {"-Zoi", "reportfile sub", "A.java"},
         {{"sub/A.java", "class A {}\n"}},
         {},
         "",
         "Unable to open report file sub: Is a directory\n",
         1},
        {"ReportFileOnAFullDevice",
         withClasses({"-Zoi", "reportfile /dev/full", "A.java"}),
         {fileA},
         {userLibrary},
         "user library: A.java\n",
         notice("/dev/full") + summaryText(4, 1, inA) +
             "Unable to write report file /dev/full: No space left on device\n",
         1},
        {"ReportOnAFullStandardOutput",
         withClasses({"-Zoi", "reportfile stdout", "A.java"}),
         {fileA},
         {userLibrary},
         "",
         summaryText(4, 1, inA) +
             "Unable to write the report to standard output: No space left on device\n",
         1,
         {},
         {},
         {"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full"}},
        {"ReportOnAFullStandardError",
         withClasses({"A.java"}),
         {fileA},
         {userLibrary},
         "user library: A.java\n",
         "",
         1,
         {},
         {},
         {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>/dev/full"}},
        // A results file that cannot be written is told once, not per report.
        {"ResultsFileOnAFullDevice",
         withClasses({"-Zoi", "reportfile report.txt", "-Zoi", "summaryreport off", "BC.java"}),
         {{"BC.java", "@BC.java"}},
         {userLibrary, {"TREVIK_RESULTS_PATH", "/dev/full"}},
         "user library: BC.java\n",
         notice("report.txt") + "cannot write /dev/full: No space left on device\n",
         1,
         {{"report.txt", userReport("BC.java", 1, "B") + userReport("BC.java", 4, "C")}}},
        // Interrupted while it parses (its source is a pipe that is slow to
        // come), a run leaves the previous report as it was and removes
        // the temporary it was writing.
        {"InterruptedRunKeepsTheOldReport",
         withClasses({"-Zoi", "reportfile report.txt", "Slow.java"}),
         {{"report.txt", "old report\n"}},
         {},
         "",
         notice("report.txt"),
         1,
         {{"report.txt", "old report\n"}},
         {},
         {"/bin/sh", "-c", interruptMidParse("INT")},
         {".home", "report.txt"}},
        {"TerminatedRunKeepsTheOldReport",
         withClasses({"-Zoi", "reportfile report.txt", "Slow.java"}),
         {{"report.txt", "old report\n"}},
         {},
         "",
         notice("report.txt"),
         1,
         {{"report.txt", "old report\n"}},
         {},
         {"/bin/sh", "-c", interruptMidParse("TERM")},
         {".home", "report.txt"}},
        // Without the trap (-Zdb) the signal's default action ends the run,
        // and still removes the temporary first.
        {"InterruptedRunWithoutTrapKeepsTheOldReport",
         withClasses({"-Zdb", "-Zoi", "reportfile report.txt", "Slow.java"}),
         {{"report.txt", "old report\n"}},
         {},
         "",
         notice("report.txt"),
         130,
         {{"report.txt", "old report\n"}},
         {},
         {"/bin/sh", "-c", interruptMidParse("INT")},
         {".home", "report.txt"}},
        // A run that a fatal error ends keeps the old report as well.
        {"FatalErrorKeepsTheOldReport",
         {"-Zoi", "reportfile report.txt", "A.java"},
         {fileA, {"report.txt", "old report\n"}},
         {},
         "",
         notice("report.txt") + "Failed to find package java, check classpath\n",
         1,
         {{"report.txt", "old report\n"}},
         {},
         {},
         {".home", "A.java", "report.txt"}},
        // A report file that standard output already writes to (here
        // through /dev/stdout) shares its place: nothing written before
        // the report is lost, and the file is not replaced.
        {"ReportFileThatIsStandardOutput",
         withClasses({"-Zop", "opts", "-Zoi", "reportfile /dev/stdout", "-Zoi", "summaryreport off",
                      "V.java"}),
         {{"opts", "LintaraJava.bogus 1\n"},
          {"V.java", "class V {\n    void f() {\n        int unused = 0;\n    }\n}\n"}},
         {},
         "[opts:1] Bad option: bogus\n"
         "[V.java:3] Avoid unused variables\n"
         "   Possible Violation: Torvane item 1 in class V\n"
         "   Unused variable \"unused\" in function \"f\"\n\n",
         notice("/dev/stdout"),
         0},
        // A run that ends puts the new report in the old one's place.
        {"FinishedRunReplacesTheReport",
         withClasses({"-Zoi", "reportfile report.txt", "-Zoi", "summaryreport off", "A.java"}),
         {fileA, {"report.txt", "old report\n"}},
         {userLibrary},
         "user library: A.java\n",
         notice("report.txt"),
         0,
         {{"report.txt", userReport("A.java", 1, "A")}},
         {},
         {},
         {".home", "A.java", "report.txt"}},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ReportDevice, EndToEnd, testing::ValuesIn(deviceCases()), e2eCaseName);

// A report file the user may not write is refused, not replaced behind the
// user's back. Run as a user without the right (root drops it, to nobody).
TEST(ReportDeviceTest, ReadOnlyReportFileIsRefused) {
    namespace fs = std::filesystem;
    E2ECase c{"ReadOnlyReportFile",
              {"-Zoi", "reportfile report.txt", "A.java"},
              {{"report.txt", "old report\n", false, "", true}},
              {},
              "",
              "Unable to open report file report.txt: Permission denied\n",
              1,
              {{"report.txt", "old report\n"}}};
    c.listing = {".home", "report.txt"};
    // Whether this process may write a read-only file (root may).
    TempDir probeDir;
    const std::string probe = probeDir.write("probe", "x");
    fs::permissions(probe, fs::perms::owner_read);
    const bool overridesPermissions = std::ofstream(probe, std::ios::app).is_open();
    if (overridesPermissions) {
        c.launcher = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
        PlatformSpawn check;
        check.program = "setpriv";
        check.arguments = {"setpriv",
                           "--reuid=nobody",
                           "--regid=nogroup",
                           "--clear-groups",
                           "--",
                           LINTARA_HOST_PROGRAM,
                           "--"};
        check.environment = {"PATH=/usr/bin:/bin"};
        for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(sanitizer))
                check.environment.push_back(std::string(sanitizer) + "=" + value);
        check.directory = "/";
        check.outputPath = "/dev/null";
        check.errorPath = "/dev/null";
        if (platformSpawnAndWait(check) != 0)
            GTEST_SKIP() << "running with the right to write read-only files, and lintara "
                            "cannot be run as nobody (setpriv) without it";
    }
    expectCase(c);
}
