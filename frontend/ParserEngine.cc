/*
 * Gives the engine interface its default: no listed source declares packages.
 */
#include "frontend/ParserEngine.h"

ParserEngine::~ParserEngine() = default;

PackageDecl* ParserEngine::sourcePackage(PackageDecl*, Identifier*) {
    return nullptr;
}
