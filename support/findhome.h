// The installation home of the tool: the directory two levels above the
// program's own file.
#pragma once

#include <string>

// The home, found once and then kept; null when none is known. Sources in
// order: the running program's file with its last two components cut off;
// the variable TORVANE; the program path the host set.
const char* findhome();
// The host's program path, for the last source of findhome (not copied).
void setProgramPath(const char* path);
// Replaces the kept answer with a copy of path; null forgets it, so that the
// next findhome looks again.
void setHome(const char* path);
// The full name under which the file is found in PATH; empty when it is not.
std::string findProgramInPath(const std::string& fileName);
// Cuts the last component off n times in place (see dirName), stopping when
// nothing is left; the path, or null when it became empty.
char* stripComponents(char* path, int n);
