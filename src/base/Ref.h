#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

/// Thrown when an empty Ref is followed.
class MissingReferenceException : public std::logic_error {
public:
    MissingReferenceException() : std::logic_error("The referenced object is absent or has been destroyed.") {}
};

class Trackable;

/// Tells whether one Trackable still lives. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : state(other.state) { Retain(); }
    Lifetime(Lifetime&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept
    {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifetime()
    {
        if (state)
            Release();
    }

    bool IsAlive() const { return state && state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;

    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Retain()
    {
        if (state)
            ++state->holders;
    }
    void Release();

    State* state = nullptr;
};

/// The base of everything that a Ref can point to or that can own an event handler, tween or callback.
class Trackable {
public:
    Trackable() { lifetime.state = new Lifetime::State; }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    const Lifetime& GetLifetime() const { return lifetime; }

protected:
    ~Trackable() { Expire(); }

    /// Empties every Ref to this object ahead of its destructor.
    void Expire() { lifetime.state->alive = false; }

private:
    Lifetime lifetime;
};

/// A checked reference: it reads as empty once its target is destroyed, and throws when followed then.
/// T may be incomplete, or an interface that a Trackable implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Trackable> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : target(&object), lifetime(object.GetLifetime()) {}

    template <std::derived_from<Trackable> U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : target(object), lifetime(object ? object->GetLifetime() : Lifetime())
    {
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.GetLifetime())
    {
    }

    /// The target, or null.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    const Lifetime& GetLifetime() const { return lifetime; }

    explicit operator bool() const { return lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!lifetime.IsAlive())
            throw MissingReferenceException();
        return target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !lifetime.IsAlive(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};
