/*
 * Supplies the defaults a message inherits, an empty format handle and a true status, and the one
 * place where counted objects are deleted.
 */
#include "driver/Message.h"

#include "driver/MessageFormat.h"

RefCounted::~RefCounted() = default;

void RefCounted::destroy(RefCounted* object) {
    delete object;
}

Message::~Message() = default;

CountedRef<MessageFormat> Message::format() const {
    return CountedRef<MessageFormat>();
}

bool Message::status() const {
    return true;
}
