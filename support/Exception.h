// The exceptions that leave the library towards the host, and the shared
// objects that describe a system error code.
#pragma once

#include <ostream>
#include <string>

class Error;

class Exception {
public:
    Exception(const char* file, int line, const char* id) : file_(file), line_(line), id_(id) {}
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception();

    virtual std::string description() const;
    // The file name, ":", the line, ": ", the description, a line end, the
    // version id and a line end.
    virtual void print(std::ostream& out) const;

    // Sends the description to errorf_at with this exception's own place.
    void report() const;
    // What print writes, cut to 4096 bytes.
    std::string toString() const;

    const char* file() const { return file_; }
    int line() const { return line_; }
    const char* id() const { return id_; }

private:
    const char* file_;
    int line_;
    const char* id_;
};

std::ostream& operator<<(std::ostream& out, const Exception& e);

// A failed input or output call: the call's name and what went wrong.
class IOException : public Exception {
public:
    IOException(const char* file, int line, const char* id, const char* callName,
                const Error* error)
        : Exception(file, line, id), callName_(callName), error_(error) {}
    std::string description() const override;
    const char* callName() const { return callName_; }
    const Error* error() const { return error_; }

private:
    const char* callName_;
    const Error* error_;
};

// A failed process call of the process and pipe layer.
class SysException : public Exception {
public:
    SysException(const char* file, int line, const char* id, const char* callName,
                 const Error* error)
        : Exception(file, line, id), callName_(callName), error_(error) {}
    std::string description() const override;
    const char* callName() const { return callName_; }
    const Error* error() const { return error_; }

private:
    const char* callName_;
    const Error* error_;
};

class Error {
public:
    virtual ~Error();
    virtual std::string description() const = 0;
};

// A Windows error code. Codes still mean something to callers that name
// them (the process layer's ids); the texts are the well-known system texts.
class WindowsError : public Error {
public:
    // One shared object per code, kept for the life of the process.
    static const WindowsError* get(unsigned long code);
    std::string description() const override;
    unsigned long code() const { return code_; }

private:
    explicit WindowsError(unsigned long code) : code_(code) {}
    unsigned long code_;
};

// A C library error number with its strerror text.
class CError : public Error {
public:
    static const CError* get(int number);
    std::string description() const override;
    int number() const { return number_; }

private:
    explicit CError(int number) : number_(number) {}
    int number_;
};
