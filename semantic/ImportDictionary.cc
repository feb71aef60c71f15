/*
 * Gathers the imports of a source file: single types go into its own buckets, while packages are
 * linked and their dictionaries' paths noted.
 */
#include "semantic/ImportDictionary.h"

#include "frontend/javanode.h"

void ImportDictionary::addImport(Node* node) {
    add(node);
}

void ImportDictionary::addClassImport(Type* type) {
    if (ScopedType* scoped = asScopedType(type))
        type = scoped->inner();
    add(type);
}

void ImportDictionary::importPackage(PackageDecl* package) {
    if (package == nullptr)
        return;
    // A package without dictionaries is still recorded here, but it adds no path and is not
    // linked.
    packages_.push_back(package);
    if (package->dictionaries() == nullptr)
        return;
    for (PackageDictList* cell = package->dictionaries(); cell != nullptr; cell = cell->next) {
        if (cell->dictionary != nullptr)
            importPaths_.push_back(cell->dictionary->fileunit().path());
    }
    linkPackage(package);
}

std::string ImportDictionary::getImportPath(int i) const {
    if (i < 0 || i >= numImportPaths())
        return std::string();
    return importPaths_[i];
}
