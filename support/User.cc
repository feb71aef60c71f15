/*
 * Asks the platform layer for the account name and home directory on each call, caching neither.
 */
#include "support/User.h"

#include "platform/Environment.h"
#include "platform/Process.h"

#include <cstdio>

User User::current() {
    return User(currentUserName(), homeDirectory());
}

User::User(const std::string& name) : name_(name), home_(homeDirectory()) {
    // home_ is already the current user's home here, so another user's name must not get past.
    if (!isCurrentUser(name)) {
        std::fputs("User::name(const string): error 42\n", stderr);
        platformExit(1);
    }
}

bool User::isCurrentUser(const std::string& name) {
    return name == currentUserName();
}

std::string User::currentUserName() {
    return platformUserName();
}

Pathname User::homeDirectory() {
    return Pathname(platformHomeDirectory());
}
