/*
 * Looks the variable up first, then lets setenv overwrite, so an empty value gives way too.
 */
#include "platform/EnvironmentDefault.h"

#include <stdlib.h>

void platformSetEnvironmentDefault(const char* name, const char* value) {
    const char* old = ::getenv(name);
    if (old == nullptr || *old == '\0')
        ::setenv(name, value, 1);
}
