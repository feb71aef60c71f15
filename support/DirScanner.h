// Lists one directory of the file system and hands each name to visit.
#pragma once

#include <string>

class DirScanner {
public:
    DirScanner() = default;
    // Answers whether to go on with the next name.
    virtual bool visit(const std::string& name) = 0;
    virtual ~DirScanner();
    // Calls visit with each name of the directory, "." and ".." included, in
    // byte order, until visit answers false or the names end; answers the
    // number of names handed to visit, or -1 when the directory cannot be
    // listed. With the change-directory flag the names are visited from
    // inside the directory, and the current directory is restored after,
    // also when listing fails.
    virtual int scan(const std::string& path);

    bool changeDirectory() const { return changeDirectory_; }
    void setChangeDirectory(bool change) { changeDirectory_ = change; }

private:
    bool changeDirectory_ = true;
};
