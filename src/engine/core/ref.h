#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace kelvaro {

/// Base of every object that is shared through `Ref`. The count is not atomic: one thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    /// How many `Ref`s hold this object.
    int getRefCount() const { return refCount_; }

private:
    template <class T>
    friend class Ref;

    void retain() const { ++refCount_; }
    void release() const;

    mutable int refCount_ = 0;
};

/// An owning handle to a `Counted` object. It converts to and from a plain pointer, which never
/// owns: keep a `Ref`, pass a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    ~Ref() {
        if (counted_) {
            counted_->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() const {
        if (counted_) {
            counted_->retain();
        }
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    // Kept apart so that a header may hold a Ref to a class that it only forward-declares.
    const Counted* counted_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// The two-phase create: constructs a `T` and runs its `init`. An `init` that can fail returns
/// bool, and false gives an empty handle.
template <class T, class... Args>
Ref<T> makeInitialized(Args&&... args) {
    Ref<T> object = makeRef<T>();
    if constexpr (std::is_void_v<decltype(object->init(std::forward<Args>(args)...))>) {
        object->init(std::forward<Args>(args)...);
    } else if (!object->init(std::forward<Args>(args)...)) {
        return nullptr;
    }
    return object;
}

} // namespace kelvaro
