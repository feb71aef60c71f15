// Data shared by successive parse engines: the last user to leave resets it,
// freeing everything at once, and the next one starts afresh.
#pragma once

class SharedResource {
public:
    SharedResource() = default;
    SharedResource(const SharedResource&) = delete;
    SharedResource& operator=(const SharedResource&) = delete;

    virtual void reset() = 0;
    virtual ~SharedResource() = 0;

    void addUser() { ++users_; }
    void removeUser() {
        if (--users_ == 0)
            reset();
    }
    int users() const { return users_; }

private:
    int users_ = 0;
};
