/*
 * Fills the dictionaries of the class path and answers names from them. scan() lends the root
 * dictionary each entry's path in turn; the load behind it reaches scanClassPathEntry, which picks
 * a directory or an archive scanner, and the scanner hands classes to addRemoteType and packages
 * to addPackagePart. A package seen in several entries stays one node with a dictionary for each
 * part, ordered by ranks that pass from a part to the parts found under it. walk() then follows a
 * path from the root, one lookup a step.
 */
#include "semantic/GlobalDictionary.h"

#include "frontend/NormalizePath.h"
#include "frontend/javanode.h"
#include "platform/Process.h"
#include "platform/RawFile.h"
#include "semantic/ClassFileDictionary.h"
#include "semantic/ClassPathEngine.h"
#include "semantic/LookupClient.h"
#include "support/Files.h"
#include "support/StringUtil.h"
#include "support/Zip.h"
#include "support/vstrtok.h"

#include <climits>
#include <ctime>
#include <iostream>
#include <memory>

namespace {

bool endsWithIgnoringCase(const std::string& text, std::string_view suffix) {
    // The offset below is unsigned: without this test a text shorter than the suffix would make it
    // wrap.
    if (text.size() < suffix.size())
        return false;
    size_t offset = text.size() - suffix.size();
    for (size_t i = 0; i < suffix.size(); ++i) {
        if (!charEqualsIgnoreCase(text[offset + i], suffix[i]))
            return false;
    }
    return true;
}

// A class file is taken whatever its content, as an archive entry is: one
// that is no class file is reported, naming the file, when it is first used,
// so that a source using it does not go unchecked without a word.
bool opensForReading(const std::string& path) {
    int fd = platformOpenRawFile(path);
    if (fd < 0)
        return false;
    platformCloseRawFile(fd);
    return true;
}

// A class file is used unless a source beside it was written later.
bool notOlderThanSource(const std::string& classPath) {
    // Cutting five characters leaves the dot, so "Foo.class" becomes "Foo." and then "Foo.java".
    // The path must therefore end in "class", in whatever case.
    std::string sourcePath = classPath.substr(0, classPath.size() - 5) + "java";
    std::time_t source = lastWriteTime(sourcePath);
    // A source time of 0 counts as no source, and equal times also favour the class file.
    return source == 0 || lastWriteTime(classPath) >= source;
}

// A null owner means a top-level class. The unit tells where the class is, as a file or as a name
// in an archive, and goes into the type's own dictionary.
void addRemoteType(PackageDecl* owner, LoadableDictionary* target, std::string_view name,
                   const Fileunit& unit) {
    Identifier* id = GlobalDictionary::internText(name);
    auto* type = new RemoteUserType(owner, id, id);
    // A class-path root takes the top-level classes of every entry: a class
    // of a later entry goes behind one of that name from an earlier entry,
    // so the earliest entry wins there too.
    if (owner == nullptr)
        target->addBehind(type);
    else
        target->add(type);
    // Without an engine there is no channel to read the class on: the type
    // stays without a dictionary.
    if (target->engine() != nullptr)
        type->setDictionary(new ClassFileDictionary(target->engine(), type, unit));
}

// One package part found in a scan: the package node is found in the
// target, or in the owning package's other dictionaries, or made; the part
// becomes one more dictionary of it.
void addPackagePart(PackageDecl* owner, LoadableDictionary* target, std::string_view name,
                    const Fileunit& unit) {
    Identifier* id = GlobalDictionary::internText(name);
    FirstMatchClient client;
    target->lookup(id, client);
    // A package already found under another class-path entry may sit in another dictionary of the
    // owner, so those are searched before a node is made. Otherwise the classes of one package
    // would be split over two nodes of the same name.
    if (client.result() == nullptr && owner != nullptr) {
        for (PackageDictList* cell = owner->dictionaries(); cell != nullptr; cell = cell->next) {
            client.reset();
            if (cell->dictionary != nullptr && cell->dictionary->lookup(id, client))
                break;
        }
    }
    PackageDecl* package;
    if (Node* found = client.result()) {
        package = asPackageDecl(found);
        // The name is already taken by something other than a package, such as a class: this part
        // is left out.
        if (package == nullptr)
            return;
    } else {
        package = new PackageDecl(owner, id, SourceInfo());
        target->add(package);
    }
    auto* part = new PackageDictionary(target->engine(), id, unit, package, target);
    ClassPathEngine* engine = target->engine();
    // The ranks live in the global dictionary, so it places the part when there is one; otherwise
    // the package takes parts in the order they are found.
    if (GlobalDictionary* global = engine != nullptr ? engine->globalDictionary() : nullptr)
        global->addPackagePart(package, part, target);
    else
        package->addDictionary(part);
}

} // namespace

