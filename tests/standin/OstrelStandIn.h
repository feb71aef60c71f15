// A stand-in for the message viewer: it binds the viewer's socket, logs every
// packet it is sent and answers as the viewer does (a user message with the
// client id, then the reply, for the first packet of a connection; the reply
// alone for every other). Tests run it on a thread; the program
// ostrel-standin runs it for end-to-end runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct StandInPacket {
    std::uint32_t code = 0;
    std::uint32_t wParam = 0;
    std::uint32_t dataWord = 0;
    std::uint32_t count = 0;
    std::string bytes;
};

struct StandInOptions {
    std::string socketPath;
    std::uint32_t clientId = 7;
    // User messages sent before the reply to the first packet, carrying the
    // client id, the client id plus one, and so on.
    int userMessages = 1;
    bool reply = true;
    // One line per packet: code, word argument, data word, byte count, the
    // bytes in hexadecimal.
    std::string logPath;
    // Ends after the first connection has closed.
    bool once = false;
};

class OstrelStandIn {
public:
    // Binds the socket (replacing a stale one); bound() says whether it could.
    explicit OstrelStandIn(StandInOptions options);
    ~OstrelStandIn();
    OstrelStandIn(const OstrelStandIn&) = delete;
    OstrelStandIn& operator=(const OstrelStandIn&) = delete;

    bool bound() const { return listener_ >= 0; }
    // Serves until stop(), or the first connection's end with once, or
    // idleSeconds without any packet.
    void serve(int idleSeconds = 60);
    // serve() on a thread of its own.
    void start();
    // Stops serving, closes every connection and removes the socket.
    void stop();
    std::vector<StandInPacket> packets() const;

private:
    void handle(int connection, bool first);

    StandInOptions options_;
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<StandInPacket> packets_;
};

// The wire format, for building the bytes a test expects. Every payload
// ends with the tag.
extern const std::string messagingTag;
// A little-endian 32-bit word.
std::string wireWord(std::uint32_t value);
// A count (the length plus one), the text and its zero.
std::string wireString(const std::string& text);
// A context record: "cwd" with the directory, or "command line" and
// "environment" with their strings; pid is the sender's process id.
std::string directoryRecord(unsigned long pid, const std::string& directory);
std::string listRecord(const std::string& kind, unsigned long pid,
                       const std::vector<std::string>& strings);
std::string reportRecord(const std::string& item, const std::string& trace);

// The packets of a stand-in's log file.
std::vector<StandInPacket> readStandInLog(const std::string& path);
// The viewer's socket in this directory.
std::string standInSocketPath(const std::string& directory);
