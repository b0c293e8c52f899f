#pragma once

/// What the model and the services ask of the tutorial.
class TutorialGates {
public:
    static constexpr const char* StepKey = "tutorial_step";
    /// Left by the older guide. Where it exists, the tutorial counts as finished.
    static constexpr const char* LegacyKey = "tutorial";
    static constexpr int AdsInitializationUnlockStep = 16;
    static constexpr int CompletionStep = 1000;

    virtual void Init() = 0;
    virtual bool InProgress() const = 0;
    virtual bool CanShowDynamicAdOffers() const = 0;
    virtual bool CanBuyVotingShares() const = 0;
    virtual bool CanSellVotingShares() const = 0;

    // These read the saved progress, so they answer in every level.
    static bool IsAdsInitializationUnlocked();
    static bool IsCompletedInSavedProgress();

    static bool IsAdsInitializationUnlocked(int savedStep, bool legacyTutorialComplete);
    static bool IsCompletedInSavedProgress(int savedStep, bool legacyTutorialComplete);

protected:
    virtual ~TutorialGates() = default;
};
