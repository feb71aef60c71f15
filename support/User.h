// The current user: account name and home directory.
#pragma once

#include "support/Pathname.h"

#include <string>

class User {
public:
    static User current();
    // The name must be the current user's: another name writes
    // "User::name(const string): error 42" and ends the process, status 1.
    explicit User(const std::string& name);
    User(const std::string& name, const Pathname& home) : name_(name), home_(home) {}
    User(const User&) = default;
    User& operator=(const User&) = default;

    std::string name() const { return name_; }
    Pathname home() const { return home_; }

    // Users are the same when their names are.
    bool operator==(const User& other) const { return name_ == other.name_; }
    bool operator!=(const User& other) const { return name_ != other.name_; }

    static bool isCurrentUser(const std::string& name);
    // The password database's name for the effective user, then $USER, then
    // $LOGNAME, then the numeric user id.
    static std::string currentUserName();
    // $HOME, else the password database's home directory.
    static Pathname homeDirectory();

private:
    std::string name_;
    Pathname home_;
};
