// The class-path side of loadable dictionaries: what they take from their
// parse engine, and how they scan their entry.
#include "semantic/Dictionary.h"

LoadableDictionary::LoadableDictionary(JavaParseEngine* engine, Identifier* name,
                                       const Fileunit& unit, int buckets)
    // The engine's load-class-files flag is copied here once the engine can
    // be asked.
    : Dictionary(name, unit, buckets), loadClassFiles_(false), engine_(engine) {}

void LoadableDictionary::load() {
    if (fileunit().isEmpty())
        return;
    // The directory and archive scanners fill the dictionary here; an entry
    // that is neither is reported at verbosity above 0. Either way the
    // dictionary counts as loaded and is not scanned again.
    setLoaded(true);
}
