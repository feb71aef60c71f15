/*
 * Implements messages whose contents are read as text by field name, so that a layout needs no
 * knowledge of the concrete class. getField writes the value and tells whether the field is
 * available, while fieldNames appends the names to a list. A rule message looks through its own
 * fields first and leaves the rest to JavaMessage; a metric message stands apart and finds its
 * counters by their position in a name table. Plain messages are made from a string stream and
 * returned in a counted handle.
 */
#include "driver/ErrorMessages.h"

#include <cstdio>

JavaMessage::JavaMessage(bool error, std::string text) : error_(error), text_(std::move(text)) {}

JavaMessage::~JavaMessage() = default;

// The result says that the field exists, not that it is set: "error" on a warning returns true
// with an empty value. For an unknown name, *value is left untouched.
bool JavaMessage::getField(std::string name, std::string* value) const {
    if (name == "message") {
        *value = text_;
        return true;
    }
    if (name == "error") {
        *value = error_ ? "t" : "";
        return true;
    }
    return false;
}

// Appends without clearing the list, so a derived class can put its own names in first and then
// call this.
void JavaMessage::fieldNames(std::vector<std::string>& names) const {
    names.push_back("error");
    names.push_back("message");
}

std::string JavaMessage::className() const {
    return "JavaMessage";
}

// The text ends where a C string would end.
CountedRef<Message> makeMessage(bool error, std::ostringstream& stream) {
    // str() returns a copy, so cutting it does not alter the stream. A stream holding "ab", a null
    // character and "cd" gives the text "ab".
    std::string text = stream.str();
    size_t end = text.find('\0');
    if (end != std::string::npos)
        text.erase(end);
    // The object is created with count 1 and the handle adopts that reference; adding another
    // would keep the message from ever being deleted.
    return CountedRef<Message>(new JavaMessage(error, std::move(text)));
}

CountedRef<Message> makeErrorMessage(std::ostringstream& stream) {
    return makeMessage(true, stream);
}

CountedRef<Message> makeWarningMessage(std::ostringstream& stream) {
    return makeMessage(false, stream);
}

// The className given here is the Java class being reported and is served as the field "class";
// the method className() names the C++ message type instead.
JavaRuleMessage::JavaRuleMessage(bool error, std::string file, int line, std::string className,
                                 std::string item, std::string description, std::string severity,
                                 std::string text)
    : JavaMessage(error, std::move(text)), file_(std::move(file)), line_(line),
      class_(std::move(className)), item_(std::move(item)), description_(std::move(description)),
      severity_(std::move(severity)) {}

JavaRuleMessage::~JavaRuleMessage() = default;

namespace {
struct SeverityWord {
    const char* code;
    const char* digit;
    const char* word;
};

// Either the letters or the digit select a row, and both must match exactly: "PV" and "2" each
// give "Possible Violation".
const SeverityWord severityWords[] = {
    {"I", "1", "Informational"},     {"PV", "2", "Possible Violation"},
    {"V", "3", "Violation"},         {"PSV", "4", "Possible Severe Violation"},
    {"SV", "5", "Severe Violation"},
};
} // namespace

bool JavaRuleMessage::getField(std::string name, std::string* value) const {
    if (name == "file") {
        *value = file_;
        return true;
    }
    if (name == "line") {
        // The one field here that writes a value and still returns false: a caller that ignores
        // the result has "unknown" to print.
        if (line_ == -1) {
            *value = "unknown";
            return false;
        }
        *value = std::to_string(line_);
        return true;
    }
    if (name == "class") {
        *value = class_;
        return true;
    }
    if (name == "item") {
        *value = item_;
        return true;
    }
    if (name == "error description") {
        *value = description_;
        return true;
    }
    if (name == "ruleset") {
        *value = "Torvane";
        return true;
    }
    if (name == "severity") {
        for (const SeverityWord& entry : severityWords) {
            if (severity_ == entry.code || severity_ == entry.digit) {
                *value = entry.word;
                return true;
            }
        }
        std::fputs("severity code should be one of [I|PV|PSV|SV|PSV] \n", stderr);
        std::fflush(stderr);
        return true;
    }
    // The name can be moved because no comparison follows. The base answers "message" and "error".
    return JavaMessage::getField(std::move(name), value);
}

void JavaRuleMessage::fieldNames(std::vector<std::string>& names) const {
    for (const char* name : {"file", "line", "class", "item", "error description", "error body",
                             "ruleset", "severity"})
        names.push_back(name);
    JavaMessage::fieldNames(names);
}

std::string JavaRuleMessage::className() const {
    return "JavaRuleMessage";
}

namespace {
// Entry i names counters_[i], so the order must match the constructor's initialiser list.
const char* const metricNames[] = {
    "numClasses",        "numFinalClasses",       "numInterfaces", "numMethods", "numFinalMethods",
    "numStaticMethods",  "numStaticFinalMethods", "numFields",     "numFinals",  "numStaticVar",
    "numStaticFinalVar", "numLinesParsed",        "numFiles",
};
} // namespace

JavaMetricMessage::JavaMetricMessage(int numClasses, int numFinalClasses, int numInterfaces,
                                     int numMethods, int numFinalMethods, int numStaticMethods,
                                     int numStaticFinalMethods, int numFields, int numFinals,
                                     int numStaticVar, int numStaticFinalVar, int numLinesParsed,
                                     int numFiles)
    : counters_{numClasses,      numFinalClasses,  numInterfaces,         numMethods,
                numFinalMethods, numStaticMethods, numStaticFinalMethods, numFields,
                numFinals,       numStaticVar,     numStaticFinalVar,     numLinesParsed,
                numFiles} {}

JavaMetricMessage::~JavaMetricMessage() = default;

bool JavaMetricMessage::getField(std::string name, std::string* value) const {
    // Stops the build when a name is added without raising counterCount, or the reverse. It
    // compares the number of names only; two swapped names would pass and exchange their values.
    static_assert(sizeof metricNames / sizeof metricNames[0] == counterCount);
    for (int i = 0; i < counterCount; ++i) {
        if (name == metricNames[i]) {
            char buffer[16];
            // Six is a minimum width: 42 becomes four spaces and "42", while 1234567 is written in
            // full. The longest 32-bit value takes 11 characters, so it fits with its terminator.
            std::snprintf(buffer, sizeof buffer, "%6d", counters_[i]);
            *value = buffer;
            return true;
        }
    }
    // There is no fallback to JavaMessage, so "error" and "message" end here as well.
    return false;
}

void JavaMetricMessage::fieldNames(std::vector<std::string>& names) const {
    for (const char* name : metricNames)
        names.push_back(name);
}

std::string JavaMetricMessage::className() const {
    return "JavaMetricMessage";
}
