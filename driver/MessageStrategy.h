// Report sinks: every report travels as a message handle into print.
#pragma once

#include "driver/CountedRef.h"
#include "driver/Message.h"
#include "driver/MessageFormat.h"

#include <memory>
#include <ostream>
#include <string>

class MessageStrategy {
public:
    MessageStrategy() = default;
    MessageStrategy(const MessageStrategy&) = delete;
    MessageStrategy& operator=(const MessageStrategy&) = delete;
    virtual ~MessageStrategy();

    // Takes its own reference for as long as it needs the message.
    virtual void print(CountedRef<Message> message) = 0;
};

// A strategy that renders messages with a format.
class FormatStrategy : public MessageStrategy {
public:
    ~FormatStrategy() override;
    void print(CountedRef<Message> message) override = 0;

    void setFormat(CountedRef<MessageFormat> format);
    // The message's own format, else the strategy's, else "No message format!".
    std::string format(CountedRef<Message> message) const;

private:
    CountedRef<MessageFormat> format_;
};

// Writes each formatted message and a line end to a stream it does not own.
// A stream in a failed state swallows the text; the failure is kept for
// whoever must tell the user.
class StreamStrategy : public FormatStrategy {
public:
    explicit StreamStrategy(std::ostream* stream,
                            CountedRef<MessageFormat> format = CountedRef<MessageFormat>());
    ~StreamStrategy() override;
    void print(CountedRef<Message> message) override;

    // Flushes the stream; the error number of the first write that failed
    // (EIO when the system gave none), 0 when every write arrived.
    int writeError();

private:
    void noteFailure();

    std::ostream* stream_;
    int writeError_ = 0;
};

// Passes on to the wrapped strategy, which it does not own, what accept lets
// through.
class FilterStrategy : public MessageStrategy {
public:
    explicit FilterStrategy(MessageStrategy* wrapped);
    ~FilterStrategy() override;
    void print(CountedRef<Message> message) override;
    virtual bool accept(CountedRef<Message> message) = 0;

private:
    MessageStrategy* wrapped_;
};
