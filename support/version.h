// Version texts and the support banner.
#pragma once

#include <ostream>

// "5.1", "3.0" and "1.2": the library and the two product versions.
const char* library_version();
const char* version_cpp_product();
const char* version_java_product();
// The product name (empty), a blank and library_version.
const char* versionText();

// The numbers behind the texts, for the registry key paths of default
// options.
extern const int libraryVersionMajor, libraryVersionMinor;
extern const int javaProductVersionMajor, javaProductVersionMinor;

// "Technical support is available at:" and the four contact lines.
void printSupportBanner();
void printSupportBanner(std::ostream& out);
