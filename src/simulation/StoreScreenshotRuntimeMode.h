#pragma once

#include "base/AppState.h"

/// A mode for taking store pictures: while it is on, nothing is saved, offered or reported.
/// It is off whenever an application starts, and the game never switches it on.
class StoreScreenshotRuntimeMode {
public:
    static bool IsActive() { return *active; }
    static void SetActive(bool value) { *active = value; }

private:
    static inline AppState<bool> active;
};
