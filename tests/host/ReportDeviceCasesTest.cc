// The report device: a report file, its notice, and how it is opened.
#include "tests/host/EndToEnd.h"

namespace {

std::string notice(const std::string& device) {
    return "** LintaraJava messages will be written to " + device + " **\n";
}

// No source exists: the summary counts nothing.
const std::string noFiles = summaryText(0, 0);

std::vector<E2ECase> deviceCases() {
    return {
        {"ReportFileWithNotice",
         {"-Zoi", "reportfile out.txt", "A.java"},
         {},
         {},
         "",
         notice("out.txt") + noFiles,
         0,
         {{"out.txt", ""}}},
        {"ReportFileWithoutNotice",
         {"-Zoi", "reportfile out.txt", "-Zoi", "reportbanner off", "A.java"},
         {},
         {},
         "",
         noFiles,
         0,
         {{"out.txt", ""}}},
        {"ReportFileEmptiedFirst",
         {"-Zoi", "reportfile out.txt", "A.java"},
         {{"out.txt", "old\n"}},
         {},
         "",
         notice("out.txt") + noFiles,
         0,
         {{"out.txt", ""}}},
        {"ReportFileAppendedTo",
         {"-Zoi", "reportfile out.txt", "-Zoi", "reportoverwrite no", "A.java"},
         {{"out.txt", "old\n"}},
         {},
         "",
         notice("out.txt") + noFiles,
         0,
         {{"out.txt", "old\n"}}},
        // Unprefixed in an option file, and not normalised: a file named
        // Ostrel, not the viewer.
        {"UnprefixedReportFileInAnOptionFile",
         {"A.java"},
         {{".tvrc", "reportfile Ostrel\n"}},
         {},
         "",
         notice("Ostrel") + noFiles,
         0,
         {{"Ostrel", ""}}},
        {"ReportFileThatCannotBeOpened",
         {"-Zoi", "reportfile missing/out.txt", "A.java"},
         {},
         {},
         "",
         notice("missing/out.txt") + noFiles,
         0},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ReportDevice, EndToEnd, testing::ValuesIn(deviceCases()), e2eCaseName);
