// The abstract report message: named text fields that formats and
// strategies read by name.
#pragma once

#include "driver/CountedRef.h"

#include <string>
#include <vector>

class MessageFormat;

class Message : public RefCounted {
public:
    ~Message() override;

    // A format of the message's own; none here, so the strategy's is used.
    virtual CountedRef<MessageFormat> format() const;
    virtual bool status() const;
    // Writes the value of the named field and answers yes, or answers no.
    virtual bool getField(std::string name, std::string* value) const = 0;
    // Appends the names of the message's fields.
    virtual void fieldNames(std::vector<std::string>& names) const = 0;
    virtual std::string className() const = 0;
};
