// The diagnostics of the front end. A message keeps no position of its own:
// it reads the file, the line and the quoted source line from the object
// that reported it when a field is asked for, so it means something only
// while that object is at the place it reported (the channel renders each
// message at once).
#pragma once

#include "driver/ErrorMessages.h"

#include <string>
#include <vector>

class JavaParser;

// Where the resolver stands; the resolving visitor answers it.
class ResolverPosition {
public:
    virtual std::string currentFile() const = 0;
    virtual long currentLine() const = 0;

protected:
    ~ResolverPosition() = default;
};

// A lexical error (error) or a finding of the grammar actions (warning).
// Fields "file", "line" and "sourceline" besides those of JavaMessage.
class JavaParserMessage : public JavaMessage {
public:
    JavaParserMessage(bool error, const JavaParser* parser, std::string text);
    ~JavaParserMessage() override;

    bool getField(std::string name, std::string* value) const override;
    void fieldNames(std::vector<std::string>& names) const override;
    std::string className() const override;

private:
    const JavaParser* parser_;
};

// A finding of the resolver, with the same fields.
class JavaResolverMessage : public JavaMessage {
public:
    JavaResolverMessage(bool error, const ResolverPosition* resolver, std::string text);
    ~JavaResolverMessage() override;

    bool getField(std::string name, std::string* value) const override;
    void fieldNames(std::vector<std::string>& names) const override;
    std::string className() const override;

private:
    const ResolverPosition* resolver_;
};

// A parser message wrapped in its handle at once.
CountedRef<Message> makeParserMessage(bool error, const JavaParser* parser, std::string text);
