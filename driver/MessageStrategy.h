// Report sinks: every report travels as a message handle into print.
#pragma once

#include "driver/CountedRef.h"
#include "driver/Message.h"
#include "driver/MessageFormat.h"

#include <fstream>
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
// A stream in a failed state swallows the text.
class StreamStrategy : public FormatStrategy {
public:
    explicit StreamStrategy(std::ostream* stream,
                            CountedRef<MessageFormat> format = CountedRef<MessageFormat>());
    ~StreamStrategy() override;
    void print(CountedRef<Message> message) override;

private:
    std::ostream* stream_;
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

// The report file: emptied first when overwrite is on, appended to
// otherwise. A file that cannot be opened gives a stream in a failed state.
std::unique_ptr<std::ofstream> openReportFile(const std::string& path, bool overwrite);
