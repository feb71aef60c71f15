// The process's environment, its user and its surroundings.
#pragma once

#include <string>

// The value of an environment variable; an empty value counts as unset, as
// the original platform cannot hold one. Null when unset.
const char* platformEnvironmentValue(const char* name);

// A copy of the environment taken at the first call ("name=value" entries,
// ending with a null pointer), kept for the life of the process.
char** platformEnvironmentSnapshot();

unsigned long platformProcessId();
unsigned long platformThreadId();
void platformSleepMilliseconds(unsigned long milliseconds);

// Runs the command through /bin/sh -c; the command's exit status, 128 plus
// the signal number when a signal ended it, -1 when it could not be run.
int platformRunShell(const char* command);

// Whether any of the standard streams is a terminal.
bool platformHasTerminal();

// The name of the effective user: the password database, then $USER, then
// $LOGNAME, then the numeric user id.
std::string platformUserName();
// $HOME, else the password database's home of the effective user, else "/".
std::string platformHomeDirectory();
