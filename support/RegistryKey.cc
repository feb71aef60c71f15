/*
 * Wraps a RegistryKeyStore handle in an object that opens, reads, writes, prints, copies and
 * deletes keys and their typed values. The constructors turn the caller's path into the store's
 * form, build a full name and try to open; they drop the result of open, so callers must ask
 * isOpen(). On a closed key the value methods return false. A name listed by the store has to pass
 * through pathOf before it serves as a path. Copies read the source into KeyContent first and
 * write afterwards. convertOptionFile stands apart: it turns a text of options into a registry
 * import file and touches no key.
 */
#include "support/RegistryKey.h"

#include "platform/FileSystem.h"
#include "support/Diagnostics.h"
#include "support/Files.h"
#include "support/StringUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <utility>

namespace {
const char registryKeyId[] =
    "@(#)$RCSfile: RegistryKey.cc,v $ $Revision: 1.21 $ $Date: 1999/02/23 16:08:44 $";

// Lowers ASCII A to Z only; other bytes stay as they are and must match exactly.
std::string folded(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// What a key holds, read before a copy writes anything.
struct KeyContent {
    // The plain name as the store lists it; writeSubkeys escapes it with pathOf. Stays empty at
    // the top of a copy.
    std::string name;
    std::vector<std::pair<std::string, std::string>> strings;
    std::vector<std::pair<std::string, std::uint32_t>> numbers;
    std::vector<KeyContent> subkeys;
    // Tells a key without subkeys from one whose subkeys could not be listed. The copy methods
    // test it for the top key only, before they write.
    bool listed = false;
};

// Tries each value as a text, then as a number. A value that is neither, such as binary data, is
// left out of the content and so of a copy.
void readValues(const RegistryKey& key, KeyContent& content) {
    std::vector<std::string> names;
    key.valueNames(names);
    for (const std::string& name : names) {
        std::string text;
        std::uint32_t number;
        if (key.queryValue(name, text))
            content.strings.emplace_back(name, text);
        else if (key.queryDword(name, number))
            content.numbers.emplace_back(name, number);
    }
}

// Declared ahead because readTree and readSubkeys call each other, going one level deeper each
// time.
void readSubkeys(const RegistryKey& key, KeyContent& content);

void readTree(const RegistryKey& key, KeyContent& content) {
    readValues(key, content);
    readSubkeys(key, content);
}

void readSubkeys(const RegistryKey& key, KeyContent& content) {
    std::vector<std::string> names;
    content.listed = key.subkeyNames(names);
    for (const std::string& name : names) {
        RegistryKey sub(key, RegistryKey::pathOf(name), RegistryKey::OpenExisting,
                        RegistryKey::ReadAccess);
        // A subkey that cannot be opened is passed over with everything below it; listed does not
        // change.
        if (!sub.isOpen())
            continue;
        // The entry is added first and filled in place. The reference stays valid because the
        // recursion grows the entry's own vectors, not this one.
        content.subkeys.emplace_back();
        content.subkeys.back().name = name;
        readTree(sub, content.subkeys.back());
    }
}

// The setter stands left of && so that it still runs after an earlier failure: one bad value makes
// the result false, but the others are written. Values of the target with other names are left
// alone.
bool writeValues(RegistryKey& key, const KeyContent& content) {
    bool ok = true;
    for (const auto& [name, text] : content.strings)
        ok = key.setValue(name, text) && ok;
    for (const auto& [name, number] : content.numbers)
        ok = key.setDword(name, number) && ok;
    return ok;
}

bool writeSubkeys(RegistryKey& key, const KeyContent& content);

// Both halves run before their results are joined; calling them inside one && would skip the
// subkeys after a failed value.
bool writeTree(RegistryKey& key, const KeyContent& content) {
    bool values = writeValues(key, content);
    bool subkeys = writeSubkeys(key, content);
    return values && subkeys;
}

bool writeSubkeys(RegistryKey& key, const KeyContent& content) {
    bool ok = true;
    for (const KeyContent& sub : content.subkeys) {
        RegistryKey target(key, RegistryKey::pathOf(sub.name), RegistryKey::OpenOrCreate,
                           RegistryKey::AllAccess);
        // If the target cannot be opened, its subtree is skipped and the result becomes false, but
        // its siblings still get their turn.
        ok = target.isOpen() && writeTree(target, sub) && ok;
    }
    return ok;
}

// Compares full names, not handles, so two objects opened separately on one path count as the same
// key.
bool sameKey(const RegistryKey& a, const RegistryKey& b) {
    return &a == &b || folded(a.name()) == folded(b.name());
}
} // namespace

unsigned long RegistryKey::accessMask(Access access) {
    switch (access) {
    case AllAccess:
        return 0x3001F;
    case ReadAccess:
        return 0x20019;
    case WriteAccess:
        return 0x20006;
    }
    fatalf_at("RegistryKey.cc", 830, registryKeyId,
              "RegistryKey::accessMask(const Access): invalid access: %u\n",
              static_cast<unsigned>(access));
}

// A slash separates components and becomes a backslash, while a backslash before a slash makes
// that slash part of a name: a/b gives a\b, and a\/b gives a/b. Other backslashes, a last one
// included, are kept.
std::string RegistryKey::normalizePath(const std::string& path) {
    std::string result;
    result.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '/') {
            result += '\\';
        } else if (c == '\\' && i + 1 < path.size()) {
            if (path[i + 1] == '/') {
                result += '/';
            } else {
                result += '\\';
                result += path[i + 1];
            }
            // Steps over the second character of the pair, so it cannot start a new one: in \\/
            // the two backslashes are kept and the slash is still a separator.
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

// Escapes slashes so that normalizePath gives the same name back: a/b becomes a\/b here and a/b
// again there. Without it, such a name would be split into two levels.
std::string RegistryKey::pathOf(const std::string& subkeyName) {
    std::string path;
    for (char c : subkeyName) {
        if (c == '/')
            path += '\\';
        path += c;
    }
    return path;
}

bool RegistryKey::open(RegistryHandle parent, const std::string& path, Mode mode, Access access) {
    // Only the low four bits go to the store: AllAccess gives 0xF, ReadAccess 0x9 and WriteAccess
    // 0x6.
    unsigned long rights = accessMask(access) & 0xF;
    bool create = false;
    switch (mode) {
    case OpenExisting:
        break;
    case OpenOrCreate:
        create = true;
        break;
    default:
        fatalf_at("RegistryKey.cc", 906, registryKeyId,
                  "RegistryKey::open(...): invalid mode: %u\n", static_cast<unsigned>(mode));
    }
    return RegistryKeyStore::open(parent, path, create, rights, handle_);
}

RegistryKey::RegistryKey(PredefinedKey root, const std::string& path, Mode mode, Access access)
    : access_(access) {
    std::string normal = normalizePath(path);
    // predefinedKey checks the range of root before rootHandle gets it below. The name is kept
    // even if the open then fails.
    name_ = predefinedKey(root).name_ + "\\" + normal;
    open(RegistryKeyStore::rootHandle(root), normal, mode, access);
}

RegistryKey::RegistryKey(const RegistryKey& parent, const std::string& path, Mode mode,
                         Access access)
    : access_(access) {
    std::string normal = normalizePath(path);
    name_ = parent.name_ + "\\" + normal;
    open(parent.handle_, normal, mode, access);
}

// A copy opens a handle of its own through an empty path, so each object can close its handle
// independently. Calling open directly also keeps a trailing backslash out of the name. A copy of
// a closed key is closed.
RegistryKey::RegistryKey(const RegistryKey& other) : name_(other.name_), access_(other.access_) {
    if (other.isOpen())
        open(other.handle_, std::string(), OpenExisting, access_);
}

RegistryKey& RegistryKey::operator=(const RegistryKey& other) {
    if (this == &other)
        return *this;
    // The old handle is released before a new one replaces it. The test for self-assignment must
    // come first, or the source would be closed here too.
    close();
    name_ = other.name_;
    access_ = other.access_;
    if (other.isOpen())
        open(other.handle_, std::string(), OpenExisting, access_);
    return *this;
}

RegistryKey::~RegistryKey() {
    close();
}

RegistryKey RegistryKey::predefinedKey(PredefinedKey key) {
    if (key > Users)
        fatalf_at("RegistryKey.cc", 200, registryKeyId,
                  "RegistryKey::predefinedKey(const PredefinedKey): invalid predefined key: %u\n",
                  static_cast<unsigned>(key));
    RegistryKey root;
    root.name_ = RegistryKeyStore::rootName(key);
    root.access_ = ReadAccess;
    // Calls open directly, since the constructor that takes a root calls this method for the name
    // and would recurse without end.
    root.open(RegistryKeyStore::rootHandle(key), std::string(), OpenExisting, ReadAccess);
    return root;
}

// The name must equal a root's name exactly, case included; no match ends in fatalf_at.
RegistryKey RegistryKey::predefinedKey(const std::string& name) {
    for (unsigned root = ClassesRoot; root <= Users; ++root)
        if (name == RegistryKeyStore::rootName(root))
            return predefinedKey(static_cast<PredefinedKey>(root));
    fatalf_at("RegistryKey.cc", 219, registryKeyId,
              "RegistryKey::predefinedKey(const string): invalid predefined key name: %s\n",
              name.c_str());
}

RegistryKey RegistryKey::classesRoot() {
    return predefinedKey(ClassesRoot);
}

RegistryKey RegistryKey::currentUser() {
    return predefinedKey(CurrentUser);
}

RegistryKey RegistryKey::localMachine() {
    return predefinedKey(LocalMachine);
}

RegistryKey RegistryKey::users() {
    return predefinedKey(Users);
}

RegistryKey RegistryKey::subkey(const std::string& path, Mode mode, Access access) const {
    return RegistryKey(*this, path, mode, access);
}

bool RegistryKey::close() {
    if (!isOpen())
        return false;
    RegistryKeyStore::close(handle_);
    // Marks the key closed, so that the destructor after an explicit close finds nothing to
    // release.
    handle_ = RegistryKeyStore::closedHandle;
    return true;
}

// The caller's value is assigned only on success, so a default set beforehand survives a missing
// name, an empty name or a value of another kind.
bool RegistryKey::queryValue(const std::string& name, std::string& value) const {
    RegistryKeyStore::ValueKind kind;
    std::string data;
    if (!isOpen() || name.empty() || !RegistryKeyStore::queryValue(handle_, name, kind, data) ||
        kind != RegistryKeyStore::stringValue)
        return false;
    value = data;
    return true;
}

bool RegistryKey::queryDword(const std::string& name, std::uint32_t& value) const {
    RegistryKeyStore::ValueKind kind;
    std::string data;
    if (!isOpen() || name.empty() || !RegistryKeyStore::queryValue(handle_, name, kind, data) ||
        kind != RegistryKeyStore::dwordValue || data.size() != 4)
        return false;
    value = 0;
    // The lowest byte is stored first, so the loop runs from the last byte down: 2C 01 00 00 gives
    // 0x12C, or 300. The cast to unsigned char keeps bytes above 0x7F from being sign-extended.
    for (int b = 3; b >= 0; --b)
        value = (value << 8) | static_cast<unsigned char>(data[size_t(b)]);
    return true;
}

bool RegistryKey::queryBool(const std::string& name, bool& value) const {
    std::uint32_t number;
    if (!queryDword(name, number))
        return false;
    value = number != 0;
    return true;
}

// Reads a value of whatever kind as raw bytes. With a null buffer it only reports the size and
// succeeds. With a buffer too small it copies nothing, sets size to what is needed and returns
// false; if the value cannot be read, size stays unchanged.
bool RegistryKey::queryBinary(const std::string& name, void* buffer, std::size_t& size) const {
    RegistryKeyStore::ValueKind kind;
    std::string data;
    if (!isOpen() || name.empty() || !RegistryKeyStore::queryValue(handle_, name, kind, data))
        return false;
    // A text is handed out with its terminating zero, which counts in the size: abc needs 4 bytes.
    if (kind == RegistryKeyStore::stringValue)
        data += '\0';
    bool fits = buffer == nullptr || size >= data.size();
    if (buffer != nullptr && fits)
        std::memcpy(buffer, data.data(), data.size());
    size = data.size();
    return fits;
}

// Gives 1 for a text and 2 for a number. 0 covers binary values as well as a closed key, an empty
// name or a failed query.
int RegistryKey::valueType(const std::string& name) const {
    RegistryKeyStore::ValueKind kind;
    std::string data;
    if (!isOpen() || name.empty() || !RegistryKeyStore::queryValue(handle_, name, kind, data))
        return 0;
    return kind == RegistryKeyStore::stringValue ? 1 : kind == RegistryKeyStore::dwordValue ? 2 : 0;
}

bool RegistryKey::setValue(const std::string& name, const std::string& text) {
    if (!isOpen() || name.empty())
        return false;
    // The value holds a zero-terminated text.
    return RegistryKeyStore::setValue(handle_, name, RegistryKeyStore::stringValue,
                                      std::string(text.c_str()));
}

bool RegistryKey::setDword(const std::string& name, std::uint32_t value) {
    if (!isOpen() || name.empty())
        return false;
    std::string data;
    // Writes the lowest byte first, the order queryDword expects, whatever the machine's own
    // order: 300 becomes 2C 01 00 00.
    for (int b = 0; b < 4; ++b)
        data += static_cast<char>((value >> (8 * b)) & 0xff);
    return RegistryKeyStore::setValue(handle_, name, RegistryKeyStore::dwordValue, data);
}

bool RegistryKey::setBool(const std::string& name, bool value) {
    return setDword(name, value ? 1 : 0);
}

// Null data is accepted only together with size 0.
bool RegistryKey::setBinary(const std::string& name, const void* data, std::size_t size) {
    if (!isOpen() || name.empty() || (data == nullptr && size != 0))
        return false;
    std::string bytes(static_cast<const char*>(data), size);
    return RegistryKeyStore::setValue(handle_, name, RegistryKeyStore::binaryValue, bytes);
}

bool RegistryKey::deleteValue(const std::string& name) {
    if (!isOpen() || name.empty())
        return false;
    return RegistryKeyStore::deleteValue(handle_, name);
}

bool RegistryKey::subkeyNames(std::vector<std::string>& names) const {
    return isOpen() && RegistryKeyStore::subkeyNames(handle_, names);
}

bool RegistryKey::valueNames(std::vector<std::string>& names) const {
    return isOpen() && RegistryKeyStore::valueNames(handle_, names);
}

// Expects the normalized form with backslashes: a\b gives b, a name without one comes back whole,
// and a trailing backslash gives an empty text.
std::string RegistryKey::lastComponent(const std::string& name) {
    size_t cut = name.rfind('\\');
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

bool RegistryKey::deleteSubkeyTree(const std::string& name) {
    // An empty name would be this key itself, which is not a subkey.
    if (name.empty())
        return false;
    RegistryKey sub(*this, name, OpenExisting, AllAccess);
    std::vector<std::string> names;
    if (!sub.isOpen() || !sub.subkeyNames(names))
        return false;
    // The children go first, depth first, from a list taken before the first delete. Their results
    // are dropped; the return value comes from the delete of the key itself.
    for (const std::string& child : names)
        sub.deleteSubkeyTree(pathOf(child));
    // Releases this object's own handle before the key is deleted.
    sub.close();
    std::string path = normalizePath(name);
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    size_t cut = path.rfind('\\');
    if (cut == std::string::npos)
        return RegistryKeyStore::deleteSubkey(handle_, path);
    RegistryKey parent(*this, path.substr(0, cut), OpenExisting, AllAccess);
    return parent.isOpen() && RegistryKeyStore::deleteSubkey(parent.handle_, path.substr(cut + 1));
}

// Merges the source into this key; nothing in the target is removed. The whole source is read
// first, so when the target lies below it, the keys being written do not become part of what is
// copied.
bool RegistryKey::copyFrom(const RegistryKey& other) {
    if (!other.isOpen())
        return false;
    if (sameKey(*this, other))
        return true;
    KeyContent content;
    readTree(other, content);
    // If the top key's subkeys could not be listed, nothing is written, not even the values
    // already read.
    return content.listed && writeTree(*this, content);
}

bool RegistryKey::copyValuesFrom(const RegistryKey& other) {
    if (!other.isOpen())
        return false;
    KeyContent content;
    readValues(other, content);
    return writeValues(*this, content);
}

bool RegistryKey::copySubkeysFrom(const RegistryKey& other) {
    if (!other.isOpen())
        return false;
    KeyContent content;
    readSubkeys(other, content);
    return content.listed && writeSubkeys(*this, content);
}

void RegistryKey::print() const {
    print(std::cout);
    std::cout.flush();
}

// Prints the key, then its subkeys recursively. A key that is not open still gets its heading,
// with no values or children.
void RegistryKey::print(std::ostream& out) const {
    out << "[" << name_ << "]\n";
    std::vector<std::string> names;
    valueNames(names);
    for (const std::string& value : names) {
        RegistryKeyStore::ValueKind kind;
        std::string data;
        if (RegistryKeyStore::queryValue(handle_, value, kind, data))
            out << quoteText(value) << "=" << RegistryKeyStore::dataText(kind, data) << "\n";
    }
    out << "\n";
    // Drops the value names, which would otherwise be taken for children if the subkeys cannot be
    // listed.
    names.clear();
    subkeyNames(names);
    for (const std::string& child : names)
        RegistryKey(*this, pathOf(child), OpenExisting, ReadAccess).print(out);
    out << "\n";
}

void RegistryKey::convertOptionFile(const std::string& input, const std::string& output,
                                    const std::string& keyName) {
    std::FILE* in = openFileForReading(input);
    if (in == nullptr)
        fatalf_at("RegistryKey.cc", 97, registryKeyId,
                  "RegistryKey::convertOptionFile(...): unable to open %s\n", input.c_str());
    // Read whole before the output is created: it may be the same file.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string line;
    while (readTextLine(in, line)) {
        size_t blank = line.find(' ');
        // Skips lines without a name and a blank after it, and those with a # before the first
        // blank. find gives npos, the largest value, when there is no #, so such lines pass; a #
        // inside the value is kept.
        if (line.empty() || blank == std::string::npos || blank == 0 || line.find('#') < blank)
            continue;
        std::string name = line.substr(0, blank);
        size_t dot = name.find('.');
        // Cuts a prefix only when the name has exactly one dot: app.color becomes color, while
        // a.b.c stays whole.
        if (dot != std::string::npos && name.find('.', dot + 1) == std::string::npos)
            name.erase(0, dot + 1);
        pairs.emplace_back(name, line.substr(blank + 1));
    }
    std::fclose(in);
    // Brings equal names together, which the loop over repeated names relies on. The stable sort
    // keeps their values in the order of the input.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::map<std::string, int> counts;
    for (const auto& pair : pairs)
        ++counts[pair.first];

    std::string text = "REGEDIT4\n\n[" + keyName + "]\n";
    // Names that occur once become values of the main key. They must come before the subkey
    // headings, because an entry belongs to the heading above it.
    for (const auto& [name, value] : pairs)
        if (counts[name] == 1)
            text += quoteText(name) + "=" + quoteText(value) + "\n";
    text += "\n";
    // A repeated name becomes a subkey whose value names are the options' values, each with an
    // empty text: path /a and path /b give the heading keyName\path with entries /a and /b. The
    // inner loop moves i past the whole run.
    for (size_t i = 0; i < pairs.size();) {
        const std::string& name = pairs[i].first;
        if (counts[name] == 1) {
            ++i;
            continue;
        }
        text += "[" + keyName + "\\" + name + "]\n";
        for (; i < pairs.size() && pairs[i].first == name; ++i)
            text += quoteText(pairs[i].second) + "=" + quoteText(std::string()) + "\n";
        text += "\n";
    }
    text += "\n";

    std::FILE* out = platformOpenFile(output, "w");
    if (out == nullptr)
        fatalf_at("RegistryKey.cc", 104, registryKeyId,
                  "RegistryKey::convertOptionFile(...): unable to open %s\n", output.c_str());
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}
