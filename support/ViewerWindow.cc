#include "support/ViewerWindow.h"

#include "platform/Descriptor.h"
#include "platform/PacketSocket.h"
#include "platform/Spawn.h"

#include <chrono>
#include <deque>
#include <vector>

namespace {

const std::uint32_t copyDataMessage = 0x004A;
const std::uint32_t userMessage = 0x0400;
const std::uint32_t replyMessage = 0xFFFF;
const std::size_t maxQueuedUserMessages = 1024;

// The one window this process talks to.
struct Window {
    std::string socketName;
    int socket = -1;
    // Did not reply in time: never looked for again.
    bool gone = false;
};
Window window;
std::deque<std::uint32_t> userMessages;
unsigned long replyTimeout = 10000;
// The viewers this process started, until they are seen to have ended.
std::vector<long> startedViewers;

// A viewer that has ended is taken back, so that it does not stay behind
// as a zombie; one that outlives this process is left to the system.
void reapStartedViewers() {
    std::erase_if(startedViewers, [](long pid) {
        bool ended = false;
        PlatformChildEnd end;
        return !platformWaitChild(pid, false, ended, end) || ended;
    });
}

void closeWindow() {
    if (window.socket >= 0)
        platformClosePacketSocket(window.socket);
    window.socket = -1;
}

std::uint32_t wordAt(const std::vector<unsigned char>& packet, std::size_t at) {
    return std::uint32_t(packet[at]) | std::uint32_t(packet[at + 1]) << 8 |
           std::uint32_t(packet[at + 2]) << 16 | std::uint32_t(packet[at + 3]) << 24;
}

void appendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((word >> shift) & 0xff);
}

// Queues a user message; true for a reply.
bool takePacket(const std::vector<unsigned char>& packet) {
    if (packet.size() < 16)
        return false;
    const std::uint32_t code = wordAt(packet, 0);
    // Only the connection step takes them; a chatty viewer cannot fill memory.
    if (code == userMessage && userMessages.size() < maxQueuedUserMessages)
        userMessages.push_back(wordAt(packet, 4));
    return code == replyMessage;
}

// Reads what the viewer has sent without waiting (a bounded number of
// packets, so that a viewer sending without end cannot hold the checker);
// false when it has gone.
bool drainWindow() {
    std::vector<unsigned char> packet;
    for (std::size_t taken = 0; taken < maxQueuedUserMessages; ++taken) {
        PlatformPacketResult got = platformReceivePacket(window.socket, packet, 0);
        if (got == PlatformPacketResult::TimedOut)
            return true;
        if (got != PlatformPacketResult::Done)
            return false;
        takePacket(packet);
    }
    return true;
}

} // namespace

std::string viewerWindowSocket(const std::string& windowClass, const std::string& title) {
    std::string directory;
    if (!platformRuntimeDirectory("ostrel", false, directory))
        return std::string();
    return directory + "/" + windowClass + "." + title;
}

bool findViewerWindow(const std::string& windowClass, const std::string& title) {
    reapStartedViewers();
    const std::string name = viewerWindowSocket(windowClass, title);
    if (name.empty())
        return false;
    if (name != window.socketName) {
        closeWindow();
        window = Window{name};
    }
    if (window.gone)
        return false;
    if (window.socket >= 0 && !drainWindow())
        closeWindow();
    if (window.socket < 0)
        window.socket = platformConnectPacketSocket(name);
    return window.socket >= 0;
}

bool sendViewerCopyData(const std::string& windowClass, const std::string& title,
                        std::uint32_t dataWord, const std::string& bytes) {
    if (!findViewerWindow(windowClass, title))
        return false;
    std::string packet;
    appendWord(packet, copyDataMessage);
    appendWord(packet, 0);
    appendWord(packet, dataWord);
    appendWord(packet, static_cast<std::uint32_t>(bytes.size()));
    packet += bytes;
    // One limit for the whole exchange, however many user messages come.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(replyTimeout);
    auto left = [&deadline] {
        auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        return rest.count() > 0 ? static_cast<unsigned long>(rest.count()) : 0UL;
    };
    PlatformPacketResult sent =
        platformSendPacket(window.socket, packet.data(), packet.size(), left());
    // A packet the socket cannot carry is lost; the connection stays.
    if (sent == PlatformPacketResult::Failed)
        return false;
    std::vector<unsigned char> reply;
    while (sent == PlatformPacketResult::Done) {
        const unsigned long wait = left();
        if (wait == 0) {
            sent = PlatformPacketResult::TimedOut;
            break;
        }
        sent = platformReceivePacket(window.socket, reply, wait);
        if (sent == PlatformPacketResult::Done && takePacket(reply))
            return true;
    }
    if (sent == PlatformPacketResult::TimedOut)
        window.gone = true;
    closeWindow();
    return false;
}

bool peekViewerUserMessage(std::uint32_t& value) {
    if (userMessages.empty() && window.socket >= 0 && !drainWindow())
        closeWindow();
    if (userMessages.empty())
        return false;
    value = userMessages.front();
    userMessages.pop_front();
    return true;
}

bool startViewerProgram(const std::string& program) {
    PlatformChildStart start;
    start.arguments = {program};
    start.input = -1;
    start.output = -1;
    start.error = -1;
    start.newSession = true;
    const long pid = platformStartChild(start);
    if (pid < 0)
        return false;
    startedViewers.push_back(pid);
    return true;
}

void setViewerReplyTimeout(unsigned long milliseconds) {
    replyTimeout = milliseconds;
}

void forgetViewerWindows() {
    closeWindow();
    window = Window{};
    userMessages.clear();
}
