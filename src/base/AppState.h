#pragma once

#include <functional>
#include <utility>

namespace AppStates {

/// Puts every AppState back to its initial value. Making or ending an application does this.
void ResetAll();

void Register(std::function<void()> reset);

} // namespace AppStates

/// A static variable that starts afresh with each application, so that tests can restart the game.
/// The value is default-constructed on first use. Declare it with static storage duration only.
template <class T>
class AppState {
public:
    T& operator*()
    {
        if (!value) {
            value = new T();
            AppStates::Register([this] { delete std::exchange(value, nullptr); });
        }
        return *value;
    }

    T* operator->() { return &**this; }

private:
    T* value = nullptr;
};
