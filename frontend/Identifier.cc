/*
 * Interns names, so that equal texts share one Identifier until the table is reset. Narrow text is
 * widened first and then goes to the single table, which hashes it, searches one chain and, on a
 * miss, puts the object and its characters into one storage block. Growing relinks the identifiers
 * without moving them, so pointers to them stay valid; reset ends the life of them all.
 */
#include "frontend/Identifier.h"

#include "frontend/Node.h"
#include "frontend/WideText.h"
#include "support/SharedState.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {
// The C library's classic generator, seeded with 1, so that the permutation
// (and with it every hash value) is the same on every platform.
class ClassicRandom {
public:
    explicit ClassicRandom(unsigned seed) : state_(seed) {}
    int next() {
        // Unsigned arithmetic wraps without error. From seed 1 the state becomes 2745024 and the
        // first number is 41.
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fff);
    }

private:
    unsigned state_;
};

const unsigned char* permutation() {
    static unsigned char table[256];
    // Equal only while the table is still all zeros: swaps keep every value present exactly once,
    // so the filled table never has two equal entries.
    if (table[0] == table[1]) {
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<unsigned char>(i);
        ClassicRandom random(1);
        for (int i = 0; i < 256; ++i)
            std::swap(table[i], table[random.next() & 255]);
    }
    return table;
}

} // namespace

// Characters at even indexes feed the high byte and the others the low byte, so the result is 0 to
// 65535 and empty text gives 0. Only the low 8 bits of a character count, so different texts can
// share a hash.
int Identifier::hashOf(const char16_t* text, size_t* length) {
    const unsigned char* perm = permutation();
    unsigned high = 0;
    unsigned low = 0;
    size_t n = 0;
    while (text[n] != 0) {
        high = perm[high ^ (text[n] & 255)];
        ++n;
        // Odd lengths stop here, before the terminator is hashed or counted.
        if (text[n] == 0)
            break;
        low = perm[low ^ (text[n] & 255)];
        ++n;
    }
    if (length)
        *length = n;
    return static_cast<int>(high * 256 + low);
}

Identifier::Identifier(int hash, char16_t* storage, const char16_t* text, size_t length,
                       Identifier* next)
    : hash_(hash), text_(storage), simpleName_(nullptr), next_(next) {
    // One more than the length, to copy the terminator.
    std::memcpy(text_, text, (length + 1) * sizeof(char16_t));
    simpleName_ = text_;
    // The last '$' at position 1 or later; a leading one is part of the name.
    for (size_t i = length; i > 1; --i) {
        // "Outer$Inner" matches at i = 6, and the simple name is "Inner".
        if (text_[i - 1] == u'$') {
            simpleName_ = text_ + i;
            break;
        }
    }
}

// The text lives in the table's storage and goes with it.
Identifier::~Identifier() = default;

Identifier* Identifier::intern(const char16_t* text) {
    return IdentifierTable::instance().intern(text);
}

Identifier* Identifier::intern(const char* text) {
    std::unique_ptr<char16_t[]> wide(widen(text));
    return intern(wide.get());
}

Identifier* Identifier::intern(std::string text) {
    std::unique_ptr<char16_t[]> wide(widen(text));
    return intern(wide.get());
}

char* Identifier::simpleNameChars() const {
    return wcstoscs(simpleName_);
}

std::ostream& operator<<(std::ostream& out, const Identifier& id) {
    writeWide(out, id.simpleName());
    return out;
}

std::ostream& operator<<(std::ostream& out, const Identifier* id) {
    if (id == nullptr)
        return out << "(null)";
    return out << *id;
}

IdentifierTable& IdentifierTable::instance() {
    static IdentifierTable table(2048);
    return table;
}

namespace {
// Hashes have 16 bits, so further buckets would stay empty.
const int largestBucketCount = 1 << 16;
}

// The bucket arrays come as zeroed pages (see takeZeroedPages).
Identifier** IdentifierTable::newBuckets(int count) {
    return static_cast<Identifier**>(takeZeroedPages(count * sizeof(Identifier*)));
}

void IdentifierTable::deleteBuckets() {
    // The size comes from mask_, so callers must change mask_ only after this call.
    returnPages(buckets_, (mask_ + 1) * sizeof(Identifier*));
}

IdentifierTable::IdentifierTable(int requestedBuckets)
    : initialBuckets_(roundUpToPowerOfTwo(requestedBuckets)), mask_(initialBuckets_ - 1),
      buckets_(newBuckets(initialBuckets_)) {}

IdentifierTable::~IdentifierTable() {
    reset();
    deleteBuckets();
}

void IdentifierTable::grow() {
    // From 2048 this gives 8192, 32768 and then 65536.
    int count = std::min((mask_ + 1) * 4, largestBucketCount);
    Identifier** buckets = newBuckets(count);
    int mask = count - 1;
    // The order within a chain is nobody's concern: a text is in one chain
    // at most once.
    for (int i = 0; i <= mask_; ++i) {
        for (Identifier* id = buckets_[i]; id != nullptr;) {
            // Saved first, because relinking overwrites next_.
            Identifier* next = id->next_;
            Identifier*& head = buckets[id->hash_ & mask];
            id->next_ = head;
            head = id;
            id = next;
        }
    }
    deleteBuckets();
    buckets_ = buckets;
    mask_ = mask;
}

Identifier* IdentifierTable::intern(const char16_t* text) {
    if (text == nullptr)
        text = u"";
    size_t length = 0;
    int hash = Identifier::hashOf(text, &length);
    Identifier*& bucket = buckets_[hash & mask_];
    for (Identifier* id = bucket; id != nullptr; id = id->next_) {
        if (id->hash_ == hash && sameText(id->text_, text))
            return id;
    }
    sharedStateChanges();
    static_assert(alignof(Identifier) <= 8 && sizeof(Identifier) % alignof(char16_t) == 0);
    void* block = storage_.allocate(sizeof(Identifier) + (length + 1) * sizeof(char16_t));
    auto* storage = reinterpret_cast<char16_t*>(static_cast<char*>(block) + sizeof(Identifier));
    bucket = new (block) Identifier(hash, storage, text, length, bucket);
    // Copied out because bucket refers into the array that grow gives back.
    Identifier* id = bucket;
    // With 2048 buckets, the 2049th name triggers growth.
    if (++count_ > mask_ + 1 && mask_ + 1 < largestBucketCount)
        grow();
    return id;
}

void IdentifierTable::reset() {
    // Nothing to destroy one by one: an identifier holds nothing but its
    // place in the storage.
    if (mask_ + 1 != initialBuckets_) {
        deleteBuckets();
        buckets_ = newBuckets(initialBuckets_);
        mask_ = initialBuckets_ - 1;
    } else {
        std::fill(buckets_, buckets_ + initialBuckets_, nullptr);
    }
    count_ = 0;
    // Identifiers handed out earlier must not be used after this.
    storage_.releaseAll();
}
