/*
 * Answers from the saved preferences how far the tutorial has come: the overloads without
 * arguments read the step and pass it on to those that compare it. The legacy key counts by its
 * presence, whatever its value.
 */
#include "simulation/ports/TutorialGates.h"

#include "platform/Preferences.h"

bool TutorialGates::IsAdsInitializationUnlocked()
{
    return IsAdsInitializationUnlocked(Prefs().GetInt(StepKey), Prefs().HasKey(LegacyKey));
}

bool TutorialGates::IsCompletedInSavedProgress()
{
    return IsCompletedInSavedProgress(Prefs().GetInt(StepKey), Prefs().HasKey(LegacyKey));
}

bool TutorialGates::IsAdsInitializationUnlocked(int savedStep, bool legacyTutorialComplete)
{
    return savedStep >= AdsInitializationUnlockStep || legacyTutorialComplete;
}

bool TutorialGates::IsCompletedInSavedProgress(int savedStep, bool legacyTutorialComplete)
{
    return savedStep >= CompletionStep || legacyTutorialComplete;
}
