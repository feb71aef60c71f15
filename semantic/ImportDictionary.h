// The imports of one source file: single-type imports in its own buckets,
// on-demand imports as packages linked in. It holds references only: the
// packages and classes it names belong to the class path.
#pragma once

#include "semantic/Dictionary.h"

#include <string>
#include <vector>

class Node;
class PackageDecl;
class Type;

class ImportDictionary : public LoadableImportDictionary {
public:
    explicit ImportDictionary(ClassPathEngine* engine) : LoadableImportDictionary(engine) {}

    // An import of a single type name.
    void addImport(Node* node);
    // The same for a type; a scoped type is entered as its inner type.
    void addClassImport(Type* type);
    // An import on demand (ending in .*): records the path of each of the
    // package's dictionaries, newest first, then links the package.
    void importPackage(PackageDecl* package);

    int numImportPaths() const { return static_cast<int>(importPaths_.size()); }
    // The i-th path recorded; the empty string for an index out of range.
    std::string getImportPath(int i) const;
    // The same without a copy; i must lie below numImportPaths.
    const std::string& importPath(int i) const { return importPaths_[static_cast<size_t>(i)]; }
    // The packages imported on demand, in import order.
    const std::vector<PackageDecl*>& importedPackages() const { return packages_; }

private:
    std::vector<std::string> importPaths_;
    std::vector<PackageDecl*> packages_;
};
