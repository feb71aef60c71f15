// The summary's counts over a small project whose numbers of classes, final
// classes, interfaces and static, final and other methods and fields are
// known: Metrics.java declares them (a nested interface, a member class and
// an anonymous class among them), MetricsUser.java names them in every way
// an expression can, which adds nothing. The counts do not depend on the
// order of the files. Reports go to a file, so the summary stands alone.
#include "tests/host/EndToEnd.h"

namespace {

// Metrics.java: the final class Metrics, its member class Counter and the
// anonymous Runnable (which the parser makes a final member class) are
// classes; Shape is an interface, whose members are not counted; the
// constructor is not counted. MetricsUser.java: one class, two fields, one
// method.
const std::string summary = "Summary metrics:\n"
                            "    Number of Classes:                 4  ( Final Classes:       "
                            "       2  )\n"
                            "    Number of Interfaces:              1\n"
                            "    Number of Methods:                 6  ( Final Methods:       "
                            "       1  )\n"
                            "    Number of Static Methods:          2  ( Final Static Methods:"
                            "       1  )\n"
                            "    Number of Instance Variables:      7  ( Finals:              "
                            "       1  )\n"
                            "    Number of Static Variables:        2  ( Final Static:        "
                            "       1  )\n"
                            "    Number of Lines Parsed:           65\n"
                            "    Number of Files Parsed:            2\n"
                            "    \n";

std::vector<E2ECase> summaryCases() {
    const std::vector<E2EFile> files = {{"Metrics.java", "@Metrics.java"},
                                        {"MetricsUser.java", "@MetricsUser.java"}};
    auto run = [&](const char* name, const char* first, const char* second) {
        return E2ECase{name,
                       {"-classpath", "{classlib}", "-Zoi", "reportfile out.txt", "-Zoi",
                        "reportbanner off", first, second},
                       files,
                       {},
                       "",
                       summary,
                       0};
    };
    return {
        run("CountsOfTheDeclarations", "Metrics.java", "MetricsUser.java"),
        run("CountsInTheOtherFileOrder", "MetricsUser.java", "Metrics.java"),
        // Skipped counting rules add nothing; the files are still parsed.
        {"CountingRulesOff",
         {"-classpath", "{classlib}", "-Zoi", "reportfile out.txt", "Metrics.java",
          "MetricsUser.java"},
         {files[0], files[1], {"off.txt", "40\n41\n"}},
         {{"TREVIK_RULESOFF_PATH", "{dir}/off.txt"}},
         "",
         "** LintaraJava messages will be written to out.txt **\n" + summaryText(65, 2),
         0},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Summary, EndToEnd, testing::ValuesIn(summaryCases()), e2eCaseName);
