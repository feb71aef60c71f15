// What rules keep from one checked file to the next: one for each run of
// the driver, made afresh, so that a second run reports what the first did.
#pragma once

#include <unordered_set>

class LocalClass;

struct RuleRunState {
    // The classes rule 8 reported: each once, whichever files create it.
    std::unordered_set<const LocalClass*> reportedClasses;
};
