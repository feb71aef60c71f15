#include "platform/SharedLibrary.h"

#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string lastLinkerError() {
    const char* text = ::dlerror();
    return text != nullptr ? text : "";
}

// The file the dynamic linker would take for a bare name: the first
// directory of this library's search list (LD_LIBRARY_PATH, its RUNPATH,
// the system directories) that holds it; empty when none does.
std::string searchedPath(const char* name) {
    Dl_info info;
    if (::dladdr(reinterpret_cast<void*>(&platformOpenLibrary), &info) == 0 ||
        info.dli_fname == nullptr)
        return "";
    void* self = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (self == nullptr)
        return "";
    std::string found;
    Dl_serinfo size;
    if (::dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0) {
        std::vector<Dl_serinfo> buffer(size.dls_size / sizeof(Dl_serinfo) + 1);
        Dl_serinfo* list = buffer.data();
        *list = size;
        if (::dlinfo(self, RTLD_DI_SERINFO, list) == 0) {
            for (unsigned i = 0; i < list->dls_cnt && found.empty(); ++i) {
                std::string path = list->dls_serpath[i].dls_name;
                path += '/';
                path += name;
                if (::access(path.c_str(), F_OK) == 0)
                    found = path;
            }
        }
    }
    ::dlclose(self);
    return found;
}

bool readAt(int fd, long long offset, void* buffer, std::size_t count) {
    return ::pread(fd, buffer, count, static_cast<off_t>(offset)) == static_cast<ssize_t>(count);
}

// The loader maps a library's segments from the file and faults (SIGBUS)
// on pages past its end, so a cut or damaged file must fail here: an ELF
// header of this machine's class and byte order, and every segment's bytes
// within the file.
bool checkLibraryFile(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return true; // the loader gives its own reason
    struct stat info;
    const char* problem = nullptr;
    ElfW(Ehdr) header;
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const unsigned long long size = regular ? static_cast<unsigned long long>(info.st_size) : 0;
    if (!regular) {
        problem = "not a regular file";
    } else if (!readAt(fd, 0, &header, sizeof header)) {
        problem = "file too short";
    } else if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        problem = "invalid ELF header";
    } else if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
               header.e_ident[EI_DATA] != ELFDATA2LSB) {
        problem = "wrong ELF class";
    } else if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phoff > size ||
               header.e_phnum > (size - header.e_phoff) / sizeof(ElfW(Phdr))) {
        problem = "program headers past the end of the file";
    } else {
        std::vector<ElfW(Phdr)> segments(header.e_phnum);
        if (!readAt(fd, static_cast<long long>(header.e_phoff), segments.data(),
                    segments.size() * sizeof(ElfW(Phdr))))
            problem = "file too short";
        for (const ElfW(Phdr) & segment : segments) {
            if (problem == nullptr && segment.p_filesz > 0 &&
                (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
                problem = "segment past the end of the file";
        }
    }
    ::close(fd);
    if (problem == nullptr)
        return true;
    error = path + ": " + problem;
    return false;
}

} // namespace

void* platformOpenLibrary(const char* name, std::string& error) {
    std::string path = std::strchr(name, '/') != nullptr ? name : searchedPath(name);
    if (!path.empty() && !checkLibraryFile(path, error))
        return nullptr;
    ::dlerror();
    // Found here, the library is loaded by its path, so that what was
    // checked is what is loaded; a name found nowhere is left to the loader.
    void* library = ::dlopen(path.empty() ? name : path.c_str(), RTLD_NOW | RTLD_LOCAL);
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
