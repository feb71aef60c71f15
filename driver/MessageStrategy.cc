/*
 * Carries messages to their sinks. A format strategy picks the format and renders, a stream
 * strategy writes the result and remembers the first failure, and a filter decides whether a
 * wrapped strategy sees the message at all. Streams and wrapped strategies are held as plain
 * pointers, so they must outlive their users.
 */
#include "driver/MessageStrategy.h"

#include <cerrno>
#include <utility>

MessageStrategy::~MessageStrategy() = default;

FormatStrategy::~FormatStrategy() = default;

void FormatStrategy::setFormat(CountedRef<MessageFormat> format) {
    format_ = std::move(format);
}

std::string FormatStrategy::format(CountedRef<Message> message) const {
    CountedRef<MessageFormat> chosen = message ? message->format() : CountedRef<MessageFormat>();
    if (!chosen)
        chosen = format_;
    if (!chosen)
        return "No message format!";
    return chosen->format(std::move(message));
}

StreamStrategy::StreamStrategy(std::ostream* stream, CountedRef<MessageFormat> format)
    : stream_(stream) {
    setFormat(std::move(format));
}

StreamStrategy::~StreamStrategy() = default;

void StreamStrategy::print(CountedRef<Message> message) {
    if (!stream_ || !message)
        return;
    // The line and its end in one write: on an unbuffered stream such as
    // standard error each write is a system call.
    std::string text = format(std::move(message));
    text += '\n';
    // Cleared first, so that an old error number is not taken for the cause of this write's
    // failure.
    errno = 0;
    stream_->write(text.data(), static_cast<std::streamsize>(text.size()));
    stream_->flush();
    noteFailure();
}

void StreamStrategy::noteFailure() {
    // Only the first failure is kept; later calls leave it alone even though the stream stays
    // failed.
    if (writeError_ == 0 && stream_ != nullptr && !*stream_)
        writeError_ = errno != 0 ? errno : EIO;
}

int StreamStrategy::writeError() {
    if (stream_ != nullptr) {
        // Buffered text may fail only when flushed, so the flush comes before the answer.
        errno = 0;
        stream_->flush();
        noteFailure();
    }
    return writeError_;
}

FilterStrategy::FilterStrategy(MessageStrategy* wrapped) : wrapped_(wrapped) {}

FilterStrategy::~FilterStrategy() = default;

void FilterStrategy::print(CountedRef<Message> message) {
    if (!message)
        return;
    // accept runs first and gets its own handle; the message is moved away only after it has
    // agreed.
    if (accept(message) && wrapped_)
        wrapped_->print(std::move(message));
}
