#include "support/SharedState.h"

namespace sharedstate {
bool readOnly = false;
} // namespace sharedstate
