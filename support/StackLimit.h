// How deep the walks over a syntax tree may go. The parser's stack, the
// resolver, the walker and the printer each keep a guard of their own; all
// take their limit from here, from the stack of the thread they run on as
// the system reports it, so that deep input never overflows whatever stack
// the host got. A file too deep for them is abandoned with one line naming
// it, as a file with a syntax error is, and the run goes on.
#pragma once

#include <cstddef>
#include <string>

namespace stacklimit {
// The calling thread's floor (see below), none until its stack is known.
// Every step of every walk asks, so the answer stays inline and the
// thread's own copy is reached without a call.
extern thread_local const char* floor __attribute__((tls_model("initial-exec")));
bool knownExhausted();
} // namespace stacklimit

// True when little stack is left below the caller: less than the reserve
// that the work done at the bottom of a walk needs (messages, lookups,
// class loading). The guards stop descending then.
inline bool stackNearlyExhausted() {
    const char* floor = stacklimit::floor;
    if (floor == nullptr)
        return stacklimit::knownExhausted();
    return static_cast<const char*>(__builtin_frame_address(0)) < floor;
}

// A guard that stopped a walk says so here; whoever owns the file asks,
// and clears it before the next walk.
void noteTooDeep();
bool tooDeep();
void clearTooDeep();

// The number of entries the parser's stack may hold: the stack bytes that
// the later walks spend on one entry's worth of nesting, at most 1,000,000.
long parserStackLimit();

// "Nesting too deep, file skipped: " and the file's name, on standard error.
void reportTooDeep(const std::string& fileName);

// While it lives, the guards leave unused all but the given fraction of the
// stack that is left where it is made: a trial walk then shows that the
// real walks, whose frames may be larger, have room.
class StackShare {
public:
    explicit StackShare(double fraction);
    ~StackShare();
    StackShare(const StackShare&) = delete;
    StackShare& operator=(const StackShare&) = delete;

private:
    const char* outerFloor_;
};
