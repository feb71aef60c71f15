// A key of the registry by root and path, opened for reading or writing.
// The registry here is the file-backed stand-in of RegistryKeyStore.h.
#pragma once

#include "support/RegistryKeyStore.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class RegistryKey {
public:
    enum PredefinedKey : unsigned { ClassesRoot = 0, CurrentUser = 1, LocalMachine = 2, Users = 3 };
    enum Access : unsigned { AllAccess = 0, ReadAccess = 1, WriteAccess = 2 };
    enum Mode : unsigned { OpenExisting = 0, OpenOrCreate = 1 };

    // Empty name, closed.
    RegistryKey() = default;
    // The name is the root's (the parent's) name, '\' and the normalised
    // path; a key that cannot be opened (or created) stays closed.
    RegistryKey(PredefinedKey root, const std::string& path, Mode mode = OpenExisting,
                Access access = AllAccess);
    RegistryKey(const RegistryKey& parent, const std::string& path, Mode mode = OpenExisting,
                Access access = AllAccess);
    // Copies open the same key again with the same access.
    RegistryKey(const RegistryKey& other);
    RegistryKey& operator=(const RegistryKey& other);
    ~RegistryKey();

    // The root keys, opened with read access.
    static RegistryKey classesRoot();
    static RegistryKey currentUser();
    static RegistryKey localMachine();
    static RegistryKey users();
    // Fatal (status 1) for a value other than 0 to 3.
    static RegistryKey predefinedKey(PredefinedKey key);
    // The four root names, compared exactly; fatal (status 1) for another.
    static RegistryKey predefinedKey(const std::string& name);

    RegistryKey subkey(const std::string& path, Mode mode = OpenExisting,
                       Access access = AllAccess) const;
    // Answers whether a handle was closed.
    bool close();
    bool isOpen() const { return handle_ != RegistryKeyStore::closedHandle; }
    std::string name() const { return name_; }

    // Each answers false when the key is closed or the name is empty.
    bool queryValue(const std::string& name, std::string& value) const; // strings only
    bool queryDword(const std::string& name, std::uint32_t& value) const;
    bool queryBool(const std::string& name, bool& value) const;
    // Any kind (a string with its final zero byte). Size in: the buffer's
    // size; out: the data's. A null buffer asks for the size only.
    bool queryBinary(const std::string& name, void* buffer, std::size_t& size) const;
    // 1 string, 2 number, 0 anything else or missing.
    int valueType(const std::string& name) const;
    bool setValue(const std::string& name, const std::string& text);
    bool setDword(const std::string& name, std::uint32_t value);
    bool setBool(const std::string& name, bool value);
    bool setBinary(const std::string& name, const void* data, std::size_t size);
    bool deleteValue(const std::string& name);

    // Append the names in enumeration order.
    bool subkeyNames(std::vector<std::string>& names) const;
    bool valueNames(std::vector<std::string>& names) const;
    // The text after the last '\', or the whole name.
    static std::string lastComponent(const std::string& name);
    // The path that names the direct subkey of that name ('/' is a literal
    // character in a name, so it is escaped).
    static std::string pathOf(const std::string& subkeyName);
    // Deletes the subkey with everything below it.
    bool deleteSubkeyTree(const std::string& name);
    // Copies the other key's string and number values and its subkeys,
    // read whole before anything is written (so a key copied into its own
    // subtree ends). False when the other is closed or a write fails.
    bool copyFrom(const RegistryKey& other);
    bool copyValuesFrom(const RegistryKey& other);
    bool copySubkeysFrom(const RegistryKey& other);
    // The key and its subtree in registry-editor text.
    void print() const;
    void print(std::ostream& out) const;

    // Writes an option file as registry-editor text under the key name;
    // the input is read whole first. Fatal (status 1) when either file
    // cannot be opened.
    static void convertOptionFile(const std::string& input, const std::string& output,
                                  const std::string& keyName);

    // The system's access mask; fatal (status 1) for an unknown access.
    static unsigned long accessMask(Access access);
    // Slashes become '\'; '\' and '/' stand for a '/' inside a name.
    static std::string normalizePath(const std::string& path);

private:
    bool open(RegistryHandle parent, const std::string& path, Mode mode, Access access);

    std::string name_;
    RegistryHandle handle_ = RegistryKeyStore::closedHandle;
    Access access_ = AllAccess;
};
