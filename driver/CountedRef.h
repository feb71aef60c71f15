// Intrusive reference counts for messages and formats, and the handle that
// shares them.
#pragma once

#include <concepts>
#include <utility>

// The count lives in the object, so a handle is one pointer and a message
// can be handed on wherever a pointer to it is at hand.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    int referenceCount() const { return count_; }

private:
    // Out of line, so that a caller never guesses at the dynamic type.
    static void destroy(RefCounted* object);

    template <class T>
    friend class CountedRef;
    // A new object already carries the reference of the handle it goes into.
    int count_ = 1;
};

template <class T>
class CountedRef {
public:
    CountedRef() = default;
    // Takes over the initial reference of a newly created object.
    explicit CountedRef(T* object) : object_(object) {}
    CountedRef(const CountedRef& other) : object_(other.object_) { addReference(); }
    template <class U>
    requires std::convertible_to<U*, T*> CountedRef(const CountedRef<U>& other)
        : object_(other.object_) {
        addReference();
    }
    CountedRef(CountedRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> CountedRef(CountedRef<U>&& other)
    noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~CountedRef() { release(); }

    CountedRef& operator=(const CountedRef& other) {
        if (object_ == other.object_)
            return *this;
        T* old = object_;
        object_ = other.object_;
        addReference();
        drop(old);
        return *this;
    }
    CountedRef& operator=(CountedRef&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
            drop(old);
        }
        return *this;
    }

    // Gives up this handle's reference; the last one deletes the object.
    void release() { drop(std::exchange(object_, nullptr)); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    template <class U>
    friend class CountedRef;

    void addReference() {
        if (object_)
            ++object_->count_;
    }
    static void drop(T* object) {
        if (object && --object->count_ < 1)
            RefCounted::destroy(object);
    }

    T* object_ = nullptr;
};
