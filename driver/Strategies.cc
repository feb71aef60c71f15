/*
 * Message strategies that filter, drop, copy or print what they are given. JavaMessageStrategy
 * sorts a message as error or warning, raises that counter and refuses the message once the limit
 * is reached; the counters can be cleared with or without the limits. The others pass messages on,
 * drop them or write them out, and keep no state between messages.
 */
#include "driver/Strategies.h"

#include <string>
#include <utility>
#include <vector>

JavaMessageStrategy::JavaMessageStrategy(MessageStrategy* wrapped) : FilterStrategy(wrapped) {
    reset();
}

JavaMessageStrategy::~JavaMessageStrategy() = default;

bool JavaMessageStrategy::accept(CountedRef<Message> message) {
    // A null message is refused without being counted.
    if (!message)
        return false;
    std::string error;
    bool isError = !message->getField("error", &error) || !error.empty();
    if (isError) {
        ++errors_;
        // The counter has already risen, so limits of 0 and 1 both refuse the first error; a
        // negative limit switches the test off.
        if (errorLimit_ >= 0 && errors_ >= errorLimit_)
            return false;
    } else {
        ++warnings_;
        if (warningLimit_ >= 0 && warnings_ >= warningLimit_)
            return false;
    }
    return true;
}

void JavaMessageStrategy::reset() {
    clearCounts();
    errorLimit_ = -1;
    warningLimit_ = -1;
}

void JavaMessageStrategy::clearCounts() {
    errors_ = 0;
    warnings_ = 0;
}

int JavaMessageStrategy::errorCount() const {
    return errors_;
}

int JavaMessageStrategy::warningCount() const {
    return warnings_;
}

void JavaMessageStrategy::setErrorLimit(int limit) {
    errorLimit_ = limit;
}

void JavaMessageStrategy::setWarningLimit(int limit) {
    warningLimit_ = limit;
}

DiscardStrategy::~DiscardStrategy() = default;

void DiscardStrategy::print(CountedRef<Message>) {}

TeeStrategy::TeeStrategy(MessageStrategy* first, MessageStrategy* second)
    : first_(first), second_(second) {}

TeeStrategy::~TeeStrategy() = default;

void TeeStrategy::print(CountedRef<Message> message) {
    // Either strategy may be null. The reference is copied for the first and moved into the
    // second, its last use.
    if (first_)
        first_->print(message);
    if (second_)
        second_->print(std::move(message));
}

DumpStrategy::DumpStrategy(std::ostream* stream) : stream_(stream) {}

DumpStrategy::~DumpStrategy() = default;

void DumpStrategy::print(CountedRef<Message> message) {
    if (!stream_ || !message)
        return;
    std::ostream& out = *stream_;
    out << message->className() << '\n';
    std::vector<std::string> names;
    message->fieldNames(names);
    for (const std::string& name : names) {
        std::string value;
        if (message->getField(name, &value))
            out << "  " << name << " --> " << value << '\n';
        else
            out << "  " << name << " --> Failed!\n";
    }
    out.flush();
}
