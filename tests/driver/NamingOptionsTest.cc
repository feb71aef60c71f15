// Each naming option fills its own list of the naming patterns, which the
// naming rule of that kind reads; no other list changes.
#include "driver/JavaVexorOptionReader.h"
#include "driver/JavaVexorOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using List = std::vector<std::string> NamingRegexps::*;

// The option name is spelt as the reader receives it, and list is a pointer to member, so one
// static row can pick its vector out of whichever options object a test builds later.
struct NamingOption {
    const char* name;
    List list;
};

// The tests compare lists through this table alone: one without a row here is neither filled nor
// checked for staying empty.
const NamingOption namingOptions[] = {
    {"classnameregexp", &NamingRegexps::classNameRegexp},
    {"instancevariableregexp", &NamingRegexps::instanceVariableRegexp},
    {"methodregexp", &NamingRegexps::methodRegexp},
    {"localvariableregexp", &NamingRegexps::localVariableRegexp},
    {"interfaceregexp", &NamingRegexps::interfaceRegexp},
    {"methodparameterregexp", &NamingRegexps::methodParameterRegexp},
    {"exceptionregexp", &NamingRegexps::exceptionRegexp},
    {"classvariableregexp", &NamingRegexps::classVariableRegexp},
    {"classmethodregexp", &NamingRegexps::classMethodRegexp},
};

TEST(NamingOptionTest, EachOptionFillsOnlyItsOwnList) {
    for (const NamingOption& option : namingOptions) {
        SCOPED_TRACE(option.name);
        JavaVexorOptions options;
        JavaVexorOptionReader reader(options);
        // The pattern contains the option's name, "^methodregexp" for methodregexp, so words from
        // different options can't be confused. The capitals and underscore of My_Filter must
        // survive unchanged.
        const std::vector<std::string> words = {std::string("^") + option.name, "My_Filter"};
        reader.option("lintarajava", option.name, words);
        // The row whose member pointer equals the option's expects both words; the rest expect an
        // empty vector.
        for (const NamingOption& other : namingOptions)
            EXPECT_EQ(options.naming.*(other.list),
                      other.list == option.list ? words : std::vector<std::string>())
                << other.name;
    }
}

// Without the tool's prefix an option-file line names no driver option.
TEST(NamingOptionTest, UnprefixedLinesChangeNothing) {
    for (const NamingOption& option : namingOptions) {
        JavaVexorOptions options;
        JavaVexorOptionReader reader(options);
        // An empty tool string stands for the missing prefix.
        reader.option("", option.name, {"^[A-Z]"});
        EXPECT_TRUE((options.naming.*(option.list)).empty()) << option.name;
    }
}

} // namespace
