/*
 * Answers the fields of parser and resolver messages. Both classes pass the three position names
 * to one shared helper and leave other names to JavaMessage, so they differ only in the object
 * they ask for file and line.
 */
#include "frontend/ParserMessages.h"

#include "frontend/JavaParser.h"
#include "frontend/SourceLine.h"

#include <cstdio>

namespace {

// The fields both messages add, read from a file name and a line.
bool positionField(const std::string& name, const std::string& file, const std::string& line,
                   int lineNumber, std::string* value) {
    if (name == "file") {
        *value = file;
        return true;
    }
    if (name == "line") {
        *value = line;
        return true;
    }
    // Callers have already narrowed the name to three, so what is neither "file" nor "line" is
    // taken as "sourceline". When the line cannot be fetched, the caller's value stays untouched.
    std::string text;
    if (!fetchSourceLine(text, SourceInfo(file, lineNumber)))
        return false;
    *value = text;
    return true;
}

// Keep this list in step with the names that both getField methods test.
void positionFieldNames(std::vector<std::string>& names) {
    names.push_back("file");
    names.push_back("line");
    names.push_back("sourceline");
}

} // namespace

JavaParserMessage::JavaParserMessage(bool error, const JavaParser* parser, std::string text)
    : JavaMessage(error, std::move(text)), parser_(parser) {}

JavaParserMessage::~JavaParserMessage() = default;

bool JavaParserMessage::getField(std::string name, std::string* value) const {
    if (name != "file" && name != "line" && name != "sourceline")
        return JavaMessage::getField(std::move(name), value);
    int line = parser_->lineNumber();
    // The longest 32-bit value, "-2147483648", takes 11 characters and a terminator, so 16 are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", line);
    return positionField(name, parser_->fileName(), text, line, value);
}

void JavaParserMessage::fieldNames(std::vector<std::string>& names) const {
    positionFieldNames(names);
    JavaMessage::fieldNames(names);
}

std::string JavaParserMessage::className() const {
    return "JavaParserMessage";
}

JavaResolverMessage::JavaResolverMessage(bool error, const ResolverPosition* resolver,
                                         std::string text)
    : JavaMessage(error, std::move(text)), resolver_(resolver) {}

JavaResolverMessage::~JavaResolverMessage() = default;

bool JavaResolverMessage::getField(std::string name, std::string* value) const {
    if (name != "file" && name != "line" && name != "sourceline")
        return JavaMessage::getField(std::move(name), value);
    long line = resolver_->currentLine();
    // A 64-bit long takes up to 20 characters with its sign, and the terminator makes 21.
    char text[24];
    std::snprintf(text, sizeof text, "%ld", line);
    return positionField(name, resolver_->currentFile(), text, static_cast<int>(line), value);
}

// The position names come first, then those of the base class.
void JavaResolverMessage::fieldNames(std::vector<std::string>& names) const {
    positionFieldNames(names);
    JavaMessage::fieldNames(names);
}

std::string JavaResolverMessage::className() const {
    return "JavaResolverMessage";
}

CountedRef<Message> makeParserMessage(bool error, const JavaParser* parser, std::string text) {
    return CountedRef<Message>(new JavaParserMessage(error, parser, std::move(text)));
}