// ------------------------------------------------------------- scanners

PackageScanner::PackageScanner(PackageDecl* owner, LoadableDictionary* target)
    : owner_(owner), target_(target), loadClassFiles_(target->loadClassFiles()),
      base_(target->fileunit().path()) {
    // visit() reaches files as base_ plus name, which for a relative base works only while the
    // working directory stays put.
    setChangeDirectory(false);
    if (base_.empty() || base_.back() != '/')
        base_ += '/';
}

bool PackageScanner::visit(const std::string& name) {
    if (name == "." || name == "..")
        return true;
    std::string path = base_ + name;
    // A file named just ".class" has no class name and fails the size test. With class loading
    // off, class files fall through to the directory test and are dropped there.
    if (name.size() > 6 && loadClassFiles_ && endsWithIgnoringCase(name, ".class")) {
        ClassPathEngine* engine = target_->engine();
        if (opensForReading(path) && notOlderThanSource(path) &&
            (engine == nullptr || !engine->isSourceFile(path)))
            addRemoteType(owner_, target_, std::string_view(name).substr(0, name.size() - 6),
                          Fileunit(path));
        // The name is used up even when the class file was turned down.
        return true;
    }
    // Sources are passed over before the directory probe, which saves a file-system call for each.
    // A directory whose name ends in ".java" is thus no package either.
    if (name.size() >= 6 && endsWithIgnoringCase(name, ".java"))
        return true;
    if (isDirectory(path))
        addPackagePart(owner_, target_, name, Fileunit(path));
    return true;
}

ZipPackageScanner::ZipPackageScanner(const std::string& archive, PackageDecl* owner,
                                     LoadableDictionary* target)
    : ZipDirScanner(archive), owner_(owner), target_(target) {}

bool ZipPackageScanner::visit(const std::string& name) {
    static constexpr std::string_view suffix = ".class";
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        // For "java/lang/String.class", 22 characters long, the last slash is at 9, so start is 10
        // and length 22 - 6 - 10 = 6: "String".
        size_t slash = name.rfind('/');
        size_t start = slash == std::string::npos ? 0 : slash + 1;
        size_t length = name.size() - suffix.size() - start;
        // "a/.class" names no class.
        if (start < name.size() - suffix.size())
            addRemoteType(owner_, target_, std::string_view(name).substr(start, length),
                          Fileunit(archive(), name));
        return true;
    }
    if (!name.empty() && name.back() == '/') {
        size_t end = name.size() - 1;
        // For "java/lang/" end is 9, the search back from 8 finds the slash at 4, and the step is
        // "lang". A lone "/" has end 0, where end - 1 would wrap; its step is empty and is
        // dropped.
        size_t slash = end == 0 ? std::string::npos : name.rfind('/', end - 1);
        size_t start = slash == std::string::npos ? 0 : slash + 1;
        if (start < end)
            addPackagePart(owner_, target_, std::string_view(name).substr(start, end - start),
                           Fileunit(archive(), name));
    }
    return true;
}

void scanClassPathEntry(LoadableDictionary& target) {
    const Fileunit& unit = target.fileunit();
    std::string path = unit.path();
    // An archive the cache holds was opened as a regular file: it is no
    // directory and it exists, without a probe for either.
    bool open = unit.isArchive() && zip_is_open(path);
    // The directory test comes before the archive test, so a directory that the unit takes for an
    // archive is still scanned as a directory.
    if (!open && isDirectory(path)) {
        PackageScanner scanner(target.owningPackage(), &target);
        scanner.scan(path);
    } else if (open || (unit.isArchive() && fileExists(path))) {
        ZipPackageScanner scanner(path, target.owningPackage(), &target);
        scanner.scan(unit.entry());
    } else if (target.engine() != nullptr && target.engine()->verbosity() > 0) {
        std::cerr << "invalid classpath entry \"" << printableText(path) << "\"" << std::endl;
    }
}

// ----------------------------------------------------- global dictionary

GlobalDictionary::GlobalDictionary(ClassPathEngine* engine) : LoadableImportDictionary(engine) {
    // Reading the variable in the constructor gives its entries the lowest indexes, so their
    // classes win over those of entries appended later.
    std::string value = environmentVariable("CLASSPATH");
    if (!value.empty())
        appendClassPath(vstrtok(value, ";:"));
}

// The path is made absolute first, so that leading ".." steps have directories to cancel against.
std::string GlobalDictionary::normalizeEntry(const std::string& entry) {
    return normalizePath(absolutePath(entry));
}

void GlobalDictionary::appendClassPath(const std::vector<std::string>& entries) {
    // New entries go at the end because an entry's index serves as its rank. The loop passes over
    // the entries already held too, so normalising must leave a normalised entry as it is. Append
    // before scan(): once loaded, it looks at no further entries.
    classPath_.insert(classPath_.end(), entries.begin(), entries.end());
    for (std::string& entry : classPath_)
        entry = normalizeEntry(entry);
}

