#pragma once

#include "base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

/// A function that dies with its owner. Calling an empty or dead one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    Callback(const Trackable& owner, std::function<void(Args...)> action)
        : owner(owner.GetLifetime()), action(std::move(action))
    {
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner& owner, Method method)
        : Callback(owner, [&owner, method](Args... args) { (owner.*method)(args...); })
    {
    }

    explicit operator bool() const { return owner.IsAlive() && action; }
    bool IsOwnedBy(const Trackable& other) const { return owner == other.GetLifetime(); }

    void operator()(Args... args) const
    {
        // A copy runs, so the action may replace the callback that holds it.
        if (*this)
            std::function<void(Args...)>{action}(args...);
    }

private:
    Lifetime owner;
    std::function<void(Args...)> action;
};

/// A list of handlers, each known by its owner and operation. Handlers die with their owner, and a raise works on
/// a snapshot, so they may subscribe and unsubscribe meanwhile.
template <class... Args>
class Event {
public:
    /// Adds `(owner.*method)(args...)`. Adding it twice calls it twice.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) { Append({Callback<Args...>(owner, method), NameOf(method)}); }

    /// Adds a nameless handler, which only RemoveAll() and Clear() remove.
    void Add(const Trackable& owner, std::function<void(Args...)> action)
    {
        Append({Callback<Args...>(owner, std::move(action)), {}});
    }

    /// Removes the newest matching handler, if any.
    template <class Method>
    void Remove(const Trackable& owner, Method method)
    {
        for (auto at = handlers.end(); at != handlers.begin();) {
            if (--at; at->callback.IsOwnedBy(owner) && at->name == NameOf(method)) {
                handlers.erase(at);
                return;
            }
        }
    }

    void RemoveAll(const Trackable& owner)
    {
        std::erase_if(handlers, [&](const Handler& handler) { return handler.callback.IsOwnedBy(owner); });
    }

    void Clear() { handlers.clear(); }

    /// The live handlers, for callers that run each on its own.
    std::vector<Callback<Args...>> GetListeners() const
    {
        std::vector<Callback<Args...>> listeners;
        listeners.reserve(handlers.size());
        for (const Handler& handler : handlers) {
            if (handler.callback)
                listeners.push_back(handler.callback);
        }
        return listeners;
    }

    bool HasListeners() const { return !GetListeners().empty(); }

    /// Calls the handlers in the order added. One that throws ends the raise.
    void Raise(Args... args) const
    {
        for (const Callback<Args...>& listener : GetListeners())
            listener(args...);
    }

private:
    using Name = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Callback<Args...> callback;
        Name name;
    };

    template <class Method>
    static Name NameOf(Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(Name));
        Name name{};
        std::memcpy(name.data(), &method, sizeof(Method));
        return name;
    }

    void Append(Handler added)
    {
        std::erase_if(handlers, [](const Handler& handler) { return !handler.callback; });
        handlers.push_back(std::move(added));
    }

    std::vector<Handler> handlers;
};
