// While the rules of one file are checked on several threads, the trees and
// dictionaries are only read. Whatever would be made or changed on first use
// (a class file loaded, a name interned, a node allocated, a member table
// made) calls sharedStateChanges() first, which then refuses the change by
// throwing SharedStateRefused: the rule that asked stops, and its file's
// rules are checked again on one thread, where the change is made as before.
// So the threads never write what another reads, and a file's reports are
// those of a one-thread check.
#pragma once

#include <exception>

class SharedStateRefused : public std::exception {
public:
    const char* what() const noexcept override { return "shared state is read-only"; }
};

namespace sharedstate {
// Set by the thread that starts the read-only phase before any other thread
// runs in it, cleared after all have left it.
extern bool readOnly;
} // namespace sharedstate

inline void sharedStateChanges() {
    if (sharedstate::readOnly)
        throw SharedStateRefused();
}

// The read-only phase, for the life of the scope.
class ReadOnlySharedState {
public:
    ReadOnlySharedState() { sharedstate::readOnly = true; }
    ~ReadOnlySharedState() { sharedstate::readOnly = false; }
    ReadOnlySharedState(const ReadOnlySharedState&) = delete;
    ReadOnlySharedState& operator=(const ReadOnlySharedState&) = delete;
};