void GlobalDictionary::addPackagePart(PackageDecl* package, PackageDictionary* part,
                                      const Dictionary* target) {
    // A dictionary with no recorded rank counts as belonging to the latest entry.
    auto rankOf = [this](const Dictionary* dictionary) {
        auto found = partRanks_.find(dictionary);
        return found != partRanks_.end() ? found->second : INT_MAX;
    };
    // Parts found directly under the root take the index of the entry being scanned. Deeper ones
    // inherit the rank of the part they were found in, since that part may load after the scan has
    // moved on.
    int rank = target == this ? scanning_ : rankOf(target);
    partRanks_[part] = rank;
    PackageDictList* head = package->dictionaries();
    // While the root is scanned ranks only rise, so each new part goes to the front.
    if (head == nullptr || rankOf(head->dictionary) <= rank) {
        package->addDictionary(part);
        return;
    }
    PackageDictList* before = head;
    // Passes every part of a later entry: rank 1 added to a list of ranks 2, 0 stops behind the 2
    // and gives 2, 1, 0.
    while (before->next != nullptr && rankOf(before->next->dictionary) > rank)
        before = before->next;
    before->next = new PackageDictList(part, before->next);
}

void GlobalDictionary::scan() {
    if (isLoaded())
        return;
    // load() marks the root as loaded at the first entry, so the loaded test must stay outside
    // this loop, or the remaining entries would be skipped.
    for (size_t i = 0; i < classPath_.size(); ++i) {
        scanning_ = int(i);
        // The root has no path of its own. It borrows the entry's for the load, and the path is
        // cleared afterwards so that the root does not go on standing for that entry.
        fileunit().setPath(classPath_[i]);
        LoadableDictionary::load();
        fileunit().setPath(std::string());
    }
    scanning_ = INT_MAX;

    FirstMatchClient java;
    lookup(internText("java"), java);
    if (java.result() == nullptr) {
        std::cerr << "Failed to find package java, check classpath" << std::endl;
        platformExit(1);
    }
    // When the name java belongs to something other than a package, nothing is linked and the scan
    // ends quietly.
    PackageDecl* javaPackage = asPackageDecl(java.result());
    if (javaPackage == nullptr)
        return;
    FirstMatchClient lang;
    javaPackage->lookup(internText("lang"), lang);
    if (lang.result() == nullptr) {
        std::cerr << "Failed to find package java.lang, check classpath" << std::endl;
        platformExit(1);
    }
    if (PackageDecl* langPackage = asPackageDecl(lang.result()))
        linkPackage(langPackage);
}

Identifier* GlobalDictionary::internText(std::string_view text) {
    char16_t local[128];
    std::unique_ptr<char16_t[]> heap;
    char16_t* wide = local;
    // One place is kept for the terminator: 127 characters fit the local buffer, 128 go to the
    // heap.
    if (text.size() >= sizeof local / sizeof local[0]) {
        heap.reset(new char16_t[text.size() + 1]);
        wide = heap.get();
    }
    // Going through signed char turns byte 0xC3 into 0xFFC3, not 0x00C3. Names interned by another
    // route must widen the same way, or one name gets two identifiers.
    for (size_t i = 0; i < text.size(); ++i)
        wide[i] = static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(text[i])));
    wide[text.size()] = u'\0';
    return Identifier::intern(wide);
}

// For "java/lang/String" with packages false, java is looked up in the root, lang in java and
// String in lang. Each step but the last must be a package, as the next lookup runs in it.
Node* GlobalDictionary::walk(std::string_view path, char separator, bool packages) {
    PackageDecl* current = nullptr;
    size_t start = 0;
    while (true) {
        size_t end = path.find(separator, start);
        bool last = end == std::string_view::npos;
        std::string_view step = path.substr(start, last ? std::string_view::npos : end - start);
        Identifier* id = internText(step);
        FirstMatchClient client;
        if (current != nullptr)
            current->lookup(id, client);
        else
            lookup(id, client);
        Node* found = client.result();
        if (found == nullptr) {
            // A package path answers the deepest package found.
            return packages ? current : nullptr;
        }
        // Only here may a type end the path; a last step that names anything else answers null.
        if (last && !packages)
            return found->isA(NodeCategory::Type) ? found : nullptr;
        current = asPackageDecl(found);
        if (current == nullptr || last)
            return current;
        start = end + 1;
    }
}

Node* GlobalDictionary::lookupPath(std::string_view path) {
    return walk(path, '/', false);
}

PackageDecl* GlobalDictionary::lookupPackage(std::string_view path) {
    return asPackageDecl(walk(path, '.', true));
}
