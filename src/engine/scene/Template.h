#pragma once

#include "engine/scene/World.h"

/// A recipe for an object whose main component is a T.
template <class T>
class Template {
public:
    /// Fills the new object and gives its main component.
    using Builder = std::function<T&(GameObject& object)>;

    Template() = default;
    Template(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}

    /// An object with nothing but a T.
    static Template Plain(std::string name)
    {
        return {std::move(name), [](GameObject& object) -> T& { return object.Add<T>(); }};
    }

    /// The same recipe, seen as making a base of T.
    template <class Base>
    requires(!std::same_as<T, Base> && std::convertible_to<T*, Base*>) operator Template<Base>() const
    {
        return {name, builder};
    }

    explicit operator bool() const { return static_cast<bool>(builder); }

    /// Builds the object as the last child of `parent`. It is complete before any of its components wakes.
    T& Instantiate(GameObject& parent) const
    {
        const Wiring wiring;
        return builder(parent.AddChild(name));
    }

    /// Builds the object in the current scene.
    T& Instantiate() const { return Instantiate(World::Current().GetSceneRoot()); }

private:
    std::string name;
    Builder builder;
};
