// The class-path side of loadable dictionaries: what they take from their
// parse engine, and how they scan their entry.
#include "semantic/ClassPathEngine.h"
#include "semantic/Dictionary.h"
#include "semantic/GlobalDictionary.h"
#include "support/SharedState.h"

LoadableDictionary::LoadableDictionary(ClassPathEngine* engine, Identifier* name,
                                       const Fileunit& unit, int buckets)
    : Dictionary(name, unit, buckets),
      loadClassFiles_(engine != nullptr && engine->loadClassFiles()), engine_(engine) {}

void LoadableDictionary::load() {
    sharedStateChanges();
    if (fileunit().isEmpty())
        return;
    // A directory is scanned for its packages and class files, an archive
    // for the names under the entry; an entry that is neither is reported
    // at verbosity above 0. Either way the dictionary counts as loaded and
    // is not scanned again.
    scanClassPathEntry(*this);
    setLoaded(true);
}
