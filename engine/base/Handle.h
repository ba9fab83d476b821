// Safe, non-owning references to objects and components. A handle reads as empty once its
// target has been destroyed (at the end of the frame in which destruction was asked for),
// so no caller ever holds a dangling pointer.
#pragma once

#include <memory>

#include "engine/base/Assert.h"

namespace eng {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: allows `handle = nullptr`
    template <class U>
    Handle(const std::shared_ptr<U>& p) : ptr_(p.get()), life_(p) {}  // NOLINT: implicit by design
    template <class U>
    Handle(const Handle<U>& o) : ptr_(o.ptr_), life_(o.life_) {}  // NOLINT: upcasts

    // Makes a handle from a live raw pointer obtained from the engine. The pointer must
    // belong to an object or component created by the engine.
    static Handle from(T* raw);

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    // Dereferencing an empty handle is a programming error, caught here.
    T* operator->() const {
        T* p = get();
        ENG_ASSERT(p, "the Handle is empty (never set, or its target was destroyed): test it first, if (handle) ...");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; life_.reset(); }

private:
    template <class U>
    friend class Handle;
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class T>
Handle<T> Handle<T>::from(T* raw) {
    Handle h;
    if (raw) {
        h.ptr_ = raw;
        h.life_ = raw->lifeToken();
    }
    return h;
}

}  // namespace eng
