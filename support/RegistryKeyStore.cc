/*
 * Keeps a tree of registry keys under four roots and, when TREVIK_REGISTRY names a file, mirrors
 * that tree in registry-editor text. A handle stands for a root, a path and rights, not for a
 * node, so a read or write looks the handle up, lets currentRegistry refresh the tree from the
 * file if it changed, and then walks the path again. Changes are made in the tree first and then
 * handed to commit, which rewrites the whole file. The handles and both trees, one for memory and
 * one for the file, live in a single Store. A tree whose file was not fully understood can still
 * be read, but changes to it are refused.
 */
#include "support/RegistryKeyStore.h"

#include "platform/RawFile.h"
#include "platform/RegistryFile.h"
#include "support/Files.h"
#include "support/StringUtil.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>

namespace {

// The position is the root's number: it indexes Registry::roots and is the offset from
// rootHandle(0), so the order must match in all three.
const char* const rootNames[4] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                  "HKEY_USERS"};
const unsigned long allRights = RegistryKeyStore::queryRight | RegistryKeyStore::setRight |
                                RegistryKeyStore::createRight | RegistryKeyStore::enumerateRight;

// Folds ASCII letters only and leaves other bytes alone, whatever the locale. The indexes use the
// result as their key, while the name as first written is kept for output.
std::string lowered(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool equalsFolded(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowered(a) == lowered(b);
}

struct Value {
    std::string name;
    RegistryKeyStore::ValueKind kind;
    std::string data;
};

// One key: values and subkeys in enumeration order, each with an index by
// folded name so that large files stay linear to read.
struct Node {
    // The spelling given when the key was made; later lookups in another case find this node and
    // do not rename it.
    std::string name;
    std::vector<Value> values;
    // Held by pointer so that a Node* stays valid while siblings are added and the vector grows;
    // parse keeps such a pointer to its current section.
    std::vector<std::unique_ptr<Node>> subkeys;
    std::unordered_map<std::string, size_t> valueIndex;
    std::unordered_map<std::string, size_t> subkeyIndex;

    // The pointer goes into the values vector, so it is good only until a value is added or
    // removed.
    Value* findValue(const std::string& key) {
        auto it = valueIndex.find(lowered(key));
        return it == valueIndex.end() ? nullptr : &values[it->second];
    }
    Node* findSubkey(const std::string& key) {
        auto it = subkeyIndex.find(lowered(key));
        return it == subkeyIndex.end() ? nullptr : subkeys[it->second].get();
    }
    // Does not look for an existing key of that name. Callers try findSubkey first, as a second
    // entry would take over the index and leave the older one unreachable by name.
    Node* addSubkey(const std::string& key) {
        subkeyIndex[lowered(key)] = subkeys.size();
        subkeys.push_back(std::make_unique<Node>());
        subkeys.back()->name = key;
        return subkeys.back().get();
    }
    // An existing value is changed in place, so it keeps its position and the spelling of its
    // name; a new one goes to the end.
    void setValue(const std::string& key, RegistryKeyStore::ValueKind kind,
                  const std::string& data) {
        if (Value* v = findValue(key)) {
            v->kind = kind;
            v->data = data;
            return;
        }
        valueIndex[lowered(key)] = values.size();
        values.push_back(Value{key, kind, data});
    }
    bool removeValue(const std::string& key) {
        auto it = valueIndex.find(lowered(key));
        if (it == valueIndex.end())
            return false;
        values.erase(values.begin() + long(it->second));
        // Erasing moves each later value down by one, so the stored positions are stale and the
        // index is built anew. Removing the first of three turns positions 1 and 2 into 0 and 1.
        valueIndex.clear();
        for (size_t i = 0; i < values.size(); ++i)
            valueIndex[lowered(values[i].name)] = i;
        return true;
    }
    // The index must be in range. The node goes with its values and everything below it, and the
    // positions are rebuilt as in removeValue.
    void removeSubkey(size_t index) {
        subkeys.erase(subkeys.begin() + long(index));
        subkeyIndex.clear();
        for (size_t i = 0; i < subkeys.size(); ++i)
            subkeyIndex[lowered(subkeys[i]->name)] = i;
    }
};

// The four trees and whether they may be written back. Rewriting replaces the whole file, so one
// unrecognised line is enough to bar writing, or that line would be lost.
struct Registry {
    Node roots[4];
    // False for a file the store could not represent whole.
    bool writable = true;

    void clear() {
        for (Node& root : roots)
            root = Node();
        writable = true;
    }
};

// Names a key by path so that it outlives a reload, which frees the nodes. If the key has been
// deleted meanwhile, resolve finds nothing and calls through the handle fail.
struct OpenKey {
    unsigned root;
    std::vector<std::string> path;
    unsigned long rights;
};

// The memory tree serves while TREVIK_REGISTRY is empty. The fields from fileName to loaded
// describe the last load or write of the file tree and must change together with it.
struct Store {
    Registry memory;
    Registry file;
    std::string fileName;
    std::string text; // as last read or written
    PlatformFileStamp stamp;
    long long checkedAt = 0;
    bool loaded = false;
    std::map<RegistryHandle, OpenKey> handles;
    RegistryHandle nextHandle = 1;
};

// Never destroyed: keys held in static objects may close after exit starts.
Store& store() {
    static Store* instance = new Store;
    return *instance;
}

// Includes '\r', so a carriage return left at the end of a last line without '\n' is trimmed away
// too.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string trimmed(const std::string& text) {
    size_t start = 0;
    size_t end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

// Splits at '\'; one final '\' is ignored, any other empty component fails.
bool splitPath(const std::string& path, std::vector<std::string>& components) {
    components.clear();
    // An empty path gives no components and succeeds, which makes open give a new handle to the
    // parent itself.
    if (path.empty())
        return true;
    size_t start = 0;
    for (;;) {
        size_t cut = path.find('\\', start);
        std::string part = path.substr(start, cut == std::string::npos ? cut : cut - start);
        if (part.empty())
            return false;
        components.push_back(part);
        if (cut == std::string::npos)
            return true;
        start = cut + 1;
        // "A\B\" ends here with A and B. "\A" and "A\\B" have failed above, because a component
        // between separators was empty.
        if (start == path.size())
            return true;
    }
}

bool fitsKeyName(const std::string& name) {
    // The length 3 is needed for the zero character to count as part of the set. Key names are
    // written without escapes, so a line break in one would split its section line.
    return name.find_first_of(std::string("\n\r\0", 3)) == std::string::npos;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A double-quoted text with the escapes that quoteText writes; another
// escaped character keeps its backslash.
bool parseQuoted(const std::string& line, size_t& i, std::string& text) {
    if (i >= line.size() || line[i] != '"')
        return false;
    text.clear();
    for (++i; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            ++i;
            return true;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++i == line.size())
            return false;
        switch (line[i]) {
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        case 'f':
            text += '\f';
            break;
        case 'r':
            text += '\r';
            break;
        case '"':
        case '\\':
            text += line[i];
            break;
        default:
            text += '\\';
            text += line[i];
            break;
        }
    }
    return false;
}

void skipBlanks(const std::string& line, size_t& i) {
    while (i < line.size() && isBlank(line[i]))
        ++i;
}

// Reads a line such as "name"="text", "name"=dword:0000000a or "name"=hex:01,ff. The key is
// changed only after the whole line has parsed, so a bad line leaves it as it was.
bool parseValueLine(const std::string& line, Node& key) {
    size_t i = 0;
    std::string name;
    if (!parseQuoted(line, i, name))
        return false;
    skipBlanks(line, i);
    if (i >= line.size() || line[i] != '=')
        return false;
    ++i;
    skipBlanks(line, i);
    RegistryKeyStore::ValueKind kind;
    std::string data;
    // The compare calls are valid even with nothing after the '=': i is then the line's size,
    // which compare accepts as a position, and no branch matches.
    if (line.compare(i, 1, "\"") == 0) {
        if (!parseQuoted(line, i, data))
            return false;
        kind = RegistryKeyStore::stringValue;
    } else if (line.compare(i, 6, "dword:") == 0) {
        i += 6;
        unsigned long number = 0;
        size_t digits = 0;
        for (; i < line.size() && hexDigit(line[i]) >= 0; ++i, ++digits)
            number = number * 16 + unsigned(hexDigit(line[i]));
        // From one to eight digits are taken, so the number fits in 32 bits. A longer run may have
        // wrapped in the loop above, but it is refused here.
        if (digits == 0 || digits > 8)
            return false;
        // Stored lowest byte first on any machine: dword:00000102 becomes the bytes 02 01 00 00.
        // dataText puts them together in the same order.
        for (int b = 0; b < 4; ++b)
            data += static_cast<char>((number >> (8 * b)) & 0xff);
        kind = RegistryKeyStore::dwordValue;
    } else if (line.compare(i, 4, "hex:") == 0) {
        i += 4;
        skipBlanks(line, i);
        auto isByte = [&](size_t at) {
            return at + 1 < line.size() && hexDigit(line[at]) >= 0 && hexDigit(line[at + 1]) >= 0;
        };
        // "hex:" with nothing after it is an empty binary value. Anything else that is not a byte
        // stays unread and fails the end-of-line check below.
        if (isByte(i)) {
            for (;;) {
                data += static_cast<char>(hexDigit(line[i]) * 16 + hexDigit(line[i + 1]));
                i += 2;
                skipBlanks(line, i);
                if (i >= line.size() || line[i] != ',')
                    break;
                ++i;
                skipBlanks(line, i);
                if (!isByte(i))
                    return false; // a wrapped line ends in ','
            }
        }
        kind = RegistryKeyStore::binaryValue;
    } else {
        return false;
    }
    skipBlanks(line, i);
    // Text left over after the data makes the line fail, instead of being dropped at the next
    // rewrite.
    if (i != line.size())
        return false;
    key.setValue(name, kind, data);
    return true;
}

// The key a section line names, made when missing; null for a line the
// store cannot represent.
Node* parseSection(Registry& registry, const std::string& line) {
    if (line.size() < 2 || line.back() != ']')
        return nullptr;
    std::string inner = line.substr(1, line.size() - 2);
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t cut = inner.find('\\', start);
        parts.push_back(inner.substr(start, cut == std::string::npos ? cut : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    // The root is not counted, which agrees with open, where the path of a handle leaves the root
    // out.
    if (parts.size() - 1 > RegistryKeyStore::depthLimit)
        return nullptr;
    Node* node = nullptr;
    for (unsigned r = 0; r < 4 && node == nullptr; ++r)
        if (equalsFolded(parts[0], rootNames[r]))
            node = &registry.roots[r];
    if (node == nullptr)
        return nullptr;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty())
            return nullptr;
        Node* next = node->findSubkey(parts[i]);
        node = next != nullptr ? next : node->addSubkey(parts[i]);
    }
    return node;
}

// The lines of a text as readTextLine gives them: one '\r' before each
// '\n' goes.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final '\n' adds no empty line: "a\r\nb\n" gives "a" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        size_t cut = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}

// Replaces all four trees. An empty text is a valid empty registry and stays writable; a text with
// another header is left unread and bars writing.
void parse(Registry& registry, const std::string& text) {
    registry.clear();
    std::vector<std::string> lines = linesOf(text);
    if (lines.empty())
        return;
    std::string header = lines[0];
    // A UTF-8 byte order mark before the header is accepted; serialize does not write it back.
    if (header.compare(0, 3, "\xEF\xBB\xBF") == 0)
        header.erase(0, 3);
    header = trimmed(header);
    if (header != "REGEDIT4" && header != "Windows Registry Editor Version 5.00") {
        registry.writable = false;
        return;
    }
    Node* section = nullptr;
    for (size_t n = 1; n < lines.size(); ++n) {
        std::string line = trimmed(lines[n]);
        if (line.empty())
            continue;
        if (line[0] == '[') {
            // After a bad section line the pointer is null, so the values below it are skipped
            // rather than put into the key before it.
            section = parseSection(registry, line);
            if (section == nullptr)
                registry.writable = false;
        } else if (line[0] != '"' || section == nullptr || !parseValueLine(line, *section)) {
            registry.writable = false;
        }
    }
}

// Registry text is small; a larger file is refused rather than read.
const long long largestRegistryFile = 64LL << 20;

// The whole file; false when it cannot be read. Only a regular file of a
// sane size is read: a device or a pipe could give text without end or
// none for ever.
bool readWhole(const std::string& path, std::string& text) {
    text.clear();
    int fd = platformOpenRawFile(path);
    if (fd < 0)
        return false;
    long long length = 0;
    // The length is checked before the resize, so an oversized file never causes a large
    // allocation.
    bool ok = platformRawFileLength(fd, length) && length <= largestRegistryFile;
    if (ok) {
        text.resize(static_cast<size_t>(length));
        ok = platformReadRawFile(fd, 0, text.data(), text.size());
    }
    platformCloseRawFile(fd);
    if (!ok)
        text.clear();
    return ok;
}

// Why the file named by TREVIK_REGISTRY is not read at all; empty when it
// may be.
std::string refusal(const PlatformFileStamp& stamp) {
    // A missing file is no refusal: loadFile then treats it as an empty registry.
    if (!stamp.exists)
        return "";
    if (!stamp.regular)
        return "is not a regular file";
    if (stamp.size > largestRegistryFile)
        return "is larger than 64 MB";
    return "";
}

// A key comes before its subkeys, and both keep their order, so reading the text back gives the
// same enumeration order. A key without values still gets its section line and so survives.
void writeKey(const Node& node, const std::string& fullName, std::string& text) {
    text += "[" + fullName + "]\n";
    for (const Value& v : node.values)
        text += quoteText(v.name) + "=" + RegistryKeyStore::dataText(v.kind, v.data) + "\n";
    text += "\n";
    for (const auto& sub : node.subkeys)
        writeKey(*sub, fullName + "\\" + sub->name, text);
    text += "\n";
}

// The header is REGEDIT4 even when the file was read with the version 5.00 one. Roots with neither
// values nor subkeys are left out.
std::string serialize(const Registry& registry) {
    std::string text = "REGEDIT4\n\n";
    for (unsigned r = 0; r < 4; ++r) {
        const Node& root = registry.roots[r];
        if (!root.values.empty() || !root.subkeys.empty())
            writeKey(root, rootNames[r], text);
    }
    return text;
}

long long nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// File times are coarse: a file changed within this long of the last look
// may have changed again unseen, so its content is compared as well.
const long long racyNanoseconds = 2000000000LL;

void loadFile(Store& s, const std::string& name) {
    s.fileName = name;
    // The stamp and the time are taken before the content is read. If the file changes during the
    // read, the next look sees a different stamp, or falls into the racy window, and loads again.
    s.stamp = platformFileStamp(name);
    s.checkedAt = nowNanoseconds();
    s.loaded = true;
    const std::string refused = refusal(s.stamp);
    if (!refused.empty()) {
        // Told once for each time the file changes; it is never replaced.
        std::fprintf(stderr, "Registry file %s %s: the registry is empty\n", name.c_str(),
                     refused.c_str());
        std::fflush(stderr);
        s.text.clear();
        s.file.clear();
        s.file.writable = false;
        return;
    }
    if (readWhole(name, s.text)) {
        parse(s.file, s.text);
    } else {
        // A missing file is an empty registry that a write creates; one
        // that exists but cannot be read must not be replaced.
        s.file.clear();
        s.file.writable = !s.stamp.exists;
    }
}

// May replace the file tree, which makes any Node* taken from it earlier invalid. Callers
// therefore call it once per operation and resolve their nodes afterwards.
Registry& currentRegistry() {
    Store& s = store();
    std::string name = environmentVariable("TREVIK_REGISTRY");
    if (name.empty())
        return s.memory;
    PlatformFileStamp now = platformFileStamp(name);
    if (!s.loaded || name != s.fileName || !(now == s.stamp)) {
        loadFile(s, name);
    } else if (now.exists && refusal(now).empty() &&
               now.modifiedNanoseconds + racyNanoseconds >= s.checkedAt) {
        std::string text;
        if (!readWhole(name, text) || text != s.text)
            loadFile(s, name);
        else
            s.checkedAt = nowNanoseconds();
    }
    return s.file;
}

// Makes a change lasting; a file that cannot be rewritten is read again.
bool commit(Registry& registry) {
    Store& s = store();
    if (&registry == &s.memory)
        return true;
    std::string text = serialize(registry);
    if (platformReplaceFile(s.fileName, text)) {
        // Remembering the text and stamp just written keeps the next call from taking this write
        // for a change by someone else.
        s.text = text;
        s.stamp = platformFileStamp(s.fileName);
        s.checkedAt = nowNanoseconds();
        return true;
    }
    // The tree already holds the change that the file lacks. Clearing the flag makes the next
    // currentRegistry load the file again and so drop it.
    s.loaded = false;
    return false;
}

bool lookup(RegistryHandle handle, OpenKey& key) {
    // Root handles are never in the map: they are recognised by their range, which must be
    // contiguous, and have all rights.
    if (handle >= RegistryKeyStore::rootHandle(0) && handle <= RegistryKeyStore::rootHandle(3)) {
        key = OpenKey{unsigned(handle - RegistryKeyStore::rootHandle(0)), {}, allRights};
        return true;
    }
    auto& handles = store().handles;
    auto it = handles.find(handle);
    if (it == handles.end())
        return false;
    key = it->second;
    return true;
}

Node* resolve(Registry& registry, const OpenKey& key) {
    Node* node = &registry.roots[key.root];
    for (const std::string& part : key.path) {
        node = node->findSubkey(part);
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

// The key behind an open handle that has all the rights asked for.
Node* keyFor(RegistryHandle handle, unsigned long rights, Registry*& registry) {
    OpenKey key;
    if (!lookup(handle, key) || (key.rights & rights) != rights)
        return nullptr;
    registry = &currentRegistry();
    return resolve(*registry, key);
}

} // namespace

const char* RegistryKeyStore::rootName(unsigned root) {
    return root < 4 ? rootNames[root] : "";
}

std::string RegistryKeyStore::dataText(ValueKind kind, const std::string& data) {
    char piece[16];
    switch (kind) {
    case stringValue:
        return quoteText(data);
    case dwordValue: {
        // Missing bytes count as zero. The number has at most 32 bits, so "dword:" with eight
        // digits and the final zero takes 15 of the 16 characters.
        unsigned long number = 0;
        for (size_t b = 0; b < 4 && b < data.size(); ++b)
            number |= static_cast<unsigned long>(static_cast<unsigned char>(data[b])) << (8 * b);
        std::snprintf(piece, sizeof piece, "dword:%08lx", number);
        return piece;
    }
    case binaryValue: {
        std::string text = "hex:";
        for (size_t i = 0; i < data.size(); ++i) {
            std::snprintf(piece, sizeof piece, i == 0 ? "%02x" : ",%02x",
                          static_cast<unsigned>(static_cast<unsigned char>(data[i])));
            text += piece;
        }
        return text;
    }
    case noValue:
        break;
    }
    return std::string();
}

bool RegistryKeyStore::open(RegistryHandle parent, const std::string& path, bool create,
                            unsigned long rights, RegistryHandle& result) {
    result = closedHandle;
    OpenKey base;
    std::vector<std::string> parts;
    // The limit applies to the whole path from the root, not just to the part given here.
    if (!lookup(parent, base) || !splitPath(path, parts) ||
        base.path.size() + parts.size() > depthLimit)
        return false;
    Registry& registry = currentRegistry();
    Node* node = resolve(registry, base);
    if (node == nullptr)
        return false;
    size_t found = 0;
    while (found < parts.size()) {
        Node* next = node->findSubkey(parts[found]);
        if (next == nullptr)
            break;
        node = next;
        ++found;
    }
    if (found < parts.size()) {
        // The right to create comes from the parent handle; the rights passed in are only recorded
        // for the new one.
        if (!create || (base.rights & createRight) == 0 || !registry.writable)
            return false;
        // All missing names are checked before the first is added, so a bad name leaves no
        // half-made path behind. One commit then covers the whole chain.
        for (size_t i = found; i < parts.size(); ++i)
            if (!fitsKeyName(parts[i]))
                return false;
        for (size_t i = found; i < parts.size(); ++i)
            node = node->addSubkey(parts[i]);
        if (!commit(registry))
            return false;
    }
    OpenKey key{base.root, base.path, rights};
    key.path.insert(key.path.end(), parts.begin(), parts.end());
    Store& s = store();
    result = s.nextHandle++;
    s.handles.emplace(result, key);
    return true;
}

bool RegistryKeyStore::close(RegistryHandle handle) {
    // Closing a root handle succeeds and changes nothing, so it can be used again afterwards.
    if (handle >= rootHandle(0) && handle <= rootHandle(3))
        return true;
    return store().handles.erase(handle) == 1;
}

bool RegistryKeyStore::queryValue(RegistryHandle handle, const std::string& name, ValueKind& kind,
                                  std::string& data) {
    Registry* registry = nullptr;
    Node* node = keyFor(handle, queryRight, registry);
    Value* value = node != nullptr ? node->findValue(name) : nullptr;
    if (value == nullptr)
        return false;
    kind = value->kind;
    data = value->data;
    return true;
}

bool RegistryKeyStore::setValue(RegistryHandle handle, const std::string& name, ValueKind kind,
                                const std::string& data) {
    Registry* registry = nullptr;
    Node* node = keyFor(handle, setRight, registry);
    // A kind of noValue is refused because dataText has no text for it, and the line written could
    // not be read back.
    if (node == nullptr || !registry->writable || kind == noValue)
        return false;
    node->setValue(name, kind, data);
    return commit(*registry);
}

bool RegistryKeyStore::deleteValue(RegistryHandle handle, const std::string& name) {
    Registry* registry = nullptr;
    Node* node = keyFor(handle, setRight, registry);
    // A value that does not exist gives false before commit, so the file is not rewritten for
    // nothing.
    if (node == nullptr || !registry->writable || !node->removeValue(name))
        return false;
    return commit(*registry);
}

bool RegistryKeyStore::subkeyNames(RegistryHandle handle, std::vector<std::string>& names) {
    Registry* registry = nullptr;
    Node* node = keyFor(handle, enumerateRight, registry);
    if (node == nullptr)
        return false;
    for (const auto& sub : node->subkeys)
        names.push_back(sub->name);
    return true;
}

bool RegistryKeyStore::valueNames(RegistryHandle handle, std::vector<std::string>& names) {
    Registry* registry = nullptr;
    Node* node = keyFor(handle, queryRight, registry);
    if (node == nullptr)
        return false;
    for (const Value& v : node->values)
        names.push_back(v.name);
    return true;
}

bool RegistryKeyStore::deleteSubkey(RegistryHandle handle, const std::string& name) {
    Registry* registry = nullptr;
    Node* node = keyFor(handle, 0, registry);
    if (node == nullptr || !registry->writable)
        return false;
    auto it = node->subkeyIndex.find(lowered(name));
    // A key that still has subkeys is refused, so a tree has to be deleted from the bottom up.
    // Values do not prevent it and go with the key.
    if (it == node->subkeyIndex.end() || !node->subkeys[it->second]->subkeys.empty())
        return false;
    // The position is passed by value, which matters because removeSubkey clears the map that the
    // iterator points into.
    node->removeSubkey(it->second);
    return commit(*registry);
}
