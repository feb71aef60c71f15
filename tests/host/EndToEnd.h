// End-to-end cases of the host program: lintara run as a user runs it, in an
// empty directory of its own with a clean environment, and compared exactly
// with what it prints and the status it ends with.
//
// Texts of a case may name three places, replaced before use: {dir} the
// case's directory (also the current directory of the run), {classlib} the
// test class library (classes.jar), {userlib} the directory of the test user
// library, {bin} the directory of lintara and libtevo.so. A file's content "@name" is the file
// tests/data/e2e/name.
#pragma once

#include "driver/BuiltinRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct E2EFile {
    std::string name; // relative to the case's directory
    std::string content;
    bool executable = false;
    // When set, the file is a symbolic link to this path instead.
    std::string linkTo = "";
    bool readOnly = false;
};

struct E2ECase {
    std::string name;
    std::vector<std::string> arguments; // after the program name
    std::vector<E2EFile> files;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string out;
    std::string err;
    int status = 0;
    // Files the run leaves, with their exact content, and files it must not
    // have made.
    std::vector<std::pair<std::string, std::string>> resultFiles = {};
    std::vector<std::string> absentFiles = {};
    // Run through this program first ("/bin/sh", "-c", script: the script's
    // $0 is lintara, "$@" its arguments), for the faults a run meets.
    std::vector<std::string> launcher = {};
    // When not empty: every name the case's directory holds afterwards
    // (".home" included), so that nothing was left behind.
    std::vector<std::string> listing = {};
};

inline void PrintTo(const E2ECase& c, std::ostream* out) {
    *out << c.name;
}

class EndToEnd : public testing::TestWithParam<E2ECase> {};

// Runs the case and checks what it must show.
void expectCase(const E2ECase& c);

// For INSTANTIATE_TEST_SUITE_P: the case's name.
std::string e2eCaseName(const testing::TestParamInfo<E2ECase>& info);

// The banner that lintara prints without arguments, with this patch level.
std::string bannerText(const std::string& patchLevel = "");
// The usage text.
std::string usageText();
// The summary block of a run with these counts (none by default).
std::string summaryText(int linesParsed, int filesParsed, const MetricTotals& counts = {});

// The test user library's report of one class, in the plain rule layout;
// the library is found through this variable.
std::string userReport(const std::string& file, int line, const std::string& className);
inline const std::pair<std::string, std::string> userLibrary{"LD_LIBRARY_PATH", "{userlib}"};
// What the counting rules find in the cases' A.java: a class with one field.
inline const MetricTotals inA{.numClasses = 1, .numFields = 1};
// The arguments after "-classpath" with the test class library.
std::vector<std::string> withClasses(std::vector<std::string> arguments);
