/*
 * Maps an option name to the pattern list it sets, through a fixed table searched in order. The
 * names are compared exactly, so they must arrive in lower case. The result points into this
 * object, so the caller can change the list in place but must not outlive the object.
 */
#include "driver/NamingRegexps.h"

std::vector<std::string>* NamingRegexps::listFor(const std::string& optionName) {
    struct Named {
        const char* name;
        // A pointer to member names a list without an object, which lets one static table serve
        // every instance.
        std::vector<std::string> NamingRegexps::*list;
    };
    static const Named lists[] = {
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
    for (const Named& named : lists)
        if (optionName == named.name)
            return &(this->*named.list);
    return nullptr;
}
