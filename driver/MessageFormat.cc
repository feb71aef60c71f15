/*
 * Builds trees of small formats that render a message. The factories hand out handles to the base
 * type, so callers combine nodes without seeing the concrete classes. A render starts at the root:
 * sequences and conditionals pass the same message down to their children, and the leaves return
 * fixed text or ask the message for a field. Nodes keep no state between renders, so one tree can
 * serve many messages. Empty child handles and an empty message handle are both tolerated on the
 * way down.
 */
#include "driver/MessageFormat.h"

#include <utility>

MessageFormat::~MessageFormat() = default;

namespace {
// Containers render children through this check, so an empty handle adds nothing instead of being
// dereferenced.
std::string formatOrEmpty(const CountedRef<MessageFormat>& format,
                          const CountedRef<Message>& message) {
    return format ? format->format(message) : std::string();
}

// A missing message has no fields.
bool fieldOf(const CountedRef<Message>& message, const std::string& name, std::string* value) {
    return message && message->getField(name, value);
}

class TextFormat : public MessageFormat {
public:
    explicit TextFormat(std::string text) : text_(std::move(text)) {}
    // The message is ignored, so this text appears even when the message handle is empty.
    std::string format(CountedRef<Message>) const override { return text_; }

private:
    std::string text_;
};

class SequenceFormat : public MessageFormat {
public:
    explicit SequenceFormat(std::vector<CountedRef<MessageFormat>> elements)
        : elements_(std::move(elements)) {}
    // Order is the only structure here: no separator is added, so blanks and line ends must be
    // elements themselves. An empty list gives the empty string.
    std::string format(CountedRef<Message> message) const override {
        std::string text;
        for (const CountedRef<MessageFormat>& element : elements_)
            text += formatOrEmpty(element, message);
        return text;
    }

private:
    std::vector<CountedRef<MessageFormat>> elements_;
};

class FieldFormat : public MessageFormat {
public:
    explicit FieldFormat(std::string name) : name_(std::move(name)) {}
    // The answer of getField decides, not the text: a field that is present but empty prints as
    // nothing, while a lacking "line" prints "<UNKNOWN:line>" even if something was written to
    // value.
    std::string format(CountedRef<Message> message) const override {
        std::string value;
        if (fieldOf(message, name_, &value))
            return value;
        return "<UNKNOWN:" + name_ + ">";
    }

private:
    std::string name_;
};

class ConditionalFormat : public MessageFormat {
public:
    ConditionalFormat(std::string name, CountedRef<MessageFormat> first,
                      CountedRef<MessageFormat> second)
        : name_(std::move(name)), first_(std::move(first)), second_(std::move(second)) {}
    std::string format(CountedRef<Message> message) const override {
        std::string value;
        // Only the presence counts; the value is dropped. A branch that wants to show it needs a
        // field format of its own.
        bool present = fieldOf(message, name_, &value);
        return formatOrEmpty(present ? first_ : second_, message);
    }

private:
    std::string name_;
    CountedRef<MessageFormat> first_;
    CountedRef<MessageFormat> second_;
};

class FileBaseNameFormat : public MessageFormat {
public:
    // With "src/Foo.java" the last separator is at 3, so the text from 4 on, "Foo.java", is
    // returned. Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps
    // the whole name.
    std::string format(CountedRef<Message> message) const override {
        std::string file;
        if (!fieldOf(message, "file", &file))
            return std::string();
        // Unlike baseName, a leading separator counts too: on this system a
        // source directly in the root is "/Foo.java".
        return file.substr(file.find_last_of("/\\") + 1);
    }
};

class FilePathFormat : public MessageFormat {
public:
    std::string format(CountedRef<Message> message) const override {
        std::string file;
        return fieldOf(message, "file", &file) ? file : std::string();
    }
};
} // namespace

CountedRef<MessageFormat> makeTextFormat(std::string text) {
    return CountedRef<MessageFormat>(new TextFormat(std::move(text)));
}

CountedRef<MessageFormat> makeSequenceFormat(std::vector<CountedRef<MessageFormat>> elements) {
    return CountedRef<MessageFormat>(new SequenceFormat(std::move(elements)));
}

CountedRef<MessageFormat> makeFieldFormat(std::string name) {
    return CountedRef<MessageFormat>(new FieldFormat(std::move(name)));
}

CountedRef<MessageFormat> makeConditionalFormat(std::string name, CountedRef<MessageFormat> first,
                                                CountedRef<MessageFormat> second) {
    return CountedRef<MessageFormat>(
        new ConditionalFormat(std::move(name), std::move(first), std::move(second)));
}

CountedRef<MessageFormat> makeFileBaseNameFormat() {
    return CountedRef<MessageFormat>(new FileBaseNameFormat);
}

CountedRef<MessageFormat> makeFilePathFormat() {
    return CountedRef<MessageFormat>(new FilePathFormat);
}
