#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace {

std::string lastLinkerError() {
    const char* text = ::dlerror();
    return text != nullptr ? text : "";
}

} // namespace

void* platformOpenLibrary(const char* name, std::string& error) {
    ::dlerror();
    void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        error = lastLinkerError();
    return library;
}

void* platformLibrarySymbol(void* library, const char* name, std::string& error) {
    ::dlerror();
    void* symbol = ::dlsym(library, name);
    if (symbol == nullptr)
        error = lastLinkerError();
    return symbol;
}

void platformCloseLibrary(void* library) {
    if (library != nullptr)
        ::dlclose(library);
}
