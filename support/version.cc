/*
 * Formats the product's version numbers as text and writes the support banner. Each version
 * function prints into a static buffer of its own and returns it, so callers must not free the
 * pointer, and it stays valid for the whole run. Both banner printers take their text from one
 * builder, so the two outputs cannot differ.
 */
#include "support/version.h"

#include <cstdio>
#include <string>

// Without the header's extern declarations these constants would be private to this source file.
const int libraryVersionMajor = 5, libraryVersionMinor = 1;
const int javaProductVersionMajor = 1, javaProductVersionMinor = 2;

namespace {
const int cppProductVersionMajor = 3, cppProductVersionMinor = 0;

// The maker's contacts, settings of the build.
const char supportEmail[] = "support@torvane.example";
const char supportWeb[] = "http://www.torvane.example/support";
const char supportTelephone[] = "+1 800 555 0142";
const char supportFax[] = "+1 800 555 0143";

char productName[64] = "";

std::string bannerText() {
    return std::string("Technical support is available at:\n") + "     E-mail:    " + supportEmail +
           "\n" + "     Web:       " + supportWeb + "\n" + "     Telephone: " + supportTelephone +
           "\n" + "     Fax:       " + supportFax + "\n";
}
} // namespace

const char* library_version() {
    static char text[32];
    std::snprintf(text, sizeof text, "%d.%d", libraryVersionMajor, libraryVersionMinor);
    return text;
}

const char* version_cpp_product() {
    static char text[32];
    std::snprintf(text, sizeof text, "%d.%d", cppProductVersionMajor, cppProductVersionMinor);
    return text;
}

const char* version_java_product() {
    static char text[32];
    std::snprintf(text, sizeof text, "%d.%d", javaProductVersionMajor, javaProductVersionMinor);
    return text;
}

const char* versionText() {
    static char text[128];
    // At most 63 + 1 + 31 characters, so 128 bytes are enough.
    std::snprintf(text, sizeof text, "%s %s", productName, library_version());
    return text;
}

void printSupportBanner() {
    std::fputs(bannerText().c_str(), stdout);
}

void printSupportBanner(std::ostream& out) {
    out << bannerText();
}
