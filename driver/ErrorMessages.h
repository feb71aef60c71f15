// The messages of the Java tool: the base of every diagnostic and rule
// report, the built-in rule report and the summary of a run.
#pragma once

#include "driver/Message.h"

#include <sstream>
#include <string>
#include <vector>

// Fields "message" (the text) and "error" ("t" for an error, empty for a
// warning).
class JavaMessage : public Message {
public:
    JavaMessage(bool error, std::string text);
    ~JavaMessage() override;

    bool getField(std::string name, std::string* value) const override;
    void fieldNames(std::vector<std::string>& names) const override;
    std::string className() const override;

    bool isError() const { return error_; }
    const std::string& text() const { return text_; }

private:
    bool error_;
    std::string text_;
};

// A new JavaMessage with the text written so far to the stream; the stream
// itself is left as it is.
CountedRef<Message> makeMessage(bool error, std::ostringstream& stream);
CountedRef<Message> makeErrorMessage(std::ostringstream& stream);
CountedRef<Message> makeWarningMessage(std::ostringstream& stream);

// One built-in rule violation. The rule base fills in what the rule knows at
// the moment of the report: its current file and line (-1 when never set),
// the enclosing class, its number, its title and its severity code.
class JavaRuleMessage : public JavaMessage {
public:
    JavaRuleMessage(bool error, std::string file, int line, std::string className, std::string item,
                    std::string description, std::string severity, std::string text);
    ~JavaRuleMessage() override;

    bool getField(std::string name, std::string* value) const override;
    void fieldNames(std::vector<std::string>& names) const override;
    std::string className() const override;

private:
    std::string file_;
    int line_;
    std::string class_;
    std::string item_;
    std::string description_;
    std::string severity_;
};

// The summary counters of a run; every value is right-aligned in six
// columns. It has no "error" field, so a counting channel takes it as an
// error.
class JavaMetricMessage : public Message {
public:
    JavaMetricMessage(int numClasses, int numFinalClasses, int numInterfaces, int numMethods,
                      int numFinalMethods, int numStaticMethods, int numStaticFinalMethods,
                      int numFields, int numFinals, int numStaticVar, int numStaticFinalVar,
                      int numLinesParsed, int numFiles);
    ~JavaMetricMessage() override;

    bool getField(std::string name, std::string* value) const override;
    void fieldNames(std::vector<std::string>& names) const override;
    std::string className() const override;

private:
    static const int counterCount = 13;
    int counters_[counterCount];
};
