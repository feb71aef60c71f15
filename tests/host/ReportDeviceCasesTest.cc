// The report device: a report file, its notice, and how it is opened.
#include "tests/host/EndToEnd.h"

namespace {

std::string notice(const std::string& device) {
    return "** LintaraJava messages will be written to " + device + " **\n";
}

// One empty source, checked against the class library of the environment.
const E2EFile emptyA{"A.java", ""};
const std::pair<std::string, std::string> library{"CLASSPATH", "{classlib}"};
const std::string oneFile = summaryText(1, 1);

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
        {"ReportFileThatCannotBeOpened",
         {"-Zoi", "reportfile missing/out.txt", "A.java"},
         {emptyA},
         {library},
         "",
         notice("missing/out.txt") + oneFile,
         0},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ReportDevice, EndToEnd, testing::ValuesIn(deviceCases()), e2eCaseName);
