// A message channel for fuzz targets: it shows nothing, but reads every
// field of every message while the reporter is where it reported, so each
// message is built in full.
#pragma once

#include "driver/MessageStrategy.h"

#include <string>
#include <vector>

class FieldReadingStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        std::vector<std::string> names;
        message->fieldNames(names);
        std::string value;
        for (const std::string& name : names)
            message->getField(name, &value);
    }
};
