// Format trees that turn a message into text by asking it for fields, and
// the report layouts built from them.
#pragma once

#include "driver/CountedRef.h"
#include "driver/Message.h"

#include <string>
#include <vector>

class MessageFormat : public RefCounted {
public:
    ~MessageFormat() override;
    virtual std::string format(CountedRef<Message> message) const = 0;
};

// The element kinds. An empty handle inside a sequence or a conditional
// contributes the empty string.

// The text itself.
CountedRef<MessageFormat> makeTextFormat(std::string text);
// The outputs of the elements, in order.
CountedRef<MessageFormat> makeSequenceFormat(std::vector<CountedRef<MessageFormat>> elements);
// The field's value, or "<UNKNOWN:" name ">" when the message lacks it.
CountedRef<MessageFormat> makeFieldFormat(std::string name);
// first when the message has the field, otherwise second.
CountedRef<MessageFormat> makeConditionalFormat(std::string name, CountedRef<MessageFormat> first,
                                                CountedRef<MessageFormat> second);
// The base name of the "file" field, or nothing.
CountedRef<MessageFormat> makeFileBaseNameFormat();
// The "file" field unchanged, or nothing.
CountedRef<MessageFormat> makeFilePathFormat();

// The main report's layout of a rule violation; usingIde is the normalised
// value of the option "usingide", and "visualstudio" selects the form that
// an IDE can jump from.
CountedRef<MessageFormat> makeRuleLayout(const std::string& usingIde);
// Parser and resolver messages: quoted base name and line, text, source line.
CountedRef<MessageFormat> makeParserLayout();
// The summary metrics block.
CountedRef<MessageFormat> makeSummaryLayout();
