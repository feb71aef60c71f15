// Interned names: one Identifier per distinct 16-bit text for the whole
// process, so that names compare by address everywhere. Readers see the
// simple name (the text after the last '$'); only the table compares full
// texts.
#pragma once

#include "frontend/WideText.h"
#include "support/Binmem.h"
#include "support/SharedResource.h"

#include <ostream>
#include <string>

class Identifier {
public:
    Identifier(const Identifier&) = delete;
    Identifier& operator=(const Identifier&) = delete;
    virtual ~Identifier();

    // The one identifier with this text, made on first use.
    static Identifier* intern(const char16_t* text);
    // The bytes are sign-extended to 16 bits first (128-255 become
    // 65408-65535).
    static Identifier* intern(const char* text);
    static Identifier* intern(std::string text);

    int hash() const { return hash_; }
    const char16_t* text() const { return text_; }
    const char16_t* simpleName() const { return simpleName_; }
    // The simple name as newly allocated 8-bit text (free with delete[]);
    // none when a character is above 255.
    char* simpleNameChars() const;

    // The 16-bit hash of a text and its length, as the table computes them.
    static int hashOf(const char16_t* text, size_t* length = nullptr);

private:
    friend class IdentifierTable;
    // Copies length + 1 characters of the text into the storage, which the
    // table provides and frees.
    Identifier(int hash, char16_t* storage, const char16_t* text, size_t length, Identifier* next);

    int hash_;
    char16_t* text_;
    const char16_t* simpleName_;
    Identifier* next_;
};

// Writes the simple name with writeWide.
std::ostream& operator<<(std::ostream& out, const Identifier& id);
// The same; a null pointer writes "(null)".
std::ostream& operator<<(std::ostream& out, const Identifier* id);

// The process-wide table behind Identifier::intern, shared by successive
// parse engines: the last user to leave deletes every identifier. The
// identifiers and their texts are carved from blocks that go all at once.
class IdentifierTable : public SharedResource {
public:
    static IdentifierTable& instance();

    Identifier* intern(const char16_t* text);
    // Deletes every identifier; the buckets stay, empty, as many as at first.
    void reset() override;
    ~IdentifierTable() override;

    // Grows fourfold as the names outnumber the buckets, up to the 65,536 a
    // 16-bit hash can tell apart.
    int bucketCount() const { return mask_ + 1; }

private:
    explicit IdentifierTable(int requestedBuckets);
    void grow();
    static Identifier** newBuckets(int count);
    void deleteBuckets();

    int initialBuckets_;
    int mask_;
    int count_ = 0;
    Identifier** buckets_;
    PageArena storage_;
};
