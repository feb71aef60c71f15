// The stand-in is the viewer, a program outside the library, so it talks to
// the socket interface directly.
#include "tests/standin/OstrelStandIn.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Reads four bytes, lowest first: 01 02 00 00 gives 513. The casts to unsigned char keep a byte
// such as 0xFF from being sign-extended over the higher bits. The caller must make sure that four
// bytes are there.
std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    return std::uint32_t(static_cast<unsigned char>(bytes[at])) |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// Sends a bare 16-byte header: code, then wParam, both lowest byte first, and two words left zero.
// If the client has already gone, MSG_NOSIGNAL turns the signal that would end the process into an
// error, which is ignored.
void sendPacket(int connection, std::uint32_t code, std::uint32_t wParam) {
    unsigned char packet[16] = {};
    for (int i = 0; i < 4; ++i) {
        packet[i] = static_cast<unsigned char>(code >> (8 * i));
        packet[4 + i] = static_cast<unsigned char>(wParam >> (8 * i));
    }
    ::send(connection, packet, sizeof packet, MSG_NOSIGNAL);
}

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // Taken as unsigned, so that the shift gives an index from 0 to 15 for bytes above 127 too.
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string unhex(const std::string& text) {
    std::string bytes;
    // Stops before an unpaired last digit, which is dropped.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

} // namespace

// Closes every record made by counted, but is not part of the length at the record's start.
const std::string messagingTag = "OstrelMessaging/1";

std::string wireWord(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

// The length includes the closing zero: "abc" becomes the word 4 and four bytes.
std::string wireString(const std::string& text) {
    return wireWord(static_cast<std::uint32_t>(text.size() + 1)) + text + '\0';
}

namespace {
std::string contextHeader(const std::string& kind, unsigned long pid) {
    return "<" + kind + "><><0><><><gorsel><><><" + std::to_string(pid) + ">\n";
}

// The first word counts what follows it, up to the tag.
std::string counted(const std::string& rest) {
    return wireWord(static_cast<std::uint32_t>(rest.size())) + rest + messagingTag;
}
} // namespace

std::string directoryRecord(unsigned long pid, const std::string& directory) {
    return counted(wireString(contextHeader("cwd", pid)) +
                   wireWord(static_cast<std::uint32_t>(directory.size() + 2)) + directory + '\0');
}

// After the header come the number of strings and the size of all their text with one zero each:
// "a" and "bc" give 2 and 5.
std::string listRecord(const std::string& kind, unsigned long pid,
                       const std::vector<std::string>& strings) {
    std::string texts;
    for (const std::string& text : strings)
        texts += text + '\0';
    return counted(wireString(contextHeader(kind, pid)) +
                   wireWord(static_cast<std::uint32_t>(strings.size())) +
                   wireWord(static_cast<std::uint32_t>(texts.size())) + texts);
}

std::string reportRecord(const std::string& item, const std::string& trace) {
    return counted(wireString(item) + wireString(trace));
}

std::string standInSocketPath(const std::string& directory) {
    return directory + "/zelNullCanvasWndClass.Ostrel";
}

OstrelStandIn::OstrelStandIn(StandInOptions options) : options_(std::move(options)) {
    // Bound under a name of its own and renamed once it listens, so that
    // whoever sees the socket can connect to it.
    const std::string binding = options_.socketPath + ".binding";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name needs room for its closing zero, so a length equal to the field's size is already
    // too long.
    if (binding.size() >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, binding.c_str(), binding.size() + 1);
    ::unlink(binding.c_str());
    // Sequenced packets keep their boundaries, so one receive yields exactly one packet and handle
    // needs no reassembly.
    listener_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return;
    // The order matters: the rename comes last because it makes the socket visible under its real
    // name, and a failure at any step skips the rest.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        std::rename(binding.c_str(), options_.socketPath.c_str()) != 0) {
        ::close(listener_);
        ::unlink(binding.c_str());
        listener_ = -1;
    }
}

OstrelStandIn::~OstrelStandIn() {
    stop();
}

void OstrelStandIn::start() {
    thread_ = std::thread([this] { serve(); });
}

// The thread is joined before the listener is closed, since serve polls that descriptor until it
// returns. A second call, such as the destructor's after an explicit stop, finds nothing left to
// do.
void OstrelStandIn::stop() {
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(options_.socketPath.c_str());
        listener_ = -1;
    }
}

// Returns a copy made under the lock, because the serving thread may be adding packets meanwhile.
std::vector<StandInPacket> OstrelStandIn::packets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return packets_;
}

