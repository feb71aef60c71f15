/*
 * Sends reports to a separate viewer window as binary records. Construction does the whole
 * handshake: find or start the viewer, send the connect payload, take a client id from the
 * replies, then send directory, command line and environment. After that each print builds one
 * record and passes it to send, which needs a connection and an id that is not negative. Records
 * consist of four-byte counts and zero-terminated strings, and a tag follows each block sent. The
 * pauses and the host name are shared by all strategies.
 */
#include "driver/OstrelStrategy.h"

#include "driver/MessageFormat.h"
#include "support/Files.h"
#include "support/Process.h"
#include "support/User.h"
#include "support/ViewerWindow.h"

#include <cstdint>
#include <ctime>
#include <vector>

namespace {

const char windowClass[] = "zelNullCanvasWndClass";
const char windowTitle[] = "Ostrel";
const char viewerProgram[] = "ostrel";
const char messagingTag[] = "OstrelMessaging/1";

// Read while connecting, which happens in the constructor, so other values must be set before a
// strategy is built.
OstrelPauses pauses;

// Starts empty and is filled the first time it is asked for.
std::string hostName;
const std::string& loopbackHostName() {
    if (hostName.empty())
        hostName = "localhost";
    return hostName;
}

// Low byte first, whatever the machine's own order: 258 becomes the bytes 2, 1, 0, 0.
void appendWord(std::string& block, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        block += static_cast<char>((word >> shift) & 0xff);
}

// Overwrites in place and does not grow the block, so four bytes must already exist from at on.
void putWord(std::string& block, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i)
        block[at + i] = static_cast<char>((word >> (8 * i)) & 0xff);
}

// A count (the text's length plus one), the text and its zero.
void appendStringField(std::string& block, const std::string& text) {
    // The count includes the zero: "abc" gives the word 4, three letters and a zero, eight bytes
    // in all.
    appendWord(block, static_cast<std::uint32_t>(text.size() + 1));
    block += text;
    block += '\0';
}

// A block whose first word counts the bytes after it.
std::string withTotal(const std::string& rest) {
    std::string block;
    appendWord(block, static_cast<std::uint32_t>(rest.size()));
    return block + rest;
}

std::string pidText() {
    return std::to_string(processId());
}

std::string contextHeader(const std::string& kind, const std::string& tag) {
    return "<" + kind + "><" + tag + "><0><><><gorsel><><><" + pidText() + ">\n";
}

// The count, the sum of the lengths plus one, then every string with its zero.
std::string stringListRecord(const std::string& header, int count, char* const* strings) {
    std::string rest;
    appendStringField(rest, header);
    std::string texts;
    int taken = 0;
    // Stops at count or at the first null entry, whichever comes first, and a null array gives no
    // strings. For "a" and "bc" the record then holds the count 2 and the size 5, zeros included.
    for (; strings != nullptr && taken < count && strings[taken] != nullptr; ++taken) {
        texts += strings[taken];
        texts += '\0';
    }
    appendWord(rest, static_cast<std::uint32_t>(taken));
    appendWord(rest, static_cast<std::uint32_t>(texts.size()));
    return withTotal(rest + texts);
}

std::string directoryRecord(const std::string& tag) {
    std::string rest;
    appendStringField(rest, contextHeader("cwd", tag));
    const std::string directory = currentDirectory();
    // The count claims one byte more than the text and zero that are sent.
    appendWord(rest, static_cast<std::uint32_t>(directory.size() + 2));
    rest += directory;
    rest += '\0';
    return withTotal(rest);
}

// Sized to its contents, however long the user or host name.
std::string connectPayload(const std::string& clientName, const std::string& tag) {
    // The second text has no count of its own; it starts right after the zero of the first. The
    // messaging tag is already part of this payload.
    const std::string first = "ostrel-1/javavexor/unknown|<><-1><><>|<" + clientName + "><0><" +
                              User::currentUserName() + "><" + tag + "><byFile>";
    const std::string second = "<" + clientName + "><" + pidText() + "><" + tag + "><0><" +
                               loopbackHostName() + "><" +
                               std::to_string(static_cast<long>(std::time(nullptr))) + ">";
    std::string block;
    appendWord(block, static_cast<std::uint32_t>(threadId()));
    appendWord(block, static_cast<std::uint32_t>(processId()));
    appendWord(block, static_cast<std::uint32_t>(first.size() + 1));
    block += first;
    block += '\0';
    block += second;
    block += '\0';
    return block + messagingTag;
}

// The field's value as the message gives it, also when it answers no (a
// rule report's unknown line reads "unknown"); empty when it leaves it.
std::string fieldText(const CountedRef<Message>& message, const char* name) {
    // The message is dereferenced without a check, so the handle must not be empty; print sees to
    // that.
    std::string value;
    message->getField(name, &value);
    return value;
}

std::string traceText(const CountedRef<Message>& message) {
    const std::string file = fieldText(message, "file");
    const std::string line = fieldText(message, "line");
    return fieldText(message, "message") + "\n<BEGINSTACKTRACE>\n<" + file + ":" + line + ">    " +
           baseName(file) + ":" + line + "\n<ENDSTACKTRACE>";
}

