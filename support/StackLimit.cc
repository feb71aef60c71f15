#include "support/StackLimit.h"

#include "platform/Thread.h"

#include <algorithm>
#include <iostream>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Instrumented frames are several times larger.
constexpr std::size_t minimumReserve = std::size_t(1) << 20;
constexpr std::size_t maximumReserve = std::size_t(16) << 20;
#else
constexpr std::size_t minimumReserve = std::size_t(256) << 10;
constexpr std::size_t maximumReserve = std::size_t(4) << 20;
#endif
// Measured on nested blocks, calls and expressions: one level of nesting
// takes two to four parser entries and 130 to 400 bytes of the resolver's
// and the checks' stack in an optimised build. Where the later walks take
// more (instrumented builds), their own guards stop them first.
constexpr long bytesPerParserEntry = 64;
constexpr long smallestParserLimit = 10000;
constexpr long largestParserLimit = 1000000;

struct ThreadStack {
    bool known = false;
    std::size_t size = 0;
    // Below this address a walk stops descending.
    const char* floor = nullptr;
    bool tooDeep = false;
};

thread_local ThreadStack current __attribute__((tls_model("initial-exec")));

const char* here() {
    return static_cast<const char*>(__builtin_frame_address(0));
}

ThreadStack& threadStack() {
    ThreadStack& stack = current;
    if (!stack.known) {
        stack.known = true;
        char* lowest = nullptr;
        std::size_t size = 0;
        if (platformCurrentStack(lowest, size)) {
            stack.size = size;
            stack.floor = lowest + std::clamp(size / 16, minimumReserve, maximumReserve);
        } else {
            // Unknown: assume no more than the usual 8 MB below this frame.
            stack.size = std::size_t(8) << 20;
            stack.floor = here() - stack.size + maximumReserve;
        }
        stacklimit::floor = stack.floor;
    }
    return stack;
}

} // namespace

namespace stacklimit {
thread_local const char* floor __attribute__((tls_model("initial-exec"))) = nullptr;

bool knownExhausted() {
    return here() < threadStack().floor;
}
} // namespace stacklimit

void noteTooDeep() {
    threadStack().tooDeep = true;
}

bool tooDeep() {
    return threadStack().tooDeep;
}

void clearTooDeep() {
    threadStack().tooDeep = false;
}

long parserStackLimit() {
    const long limit = static_cast<long>(threadStack().size / bytesPerParserEntry);
    return std::clamp(limit, smallestParserLimit, largestParserLimit);
}

void reportTooDeep(const std::string& fileName) {
    std::cerr << "Nesting too deep, file skipped: " << fileName << std::endl;
}

StackShare::StackShare(double fraction) : outerFloor_(threadStack().floor) {
    const char* top = here();
    if (top > outerFloor_)
        threadStack().floor = top - static_cast<std::size_t>((top - outerFloor_) * fraction);
    stacklimit::floor = threadStack().floor;
}

StackShare::~StackShare() {
    threadStack().floor = outerFloor_;
    stacklimit::floor = outerFloor_;
}
