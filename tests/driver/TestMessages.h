// Messages and sinks for the driver's tests.
#pragma once

#include "driver/Message.h"
#include "driver/MessageFormat.h"
#include "driver/MessageStrategy.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A message with whatever fields a test gives it; it can count its own
// deletion and carry a format of its own.
class FieldMessage : public Message {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    explicit FieldMessage(Fields fields, int* deletions = nullptr)
        : fields_(std::move(fields)), deletions_(deletions) {}
    explicit FieldMessage(std::initializer_list<std::pair<std::string, std::string>> fields,
                          int* deletions = nullptr)
        : fields_(fields), deletions_(deletions) {}
    ~FieldMessage() override {
        if (deletions_)
            ++*deletions_;
    }

    void setOwnFormat(CountedRef<MessageFormat> format) { own_ = std::move(format); }

    CountedRef<MessageFormat> format() const override { return own_; }
    bool getField(std::string name, std::string* value) const override {
        for (const auto& [key, text] : fields_) {
            if (key == name) {
                *value = text;
                return true;
            }
        }
        return false;
    }
    void fieldNames(std::vector<std::string>& names) const override {
        for (const auto& field : fields_)
            names.push_back(field.first);
    }
    std::string className() const override { return "FieldMessage"; }

private:
    Fields fields_;
    int* deletions_;
    CountedRef<MessageFormat> own_;
};

// Keeps the "message" field of everything it is handed.
class RecordingStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        std::string text;
        message->getField("message", &text);
        texts.push_back(text);
    }
    std::vector<std::string> texts;
};
