#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Tessal {

/// Base of whatever a Ref can point to. Refs belong to the main thread.
class Tracked {
public:
    Tracked() = default;
    /// A copy is another object: no Ref follows it.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

protected:
    ~Tracked() { ExpireRefs(); }

    /// Empties every Ref to this object now, ahead of its destructor.
    void ExpireRefs() {
        if (!life) return;
        life->alive = false;
        Life::Release(std::exchange(life, nullptr));
    }

private:
    template <class>
    friend class Ref;

    struct Life {
        int holders = 1;
        bool alive = true;

        static Life* Hold(Life* life) {
            if (life) ++life->holders;
            return life;
        }
        static void Release(Life* life) {
            if (life && --life->holders == 0) delete life;
        }
    };

    Life* HoldLife() const {
        if (!life) life = new Life;
        return Life::Hold(life);
    }

    mutable Life* life = nullptr;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle that does not own its object, and reads as empty once the object is gone. Using an empty one throws.
/// T may be an incomplete type wherever the Ref is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), life(object ? static_cast<const Tracked*>(object)->HoldLife() : nullptr) {}
    Ref(const Ref& other) : object(other.object), life(Tracked::Life::Hold(other.life)) {}
    Ref(Ref&& other) noexcept : object(other.object), life(std::exchange(other.life, nullptr)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() { Tracked::Life::Release(life); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(life, other.life);
        return *this;
    }

    /// The object, or null when there is none.
    T* Get() const { return life && life->alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether it was given an object that is now gone.
    bool Expired() const { return life && !life->alive; }

    T* operator->() const {
        if (!*this) ThrowEmptyRef();
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    Tracked::Life* life = nullptr;
};

/// Whose lifetime a callback or a coroutine depends on.
using Owner = Ref<const Tracked>;

}  // namespace Tessal