// Reads one packet, records it and only then answers, so a client that has the reply can count on
// the packet being in the list and the log.
void OstrelStandIn::handle(int connection, bool first) {
    std::string bytes(1 << 20, '\0');
    // Peeks with MSG_TRUNC to learn the packet's full length even if it exceeds the buffer. The
    // buffer can then grow before the real read, which would otherwise cut off and lose the rest.
    ssize_t n = ::recv(connection, bytes.data(), bytes.size(), MSG_PEEK | MSG_TRUNC);
    if (n > 0 && static_cast<std::size_t>(n) > bytes.size())
        bytes.resize(static_cast<std::size_t>(n));
    n = ::recv(connection, bytes.data(), bytes.size(), 0);
    // Covers a failed read and a closed connection as well as a packet too short for its four
    // header words; none of them is recorded or answered.
    if (n < 16)
        return;
    bytes.resize(static_cast<std::size_t>(n));
    StandInPacket packet{wordAt(bytes, 0), wordAt(bytes, 4), wordAt(bytes, 8), wordAt(bytes, 12),
                         bytes.substr(16)};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        packets_.push_back(packet);
    }
    if (!options_.logPath.empty()) {
        std::ofstream log(options_.logPath, std::ios::app);
        log << packet.code << ' ' << packet.wParam << ' ' << packet.dataWord << ' ' << packet.count
            << ' ' << hex(packet.bytes) << '\n';
    }
    // Only a connection's first packet triggers these, and they go out ahead of the reply. With
    // clientId 7 and userMessages 3 their wParam values are 7, 8 and 9.
    if (first)
        for (int i = 0; i < options_.userMessages; ++i)
            sendPacket(connection, 0x0400, options_.clientId + static_cast<std::uint32_t>(i));
    if (options_.reply)
        sendPacket(connection, 0xFFFF, 1);
}

// Polls the listener and all clients in one loop until stop is called, no packet has come for
// idleSeconds, or, with once set, a connection has closed.
void OstrelStandIn::serve(int idleSeconds) {
    if (listener_ < 0)
        return;
    // Entry 0 is always the listener. fresh runs parallel to entries, so both must grow and shrink
    // together.
    std::vector<pollfd> entries = {{listener_, POLLIN, 0}};
    std::vector<bool> fresh = {false};
    auto lastPacket = std::chrono::steady_clock::now();
    bool servedOne = false;
    while (!stopping_ && !(options_.once && servedOne)) {
        if (std::chrono::steady_clock::now() - lastPacket > std::chrono::seconds(idleSeconds))
            break;
        // The wait of 20 ms bounds how long a stop or the idle limit can go unnoticed.
        if (::poll(entries.data(), entries.size(), 20) <= 0)
            continue;
        // Runs from the last entry down to 1, so erasing one moves only entries already visited
        // and the listener is never touched.
        for (std::size_t i = entries.size(); i-- > 1;) {
            if (entries[i].revents & POLLIN) {
                char probe;
                // A closed connection is also reported as readable; the peek tells it from real
                // data. While data is waiting, the entry is kept even after a hang-up, so queued
                // packets are read before the close.
                if (::recv(entries[i].fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) > 0) {
                    handle(entries[i].fd, fresh[i]);
                    fresh[i] = false;
                    lastPacket = std::chrono::steady_clock::now();
                    continue;
                }
            }
            if (entries[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                ::close(entries[i].fd);
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(i));
                servedOne = true;
            }
        }
        // New clients are added after the loop above, so their first look comes with the next
        // poll.
        if (entries[0].revents & POLLIN) {
            int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                entries.push_back({connection, POLLIN, 0});
                fresh.push_back(true);
            }
        }
    }
    // Starts at 1 because the listener belongs to stop, which also removes its path.
    for (std::size_t i = 1; i < entries.size(); ++i)
        ::close(entries[i].fd);
}

// Reads back the lines written by handle. A file that can't be opened gives an empty list.
std::vector<StandInPacket> readStandInLog(const std::string& path) {
    std::vector<StandInPacket> packets;
    std::ifstream log(path);
    std::string line;
    while (std::getline(log, line)) {
        std::istringstream fields(line);
        StandInPacket packet;
        std::string bytes;
        // A packet without payload has nothing after its count, so the last read fails and leaves
        // bytes empty, as it should be.
        fields >> packet.code >> packet.wParam >> packet.dataWord >> packet.count >> bytes;
        packet.bytes = unhex(bytes);
        packets.push_back(packet);
    }
    return packets;
}
