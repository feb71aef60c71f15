// The registry that RegistryKey reads and writes: a stand-in for the system
// registry, kept as REGEDIT4 text in the file named by TREVIK_REGISTRY.
//
// Without that variable the registry starts empty and keys created or
// written live in memory for the process. With it, the file is read when
// first needed and again whenever it changes on disk; every write rewrites
// it. Key and value names compare ignoring ASCII letter case; enumeration
// follows file order (then creation order). A file that does not start with
// the REGEDIT4 header is no registry: it reads as empty and is never
// written. Lines the store cannot represent (comments, deletions, other
// value types, unknown roots, malformed lines) are skipped, and the file is
// then kept read-only, so that a rewrite never drops them.
#pragma once

#include <string>
#include <vector>

// -1 is closed; the four root keys have fixed handles.
using RegistryHandle = long;

class RegistryKeyStore {
public:
    enum ValueKind { noValue = 0, stringValue = 1, dwordValue = 2, binaryValue = 3 };

    // The access rights of a handle, as the system's mask bits.
    static const unsigned long queryRight = 0x1;
    static const unsigned long setRight = 0x2;
    static const unsigned long createRight = 0x4;
    static const unsigned long enumerateRight = 0x8;

    // Keys deeper than this below a root do not exist (the system's limit).
    static const size_t depthLimit = 512;

    static const RegistryHandle closedHandle = -1;
    // The predefined handle of root 0 to 3.
    static RegistryHandle rootHandle(unsigned root) { return 0x80000000L + long(root); }
    static const char* rootName(unsigned root);
    // The text after "=" of a value line: quoteText of a string, "dword:"
    // and eight lower-case hexadecimal digits, "hex:" and bytes between ','.
    static std::string dataText(ValueKind kind, const std::string& data);

    // Opens the key at the path (components separated by '\'; one final '\'
    // is ignored) below an open key, creating missing keys when create is
    // set (which needs createRight on the parent). False, with the result
    // closed, when the key cannot be had.
    static bool open(RegistryHandle parent, const std::string& path, bool create,
                     unsigned long rights, RegistryHandle& result);
    // False for a handle that is not open; root handles stay open.
    static bool close(RegistryHandle handle);

    // The value's kind and its data: the text of a string, four
    // little-endian bytes of a number, the bytes of a binary value.
    static bool queryValue(RegistryHandle handle, const std::string& name, ValueKind& kind,
                           std::string& data);
    static bool setValue(RegistryHandle handle, const std::string& name, ValueKind kind,
                         const std::string& data);
    static bool deleteValue(RegistryHandle handle, const std::string& name);
    // Appends the names in enumeration order.
    static bool subkeyNames(RegistryHandle handle, std::vector<std::string>& names);
    static bool valueNames(RegistryHandle handle, std::vector<std::string>& names);
    // Deletes a direct subkey that has no subkeys of its own.
    static bool deleteSubkey(RegistryHandle handle, const std::string& name);
};
