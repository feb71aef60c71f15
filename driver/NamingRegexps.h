// The naming patterns of the naming rules: one list of regular-expression
// patterns per option, each set by the option of the same name.
#pragma once

#include <string>
#include <vector>

struct NamingRegexps {
    std::vector<std::string> classNameRegexp;
    std::vector<std::string> instanceVariableRegexp;
    std::vector<std::string> methodRegexp;
    std::vector<std::string> localVariableRegexp;
    std::vector<std::string> interfaceRegexp;
    std::vector<std::string> methodParameterRegexp;
    std::vector<std::string> exceptionRegexp;
    std::vector<std::string> classVariableRegexp;
    std::vector<std::string> classMethodRegexp;

    // The list set by the (normalised) option name, such as
    // "classnameregexp"; null for any other name.
    std::vector<std::string>* listFor(const std::string& optionName);
};
