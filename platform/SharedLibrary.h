// Shared libraries loaded at run time through the dynamic linker's search
// (LD_LIBRARY_PATH, the RUNPATH of the loading object, the system
// directories). Failures answer null and give the dynamic linker's text.
#pragma once

#include <string>

void* platformOpenLibrary(const char* name, std::string& error);
void* platformLibrarySymbol(void* library, const char* name, std::string& error);
void platformCloseLibrary(void* library);
