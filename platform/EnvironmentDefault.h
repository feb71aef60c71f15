// Giving the process's environment a value before anything reads it.
#pragma once

// Sets the variable when it is unset or empty (an empty value counts as
// unset); a value already given stays.
void platformSetEnvironmentDefault(const char* name, const char* value);
