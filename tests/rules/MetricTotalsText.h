// The summary totals of the counting rules as one line of text, in the
// summary's order, so that a test compares all eleven at once.
#pragma once

#include "driver/BuiltinRules.h"

#include <string>

inline std::string metricTotalsText(const MetricTotals& t) {
    return "classes " + std::to_string(t.numClasses) + " (final " +
           std::to_string(t.numFinalClasses) + "), interfaces " + std::to_string(t.numInterfaces) +
           ", methods " + std::to_string(t.numMethods) + " (final " +
           std::to_string(t.numFinalMethods) + "), static methods " +
           std::to_string(t.numStaticMethods) + " (final " +
           std::to_string(t.numStaticFinalMethods) + "), fields " + std::to_string(t.numFields) +
           " (final " + std::to_string(t.numFinals) + "), static fields " +
           std::to_string(t.numStaticVar) + " (final " + std::to_string(t.numStaticFinalVar) + ")";
}
