// The driver's option reader: the option library hands it every accepted
// option, and it stores the value in the driver's options record.
#pragma once

#include "driver/OptionReader.h"

#include <string>
#include <vector>

struct JavaVexorOptions;

class JavaVexorOptionReader : public OptionReader {
public:
    // Reads for the tool "LintaraJava" into the record, which it does not own.
    explicit JavaVexorOptionReader(JavaVexorOptions& options);
    ~JavaVexorOptionReader() override;

    // With the tool "lintarajava" every key of the driver counts; with no
    // tool (an unprefixed line of a file) only "reportfile", "reportbanner"
    // and "reportoverwrite"; with any other tool nothing. A key given fewer
    // words than it needs changes nothing.
    void option(const std::string& tool, const std::string& name,
                const std::vector<std::string>& words) override;

private:
    void suppression(bool unsuppress, const std::vector<std::string>& words);

    JavaVexorOptions* options_;
};
