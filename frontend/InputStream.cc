/*
 * Attaches a stream through its buffer and fills the block that the lexer reads from; attaching
 * marks the block empty, so the next read refills it, while null changes nothing.
 */
#include "frontend/InputStream.h"

InputStream::InputStream(LexerOwner* owner) : owner_(owner) {}

void InputStream::initStream(std::istream* stream) {
    if (stream == nullptr) {
        if (owner_ != nullptr)
            owner_->warning("Bad input to InputStream::initStream");
        return;
    }
    buffer_ = stream->rdbuf();
    at_ = end_ = block_;
}

bool InputStream::refill() {
    if (buffer_ == nullptr)
        return false;
    std::streamsize got = buffer_->sgetn(block_, sizeof block_);
    if (got <= 0)
        return false;
    at_ = block_;
    end_ = block_ + got;
    return true;
}
