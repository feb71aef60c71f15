// Directory listings and a way back to the current directory.
#pragma once

#include <string>
#include <vector>

// Every name of the directory, "." and ".." included, sorted by byte order
// so that runs repeat exactly; false when the directory cannot be listed.
bool platformListDirectory(const std::string& path, std::vector<std::string>& names);

// Remembers the current directory as an open handle, so that it can be
// entered again even when its name is long or has gone; -1 on failure.
int platformSaveCurrentDirectory();
// Enters the saved directory again and lets the handle go.
bool platformRestoreCurrentDirectory(int saved);
