// Dictionaries: hash tables of declaration nodes keyed by their interned
// names. A bucket is chosen by the identifier's stored hash and names compare
// by identifier address, so no lookup compares or copies text. Like every
// lookup, a dictionary offers its candidates to a LookupClient.
//
// Ownership: a dictionary owns its bucket array and its chain cells (taken
// from the heap, so it may be destroyed before or after a reset of the node
// pool) and holds references to its nodes, which belong to the node pool. What
// a node holds outside the pool goes with the node: a package destroys the
// dictionaries of its list, a class read from a class file its class-file
// dictionary. So a package imported by name, or a class reached from several
// dictionaries, is freed once, when the pool lets go of it.
#pragma once

#include <string>
#include <utility>

class Identifier;
class ClassPathEngine;
class LookupClient;
class Node;
class PackageDecl;
struct NodeLink;

// What a loadable dictionary loads: a class-path directory, an archive and a
// directory prefix inside it, or a class file.
class Fileunit {
public:
    Fileunit() = default;
    explicit Fileunit(std::string path) : path_(std::move(path)) {}
    Fileunit(std::string path, std::string entry)
        : path_(std::move(path)), entry_(std::move(entry)) {}

    std::string path() const { return path_; }
    std::string entry() const { return entry_; }
    void setPath(std::string path) { path_ = std::move(path); }
    bool isEmpty() const { return path_.empty(); }
    // The path is longer than four characters and ends in ".zip" or ".jar",
    // in any letter case.
    bool isArchive() const;
    // The entry is longer than the suffix and ends with it (letter case
    // counts).
    bool entryEndsWith(const std::string& suffix) const;

private:
    std::string path_;
    std::string entry_;
};

class Dictionary {
public:
    // The bucket count is the smallest power of two not below the request (1
    // for 1 or less).
    Dictionary(Identifier* name, const Fileunit& unit, int buckets);
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    virtual ~Dictionary();

    // Interns the text, then looks the identifier up.
    virtual bool lookup(const char16_t* text, LookupClient& client);
    // Offers every entry of that name, the most recently added first; true
    // when the client stopped.
    virtual bool lookup(Identifier* name, LookupClient& client);
    // One line per non-empty bucket on standard output: the index, ": " and
    // the names, separated by ", ".
    virtual void dump();

    // Inserts the node at the head of its name's bucket; a node without a name
    // is not inserted.
    void add(Node* node);
    // Inserts the node behind the entries of its name already in its bucket
    // (at the head when there are none), so that among nodes of one name the
    // one added first is offered first.
    void addBehind(Node* node);

    // The package name for a package's dictionary, none otherwise.
    Identifier* name() const { return name_; }
    Fileunit& fileunit() { return fileunit_; }
    const Fileunit& fileunit() const { return fileunit_; }
    int bucketCount() const { return mask_ + 1; }
    // The chain of bucket i, most recently added first; i must be below the
    // bucket count. Empty until the first add.
    NodeLink* bucket(int i) const { return buckets_ ? buckets_[i] : sparseBucket(i); }
    // Calls visit(i, chain) for every bucket i that has a chain, in an order of
    // its own: cheaper than asking every bucket of a dictionary that uses few.
    template <class Visit>
    void forEachChain(Visit visit) const;

protected:
    // The bucket chain a name falls in; none before the bucket array is made.
    NodeLink* chainFor(Identifier* name) const;
    // Offers the entries of the chain named like the name; true when the
    // client stopped.
    static bool offerChain(NodeLink* chain, Identifier* name, LookupClient& client);
    // A chain cell that lives as long as the dictionary. The cells come in
    // blocks, so that a dictionary goes with a few frees and no walk of its
    // chains.
    NodeLink* newCell(void* item, NodeLink* next);

private:
    struct CellBlock;
    // A bucket in use and its head; bucket -1 marks a free slot.
    struct Slot {
        int bucket;
        NodeLink* head;
    };

    // The slot of bucket i, or the free slot where it would go.
    int slotOf(int i) const;
    NodeLink* sparseBucket(int i) const;
    // The head of bucket i, made empty when the bucket has none yet.
    NodeLink*& head(int i);
    NodeLink*& sparseHead(int i);

    Identifier* name_;
    Fileunit fileunit_;
    int mask_;
    // The heads of every bucket, or none while the few buckets in use sit in
    // a small open-addressed table of slots: a class file's dictionary has
    // 1,024 buckets and most classes a few dozen members.
    NodeLink** buckets_;
    Slot* slots_ = nullptr;
    int slotMask_ = -1;
    int slotsUsed_ = 0;
    CellBlock* cells_ = nullptr;
};

template <class Visit>
void Dictionary::forEachChain(Visit visit) const {
    if (buckets_ != nullptr) {
        for (int i = 0; i <= mask_; ++i) {
            if (buckets_[i] != nullptr)
                visit(i, buckets_[i]);
        }
    } else if (slots_ != nullptr) {
        for (int at = 0; at <= slotMask_; ++at) {
            if (slots_[at].bucket >= 0)
                visit(slots_[at].bucket, slots_[at].head);
        }
    }
}

// A dictionary filled once, on first use, from its class-path entry.
class LoadableDictionary : public Dictionary {
public:
    LoadableDictionary(ClassPathEngine* engine, Identifier* name, const Fileunit& unit,
                       int buckets);

    // Scans the class-path entry into the dictionary: a directory for its
    // packages and class files, an archive for the names below the entry.
    // An empty path loads nothing and leaves the dictionary unloaded.
    virtual void load();
    // The package whose part this dictionary is; none here.
    virtual PackageDecl* owningPackage() const { return nullptr; }

    bool isLoaded() const { return loaded_; }
    ClassPathEngine* engine() const { return engine_; }
    // Copied from the engine when built: whether class files in directories
    // are taken.
    bool loadClassFiles() const { return loadClassFiles_; }

protected:
    void setLoaded(bool loaded) { loaded_ = loaded; }

private:
    bool loaded_ = false;
    bool loadClassFiles_;
    ClassPathEngine* engine_;
};

// A loadable dictionary (no name, no entry of its own, 256 buckets) that also
// sees the buckets of the packages linked into it, sharing their chains.
class LoadableImportDictionary : public LoadableDictionary {
public:
    explicit LoadableImportDictionary(ClassPathEngine* engine);
    // Frees the link buckets; the links are the dictionary's cells, and the
    // chains they point at are the packages'.
    ~LoadableImportDictionary() override;

    using LoadableDictionary::lookup;
    // The own bucket, then the same bucket of each linked package dictionary,
    // the most recently linked first, whose sub-packages are not offered.
    bool lookup(Identifier* name, LookupClient& client) override;

    // Links every dictionary of the package, in list order, loading each first
    // when it is not loaded yet.
    void linkPackage(PackageDecl* package);

private:
    NodeLink** links_;
};

// The part of one package that lies in one class-path entry: a directory, or
// a directory prefix inside an archive. Its scanners put the sub-packages
// they find under its package.
class PackageDictionary : public LoadableDictionary {
public:
    // 256 buckets. The parent dictionary is the one in which the package node
    // was found or made.
    PackageDictionary(ClassPathEngine* engine, Identifier* name, const Fileunit& unit,
                      PackageDecl* package, Dictionary* parent);

    PackageDecl* owningPackage() const override { return package_; }
    Dictionary* parent() const { return parent_; }

private:
    PackageDecl* package_;
    Dictionary* parent_;
};
