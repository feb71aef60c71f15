// The sample project of the README: two files checked with the naming
// options of an option file; its whole report is checked in beside it.
#include "tests/host/EndToEnd.h"

#include <fstream>
#include <sstream>

namespace {

std::string sampleFile(const std::string& name) {
    std::ifstream in(std::string(LINTARA_SOURCE_DIR) + "/tests/data/sample/" + name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<E2ECase> sampleCases() {
    return {
        {"SampleProject",
         {"-classpath", "{classlib}", "-Zop", "naming.tvrc", "Shape.java", "Circle.java"},
         {{"Shape.java", "@../sample/Shape.java"},
          {"Circle.java", "@../sample/Circle.java"},
          {"naming.tvrc", "@../sample/naming.tvrc"}},
         {},
         "",
         sampleFile("expected-report.txt"),
         0},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Sample, EndToEnd, testing::ValuesIn(sampleCases()), e2eCaseName);
