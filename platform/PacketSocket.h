// Unix-domain packet sockets (SOCK_SEQPACKET): one message, one packet. The
// client side, for the viewer link. Every call reports failure by its
// answer and leaves errno set.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Connects to the socket at the path without waiting; -1 when nobody
// listens there, the name is too long for a socket, or the listener runs as
// another user (EACCES).
int platformConnectPacketSocket(const std::string& path);

enum class PlatformPacketResult { Done, TimedOut, Closed, Failed };
// Sends one packet, waiting at most the time given for room in the socket.
PlatformPacketResult platformSendPacket(int socket, const void* bytes, std::size_t count,
                                        unsigned long timeoutMilliseconds);
// Receives one packet, waiting at most the time given (0: only one that is
// already waiting). Closed when the peer has gone.
PlatformPacketResult platformReceivePacket(int socket, std::vector<unsigned char>& packet,
                                           unsigned long timeoutMilliseconds);
void platformClosePacketSocket(int socket);