std::string reportRecord(const std::string& item, const std::string& trace) {
    // Four bytes are held free for the total, which is known only at the end and does not count
    // itself. Item "ab" and trace "c" take 4 + 7 + 6 = 17 bytes, so the word is 13.
    std::string block(4, '\0');
    appendStringField(block, item);
    appendStringField(block, trace);
    putWord(block, 0, static_cast<std::uint32_t>(block.size() - 4));
    return block;
}

// Host name and process id are fixed when the format is built; the fields are read anew for each
// message, and one it lacks appears as the "<UNKNOWN:...>" marker.
CountedRef<MessageFormat> itemFormat() {
    std::vector<CountedRef<MessageFormat>> elements = {makeTextFormat("<qtr-")};
    bool firstField = true;
    for (const char* field : {"item", "file", "line", "class", "error description", "severity"}) {
        // The separator goes before each field but the first, because the opening text already
        // ends where the first value begins.
        if (!firstField)
            elements.push_back(makeTextFormat("><"));
        firstField = false;
        elements.push_back(makeFieldFormat(field));
    }
    elements.push_back(makeTextFormat("><" + loopbackHostName() + "><Today><Now><" + pidText() +
                                      "><Torvane Builtin>"));
    return makeSequenceFormat(std::move(elements));
}

} // namespace

void setOstrelPauses(const OstrelPauses& chosen) {
    pauses = chosen;
    setViewerReplyTimeout(chosen.replyTimeout);
}

OstrelStrategy::OstrelStrategy() {
    setFormat(itemFormat());
}

OstrelStrategy::OstrelStrategy(const std::string& clientName, const std::string& tag, int, int argc,
                               char** argv)
    : argc_(argc), argv_(argv) {
    // argc_ and argv_ are set before connect, which sends the command line from them. argv is kept
    // as a pointer, not copied.
    setFormat(itemFormat());
    connect(clientName, tag);
}

OstrelStrategy::~OstrelStrategy() {
    if (connection_)
        disconnect();
}

void OstrelStrategy::connect(const std::string& clientName, const std::string& tag) {
    if (connection_)
        disconnect();
    if (!findViewerWindow(windowClass, windowTitle)) {
        if (!startViewerProgram(viewerProgram))
            return;
        Timeout(pauses.afterStart).sleep();
        bool found = false;
        // A miss sleeps even after the last look, so with the defaults a viewer that never shows
        // its window costs 3000 + 15 * 1000 = 18000 in pauses.
        for (int look = 0; look < pauses.looks && !found; ++look) {
            found = findViewerWindow(windowClass, windowTitle);
            if (!found)
                Timeout(pauses.betweenLooks).sleep();
        }
        if (!found)
            return;
    }
    // The payload bypasses send, with 0 in place of a client id, since none is known yet and send
    // would add the tag a second time.
    connection_ = std::make_unique<OstrelConnection>();
    // A viewer that takes no connect payload is gone.
    if (!sendViewerCopyData(windowClass, windowTitle, 0, connectPayload(clientName, tag))) {
        connection_.reset();
        return;
    }
    int taken = 0;
    std::uint32_t value = 0;
    std::uint32_t last = 0;
    // The last reply wins: 5 followed by 9 gives the id 9. The count is tested first, so no
    // eleventh reply is taken.
    while (taken < 10 && peekViewerUserMessage(value)) {
        ++taken;
        last = value;
        Timeout(pauses.afterReply).sleep();
    }
    // Ten replies count as a failed connect, not as an id.
    if (taken == 10) {
        connection_.reset();
        return;
    }
    // No reply at all gives no client id, so nothing is sent.
    const int id = taken > 0 ? static_cast<int>(last) : -1;
    connection_->clientId = id;
    connection_->sendClientId = id;
    // These need the id just stored, since send refuses without it. The huge count for the
    // environment is only a bound; its null entry ends the list.
    send(directoryRecord(tag));
    send(stringListRecord(contextHeader("command line", tag), argc_, argv_));
    send(stringListRecord(contextHeader("environment", tag), 1 << 30, environmentVector()));
}

int OstrelStrategy::send(const std::string& block) {
    if (!connection_ || connection_->sendClientId < 0)
        return -1;
    // A viewer that has gone takes the message nowhere, without an error.
    sendViewerCopyData(windowClass, windowTitle,
                       static_cast<std::uint32_t>(connection_->sendClientId), block + messagingTag);
    // The tag is left out of the length, so an empty block gives 0, which is not a failure.
    return static_cast<int>(block.size());
}

void OstrelStrategy::disconnect() {
    // The empty block puts the tag alone on the link. It must go out before the reset, because
    // send needs the connection.
    send(std::string());
    connection_.reset();
}

void OstrelStrategy::print(CountedRef<Message> message) {
    if (!message)
        return;
    // format gets its own handle, so message is still valid for the trace.
    const std::string record = reportRecord(format(message), traceText(message));
    // A link without a client id ends here at the first report, because send answers -1.
    if (connection_ && send(record) < 0)
        disconnect();
}
