// The counting report channel and the small strategies around it.
#pragma once

#include "driver/MessageStrategy.h"

#include <ostream>

// Counts errors and warnings against limits (-1: none). A message is an
// error when it lacks the field "error" or that field is not empty. The
// count rises before the test, so a limit of N passes the first N-1 of a
// kind, and every message offered is counted.
class JavaMessageStrategy : public FilterStrategy {
public:
    explicit JavaMessageStrategy(MessageStrategy* wrapped);
    ~JavaMessageStrategy() override;

    bool accept(CountedRef<Message> message) override;
    // Counts 0, no limits.
    virtual void reset();
    // Counts 0, limits kept.
    virtual void clearCounts();
    virtual int errorCount() const;
    virtual int warningCount() const;
    virtual void setErrorLimit(int limit);
    virtual void setWarningLimit(int limit);

private:
    int errors_ = 0;
    int errorLimit_ = -1;
    int warnings_ = 0;
    int warningLimit_ = -1;
};

// Drops every message.
class DiscardStrategy : public MessageStrategy {
public:
    ~DiscardStrategy() override;
    void print(CountedRef<Message> message) override;
};

// Hands each message to the first strategy, then to the second; owns neither.
class TeeStrategy : public MessageStrategy {
public:
    TeeStrategy(MessageStrategy* first, MessageStrategy* second);
    ~TeeStrategy() override;
    void print(CountedRef<Message> message) override;

private:
    MessageStrategy* first_;
    MessageStrategy* second_;
};

// Writes the class name of each message and every field with its value, for
// looking at what a producer sends.
class DumpStrategy : public MessageStrategy {
public:
    explicit DumpStrategy(std::ostream* stream);
    ~DumpStrategy() override;
    void print(CountedRef<Message> message) override;

private:
    std::ostream* stream_;
};
