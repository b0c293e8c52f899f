#pragma once

enum class GameplayReadinessState { Loading, Ready, TearingDown };

/// How far a level has come. The state only ever moves forward.
class GameplayReadinessStateMachine {
public:
    GameplayReadinessState State() const { return state; }
    bool IsReady() const { return state == GameplayReadinessState::Ready; }

    /// True at most once: when the level was still loading and its data is complete.
    bool TryMarkReady(bool allGameplayDataReady)
    {
        if (state != GameplayReadinessState::Loading || !allGameplayDataReady)
            return false;
        state = GameplayReadinessState::Ready;
        return true;
    }

    void BeginTeardown() { state = GameplayReadinessState::TearingDown; }

private:
    GameplayReadinessState state = GameplayReadinessState::Loading;
};
