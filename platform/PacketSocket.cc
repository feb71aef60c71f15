/*
 * Connects to a Unix-domain listener of the same effective user and exchanges whole packets with
 * it under a time limit. Send and receive try the transfer first; only when it would block do they
 * poll through waitFor, and then they try again. The deadline is fixed once at the start of a
 * call, so signals and repeated tries do not extend the wait. The peer's user is checked once,
 * while connecting, before the descriptor is handed out.
 */
#include "platform/PacketSocket.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the events until the deadline; false on time-out or failure.
PlatformPacketResult waitFor(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        // Worked out afresh each round, so an interrupted poll goes on with the time left. A
        // passed deadline polls with 0, which still notices a socket that is ready now.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd entry{socket, events, 0};
        int rc = ::poll(&entry, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0)
            return PlatformPacketResult::Failed;
        if (rc == 0)
            return PlatformPacketResult::TimedOut;
        // The wanted event wins over a hang-up reported with it, so packets still queued are read
        // before the end is seen. A hang-up or error alone counts as Closed.
        if (entry.revents & events)
            return PlatformPacketResult::Done;
        return PlatformPacketResult::Closed;
    }
}

Clock::time_point deadlineAfter(unsigned long milliseconds) {
    return Clock::now() + std::chrono::milliseconds(milliseconds);
}

} // namespace

int platformConnectPacketSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating null must fit as well: with the 108 bytes Linux gives sun_path, 107
    // characters pass and 108 are refused.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // A listener whose queue is full answers EAGAIN at once rather than
    // making the connect wait.
    int rc;
    while ((rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)) < 0 &&
           errno == EINTR) {
    }
    // The kernel supplies the listener's user id, so a process of another user listening under
    // this name is turned away before anything is sent.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (rc == 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        rc = -1;
    else if (rc == 0 && peer.uid != ::geteuid()) {
        errno = EACCES;
        rc = -1;
    }
    if (rc != 0) {
        // close may change errno, and the caller needs the reason the connection failed.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

PlatformPacketResult platformSendPacket(int socket, const void* bytes, std::size_t count,
                                        unsigned long timeoutMilliseconds) {
    const auto deadline = deadlineAfter(timeoutMilliseconds);
    // A packet larger than the socket's buffer needs a larger buffer.
    const std::size_t limit = std::size_t(1) << 30;
    // Asks for 4096 bytes more than the packet, so 300000 gives 304096. From 1 GiB up the request
    // stays at 1 GiB, which keeps the value within an int.
    int wanted = static_cast<int>(count < limit ? count + 4096 : limit);
    int current = 0;
    socklen_t size = sizeof current;
    // The buffer is raised, not lowered, and a refusal is ignored here: a packet that is still too
    // large makes send fail with EMSGSIZE, answered as Failed.
    if (::getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &current, &size) == 0 && current < wanted)
        ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &wanted, sizeof wanted);
    for (;;) {
        // MSG_NOSIGNAL turns the SIGPIPE for a vanished peer into EPIPE. A packet goes out whole
        // or not at all, so there is no short count to handle.
        ssize_t n = ::send(socket, bytes, count, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0)
            return PlatformPacketResult::Done;
        if (errno == EINTR)
            continue;
        if (errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN)
            return PlatformPacketResult::Closed;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return PlatformPacketResult::Failed;
        PlatformPacketResult ready = waitFor(socket, POLLOUT, deadline);
        if (ready != PlatformPacketResult::Done)
            return ready;
    }
}

PlatformPacketResult platformReceivePacket(int socket, std::vector<unsigned char>& packet,
                                           unsigned long timeoutMilliseconds) {
    const auto deadline = deadlineAfter(timeoutMilliseconds);
    for (;;) {
        // The packet's length first, then the packet.
        ssize_t length = ::recv(socket, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
        // MSG_TRUNC makes recv answer the full length despite the empty buffer, and MSG_PEEK
        // leaves the packet queued: a 5000-byte packet gives 5000, and the second recv takes it.
        if (length > 0) {
            packet.resize(static_cast<std::size_t>(length));
            ssize_t n = ::recv(socket, packet.data(), packet.size(), MSG_DONTWAIT);
            if (n < 0)
                return PlatformPacketResult::Failed;
            packet.resize(static_cast<std::size_t>(n));
            return PlatformPacketResult::Done;
        }
        // For a packet socket 0 is the peer's end; no empty packets are sent.
        if (length == 0)
            return PlatformPacketResult::Closed;
        if (errno == EINTR)
            continue;
        if (errno == ECONNRESET || errno == ENOTCONN)
            return PlatformPacketResult::Closed;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return PlatformPacketResult::Failed;
        // With no time to wait, the one look above is enough and poll is not entered.
        if (timeoutMilliseconds == 0)
            return PlatformPacketResult::TimedOut;
        // Being ready only earns another try; the recv at the top of the loop decides.
        PlatformPacketResult ready = waitFor(socket, POLLIN, deadline);
        if (ready != PlatformPacketResult::Done)
            return ready;
    }
}

void platformClosePacketSocket(int socket) {
    ::close(socket);
}
