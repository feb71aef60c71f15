// The window of the message viewer as this system reaches it: a packet
// socket named after the window's class and title ("class.title") in the
// user's private runtime directory ($XDG_RUNTIME_DIR, else /tmp/ostrel-UID).
// Finding the window is connecting to it; the directory must be the user's
// own with mode 0700 and the viewer must run as the same user, otherwise
// there is no window.
//
// A message is one packet: four little-endian 32-bit words (message code,
// word argument, data word, byte count) and the bytes. The viewer answers a
// synchronous send with a reply packet (code 0xFFFF); user messages (code
// 0x0400, the word argument their value) that come meanwhile are queued.
#pragma once

#include <cstdint>
#include <string>

// The name of the window's socket; empty when the directory is not private.
std::string viewerWindowSocket(const std::string& windowClass, const std::string& title);
// Whether the window exists now (connected, or connectable).
bool findViewerWindow(const std::string& windowClass, const std::string& title);
// Sends a copy-data message (sender 0) with the data word and the bytes to
// the window, and waits for its reply. False when there is no window, the
// connection broke, or no reply came within the reply timeout; a window
// that did not reply counts as gone for the rest of the process.
bool sendViewerCopyData(const std::string& windowClass, const std::string& title,
                        std::uint32_t dataWord, const std::string& bytes);
// Takes one user message waiting for this process without waiting for new
// ones; false when none is waiting.
bool peekViewerUserMessage(std::uint32_t& value);
// Starts the viewer program detached, in a session of its own with its
// standard streams on /dev/null; false when it cannot be started. A viewer
// that ends while this process still looks for windows is taken back.
bool startViewerProgram(const std::string& program);

// 10 seconds unless a test chooses less.
void setViewerReplyTimeout(unsigned long milliseconds);
// Forgets the window and the queued user messages, as a new process would.
void forgetViewerWindows();
