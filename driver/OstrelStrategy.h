// The viewer link: the report device "ostrel" sends every report to a
// separate message viewer instead of writing text. The viewer is found (or
// started) when the strategy is built; every failure of the link is silent
// and leaves the strategy unconnected, building reports and dropping them.
#pragma once

#include "driver/MessageStrategy.h"

#include <memory>
#include <string>

// What the viewer gave this client: the client id, twice; sends use the
// second copy.
struct OstrelConnection {
    int reserved = 0;
    int clientId = 0;
    int sendClientId = 0;
};

class OstrelStrategy : public FormatStrategy {
public:
    // With the item format and no connection.
    OstrelStrategy();
    // Connects: finds the viewer's window or starts the viewer, sends the
    // connect payload, takes the client id from the viewer's reply, then
    // sends the working directory, the command line and the environment.
    // The number is not used.
    OstrelStrategy(const std::string& clientName, const std::string& tag, int unused, int argc,
                   char** argv);
    ~OstrelStrategy() override;

    // Sends one report record when connected; a failed send ends the
    // connection, and later reports are built but not sent.
    void print(CountedRef<Message> message) override;

    bool connected() const { return connection_ != nullptr; }
    // The viewer's client id, -1 when there is none.
    int clientId() const { return connection_ ? connection_->sendClientId : -1; }

private:
    void connect(const std::string& clientName, const std::string& tag);
    void disconnect();
    // The block with the tag after it to the viewer; the block's length, or
    // -1 when the client id is negative.
    int send(const std::string& block);

    int argc_ = 0;
    char** argv_ = nullptr;
    std::unique_ptr<OstrelConnection> connection_;
};

// The waits of the link. Tests choose shorter ones; the defaults are the
// link's own.
struct OstrelPauses {
    unsigned long afterStart = 3000;   // after the viewer was started
    unsigned long betweenLooks = 1000; // after each look that missed its window
    int looks = 15;
    unsigned long afterReply = 1000; // after each reply taken while connecting
    unsigned long replyTimeout = 10000;
};
void setOstrelPauses(const OstrelPauses& pauses);
