// Every setting of the driver in one record, filled by the option reader
// (JavaVexorOptionReader) and read from the choice of the report device on.
// Besides the values it holds the global suppression list, which every rule
// and the user library read, and the filter that spares files named by
// "suppressfile" and "suppresspackage".
#pragma once

#include "driver/NamingRegexps.h"
#include "rules/SuppressList.h"

#include <set>
#include <string>
#include <vector>

struct JavaVexorOptions {
    bool analyzeOnly = true;      // on: the compiler is not run
    std::string architectureName; // cannot arrive: no option of that name is known
    std::string compiler = "jvc";
    std::string compilerAcronym = "jvc";
    std::string compilerFlags;
    std::string installDir; // cannot arrive either
    std::string errorFormat;
    bool loadClassFiles = true;
    bool reportBanner = true;
    std::string reportFile = "stderr"; // "stdout", "stderr", "ostrel" or a file name
    bool reportOverwrite = true;       // on: the report file is emptied first
    SuppressList globalSuppressions;
    std::set<std::string> suppressFile;
    std::set<std::string> suppressPackage; // package names with '\' for '.'
    std::set<std::string> suppressWarning;
    bool suppressParserWarnings = true;
    std::string tempDirectory;
    std::string usingIde = "ms_visual_studio";
    std::string classPath;
    NamingRegexps naming;
    int verbosity = 0;
    std::string patchLevel;
    bool javadoc = true;
    bool summaryReport = true;

    // Reads a global suppressions file into globalSuppressions: a count, a
    // line that is skipped, then per entry seven lines ("Unsuppress" or any
    // other word, item, type, class, file, two skipped lines). A count
    // beyond the end of the file gives what empty lines would give, without
    // reading on past the end.
    void readGlobalSuppressions(const std::string& fileName);

    // False when "suppressfile" names the file, or when "suppresspackage"
    // names its package below one of the class-path entries (absolute
    // paths, in class-path order). Names are compared as wildcard patterns,
    // with every '/' taken as '\'.
    bool isFileChecked(const std::string& fileName,
                       const std::vector<std::string>& classPathEntries) const;
};

// The leading decimal number of the text (blanks, an optional sign, digits),
// 0 when there is none; a number beyond the range of int gives the nearest
// end of the range.
int leadingDecimalNumber(const std::string& text);
