// Tidies a path that has already been made absolute, so that source-file
// names and class-path entries compare as texts.
#pragma once

#include <string>

// Both '\' and '/' separate components on input; the answer is written with
// '/'. "." components and one final separator are dropped, and each ".."
// takes the component before it away. Only whole components count: a name
// such as "a..b" is kept. The root stays: "/", "/." and "/.." are "/".
// A relative path keeps the ".." it cannot fold and is "." once nothing is
// left of it.
std::string normalizePath(std::string path);
