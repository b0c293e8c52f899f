#pragma once

#include "base/Event.h"

#include <optional>

class SheetPresenter;

/// A sheet that waits for the player. It ends exactly once, however its presenter behaves.
class OpenSheet : public Trackable {
public:
    /// Takes the player's answer, or nothing when the sheet went away unanswered.
    using Ending = std::function<void(std::optional<bool>)>;

    OpenSheet(Ref<SheetPresenter> presenter, Ending ending) : presenter(std::move(presenter)), ending(std::move(ending))
    {
    }

    bool IsOpen() const { return static_cast<bool>(ending); }

    /// What the presenter calls with the answer.
    Callback<bool> Answer() { return {*this, &OpenSheet::End}; }

    void End(std::optional<bool> answer)
    {
        if (IsOpen())
            std::exchange(ending, nullptr)(answer);
    }

    void EndIfAbandoned()
    {
        if (!presenter)
            End(std::nullopt);
    }

private:
    Ref<SheetPresenter> presenter;
    Ending ending;
};
